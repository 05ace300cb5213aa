#pragma once
// The mnemonic letters of a dialog's controls, and the letters that two controls share: Alt
// with such a letter reaches only one of them.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>

namespace toc::testing {

// The letter after a single '&' ("&&" is an ampersand), lower case; nothing without one.
inline QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// "letter: text | text" for every letter two controls share. Buttons, check boxes, group
// box titles and labels with a buddy count, hidden ones too: a dialog may show them in
// another of its modes.
inline QStringList MnemonicClashes(const QWidget& dialog) {
    QMap<QChar, QStringList> byLetter;
    const auto add = [&](const QString& text) {
        if (const QChar letter = MnemonicOf(text); !letter.isNull())
            byLetter[letter] << text;
    };
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        add(button->text());
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) add(group->title());
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy())
            add(label->text());
    QStringList clashes;
    for (auto it = byLetter.begin(); it != byLetter.end(); ++it)
        if (it.value().size() > 1)
            clashes << QString(it.key()) + QStringLiteral(": ") + it.value().join(u" | ");
    return clashes;
}

}  // namespace toc::testing
