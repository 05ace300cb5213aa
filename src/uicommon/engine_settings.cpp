#include "uicommon/engine_settings.h"

#include <QStringList>

#include "store/code_page.h"

namespace ui {

toc::EngineOptions LoadEngineOptions(const QSettings& own, const QSettings& words) {
    toc::EngineOptions options;
    options.extended = own.value(kExtendedKey, false).toBool();
    if (words.contains(kLawWordsKey))
        options.lawWords = LawWordsFromList(words.value(kLawWordsKey).toStringList());
    return options;
}

void SaveEngineOptions(QSettings& settings, const toc::EngineOptions& options) {
    settings.setValue(kExtendedKey, options.extended);
    QStringList words;
    for (const std::string& word : options.lawWords)
        words.push_back(QString::fromStdString(toc::Cp1251ToUtf8(word)));
    settings.setValue(kLawWordsKey, words);
}

QString LawWordsText(const toc::Lines& words) {
    QStringList lines;
    for (const std::string& word : words)
        lines.push_back(QString::fromStdString(toc::Cp1251ToUtf8(word)));
    return lines.join(QLatin1Char('\n'));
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
