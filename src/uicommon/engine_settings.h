#pragma once
// The extended recognition, an opt-in extension, is each desktop program's own setting: it
// lives in the program's QSettings (group "Recognition"), never in Tocvert.ini, whose bytes
// other tools read. The words are edited in Tocvert; Tocscan reads them from there.
#include <QSettings>
#include <QStringList>

#include "engine/engine_options.h"

namespace ui {

inline constexpr const char* kExtendedKey = "Recognition/extended";  // bool
// The user's words of the law-like gate, UTF-8, one a string; absent: the default words.
inline constexpr const char* kLawWordsKey = "Recognition/lawWords";

// The switch from own, the words from words (absent there: the default words).
toc::EngineOptions LoadEngineOptions(const QSettings& own, const QSettings& words);
inline toc::EngineOptions LoadEngineOptions(const QSettings& settings) {
    return LoadEngineOptions(settings, settings);
}
void SaveEngineOptions(QSettings& settings, const toc::EngineOptions& options);

// The words as the dialog shows them, one a line, and back (blank lines left out).
QString LawWordsText(const toc::Lines& words);
toc::Lines LawWordsFromText(const QString& text);
toc::Lines LawWordsFromList(const QStringList& list);

}  // namespace ui
