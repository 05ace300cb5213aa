/*
 * Tests DropDuplicateTitle over the first two items of a list. When one item's first line is a
 * title from the list, the other's first line starts with it or equals it, and their lines are at
 * most 20 apart, only the shorter of the two stays. Both stay when the lines are 21 apart or the
 * first item is a KindChapter. The same holds when the shorter line is missing from the list or
 * written in another case, or when the match comes only at the third item.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cleanup_test_items.h"
#include "engine/item_cleanup.h"

namespace toc {
namespace {

using testing::FirstLines;
using testing::Item;
using testing::L;

struct TitleCase {
    const char* name;
    std::vector<TocItem> in;
    Lines out;
};

TEST(DropDuplicateTitle, DropsTheLongerOfATitleAndItsRepetition) {
    const Lines titles = L({"ЗАКОН"_cp, "УКАЗ"_cp});
    const TitleCase cases[] = {
        {"title then full heading",
         {Item(0, {"ЗАКОН"_cp}, KindTitle), Item(20, {"ЗАКОН О ПЕЧАТИ"_cp}, KindAnnex)},
         L({"ЗАКОН"_cp})},
        {"too far apart",
         {Item(0, {"ЗАКОН"_cp}, KindTitle), Item(21, {"ЗАКОН О ПЕЧАТИ"_cp}, KindAnnex)},
         L({"ЗАКОН"_cp, "ЗАКОН О ПЕЧАТИ"_cp})},
        {"full heading then title",
         {Item(0, {"ЗАКОН О ПЕЧАТИ"_cp}, KindAnnex), Item(3, {"ЗАКОН"_cp}, KindTitle)},
         L({"ЗАКОН"_cp})},
        {"equal lines drop the first",
         {Item(0, {"УКАЗ"_cp}, KindAnnex), Item(3, {"УКАЗ"_cp}, KindChapter)},
         L({"УКАЗ"_cp})},
        {"first of another kind",
         {Item(0, {"ЗАКОН"_cp}, KindChapter), Item(3, {"ЗАКОН О ПЕЧАТИ"_cp}, KindAnnex)},
         L({"ЗАКОН"_cp, "ЗАКОН О ПЕЧАТИ"_cp})},
        {"shorter line not a title",
         {Item(0, {"ПОЛОЖЕНИЕ"_cp}, KindTitle), Item(3, {"ПОЛОЖЕНИЕ О ПЕЧАТИ"_cp}, KindAnnex)},
         L({"ПОЛОЖЕНИЕ"_cp, "ПОЛОЖЕНИЕ О ПЕЧАТИ"_cp})},
        {"titles are case-sensitive",
         {Item(0, {"Закон"_cp}, KindTitle), Item(3, {"Закон о печати"_cp}, KindAnnex)},
         L({"Закон"_cp, "Закон о печати"_cp})},
        {"only the first two items",
         {Item(0, {"ЗАКОН"_cp}, KindTitle), Item(2, {"Глава 1."_cp}, KindChapter),
          Item(3, {"ЗАКОН О ПЕЧАТИ"_cp}, KindAnnex)},
         L({"ЗАКОН"_cp, "Глава 1."_cp, "ЗАКОН О ПЕЧАТИ"_cp})},
        {"a single item", {Item(0, {"ЗАКОН"_cp}, KindTitle)}, L({"ЗАКОН"_cp})},
    };
    // Each case copies its items, since the pass changes the list in place, and compares the first
    // line of each item left.
    for (const TitleCase& c : cases) {
        TocItems items = c.in;
        DropDuplicateTitle(titles, items);
        EXPECT_EQ(FirstLines(items), c.out) << c.name;
    }
}

}  // namespace
}  // namespace toc
