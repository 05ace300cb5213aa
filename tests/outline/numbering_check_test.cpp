/*
 * Feeds CheckNumbering lists of heading texts and compares the breaks it reports with a table of
 * expected ones. Each break is the index of the offending heading plus a message. Check converts
 * headings from UTF-8 to CP1251 on the way in and messages back on the way out, so the cases stay
 * readable. Each case runs as its own parameterized test, named after the case.
 */
#include "outline/numbering_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/code_page.h"

namespace toc {
namespace {

// A reported break in a comparable form. The defaulted equality lets gmock match whole vectors,
// and PrintTo makes a mismatch show the index and message.
struct Break {
    std::size_t heading;
    std::string message;  // UTF-8
    friend bool operator==(const Break&, const Break&) = default;
};

// gtest finds this overload through argument-dependent lookup in namespace toc whenever it prints
// a Break.
void PrintTo(const Break& b, std::ostream* os) {
    *os << "{" << b.heading << ", \"" << b.message << "\"}";
}

struct Case {
    const char* name;
    std::vector<std::string> headings;  // UTF-8
    std::vector<Break> breaks;
};

// headings owns the converted strings and has to outlive views, because CheckNumbering is given
// string_views into it.
std::vector<Break> Check(const std::vector<std::string>& utf8) {
    std::vector<std::string> headings;
    for (const std::string& h : utf8) headings.push_back(Utf8ToCp1251(h));
    std::vector<Break> breaks;
    const std::vector<std::string_view> views(headings.begin(), headings.end());
    // heading is the 0-based index of the offending heading in the input list. The CP1251 message
    // is turned back into UTF-8 so it can be compared.
    for (const NumberingBreak& b : CheckNumbering(views))
        breaks.push_back({b.heading, Cp1251ToUtf8(b.message)});
    return breaks;
}

// After a break the check carries on from the number that actually came. So Глава 3 after 5 is one
// break, and the Глава 4 after it is none. An insertion must start at .1 or -1, and letters а, б
// follow their base number. A range heading such as 15 - 17 moves the count to 17. An appendix
// restarts every count. Points restart under any higher heading or Roman point, while articles and
// chapters run on through sections. Roman and Arabic section numbers are compared as numbers.
const Case kCases[] = {
    {"clean articles and chapters",
     {"Глава 1. Общие положения", "Статья 1. Предмет", "Статья 2. Понятия", "Глава 2. Права",
      "Статья 3. Права граждан", "Статья 4"},
     {}},
    {"gap",
     {"Статья 55", "Статья 56. Сроки", "Статья 58. Ответственность"},
     {{2, "после статьи 56 идёт статья 58"}}},
    {"repeat",
     {"Статья 11", "Статья 12. Цели", "Статья 12. Задачи", "Статья 13"},
     {{2, "статья 12 повторяется"}}},
    {"out of order, then on from what came",
     {"Глава 4", "Глава 5", "Глава 3", "Глава 4"},
     {{2, "глава 3 после главы 5"}}},
    {"insertions with a full stop", {"Статья 12", "Статья 12.1", "Статья 12.2", "Статья 13"}, {}},
    {"insertions with a hyphen, also spaced as the converter writes them",
     {"Статья 12", "Статья 12-1", "Статья 12 - 2", "Статья 13"},
     {}},
    {"insertion into an insertion and back",
     {"Статья 7", "Статья 7.1", "Статья 7.1.1", "Статья 7.2", "Статья 8"},
     {}},
    {"letter suffixes", {"Статья 5", "Статья 5а", "Статья 5б", "Статья 6", "Статья 6а"}, {}},
    {"a lost insertion is a gap",
     {"Статья 12.1", "Статья 12.3"},
     {{1, "после статьи 12.1 идёт статья 12.3"}}},
    {"an insertion must start at 1",
     {"Статья 12", "Статья 12.2"},
     {{1, "после статьи 12 идёт статья 12.2"}}},
    {"repealed headings count",
     {"Статья 20. Утратила силу", "Статья 21 - исключена", "Статья 22. Порядок"},
     {}},
    {"a heading for several repealed at once",
     {"Статья 14", "Статьи 15 - 17. Утратили силу", "Статья 18", "Статьи 19-20", "Статья 22"},
     {{4, "после статьи 20 идёт статья 22"}}},
    {"sections in Roman and Arabic numbers",
     {"Раздел I. Общие", "Раздел II", "Раздел IV. Особые", "РАЗДЕЛ 1", "РАЗДЕЛ 2"},
     {{2, "после раздела II идёт раздел IV"}, {3, "раздел 1 после раздела IV"}}},
    {"parts in words",
     {"Часть первая", "ЧАСТЬ ВТОРАЯ", "Часть четвертая"},
     {{2, "после части 2 идёт часть 4"}}},
    {"an appendix starts its own numbering",
     {"Статья 1", "Статья 2", "Приложение N 1", "Статья 1", "Статья 2", "ПРИЛОЖЕНИЕ N 2",
      "1. Общие", "2. Цели", "Статья 1"},
     {}},
    {"points start again under a higher heading, whatever number they start at",
     {"Глава 1", "1. Общие", "2. Цели", "Глава 2", "1. Права", "Глава 3", "3. Права", "5. Сроки"},
     {{7, "после пункта 3 идёт пункт 5"}}},
    {"points of two depths",
     {"1. Общие", "1.1. Цели", "1.2. Задачи", "2. Права", "2.1. Граждан", "2.3. Органов",
      "3. Сроки", "3.2. Порядок"},
     {{5, "после пункта 2.1 идёт пункт 2.3"}}},
    {"a Roman point starts the Arabic ones again",
     {"I. Общие", "1. Цели", "2. Задачи", "II. Особые", "1. Права", "III. Итоги", "IV. Прочее"},
     {}},
    {"articles and chapters run on through sections",
     {"Раздел I", "Глава 1", "Статья 1", "Раздел II", "Глава 2", "Статья 2", "Статья 4"},
     {{6, "после статьи 2 идёт статья 4"}}},
    {"headings without a number of a followed kind are passed over",
     {"Статья 1", "Общие положения", "Таблица 3", "Глава седьмая-бис", "Статья 2"},
     {}},
    {"paragraphs, glued or not",
     {"§ 1. Общие", "§2. Цели", "§ 4"},
     {{2, "после параграфа 2 идёт параграф 4"}}},
};

// Parameterized on Case, so each sequence is reported as a test of its own.
class NumberingCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(NumberingCheckTest, FindsTheBreaks) {
    EXPECT_THAT(Check(GetParam().headings), ::testing::ElementsAreArray(GetParam().breaks));
}

// gtest accepts only letters, digits and underscores in test names, so every other byte of the
// case name becomes an underscore, spaces and commas included.
INSTANTIATE_TEST_SUITE_P(Sequences, NumberingCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // The cast stops bytes above 127 from reaching isalnum as negative
                             // values, which would be undefined.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

}  // namespace
}  // namespace toc
