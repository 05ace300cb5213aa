/*
 * Runs ScanFileList and ScanFiles over a folder of generated documents. It checks three things:
 * the result does not depend on the number of jobs, a cancelled scan holds exactly the findings of
 * a sorted prefix, and results reach the callback in file order. The fixture writes 300 files from
 * a fixed-seed generator, some of them without a header. It then adds a folder named like a
 * document and a repeated path, and every test scans this same set. Run passes a copy of the list,
 * which ScanFileList leaves sorted, and keeps only the text of each reported message.
 */
#include "scan/scan_file_list.h"

#include <gtest/gtest.h>

#include <random>

#include "scan/report_writer.h"
#include "scan_fixture.h"

namespace toc {
namespace {

using test::Close;
using test::Cp1251;
using test::Open;

// A document of one of several kinds, chosen by the generator.
Lines GeneratedText(std::mt19937& random) {
    // pick(n) gives a value in [0, n) from the shared generator, so the files depend only on the
    // seed and on the order of the calls.
    const auto pick = [&](int n) { return static_cast<int>(random() % n); };
    Lines text;
    // Kinds 0 and 1 write marker blocks, kind 4 writes a law title and article headings, and kinds
    // 2 and 3 write plain paragraphs only.
    const int kind = pick(5);
    if (kind == 4)
        text = {Cp1251("ФЕДЕРАЛЬНЫЙ ЗАКОН"), ""};
    const int paragraphs = 1 + pick(12);
    for (int p = 0; p < paragraphs; ++p) {
        switch (kind) {
            case 0:  // old-form blocks
            case 1:  // new-form and old-form blocks mixed
                text.push_back(Open());
                // In mixed documents about half of the blocks start with "**" and so are new-form.
                text.push_back(kind == 1 && pick(2) ? "**"
                                                    : Cp1251("  Глава ") + std::to_string(p));
                // About one block in four has no closing marker, which also covers windows that
                // end after the start alone.
                if (pick(4))
                    text.push_back(Close());
                break;
            case 4:  // articles for the engine
                text.push_back(Cp1251("Статья ") + std::to_string(p + 1) + Cp1251(". Предмет"));
                text.push_back("");
                break;
            default:
                break;
        }
        // Each paragraph holds a code 4 byte and the box codes, which the fixture's FileBytes
        // turns into box characters on disk.
        text.push_back(Cp1251("Текст \x04 абзаца ") + "\x1B\x16\x1A" + std::to_string(p));
        text.push_back("");
    }
    return text;
}

class ScanFileListTest : public ::testing::Test {
protected:
    ScanFileListTest() : folder_("scan-file-list") {
        // With this fixed seed, every test gets the same 300 files.
        std::mt19937 random(20240601);
        for (int i = 0; i < 300; ++i) {
            // Because the name starts with i % 97, sorted order differs from creation order, so
            // the sort inside ScanFileList changes the order.
            const auto path = folder_.path() /
                              ("doc" + std::to_string(i % 97) + "_" + std::to_string(i) + ".rla");
            std::string bytes =
                test::DocumentBytes(std::to_string(100000 + i), GeneratedText(random));
            // The files for i = 7, 57, ..., 257 are six one-line files with no header.
            if (i % 50 == 7)
                bytes = "no header at all\r\n";
            test::WriteFile(path, bytes);
            files_.push_back(path.string());
        }
        // A path that cannot be read, and one file twice.
        std::filesystem::create_directories(folder_.path() / "folder.rla");
        files_.push_back((folder_.path() / "folder.rla").string());
        // The same path appears a second time and is counted like any other path.
        files_.push_back(files_[5]);
    }

    struct Outcome {
        FileListScan scan;
        std::vector<std::string> messages;
        std::vector<std::string> sorted;
    };
    Outcome Run(unsigned jobs, const std::atomic<bool>* cancel = nullptr,
                std::function<void(const ScanProgress&)> progress = {}) {
        Outcome outcome;
        outcome.sorted = files_;
        RecordingReporter reporter;
        outcome.scan = ScanFileList(outcome.sorted, {upperWords_, kinds_},
                                    {jobs, cancel, std::move(progress)}, reporter);
        for (const auto& [text, icon] : reporter.messages) outcome.messages.push_back(text);
        return outcome;
    }

    test::TempFolder folder_;
    std::vector<std::string> files_;
    CUpperCaseWordsDict upperWords_;
    DocumentKindDictionary kinds_;
};

TEST_F(ScanFileListTest, ParallelGivesTheOneFileAtATimeResult) {
    const Outcome one = Run(1);
    EXPECT_TRUE(std::is_sorted(one.sorted.begin(), one.sorted.end()));
    // Every path counts as examined, including the unreadable folder and the repeated path.
    EXPECT_EQ(one.scan.filesExamined, files_.size());
    // Files without a header are not reported; only the folder is.
    ASSERT_EQ(one.messages.size(), 1u);
    EXPECT_NE(one.messages[0].find("folder.rla"), std::string::npos);
    EXPECT_GT(one.scan.findings.size(), 300u);
    EXPECT_GT(one.scan.documentList.size(), 50u);

    // Each parallel run must match the single-job run in findings, document list, messages and
    // report bytes.
    for (unsigned jobs : {2u, 4u, 16u}) {
        const Outcome many = Run(jobs);
        EXPECT_EQ(many.scan.findings, one.scan.findings) << jobs;
        EXPECT_EQ(many.scan.documentList, one.scan.documentList) << jobs;
        EXPECT_EQ(many.messages, one.messages) << jobs;
        EXPECT_EQ(ReportBytes(many.scan.findings), ReportBytes(one.scan.findings)) << jobs;
    }
}

TEST_F(ScanFileListTest, CancelKeepsAPrefix) {
    const Outcome whole = Run(1);
    for (unsigned jobs : {1u, 4u}) {
        std::atomic<bool> cancel = false;
        ScanProgress last;
        const Outcome part = Run(jobs, &cancel, [&](const ScanProgress& progress) {
            last = progress;
            // Cancel is raised from the progress callback once 40 files are done. The test asks
            // only for at least 40 and fewer than all.
            if (progress.filesDone >= 40)
                cancel = true;
        });
        const std::size_t examined = part.scan.filesExamined;
        EXPECT_GE(examined, 40u) << jobs;
        EXPECT_LT(examined, files_.size()) << jobs;
        // The last progress report must agree with the returned totals.
        EXPECT_EQ(last.filesDone, examined) << jobs;
        EXPECT_EQ(last.findings, part.scan.findings.size()) << jobs;
        EXPECT_EQ(last.documents, part.scan.documentList.size()) << jobs;

        // Exactly the findings of the files examined.
        std::vector<std::string> prefix(whole.sorted.begin(), whole.sorted.begin() + examined);
        RecordingReporter reporter;
        const FileListScan expected = ScanFileList(prefix, {upperWords_, kinds_}, {}, reporter);
        EXPECT_EQ(part.scan.findings, expected.findings) << jobs;
        EXPECT_EQ(part.scan.documentList, expected.documentList) << jobs;
    }
}

TEST_F(ScanFileListTest, HandsOverInFileOrder) {
    std::vector<std::size_t> order;
    // The callback gets the index of each file in files_ together with its result. With 4 jobs the
    // indices must still arrive as 0, 1, 2 and so on.
    ScanFiles(files_, {upperWords_, kinds_}, {.jobs = 4, .cancel = nullptr, .progress = {}},
              [&](std::size_t index, FileResult&&) { order.push_back(index); });
    ASSERT_EQ(order.size(), files_.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);
}

}  // namespace
}  // namespace toc
