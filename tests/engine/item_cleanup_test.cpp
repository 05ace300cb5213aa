/*
 * Checks two cleanup passes on small items. SortItems orders items by their first argument, the
 * source line, and keeps items with equal lines in their given order. DropMarkerLines,
 * MergeItemText and DropBlankText, run in that order, leave only the items that still have words.
 */
#include <gtest/gtest.h>

#include "cleanup_test_items.h"
#include "engine/item_cleanup.h"
#include "store/marker_line.h"

namespace toc {
namespace {

using testing::FirstLines;
using testing::Item;
using testing::L;

TEST(SortItems, ByLineKeepingTheOrderOfEqualLines) {
    TocItems items{Item(5, {"в"_cp}), Item(2, {"а"_cp}), Item(5, {"г"_cp}), Item(2, {"б"_cp})};
    SortItems(items);
    EXPECT_EQ(FirstLines(items), L({"а"_cp, "б"_cp, "в"_cp, "г"_cp}));
}

TEST(DropBlankText, RemovesBlankLinesAndItemsLeftWithoutText) {
    const std::string marker = MarkerLine(Marker::Title);
    TocItems items{Item(0, {"", "Глава 1."_cp, "   "}), Item(1, {"  ", ""}),
                   TocItem{KindOther, 2, -1, {marker, "   "}}, Item(3, {})};
    // Marker lines go first, then each item's lines merge into one, so items 1 to 3 end with no
    // text for DropBlankText to keep.
    DropMarkerLines(items);
    MergeItemText(items);
    DropBlankText(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().text, L({"Глава 1."_cp}));
}

}  // namespace
}  // namespace toc
