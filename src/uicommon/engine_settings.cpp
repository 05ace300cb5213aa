/*
 * Moves the engine options between QSettings and the engine. The extended switch is stored as a
 * bool. The law-like words are stored as a UTF-8 string list, while the engine keeps them in code
 * page 1251. Loading and the dialog's text conversion both go through LawWordsFromList, so words
 * read from settings and words typed in the dialog are trimmed and filtered the same way.
 */
#include "uicommon/engine_settings.h"

#include <QStringList>

#include "store/code_page.h"

namespace ui {
namespace {

// The words as the settings keep them: UTF-8, one a string.
QStringList LawWordsList(const toc::Lines& words) {
    QStringList list;
    for (const std::string& word : words)
        list.push_back(QString::fromStdString(toc::Cp1251ToUtf8(word)));
    return list;
}

}  // namespace

toc::EngineOptions LoadEngineOptions(const QSettings& own, const QSettings& words) {
    toc::EngineOptions options;
    options.extended = own.value(kExtendedKey, false).toBool();
    // Only a present key replaces the words; otherwise lawWords keeps the value a
    // default-constructed EngineOptions holds.
    if (words.contains(kLawWordsKey))
        options.lawWords = LawWordsFromList(words.value(kLawWordsKey).toStringList());
    return options;
}

void SaveEngineOptions(QSettings& settings, const toc::EngineOptions& options) {
    settings.setValue(kExtendedKey, options.extended);
    // The key is written even for an empty list, so a later load finds it present and gets no
    // words instead of the defaults.
    settings.setValue(kLawWordsKey, LawWordsList(options.lawWords));
}

QString LawWordsText(const toc::Lines& words) {
    return LawWordsList(words).join(QLatin1Char('\n'));
}

toc::Lines LawWordsFromList(const QStringList& list) {
    toc::Lines words;
    for (const QString& word : list)
        if (!word.trimmed().isEmpty())
            words.push_back(toc::Utf8ToCp1251(word.trimmed().toStdString()));
    return words;
}

toc::Lines LawWordsFromText(const QString& text) {
    return LawWordsFromList(text.split(QLatin1Char('\n')));
}

}  // namespace ui
