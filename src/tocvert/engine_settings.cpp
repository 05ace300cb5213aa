/*
 * Moves the recognition options between QSettings and the engine. The extended flag is stored as a
 * bool. The law words are stored as UTF-8 strings, held by the engine as code page 1251 bytes, and
 * shown in the dialog as one-per-line text.
 */
#include "tocvert/engine_settings.h"

#include <QStringList>

#include "store/code_page.h"

namespace tocvert {

toc::EngineOptions LoadEngineOptions(const QSettings& settings) {
    toc::EngineOptions options;
    options.extended = settings.value(kExtendedKey, false).toBool();
    // Without the key, the default words in EngineOptions stay; with it, even an empty list
    // replaces them.
    if (settings.contains(kLawWordsKey)) {
        options.lawWords.clear();
        // Each word is trimmed and blank ones are dropped, both here and when reading the dialog's
        // text.
        for (const QString& word : settings.value(kLawWordsKey).toStringList())
            if (!word.trimmed().isEmpty())
                options.lawWords.push_back(toc::Utf8ToCp1251(word.trimmed().toStdString()));
    }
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

toc::Lines LawWordsFromText(const QString& text) {
    toc::Lines words;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            words.push_back(toc::Utf8ToCp1251(line.trimmed().toStdString()));
    return words;
}

}  // namespace tocvert
