/*
 * Checks where PlaceAnnexItems moves an annex item that sits below a block of body lines. Each
 * case builds a body from readable marker names, places a single annex item at a given line and
 * compares the line it ends on. Between them the cases cover a move to a right-aligned marker, a
 * stop at a blank line inside the block, text whose width decides whether the walk goes on, other
 * blocks and markers, how far above the item the walk looks, and an item past the end of the
 * lines. A separate test shows that items of other kinds keep their line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cleanup_test_items.h"
#include "engine/item_cleanup.h"
#include "store/marker_line.h"

namespace toc {
namespace {

using testing::Item;

// Body lines written with short names for the markers: "<ПРВ>", "<ЗАГ>", "<ЦНТ>", "<!!!>";
// "<66>" is a line of ordinary text exactly as wide as a marker, "<70>" a wider one.
Lines Body(std::initializer_list<std::string_view> lines) {
    Lines out;
    for (std::string_view line : lines) {
        // The Cyrillic marker names are compared after conversion with _cp because the listed
        // lines arrive in that form; the ASCII names are compared as written.
        if (line == "<ПРВ>"_cp)
            out.push_back(MarkerLine(Marker::Right));
        else if (line == "<ЗАГ>"_cp)
            out.push_back(MarkerLine(Marker::Title));
        else if (line == "<ЦНТ>"_cp)
            out.push_back(MarkerLine(Marker::Centred));
        else if (line == "<!!!>")
            out.push_back(MarkerLine(Marker::BlockEnd));
        else if (line == "<66>")
            out.push_back(std::string(66, 'x'));
        else if (line == "<70>")
            out.push_back(std::string(70, 'x'));
        else
            out.emplace_back(line);
    }
    return out;
}

// One scenario: the name printed on failure, the body, the line where the annex item starts, and
// the line expected after placement.
struct PlacementCase {
    const char* name;
    Lines lines;
    std::int32_t itemLine;
    std::int32_t placed;
};

TEST(PlaceAnnexItems, MovesAnAppendixBelowARightAlignedBlockToItsStart) {
    const PlacementCase cases[] = {
        {"to the right-aligned marker",
         Body({"Текст"_cp, "", "<ПРВ>"_cp, "Приложение N 2"_cp, "к Положению"_cp, "<!!!>", "",
               "ФОРМА"_cp}),
         7, 2},
        {"below a blank line inside the block",
         Body({"Текст"_cp, "", "<ПРВ>"_cp, "Приложение N 2"_cp, "", "к Положению"_cp, "<!!!>",
               "ФОРМА"_cp}),
         7, 5},
        {"a right-aligned block follows the item",
         Body({"", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>", "ФОРМА"_cp, "", "<ПРВ>"_cp}), 4, 4},
        {"full-width text before the next block",
         Body({"", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>", "ФОРМА"_cp, "<66>", "<ПРВ>"_cp}), 4, 1},
        {"wider text before the next block",
         Body({"", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>", "ФОРМА"_cp, "<70>", "<ПРВ>"_cp}), 4, 1},
        {"full-width text above",
         Body({"", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>", "<66>", "ФОРМА"_cp}), 5, 5},
        {"wider text above is passed",
         Body({"", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>", "<70>", "ФОРМА"_cp}), 5, 1},
        {"a format marker above",
         Body({"", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>", "<ЦНТ>"_cp, "ФОРМА"_cp}), 5, 5},
        {"the closing marker four lines up",
         Body({"", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>", "", "", "", "ФОРМА"_cp}), 7, 1},
        {"the closing marker five lines up",
         Body({"", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>", "", "", "", "", "ФОРМА"_cp}), 8, 8},
        {"line 0 is never looked at", Body({"<!!!>", "ФОРМА"_cp}), 1, 1},
        {"a title block above", Body({"", "<ЗАГ>"_cp, "ЗАКОН"_cp, "<!!!>", "ФОРМА"_cp}), 4, 4},
        {"stacked right-aligned blocks: the upper one counts",
         Body({"", "<ПРВ>"_cp, "Утвержден"_cp, "<!!!>", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>",
               "ФОРМА"_cp}),
         7, 1},
        {"the first blank line met counts, also for a higher block",
         Body({"Текст"_cp, "<ПРВ>"_cp, "Утвержден"_cp, "<!!!>", "", "<ПРВ>"_cp, "Приложение 1"_cp,
               "<!!!>", "ФОРМА"_cp}),
         8, 5},
        {"a title block above stops the walk after the move",
         Body(
             {"<ЗАГ>"_cp, "ЗАКОН"_cp, "<!!!>", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>", "ФОРМА"_cp}),
         6, 3},
        {"no right-aligned block up the walk",
         Body({"Текст"_cp, "", "Приложение 1"_cp, "<!!!>", "ФОРМА"_cp}), 4, 4},
        {"an item beyond the lines", Body({"", "<ПРВ>"_cp, "<!!!>"}), 9, 9},
    };
    // Each case gets a fresh single-item list, so no case affects the next, and the streamed name
    // shows which case failed.
    for (const PlacementCase& c : cases) {
        TocItems items{Item(c.itemLine, {"ФОРМА"_cp}, KindAnnex)};
        PlaceAnnexItems(c.lines, items);
        EXPECT_EQ(items.front().line, c.placed) << c.name;
    }
}

TEST(PlaceAnnexItems, LeavesOtherKindsAlone) {
    const Lines lines = Body({"", "<ПРВ>"_cp, "Приложение 1"_cp, "<!!!>", "ФОРМА"_cp});
    TocItems items{Item(4, {"ФОРМА"_cp}, KindNumbered1), Item(4, {"ФОРМА"_cp}, KindAnnex)};
    PlaceAnnexItems(lines, items);
    EXPECT_EQ(items[0].line, 4);
    EXPECT_EQ(items[1].line, 1);
}

}  // namespace
}  // namespace toc
