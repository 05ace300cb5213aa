// The extended recognition through tocbatch: --extended and --law-words in convert, scan and
// outline. Without them every command writes what it wrote before.
#include <string>

#include <gtest/gtest.h>

#include "cli/tocbatch_fixture.h"
#include "scan/scan_fixture.h"

namespace toc {
namespace {

namespace fs = std::filesystem;

using test::Quote;
using test::ReadBytes;
using test::RunResult;
using test::WriteBytes;

// This sample has findings only the extended recognition makes; every test in the file that needs
// such a document reads it from here.
const std::string kSample = std::string(TOC_SAMPLES_DIR) + "/extended/amended_law.rla";

// A charter: its kind is none of the eight words, nor of the default words.
std::string CharterBytes() {
    // Three articles, numbered 1, 1.1 and 2, stand under a heading whose kind is matched only
    // through the user's words.
    return test::DocumentBytes(
        "555", test::Cp1251Lines({"ХАРТИЯ ГОРОДА", "", "Статья 1. Цели", "", "    Текст.", "",
                                  "Статья 1.1. Задачи", "", "    Текст.", "", "Статья 2. Сроки", "",
                                  "    Текст."}));
}

class ExtendedOptionTest : public test::TocbatchTest {
protected:
    // The spaces on both sides let this string sit between other options and paths without joining
    // them.
    std::string Settings() const { return " --settings " + Quote(SamplesSettings()) + " "; }
};

TEST_F(ExtendedOptionTest, TheSamplesBothWaysAgainstTheirGoldenFiles) {
    for (const char* name : {"amended_law", "modern_code"})
        for (const bool extended : {false, true}) {
            SCOPED_TRACE(std::string(name) + (extended ? " extended" : ""));
            const std::string sample = std::string(TOC_SAMPLES_DIR) + "/extended/" + name + ".rla";
            const fs::path golden =
                fs::path(TOC_TEST_DATA_DIR) /
                (std::string(name) + (extended ? ".extended.golden" : ".golden"));
            const RunResult run = Run("convert --stdout --no-dates" + Settings() +
                                      (extended ? "--extended " : "") + Quote(sample));
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(run.out == ReadBytes(golden))
                << "differs from " << golden << "; regenerate it with: tocbatch convert --stdout "
                << "--no-dates --settings samples/Tocvert.ini" << (extended ? " --extended" : "")
                << " samples/extended/" << name << ".rla";
        }
}

// The usual samples are documents the option does not change, except the code, whose
// sections stand under its parts by rank (code_small_craft.extended.golden).
TEST_F(ExtendedOptionTest, TheUsualSamplesAreTheSame) {
    for (const char* name :
         {"code_small_craft", "decree_with_forms", "federal_law", "old_form_instruction"}) {
        SCOPED_TRACE(name);
        const RunResult run = Run("convert --stdout --no-dates --extended" + Settings() +
                                  Quote(Doc(std::string(name) + ".rla")));
        ASSERT_EQ(run.status, 0) << run.err;
        // Of the usual samples, only code_small_craft has an extended golden file; the rest are
        // compared with their plain ones.
        const std::string golden = std::string(name) +
                                   (name == std::string("code_small_craft") ? ".extended" : "") +
                                   ".golden";
        EXPECT_TRUE(run.out == ReadBytes(fs::path(TOC_TEST_DATA_DIR) / golden));
    }
}

TEST_F(ExtendedOptionTest, ScanAndOutlineFollowTheEngine) {
    // scan ends with status 1 whether or not the option is on, since both runs report findings: 3
    // without it and 17 with it.
    const RunResult off = Run("scan" + Settings() + Quote(kSample));
    const RunResult on = Run("scan --extended" + Settings() + Quote(kSample));
    EXPECT_EQ(off.status, 1);
    EXPECT_EQ(on.status, 1);
    EXPECT_NE(off.err.find("находок: 3,"), std::string::npos) << off.err;  // the chapters
    EXPECT_NE(on.err.find("находок: 17,"), std::string::npos) << on.err;
    EXPECT_NE(on.out.find("\tОтсутствует\tСтатья 4.1.1. Кочевые пасеки\n"), std::string::npos)
        << on.out;
    EXPECT_NE(on.out.find("\tОтсутствует\tСтатья 5-1. Ветеринарно-санитарный паспорт пасеки\n"),
              std::string::npos)
        << on.out;

    // The recognized outline lists each article indented by two spaces, with a tab after its
    // title.
    const RunResult outline = Run("outline --recognize --extended" + Settings() + Quote(kSample));
    ASSERT_EQ(outline.status, 0) << outline.err;
    EXPECT_NE(outline.out.find("\n  Статья 4.1.1. Кочевые пасеки\t"), std::string::npos)
        << outline.out;
    EXPECT_NE(outline.out.find("\n  Статья 3.1\t"), std::string::npos) << outline.out;

    // The numbering check reads what the extended engine finds, and finds it in turn.
    for (const char* command :
         {"outline --check-numbering --extended", "scan --check-numbering --extended"}) {
        // With the extended engine, neither outline nor scan reports any numbering finding for
        // this sample.
        const RunResult check = Run(std::string(command) + Settings() + Quote(kSample));
        EXPECT_EQ(check.out.find("Нумерация"), std::string::npos) << command << check.out;
    }

    // A converted document is read from its blocks, in the same forms.
    fs::copy_file(kSample, Doc("amended_law.rla"));
    ASSERT_EQ(
        Run("convert --extended --no-backup" + Settings() + Quote(Doc("amended_law.rla"))).status,
        0);
    // Reading the converted copy from its blocks needs no --extended: it finds 17 entries, the
    // same number as the extended scan reported, and no numbering violations.
    const RunResult blocks =
        Run("outline --check-numbering" + Settings() + Quote(Doc("amended_law.rla")));
    EXPECT_EQ(blocks.status, 0) << blocks.out << blocks.err;
    EXPECT_NE(blocks.err.find("пунктов оглавления: 17, нарушений нумерации: 0"), std::string::npos)
        << blocks.err;
}

TEST_F(ExtendedOptionTest, TheUsersWordsFromAFile) {
    WriteBytes(Doc("charter.rla"), CharterBytes());
    const auto articles = [&](const std::string& options) {
        const RunResult run =
            Run("outline --recognize" + Settings() + options + " " + Quote(Doc("charter.rla")));
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    };
    // Without the user's words, the charter's heading is not taken for a law, so no article is
    // recognized.
    EXPECT_EQ(articles("--extended").find("Статья"), std::string::npos);
    // UTF-8 with a byte-order mark and CR LF line ends, blank lines between the words.
    WriteBytes(root_ / "words.txt", "\xEF\xBB\xBF  ПОЛОЖЕНИЕ\r\n\r\nХАРТИЯ \r\n");
    // The BOM, the spaces around the words, the blank lines and the CR LF line ends all have to be
    // ignored for "ХАРТИЯ" to match the heading and bring in articles 1.1 and 2.
    const std::string found =
        articles("--extended --law-words " + Quote((root_ / "words.txt").string()));
    EXPECT_NE(found.find("\nСтатья 1.1. Задачи\t"), std::string::npos) << found;
    EXPECT_NE(found.find("\nСтатья 2. Сроки\t"), std::string::npos) << found;

    // The same words in convert and scan.
    const std::string words = " --law-words " + Quote((root_ / "words.txt").string()) + " ";
    EXPECT_NE(Run("scan --extended" + words + Settings() + Quote(Doc("charter.rla")))
                  .out.find("Статья 1.1. Задачи"),
              std::string::npos);
    const RunResult convert = Run("convert --stdout --no-dates --extended" + words + Settings() +
                                  Quote(Doc("charter.rla")));
    EXPECT_EQ(convert.status, 0);
    // convert with the words changes the document, so its output differs from the input bytes.
    EXPECT_NE(convert.out, CharterBytes());
}

TEST_F(ExtendedOptionTest, AWordFileThatCannotBeReadIsAUsageError) {
    WriteBytes(root_ / "words.txt", "ХАРТИЯ\n");
    fs::create_directories(root_ / "folder.txt");
    const std::string sample = " " + Quote(kSample);
    for (const char* command : {"convert --stdout", "scan", "outline --recognize"}) {
        SCOPED_TRACE(command);
        // The word file exists and can be read, so the only fault here is the missing --extended.
        const RunResult alone = Run(std::string(command) + Settings() + "--law-words " +
                                    Quote((root_ / "words.txt").string()) + sample);
        EXPECT_EQ(alone.status, 2);
        EXPECT_NE(alone.err.find("tocbatch: --law-words действует только вместе с --extended"),
                  std::string::npos)
            << alone.err;
        // A missing file and a folder both give status 2, with a message that starts with
        // "--law-words" and the path.
        for (const fs::path& bad : {root_ / "none.txt", root_ / "folder.txt"}) {
            const RunResult run = Run(std::string(command) + " --extended" + Settings() +
                                      "--law-words " + Quote(bad.string()) + sample);
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.err.find("tocbatch: --law-words " + bad.string() + ": "),
                      std::string::npos)
                << run.err;
        }
    }
}

}  // namespace
}  // namespace toc
