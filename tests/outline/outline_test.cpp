/*
 * Tests three outline functions. OutlineFromBlocks reads levels and texts from new-form TOC
 * blocks. OutlineTree nests a flat list by level. RecognizedOutline finds headings in the text
 * when there are no new-form blocks. Document lets a case be written as UTF-8 lines with four
 * marker words, and ExpectOutline compares level, line, block line and text item by item.
 */
#include "outline/outline.h"

#include <gtest/gtest.h>

#include "store/code_page.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// Shorthand for the CP1251 conversion applied to every line that is not a marker.
std::string Cp(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

Lines Document(std::initializer_list<std::string_view> utf8) {
    Lines lines;
    for (std::string_view line : utf8) {
        // ОГЛ, КОН, ЗАГ and !!! are replaced by the TOC open, TOC close, title and block end
        // marker lines. Any other text, an empty line included, is converted as it is.
        if (line == "ОГЛ")
            lines.push_back(MarkerLine(Marker::TocOpen));
        else if (line == "КОН")
            lines.push_back(MarkerLine(Marker::TocClose));
        else if (line == "ЗАГ")
            lines.push_back(MarkerLine(Marker::Title));
        else if (line == "!!!")
            lines.push_back(MarkerLine(Marker::BlockEnd));
        else
            lines.push_back(Cp(line));
    }
    return lines;
}

// line and blockLine are 0-based indexes into the document. For a block item, blockLine is the
// block's open marker. For a recognized item, both are the line where the heading starts, which is
// the title marker for a title block.
struct Expected {
    int level;
    int line;
    int blockLine;
    const char* text;
};

void ExpectOutline(const Outline& outline, std::initializer_list<Expected> expected) {
    // Asserting the count first keeps the loop from indexing past the end of the outline.
    ASSERT_EQ(outline.size(), expected.size());
    std::size_t i = 0;
    for (const Expected& e : expected) {
        EXPECT_EQ(outline[i].level, e.level) << i;
        EXPECT_EQ(outline[i].line, e.line) << i;
        EXPECT_EQ(outline[i].blockLine, e.blockLine) << i;
        EXPECT_EQ(Cp1251ToUtf8(outline[i].text), e.text) << i;
        ++i;
    }
}

TEST(OutlineFromBlocksTest, NewFormBlocksBecomeItems) {
    const Lines lines = Document({
        "ОГЛ",
        "*",
        "Глава 1. ОБЩИЕ",
        "КОН",             // 0..3
        "Глава 1. ОБЩИЕ",  // 4
        "ОГЛ",
        "**",
        "  Статья 1.  Очень  длинный  заголовок",  // 5..7
        "    статьи на двух строках",
        "",
        "КОН",                                                       // 8..10
        "Статья 1. Очень длинный заголовок статьи на двух строках",  // 11
        "ОГЛ",
        "Старый пункт оглавления",
        "КОН",  // 12..14 old form
        "ОГЛ",
        "*",
        "ПРИЛОЖЕНИЕ N 1",
        "КОН",  // 15..18 two blocks in
        "ОГЛ",
        "**",
        "Форма заявления",
        "КОН",             // 19..22 front of one
        "ПРИЛОЖЕНИЕ N 1",  // 23 heading
        "ОГЛ",
        "***",
        "Без конца",  // 24..26 unclosed
    });
    // The star count gives the level. Block text lines are trimmed, inner runs of spaces
    // collapsed, and the lines joined with single spaces. Two blocks in a row, at 15 and 19, both
    // point at heading 23. The old-form block gives no item. The unclosed block still gives one,
    // pointing at its own first line.
    ExpectOutline(OutlineFromBlocks(lines),
                  {{1, 4, 0, "Глава 1. ОБЩИЕ"},
                   {2, 11, 5, "Статья 1. Очень длинный заголовок статьи на двух строках"},
                   {1, 23, 15, "ПРИЛОЖЕНИЕ N 1"},
                   {2, 23, 19, "Форма заявления"},
                   {3, 24, 24, "Без конца"}});
}

TEST(OutlineFromBlocksTest, NothingWithoutNewFormBlocks) {
    // An outline with only old-form blocks, one of them unclosed, and an empty document both give
    // an empty outline.
    EXPECT_TRUE(OutlineFromBlocks(Document({"Статья 1", "ОГЛ", "1. Пункт", "КОН", "ОГЛ"})).empty());
    EXPECT_TRUE(OutlineFromBlocks(Lines{}).empty());
}

TEST(OutlineTreeTest, NestsByLevel) {
    Outline outline;
    // Only the levels matter to the tree; line and text are left empty.
    for (int level : {1, 2, 3, 3, 2, 1, 3, 2}) outline.push_back({level, 0, 0, ""});
    // Each node holds the index of its item in the flat outline, plus its children. An item nests
    // under the nearest earlier item of lower level. So item 6 at level 3 goes straight under item
    // 5 at level 1, and item 7 at level 2 becomes its sibling, not its parent.
    const std::vector<OutlineNode> roots = OutlineTree(outline);
    // 0 { 1 { 2, 3 }, 4 }, 5 { 6, 7 }: a level skipped still nests under the nearer item.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0].item, 0u);
    ASSERT_EQ(roots[0].children.size(), 2u);
    EXPECT_EQ(roots[0].children[0].children.size(), 2u);
    EXPECT_EQ(roots[0].children[0].children[1].item, 3u);
    EXPECT_EQ(roots[0].children[1].item, 4u);
    EXPECT_EQ(roots[1].item, 5u);
    ASSERT_EQ(roots[1].children.size(), 2u);
    EXPECT_EQ(roots[1].children[0].item, 6u);
    EXPECT_EQ(roots[1].children[1].item, 7u);
}

TEST(RecognizedOutlineTest, LinesAreThoseOfTheDocumentAsItStands) {
    const Lines lines = Document({
        "ЗАГ",
        "ФЕДЕРАЛЬНЫЙ ЗАКОН",
        "",
        "О ПРЕДМЕТЕ",
        "!!!",
        "",  // 0..5
        "ЗАГ",
        "Глава 1. Общие положения",
        "!!!",
        "",  // 6..9
        "ОГЛ",
        "Статья 1. Предмет",
        "КОН",  // 10..12 old form, taken out
        "Статья 1. Предмет",
        "",
        "    Текст статьи.",
        "",  // 13..16
        "Статья 2. Понятия",
        "",
        "    Текст статьи.",  // 17..19
    });
    const CUpperCaseWordsDict upperWords;
    // The old-form block is not read for headings, but lines keep the document's own numbering, so
    // article 1 stays at 13. The chapter from the title block takes the line of its title marker
    // and comes back as ОБЩИЕ ПОЛОЖЕНИЯ.
    const Outline outline = RecognizedOutline(lines, upperWords, DocumentKindDictionary{});
    ExpectOutline(outline, {{1, 6, 6, "Глава 1. ОБЩИЕ ПОЛОЖЕНИЯ"},
                            {2, 13, 13, "Статья 1. Предмет"},
                            {2, 17, 17, "Статья 2. Понятия"}});
}

// There is no recognized outline when the document has a new-form block, even with plain headings
// next to it, or when only one heading is found.
TEST(RecognizedOutlineTest, NothingForTheNewFormOrASingleHeading) {
    const CUpperCaseWordsDict upperWords;
    const DocumentKindDictionary kinds;
    EXPECT_TRUE(
        RecognizedOutline(Document({"ОГЛ", "*", "Статья 1", "КОН", "Статья 1", "Статья 2. Цели"}),
                          upperWords, kinds)
            .empty());
    EXPECT_TRUE(
        RecognizedOutline(Document({"Статья 1. Предмет", "Текст."}), upperWords, kinds).empty());
}

}  // namespace
}  // namespace toc
