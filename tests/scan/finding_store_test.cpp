#include "scan/finding_store.h"

#include <gtest/gtest.h>

#include "scan/report_writer.h"
#include "scan_fixture.h"

namespace toc {
namespace {

using test::Cp1251;

// Findings of three files as the scan hands them over, one file at a time, with the item
// texts the list and the report show: none, one line, several, empty lines and bytes a
// length-prefixed text must keep (a NUL, a line feed inside a line).
std::vector<TocFindings> ThreeFiles() {
    return {
        {{"/a/law.rla", "1234567", 15, {Cp1251("Глава 1"), Cp1251("Глава 2")}, {}, ReasonNoToc},
         {"/a/law.rla", "1234567", 20, {}, {}, ReasonNoToc}},
        {{"/b/order.rla", "", 7, {""}, {}, ReasonVersion70},
         {"/b/order.rla", "", 9, {std::string("a\0b", 3), "c\nd", "", ""}, {}, ReasonVersion70}},
        {{"/a/law.rla", "1234567", 15, {std::string(3'000'000, 'x')}, {}, ReasonVersion70}},
    };
}

TEST(FindingStore, GivesBackEveryFindingWithItsDocumentAndStamp) {
    FindingStore store;
    TocFindings all;
    const FileStamp stamps[] = {{1, 10}, {2, 20}, {3, 30}};
    for (std::size_t file = 0; const TocFindings& findings : ThreeFiles()) {
        store.Add(findings, stamps[file++]);
        all.insert(all.end(), findings.begin(), findings.end());
    }
    ASSERT_EQ(store.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(store.Finding(i), all[i]) << i;
        EXPECT_EQ(store.ItemText(i), all[i].itemText) << i;
    }
    // One record per file, the same file scanned twice included, each with its own stamp.
    ASSERT_EQ(store.documentCount(), 3u);
    EXPECT_EQ(&store.DocumentOf(0), &store.DocumentOf(1));
    EXPECT_EQ(store.DocumentOf(2).stamp, (FileStamp{2, 20}));
    EXPECT_EQ(store.DocumentOf(4).stamp, (FileStamp{3, 30}));
    EXPECT_EQ(store.document(2).path, "/a/law.rla");

    EXPECT_EQ(ReportBytes(store), ReportBytes(all));

    store.Clear();
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(store.documentCount(), 0u);
    EXPECT_EQ(ReportBytes(store), "");
}

}  // namespace
}  // namespace toc
