#pragma once
// The extended recognition is Tocvert's own setting, an opt-in extension: it lives in
// the program's QSettings (group "Recognition"), never in Tocvert.ini, whose bytes other
// tools read.
#include <QSettings>

#include "engine/engine_options.h"

namespace tocvert {

inline constexpr const char* kExtendedKey = "Recognition/extended";  // bool
// The user's words of the law-like gate, UTF-8, one a string; absent: the default words.
inline constexpr const char* kLawWordsKey = "Recognition/lawWords";

toc::EngineOptions LoadEngineOptions(const QSettings& settings);
void SaveEngineOptions(QSettings& settings, const toc::EngineOptions& options);

// The words as the dialog shows them, one a line, and back (blank lines left out).
QString LawWordsText(const toc::Lines& words);
toc::Lines LawWordsFromText(const QString& text);

}  // namespace tocvert
