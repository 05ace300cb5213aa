/*
 * Tests how TOC blocks, the lines between an opening and a closing marker line, are recognised and
 * lifted out of a document. HasNewFormToc tells the new form, an asterisk line opening a block,
 * from the old form. ExtractTocBlocks moves each closed old block into a TocItem carrying its
 * kind, the text's line it stood in front of, and its lines, and removes the block from the text.
 * TocRecognizer::Run leaves a new-form document unchanged and reports through the EngineHost only
 * when converting; RecordingHost collects those reports.
 */
#include "engine/toc_extraction.h"

#include <gtest/gtest.h>

#include "engine/toc_recognizer.h"
#include "store/cp1251_literal.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// The marker lines are built once with MarkerLine, so every case compares against the same text.
const std::string kOpen = MarkerLine(Marker::TocOpen);
const std::string kClose = MarkerLine(Marker::TocClose);

// Copies a _cp literal view into a std::string so it can sit in a Lines initialiser.
std::string S(std::string_view text) {
    return std::string(text);
}

TEST(HasNewFormToc, LooksAtTheFirstLineAfterEachOpeningMarker) {
    // The verdict rests on the line right after an opening marker: an asterisk there means the new
    // form anywhere in the document, closing markers after the opening one are passed over, and an
    // empty line or the end of the lines there means no.
    const struct {
        const char* name;
        Lines lines;
        bool expected;
    } cases[] = {
        {"new form", {S("Текст"_cp), kOpen, "*", S("Глава 1"_cp), kClose}, true},
        {"old form", {kOpen, S("Глава 1"_cp), kClose}, false},
        {"old block before a new one",
         {kOpen, S("Глава 1"_cp), kClose, S("Текст"_cp), kOpen, "**", kClose},
         true},
        {"closing markers skipped", {kOpen, kClose, kClose, "*"}, true},
        {"opening marker right after another is examined too", {kOpen, kOpen, "*"}, true},
        {"empty line after the marker", {kOpen, "", "*", kClose}, false},
        {"marker with trailing text still opens", {kOpen + "xx", "*"}, true},
        {"asterisk outside a block", {"*", kClose}, false},
        {"opening marker on the last line", {S("Текст"_cp), kOpen}, false},
        {"no lines", {}, false},
    };
    // Each row carries a name so a failing expectation points to it.
    for (const auto& c : cases) EXPECT_EQ(HasNewFormToc(c.lines), c.expected) << c.name;
}

TEST(ExtractTocBlocks, OldBlocksBecomeItemsAndLeaveTheText) {
    Lines lines = {S("Заголовок"_cp),
                   kOpen,
                   S("Глава 1. Общие"_cp),
                   S("  положения"_cp),
                   kClose,
                   S("Текст"_cp),
                   kOpen,
                   S("1. Цели"_cp),
                   kClose,
                   kOpen,  // directly after the previous block
                   S("2. Задачи"_cp),
                   kClose,
                   S("Конец"_cp)};
    TocItems items;
    ExtractTocBlocks(lines, items);

    // Both blocks and their markers are gone from the lines.
    EXPECT_EQ(lines, (Lines{S("Заголовок"_cp), S("Текст"_cp), S("Конец"_cp)}));
    const TocItems expected = {
        {KindChapter, 1, -1, {S("Глава 1. Общие"_cp), S("  положения"_cp)}},
        {KindNumbered1, 2, -1, {S("1. Цели"_cp)}},
        {KindNumbered1, 2, -1, {S("2. Задачи"_cp)}},
    };
    EXPECT_EQ(items, expected);
}

TEST(ExtractTocBlocks, EmptyAndUnclosedBlocksStay) {
    Lines lines = {kOpen,  kClose,        kOpen, S("ГЛАВА 1"_cp),
                   kClose, S("Текст"_cp), kOpen, S("Глава 2"_cp)};
    TocItems items;
    ExtractTocBlocks(lines, items);

    EXPECT_EQ(lines, (Lines{kOpen, kClose, S("Текст"_cp), kOpen, S("Глава 2"_cp)}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].line, 2);
    EXPECT_EQ(items[0].kind, KindChapter);
}

TEST(ExtractTocBlocks, NestedOpeningMarkerIsBlockTextAndMarkersClassifyAsOther) {
    Lines lines = {kOpen, kOpen, kClose, S("Текст"_cp)};
    TocItems items;
    ExtractTocBlocks(lines, items);

    // The second opening marker is read as the block's text. The item holds the marker line
    // itself, which classifies as KindOther, and the whole block leaves the text.
    EXPECT_EQ(lines, Lines{S("Текст"_cp)});
    EXPECT_EQ(items, (TocItems{{KindOther, 0, -1, {kOpen}}}));
}

TEST(ExtractTocBlocks, DocumentWithoutBlocksIsUnchanged) {
    const Lines original = {S("Закон"_cp), "", S("Статья 1."_cp)};
    Lines lines = original;
    TocItems items;
    ExtractTocBlocks(lines, items);
    EXPECT_EQ(lines, original);
    EXPECT_TRUE(items.empty());
}

// Records each ShowError text instead of displaying it, so a test can compare the messages.
class RecordingHost : public EngineHost {
public:
    void ShowError(const std::string& text) override { errors.push_back(text); }
    std::vector<std::string> errors;
};

TEST(TocRecognizerRun, NewFormIsRefusedWithAMessageAndLeftUntouched) {
    const CUpperCaseWordsDict upperWords;
    const DocumentKindDictionary kinds;
    const Lines original = {S("Текст"_cp), kOpen, S("Глава 1"_cp), kClose, kOpen, "*", kClose};

    RecordingHost host;
    // In the Convert variant a document with a new-form block, even after an old one, is neither
    // changed nor turned into items, and one error message is shown.
    TocRecognizer convert(upperWords, kinds, EngineVariant::Convert, &host);
    Lines lines = original;
    convert.Run(lines);
    EXPECT_EQ(lines, original);
    EXPECT_TRUE(convert.items.empty());
    EXPECT_EQ(host.errors,
              std::vector<std::string>{"Документ содержит оглавление формата Лексиум 9.0!\n"
                                       "Конвертация документа невозможна."});

    RecordingHost quiet;
    // The Scan variant leaves the same lines unchanged but reports nothing.
    TocRecognizer scan(upperWords, kinds, EngineVariant::Scan, &quiet);
    scan.Run(lines);
    EXPECT_EQ(lines, original);
    EXPECT_TRUE(quiet.errors.empty());
}

TEST(TocRecognizerRun, EmptyDocumentReturnsAtOnce) {
    const CUpperCaseWordsDict upperWords;
    const DocumentKindDictionary kinds;
    RecordingHost host;
    TocRecognizer recognizer(upperWords, kinds, EngineVariant::Convert, &host);
    Lines lines;
    // With no lines Run returns without touching the host.
    recognizer.Run(lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(host.errors.empty());
}

}  // namespace
}  // namespace toc
