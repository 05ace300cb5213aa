/*
 * Checks the progress texts and CopyDocuments. Progress gives a percentage, elapsed time and
 * remaining time as text. The copy test gives nine findings naming five files and checks several
 * things: each file is copied once into the target folder, an existing target file is replaced,
 * and failures are collected and reported in the order met. It also checks the pump callback count
 * and that no temporary file is left.
 */
#include <gtest/gtest.h>

#include "scan/copy_documents.h"
#include "scan/scan_progress.h"
#include "scan_fixture.h"

namespace toc {
namespace {

TEST(ScanProgress, PercentElapsedAndRemaining) {
    // 1 of 3 gives 33, and a total of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(ProgressPercent(1, 3), 33);
    EXPECT_EQ(ProgressPercent(0, 0), 0);
    struct Case {
        std::int64_t elapsed;
        std::string text;
    };
    // Elapsed time shows minutes and seconds within the hour, so 3661 s reads as 01:01.
    for (const Case& c : {Case{0, "00:00"}, Case{75, "01:15"}, Case{3600 + 61, "01:01"}})
        EXPECT_EQ(ElapsedText(c.elapsed), c.text) << c.elapsed;

    struct Remaining {
        std::uint64_t total, position;
        std::int64_t elapsed;
        std::string text;
    };
    // Remaining time scales elapsed by total over position, then takes off one second and the
    // elapsed time. A position of 0 gives 00:00.
    const Remaining cases[] = {
        {40, 10, 30, "01:29"},    // 4 x 30 - 1 - 30 = 89 s
        {40, 0, 30, "00:00"},     // nothing done yet
        {10, 10, 0, "00:00"},     // negative counts as 0
        {100, 1, 60, "98:59"},    // minutes beyond two digits are not cut...
        {1000, 1, 60, "998:59"},  // ...nor limited
        {2, 1, 3700, "121:39"},   // 7399 + 3600 - 3700 s: the whole hour comes back
    };
    for (const Remaining& c : cases)
        EXPECT_EQ(RemainingText(c.total, c.position, c.elapsed), c.text)
            << c.total << " " << c.position << " " << c.elapsed;
}

TEST(CopyDocuments, OncePerDocumentReplacingAndReportingFailures) {
    test::TempFolder folder("copy-documents");
    const auto source = folder.path() / "in";
    const auto target = folder.path() / "out";
    // target/blocked.rla is created as a folder, so copying blocked.rla to that name has to fail.
    std::filesystem::create_directories(source / "sub");
    std::filesystem::create_directories(target / "blocked.rla");  // a folder in the way
    test::WriteFile(source / "a.rla", "A");
    test::WriteFile(source / "b.rla", "B");
    test::WriteFile(source / "blocked.rla", "C");
    test::WriteFile(source / "sub" / "a.rla", "second A");
    test::WriteFile(target / "a.rla", "old");

    // Only the path varies between findings; every other field is the same.
    auto finding = [](const std::filesystem::path& path) {
        return TocFinding{path.string(), "1", 1, {}, {}, ReasonVersion70};
    };
    // documents counts distinct paths, 5 here. copied counts the two files that reached the
    // target, a.rla and b.rla. The other three fail.
    const TocFindings findings = {
        finding(source / "a.rla"),       finding(source / "a.rla"), finding(source / "a.rla"),
        finding(source / "b.rla"),       finding(source / "b.rla"), finding(source / "gone.rla"),
        finding(source / "blocked.rla"), finding(source / "sub" / "a.rla"),
        finding(source / "a.rla"),  // the same file again: copied once, no failure
    };
    RecordingReporter reporter;
    int pumps = 0;
    // The pump lambda counts its calls so the expectation below can check how often the copy
    // yields.
    const CopyResult result = CopyDocuments(findings, target.string(), reporter, [&] { ++pumps; });

    EXPECT_EQ(result.documents, 5);
    EXPECT_EQ(result.copied, 2);
    EXPECT_EQ(pumps, 1);  // after the copy for finding 0
    // A second document of the same name keeps the first in place and is a failure.
    EXPECT_EQ(test::ReadFile(target / "a.rla"), "A");
    EXPECT_EQ(test::ReadFile(target / "b.rla"), "B");
    ASSERT_EQ(result.failures.size(), 3u);
    EXPECT_EQ(result.failures[0].path, (source / "gone.rla").string());
    EXPECT_EQ(result.failures[1].path, (source / "blocked.rla").string());
    EXPECT_EQ(result.failures[2].path, (source / "sub" / "a.rla").string());
    const std::string target_a = (target / "a.rla").string();
    // A failure message names the source, the target path it would have had, and the reason.
    EXPECT_EQ(result.failures[0].message, "Не удалось скопировать файл " +
                                              (source / "gone.rla").string() + " в " +
                                              (target / "gone.rla").string() +
                                              ": нет такого файла или папки");
    // For the folder case only the text after the last colon is checked.
    EXPECT_EQ(result.failures[1].message.substr(result.failures[1].message.rfind(": ")),
              ": это папка");
    // A name clash names the earlier source that already holds that target name, with no reason
    // text after it.
    EXPECT_EQ(result.failures[2].message, "Не удалось скопировать файл " +
                                              (source / "sub" / "a.rla").string() + ": в " +
                                              target_a + " копируется " +
                                              (source / "a.rla").string() + " с тем же именем");
    // Failures also go to the reporter. The third reporter message is exactly the third failure's
    // message.
    ASSERT_EQ(reporter.messages.size(), 3u);
    EXPECT_EQ(reporter.messages[2].first, result.failures[2].message);
    // No temporary file is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(target))
        ++entries;
    // The target holds a.rla, b.rla and the blocked.rla folder, so 3 entries means nothing else
    // was left there.
    EXPECT_EQ(entries, 3);
}

}  // namespace
}  // namespace toc
