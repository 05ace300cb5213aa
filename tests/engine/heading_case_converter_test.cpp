/*
 * Checks the heading case converter on single-byte code-page text from _cp literals, and compares
 * results after conversion to UTF-8 so failures print readably. A text whose first line is a star
 * line is handled as a heading: sentence case lowers the words after the number but keeps the
 * capitalised names, quoted names and abbreviations the tests expect, and upper case raises them.
 * A single line with no star line above it is left alone by upper case, and sentence case only
 * restores its known words.
 */
#include <gtest/gtest.h>

#include "engine/heading_case_converter.h"
#include "store/code_page.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

struct Case {
    std::string_view text;
    std::string_view expected;
};

class HeadingCaseConverterTest : public ::testing::Test {
protected:
    // dict is declared before converter, so it is constructed first and already exists when
    // converter is built from it.
    CUpperCaseWordsDict dict;
    HeadingCaseConverter converter{dict};
};

TEST_F(HeadingCaseConverterTest, SentenceCaseKeepsNumbersDictionaryWordsAndSentenceStarts) {
    // When no dot follows the number, as in "Статья 5 ПРАВА ГРАЖДАН", the first line keeps its
    // capitals and only the continuation is lowered. A trailing newline is dropped from the
    // result.
    const Case cases[] = {
        {"*\nГЛАВА 1. ОБЩИЕ ПОЛОЖЕНИЯ"_cp, "*\nГЛАВА 1. Общие положения"_cp},
        {"*\nПОЛОЖЕНИЕ О ПОРЯДКЕ РАБОТЫ В РФ"_cp, "*\nПоложение о порядке работы в РФ"_cp},
        {"*\nО РОССИЙСКОЙ ФЕДЕРАЦИИ\nИ РОССИЙСКАЯ"_cp,
         "*\nО Российской Федерации\nи Российская"_cp},
        {"*\nДОГОВОР С \"ГАЗПРОМ\""_cp, "*\nДоговор с \"Газпром\""_cp},
        {"*\nОБЩИЕ ПОЛОЖЕНИЯ. ПОРЯДОК ПО СТ. ПЯТЬ"_cp,
         "*\nОбщие положения. Порядок по ст. пять"_cp},
        {"**\n  Приложение N 1. ФОРМА ЗАЯВЛЕНИЯ"_cp, "**\n  Приложение N 1. Форма заявления"_cp},
        {"*\nСтатья 5. ПРАВА ГРАЖДАН"_cp, "*\nСтатья 5. Права граждан"_cp},
        {"*\nСтатья 5 ПРАВА ГРАЖДАН\n  И ОБЯЗАННОСТИ"_cp,
         "*\nСтатья 5 ПРАВА ГРАЖДАН\n  и обязанности"_cp},
        // one line: only the words are restored
        {"ДОГОВОР \"ГАЗПРОМ\" В РФ"_cp, "ДОГОВОР \"Газпром\" В РФ"_cp},
        {"*\nЦЕЛИ\n"_cp, "*\nЦели"_cp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp1251ToUtf8(converter.ToSentenceCaseText(c.text)), Cp1251ToUtf8(c.expected));
}

TEST_F(HeadingCaseConverterTest, SentenceCaseOfLinesConvertsInPlace) {
    // The "**" first line passes through untouched, and the vector is changed in place.
    Lines lines = {"**", std::string("  ГЛАВА 2. ПРАВА"_cp), std::string("  И ОБЯЗАННОСТИ"_cp)};
    converter.ToSentenceCaseLines(lines);
    EXPECT_EQ(lines,
              (Lines{"**", std::string("  ГЛАВА 2. Права"_cp), std::string("  и обязанности"_cp)}));
}

TEST_F(HeadingCaseConverterTest, CapitalsFromTheNumberOn) {
    // A heading with no number, such as "Приложение к приказу", is raised as a whole. "Статья 5
    // права" with no dot keeps its first line and raises only the continuation.
    const Case cases[] = {
        {"*\nГлава 1. Общие положения\n  и цели"_cp, "*\nГлава 1. ОБЩИЕ ПОЛОЖЕНИЯ\n  И ЦЕЛИ"_cp},
        {"*\nПриложение к приказу"_cp, "*\nПРИЛОЖЕНИЕ К ПРИКАЗУ"_cp},
        {"*\nОбщие положения"_cp, "*\nОБЩИЕ ПОЛОЖЕНИЯ"_cp},
        {"*\nСтатья 5 права\n  и обязанности"_cp, "*\nСтатья 5 права\n  И ОБЯЗАННОСТИ"_cp},
        {"Общие положения"_cp, "Общие положения"_cp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp1251ToUtf8(converter.ToUpperCaseText(c.text)), Cp1251ToUtf8(c.expected));
}

}  // namespace
}  // namespace toc
