#pragma once
// How the engine reads a document beyond its standard rules (opt-in extensions). A value
// handed to each TocRecognizer; the default is the standard engine, byte for byte.
#include <string>

#include "store/lines.h"

namespace toc {

// The words that open the law-like gate besides the eight standard ones, unless the user
// gives others (code page 1251).
Lines DefaultLawWords();

struct EngineOptions {
    // "Расширенное распознавание": articles with inserted numbers ("Статья 12.1.",
    // "Статья 12-1.", "Статья 5.35."), and the law-like gate also reading the title and the
    // user's words.
    bool extended = false;
    // The user's words of the law-like gate, code page 1251, compared as the eight are
    // (case-sensitive); blank entries are passed over. Read only when extended.
    Lines lawWords = DefaultLawWords();
};

}  // namespace toc
