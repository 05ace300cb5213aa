// An archive split into parts by its path list: the parts' reports, document lists and JSON
// lines, taken in list order, are the whole run's, and their summary lines add up to its
// summary. And what a report that cannot be written leaves: the earlier file, nothing else.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tocbatch_fixture.h"

namespace {

namespace fs = std::filesystem;

using toc::test::Quote;
using toc::test::ReadBytes;
using toc::test::RunResult;
using toc::test::WriteBytes;

class ArchivePartsTest : public toc::test::TocbatchTest {
protected:
    // The sorted documents, as the scan orders them.
    std::vector<std::string> Documents() const {
        std::vector<std::string> documents;
        for (const auto& entry : fs::directory_iterator(docs()))
            documents.push_back(entry.path().string());
        std::sort(documents.begin(), documents.end());
        return documents;
    }

    // A scan of the NUL-separated list of paths, its files named after label.
    RunResult Scan(const std::string& label, const std::vector<std::string>& paths) const {
        std::string list;
        for (const std::string& path : paths) list += path + '\0';
        WriteBytes(root_ / (label + ".list"), list);
        return Run("scan --json --settings " + Quote(SamplesSettings()) + " --files-from " +
                   Quote(root_ / (label + ".list")) + " -0 --report " +
                   Quote(root_ / (label + ".report")) + " --documents " +
                   Quote(root_ / (label + ".documents")));
    }

    static std::string LastLine(const std::string& text) {
        const std::size_t end = text.find_last_not_of('\n');
        return text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
    }
};

TEST_F(ArchivePartsTest, PartsInListOrderJoinToTheWholeRun) {
    const std::vector<std::string> documents = Documents();
    ASSERT_GE(documents.size(), 4u);
    const RunResult whole = Scan("whole", documents);
    ASSERT_EQ(whole.status, 1) << whole.err;

    // Parts of one, two and the rest of the documents, as --pipepart might cut the list.
    const std::size_t cuts[] = {0, 1, 3, documents.size()};
    std::string json, report, list, summaries;
    for (std::size_t part = 0; part + 1 < std::size(cuts); ++part) {
        const std::string label = "part" + std::to_string(part);
        const RunResult run = Scan(label, {documents.begin() + static_cast<long>(cuts[part]),
                                           documents.begin() + static_cast<long>(cuts[part + 1])});
        ASSERT_LE(run.status, 1) << run.err;
        json += run.out;
        report += ReadBytes(root_ / (label + ".report"));
        list += ReadBytes(root_ / (label + ".documents"));
        summaries += LastLine(run.err) + "\n";
    }
    EXPECT_TRUE(json == whole.out);
    EXPECT_TRUE(report == ReadBytes(root_ / "whole.report"));
    EXPECT_TRUE(list == ReadBytes(root_ / "whole.documents"));

    WriteBytes(root_ / "summaries", summaries);
    const std::string sum = "awk -f " +
                            Quote(std::string(TOC_SAMPLES_DIR) + "/../scripts/sum_summaries.awk") +
                            " <" + Quote(root_ / "summaries") + " >" + Quote(root_ / "sum");
    ASSERT_EQ(std::system(sum.c_str()), 0);
    EXPECT_EQ(ReadBytes(root_ / "sum"), LastLine(whole.err) + "\n");
}

// The report goes out as the findings come and grows past what the process may write: the
// failure is told, and the earlier report stands with nothing beside it.
TEST_F(ArchivePartsTest, AReportThatCannotBeWrittenLeavesTheEarlierOne) {
    fs::create_directories(root_ / "out");
    const fs::path report = root_ / "out" / "report.txt";
    WriteBytes(report, "earlier");
    // Files larger than 1 KB cannot be written; the signal that would end the process is
    // ignored, so that the write fails instead.
    const RunResult run = Run("scan --settings " + Quote(SamplesSettings()) + " --report " +
                                  Quote(report) + " " + Quote(docs()),
                              "/dev/null", "/dev/null", "trap '' XFSZ; ulimit -f 2; ");
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_NE(run.err.find(report.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("файл слишком велик"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(report), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "out"), fs::directory_iterator()), 1);
}

}  // namespace
