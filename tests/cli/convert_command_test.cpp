// Runs the built tocbatch on copies of the sample documents.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tocbatch_fixture.h"
#include "store/code_page.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kConvertible = {"code_small_craft.rla", "decree_with_forms.rla",
                                               "federal_law.rla", "old_form_instruction.rla"};
const char* kNewForm = "new_form_order.rla";

using toc::test::Quote;
using toc::test::ReadBytes;
using toc::test::RunResult;

class ConvertCommandTest : public toc::test::TocbatchTest {
protected:
    static std::string Settings() { return Quote(SamplesSettings()); }
};

// Each case gets --settings appended after its other arguments, so a status 2 here can come only
// from the arguments listed and not from a lack of settings. The statuses seen are 0 when every
// document is converted or left alone, 1 when a document fails (the missing file), and 2 for a
// usage error.
TEST_F(ConvertCommandTest, ExitStatuses) {
    struct Case {
        std::string arguments;
        int status;
    };
    // The docs folder holds all the copied samples, so "convert d" converts the four convertible
    // ones and meets the new-form one too.
    const std::string d = Quote(docs());
    const Case cases[] = {
        {"convert --no-backup " + Quote(Doc("federal_law.rla")), 0},
        {"convert " + d, 0},  // the new-form sample is left alone, which is no failure
        {"convert " + Quote(Doc("missing.rla")), 1},
        {"convert", 2},
        {"convert --bogus " + d, 2},
        {"convert --jobs -1 " + d, 2},
        {"convert --stdout " + d, 2},  // a folder of several documents
        {"convert --stdout " + Quote(Doc("federal_law.rla")) + " " +
             Quote(Doc("code_small_craft.rla")),
         2},
        {"convert --stdout --output " + Quote(root_ / "out") + " " + Quote(Doc("federal_law.rla")),
         2},
        {"frobnicate", 2},
        {"convert --output " + d + " " + Quote(Doc("federal_law.rla")), 2},  // the source's folder
    };
    // The cases that end in status 0 also show that an option placed after the paths is still
    // taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(Run(c.arguments + " --settings " + Settings()).status, c.status);
    }
}

TEST_F(ConvertCommandTest, InPlaceKeepsBackupAndLeavesRefusedDocumentAlone) {
    const std::string originalLaw = ReadBytes(Doc("federal_law.rla"));
    const std::string originalNewForm = ReadBytes(Doc(kNewForm));
    // Converts the whole docs folder in place, so every sample is read and, where converted,
    // rewritten with a backup.
    const RunResult run = Run("convert --settings " + Settings() + " " + Quote(docs()));
    EXPECT_EQ(run.status, 0);
    // An outcome in the summary's words, not an error.
    EXPECT_NE(run.err.find("tocbatch: " + Doc(kNewForm).string() +
                           ": уже в новой форме, оставлен как есть\n"),
              std::string::npos)
        << run.err;
    // The new-form document is reported as a plain outcome, so no word for "impossible" may appear
    // anywhere on standard error.
    EXPECT_EQ(run.err.find("невозможн"), std::string::npos) << run.err;
    // The counts follow from the samples: the four documents in kConvertible are converted and the
    // single new-form one is counted apart; nothing is reported as failed.
    EXPECT_NE(
        run.err.find("преобразовано: 4, без изменений: 0, уже в новой форме: 1, с ошибками: 0"),
        std::string::npos)
        << run.err;

    // The backup takes the source's name with ".bak" in place of ".rla" and holds the bytes from
    // before the conversion.
    EXPECT_TRUE(ReadBytes(Doc("federal_law.bak")) == originalLaw);
    EXPECT_TRUE(ReadBytes(Doc("federal_law.rla")) != originalLaw);
    // The refused document keeps its bytes and gets no backup, since nothing was written over it.
    EXPECT_TRUE(ReadBytes(Doc(kNewForm)) == originalNewForm);
    EXPECT_FALSE(fs::exists(Doc("new_form_order.bak")));
}

TEST_F(ConvertCommandTest, NoBackupAndNoDates) {
    ASSERT_EQ(Run("convert --no-backup --no-dates " + Quote(Doc("federal_law.rla"))).status, 0);
    EXPECT_FALSE(fs::exists(Doc("federal_law.bak")));
    const std::string converted = ReadBytes(Doc("federal_law.rla"));
    const std::string dates = "28.03.2007\r\n";  // the $100 and $101 values of the sample
    // With --no-dates the date value stays just as in the sample, so it still stands right before
    // the "$101" header.
    EXPECT_NE(converted.find(dates + "$101"), std::string::npos);

    // Without --no-dates the change date moves on.
    ASSERT_EQ(Run("convert --no-backup " + Quote(Doc("code_small_craft.rla"))).status, 0);
    // Without --no-dates the converted file no longer contains this date anywhere.
    EXPECT_EQ(ReadBytes(Doc("code_small_craft.rla")).find("01.09.2008"), std::string::npos);
}

TEST_F(ConvertCommandTest, OutputFolderLeavesSourcesAndBacksUpEarlierOutput) {
    // The nested folder does not exist yet, so convert has to create the output folder together
    // with its parents.
    const fs::path out = root_ / "out" / "nested";
    const std::string original = ReadBytes(Doc("old_form_instruction.rla"));
    const std::string args = "convert --no-dates --settings " + Settings() + " --output " +
                             Quote(out) + " " + Quote(Doc("old_form_instruction.rla"));
    // The first run writes into an empty folder: the source keeps its bytes, and no backup is made
    // either beside the source or in the output folder.
    ASSERT_EQ(Run(args).status, 0);
    EXPECT_TRUE(ReadBytes(Doc("old_form_instruction.rla")) == original);
    EXPECT_FALSE(fs::exists(Doc("old_form_instruction.bak")));
    const std::string first = ReadBytes(out / "old_form_instruction.rla");
    EXPECT_TRUE(first != original);
    EXPECT_FALSE(fs::exists(out / "old_form_instruction.bak"));

    // The second run finds its own earlier output in place, so that output is what gets backed up,
    // not the source.
    ASSERT_EQ(Run(args).status, 0);
    EXPECT_TRUE(ReadBytes(out / "old_form_instruction.bak") == first);
    fs::remove(out / "old_form_instruction.bak");
    // --no-backup also holds when writing into an output folder.
    ASSERT_EQ(
        Run("convert --no-backup --output " + Quote(out) + " " + Quote(Doc("federal_law.rla")))
            .status,
        0);
    EXPECT_FALSE(fs::exists(out / "federal_law.bak"));
}

// Two different files with one name: federal_law.rla from the docs folder and the copy found by
// scanning the "other" folder. Both map to the same output path, so one is converted and the other
// is counted as an error, and the status is 1.
TEST_F(ConvertCommandTest, SameNameTwiceIntoOneOutputFolderFails) {
    fs::create_directories(root_ / "other");
    fs::copy_file(Doc("federal_law.rla"), root_ / "other" / "federal_law.rla");
    const RunResult run = Run("convert --output " + Quote(root_ / "out") + " " +
                              Quote(Doc("federal_law.rla")) + " " + Quote(root_ / "other"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.err.find("преобразовано: 1, без изменений: 0, уже в новой форме: 0, с ошибками: 1"),
        std::string::npos)
        << run.err;
}

// An output folder made with cp -al or rsync --link-dest holds the sources under their own
// names: writing there would rewrite the source itself. The same for a link to another
// source. The document is refused, the rest converted.
TEST_F(ConvertCommandTest, OutputFileThatIsASourceIsNeverWritten) {
    const std::string law = ReadBytes(Doc("federal_law.rla"));
    const std::string instruction = ReadBytes(Doc("old_form_instruction.rla"));
    using Link = void (*)(const fs::path&, const fs::path&);
    // Captureless lambdas turn into plain function pointers, so both kinds of link fit one array
    // and one loop.
    const std::pair<const char*, Link> links[] = {
        {"hard", [](const fs::path& to, const fs::path& at) { fs::create_hard_link(to, at); }},
        {"symbolic", [](const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); }},
    };
    for (const auto& [kind, link] : links) {
        SCOPED_TRACE(kind);
        // Each kind of link gets its own output folder, so links from the previous pass cannot
        // interfere.
        const fs::path out = root_ / (std::string("out_") + kind);
        fs::create_directories(out);
        // out/federal_law.rla now reaches the source itself, so writing there would overwrite the
        // source.
        link(Doc("federal_law.rla"), out / "federal_law.rla");
        // Named otherwise, but the other source of the run.
        link(Doc("federal_law.rla"), out / "old_form_instruction.rla");
        // Three sources go in: two have their output path pointing at a source, and
        // code_small_craft has a free path, so it has to be converted regardless of the other two
        // failures.
        const RunResult run =
            Run("convert --no-backup --output " + Quote(out) + " " + Quote(Doc("federal_law.rla")) +
                " " + Quote(Doc("old_form_instruction.rla")) + " " +
                Quote(Doc("code_small_craft.rla")));
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(ReadBytes(Doc("federal_law.rla")) == law);
        EXPECT_TRUE(ReadBytes(Doc("old_form_instruction.rla")) == instruction);
        EXPECT_NE(run.err.find("tocbatch: " + Doc("federal_law.rla").string() +
                               ": не записан: " + (out / "federal_law.rla").string() +
                               " - это исходный документ под другим именем"),
                  std::string::npos)
            << run.err;
        // The instruction's output path reaches federal_law.rla, which is another source of this
        // run, so it is refused too.
        EXPECT_NE(run.err.find(Doc("old_form_instruction.rla").string() + ": не записан: "),
                  std::string::npos)
            << run.err;
        // One converted (code_small_craft) and two errors: the two refused documents.
        EXPECT_NE(
            run.err.find("преобразовано: 1, без изменений: 0, уже в новой форме: 0, с ошибками: 2"),
            std::string::npos)
            << run.err;
        EXPECT_TRUE(fs::exists(out / "code_small_craft.rla"));
    }
}

// The same document by its path, by a path through ".." and through a link to it: one job.
TEST_F(ConvertCommandTest, SameDocumentNamedThreeWaysIsConvertedOnce) {
    fs::create_directories(root_ / "sub");
    fs::create_symlink(Doc("federal_law.rla"), root_ / "sub" / "link.rla");
    // This path climbs out of "sub" and back into the docs folder, so it relies on docs() lying
    // directly under root_.
    const fs::path roundabout = root_ / "sub" / ".." / docs().filename() / "federal_law.rla";
    const RunResult run = Run("convert --no-backup " + Quote(Doc("federal_law.rla")) + " " +
                              Quote(roundabout) + " " + Quote(root_ / "sub" / "link.rla"));
    // Unlike two different files that share a name, three names for one file are merged into one
    // job: status 0, one conversion and no error.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(
        run.err.find("преобразовано: 1, без изменений: 0, уже в новой форме: 0, с ошибками: 0"),
        std::string::npos)
        << run.err;
}

TEST_F(ConvertCommandTest, FailedSaveSaysWhyAndKeepsWhatStood) {
    // A folder in the way of the converted document: neither its backup nor the write can
    // replace it.
    fs::create_directories(root_ / "out" / "federal_law.rla");
    const RunResult run =
        Run("convert --output " + Quote(root_ / "out") + " " + Quote(Doc("federal_law.rla")));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("tocbatch: " + (root_ / "out" / "federal_law.rla").string() +
                           ": не удалось сохранить: "),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("это папка"), std::string::npos) << run.err;
    // The failed save leaves the folder standing where it was.
    EXPECT_TRUE(fs::is_directory(root_ / "out" / "federal_law.rla"));
}

TEST_F(ConvertCommandTest, StdoutWritesWhatASaveWrites) {
    const std::string original = ReadBytes(Doc("decree_with_forms.rla"));
    for (const std::string& name : kConvertible) {
        SCOPED_TRACE(name);
        // --no-dates in both runs keeps the change date from making the two outputs differ.
        const std::string common = "convert --no-dates --settings " + Settings() + " ";
        const RunResult toStdout = Run(common + "--stdout " + Quote(Doc(name)));
        ASSERT_EQ(toStdout.status, 0) << toStdout.err;
        ASSERT_EQ(Run(common + "--output " + Quote(root_ / "out") + " " + Quote(Doc(name))).status,
                  0);
        // --output wrote the file under the same name into root_/out, and those bytes must equal
        // what --stdout printed.
        EXPECT_TRUE(toStdout.out == ReadBytes(root_ / "out" / name));
    }
    // Neither --stdout nor --output touched the source itself.
    EXPECT_TRUE(ReadBytes(Doc("decree_with_forms.rla")) == original);

    // A document left alone comes out as it is, so that replacing the file by the output
    // never loses it.
    const RunResult refused = Run("convert --stdout " + Quote(Doc(kNewForm)));
    EXPECT_EQ(refused.status, 0);
    EXPECT_TRUE(refused.out == ReadBytes(Doc(kNewForm)));
}

// A document standard output did not take is no document: it counts as failed, whether
// converted or passed on as it is.
TEST_F(ConvertCommandTest, StdoutThatCannotBeWrittenFailsTheDocument) {
    for (const std::string name : {"federal_law.rla", kNewForm}) {
        SCOPED_TRACE(name);
        // Standard output goes to /dev/full, where every write fails with "no space left on
        // device".
        const RunResult run = Run("convert --stdout " + Quote(Doc(name)), "/dev/null", "/dev/full");
        // Status 1, not the 3 that help and version give, because the failure belongs to a
        // document.
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("tocbatch: " + Doc(name).string() +
                               ": не удалось записать в стандартный вывод: на диске не осталось "
                               "места\n"),
                  std::string::npos)
            << run.err;
        // Even the new-form document, passed on as it is, counts as one error and not under
        // "already in new form".
        EXPECT_NE(run.err.find("преобразовано: 0, без изменений: 0, уже в новой форме: 0, с "
                               "ошибками: 1"),
                  std::string::npos)
            << run.err;
    }
}

// A document the conversion leaves as it was is not written, even where the editor's round
// trip would change it (a final empty line, a carriage return that ends a line); a converted
// text reaches the file as the editor gives it back.
TEST_F(ConvertCommandTest, OnlyTheConversionDecidesAndTheEditorShapesTheText) {
    // The header is written in UTF-8, turned into CP1251, and then turned into CP866 in place.
    std::string header = toc::Utf8ToCp1251(
        "$101  Дата ввода текста\r\n01.02.2003\r\n"
        "$18  Текст документа\r\n");
    toc::ConvertCp1251To866(header);
    const fs::path doc = root_ / "plain.rla";
    // A lone carriage return before a CR LF and a final empty line: the two things the editor's
    // round trip would change.
    const std::string plain = header + "one\r\r\ntwo\r\n\r\n";
    std::ofstream(doc, std::ios::binary) << plain;

    // The conversion finds nothing to do: the document counts as unchanged, its bytes stay exactly
    // as they were, and no backup appears.
    const RunResult inPlace = Run("convert " + Quote(doc));
    ASSERT_EQ(inPlace.status, 0) << inPlace.err;
    EXPECT_NE(inPlace.err.find("преобразовано: 0, без изменений: 1"), std::string::npos)
        << inPlace.err;
    EXPECT_TRUE(ReadBytes(doc) == plain);
    EXPECT_FALSE(fs::exists(root_ / "plain.bak"));
    // --stdout on an unchanged document prints the input bytes, the stray carriage return and
    // final empty line included.
    const RunResult asItIs = Run("convert --stdout " + Quote(doc));
    ASSERT_EQ(asItIs.status, 0) << asItIs.err;
    EXPECT_TRUE(asItIs.out == plain) << asItIs.out;

    const fs::path law = Doc("federal_law.rla");
    // The same tail is appended to a document that does convert, so this time the editor's shaping
    // reaches the output.
    std::ofstream(law, std::ios::binary | std::ios::app) << "\r\none\r\r\ntwo\r\n\r\n";
    const RunResult kept = Run("convert --stdout --no-dates " + Quote(law));
    ASSERT_EQ(kept.status, 0) << kept.err;
    // In the output, "one\r\r\ntwo\r\n\r\n" comes out as "one\r\ntwo": the lone carriage return is
    // dropped and the trailing line ends are gone.
    EXPECT_TRUE(kept.out.ends_with("\r\none\r\ntwo")) << kept.out.substr(kept.out.size() - 20);
}

TEST_F(ConvertCommandTest, ResultsAndMessagesDoNotDependOnJobs) {
    // Enough documents for the workers to overtake each other, with a refusal and a missing
    // file among them.
    for (int copy = 0; copy < 6; ++copy)
        for (const auto& entry : fs::directory_iterator(TOC_SAMPLES_DIR))
            if (entry.path().extension() == ".rla")
                fs::copy_file(entry.path(),
                              docs() / (std::to_string(copy) + entry.path().filename().string()));
    // missing.rla adds a failed document, so both runs end with status 1.
    const std::string inputs = Quote(docs()) + " " + Quote(Doc("missing.rla"));
    std::vector<std::string> outputs;
    std::vector<std::string> messages;
    for (const char* jobs : {"1", "4"}) {
        const fs::path out = root_ / (std::string("out") + jobs);
        const RunResult run = Run("convert --no-dates --settings " + Settings() + " --jobs " +
                                  jobs + " --output " + Quote(out) + " " + inputs);
        EXPECT_EQ(run.status, 1);
        std::string all;
        // Both runs list the same, unchanged docs folder, so the names are gathered in the same
        // order, and only the output bytes can differ.
        for (const auto& entry : fs::directory_iterator(docs()))
            all +=
                entry.path().filename().string() + "\n" + ReadBytes(out / entry.path().filename());
        outputs.push_back(all);
        std::string err = run.err;
        // The output folders differ in name (out1, out4), so each is replaced by "OUT" before the
        // messages are compared.
        for (std::size_t at; (at = err.find(out.string())) != std::string::npos;)
            err.replace(at, out.string().size(), "OUT");
        messages.push_back(err);
    }
    EXPECT_TRUE(outputs[0] == outputs[1]);
    EXPECT_EQ(messages[0], messages[1]);
}

// The paths are given as new-form, missing, then federal_law, and the messages have to keep that
// order.
TEST_F(ConvertCommandTest, MessagesComeInPathOrder) {
    const RunResult run = Run("convert --no-backup " + Quote(Doc(kNewForm)) + " " +
                              Quote(Doc("missing.rla")) + " " + Quote(Doc("federal_law.rla")));
    EXPECT_EQ(run.status, 1);
    const std::size_t refused = run.err.find(kNewForm), missing = run.err.find("missing.rla");
    ASSERT_NE(missing, std::string::npos) << run.err;
    EXPECT_LT(refused, missing) << run.err;
    EXPECT_NE(
        run.err.find("преобразовано: 1, без изменений: 0, уже в новой форме: 1, с ошибками: 1"),
        std::string::npos)
        << run.err;
}

TEST_F(ConvertCommandTest, SettingsThatCannotBeReadAreAUsageError) {
    const std::string settings = ReadBytes(SamplesSettings());
    // The settings file minus only its last byte still has to be rejected.
    toc::test::WriteBytes(root_ / "cut.ini", settings.substr(0, settings.size() - 1));
    fs::create_directories(root_ / "folder.ini");
    // A missing file, a cut file, a folder, an endless device and a document: each gives status 2
    // and a message that starts with "--settings" and the path.
    for (const fs::path& bad : {root_ / "none.ini", root_ / "cut.ini", root_ / "folder.ini",
                                fs::path("/dev/zero"), Doc("federal_law.rla")}) {
        SCOPED_TRACE(bad);
        const RunResult run = Run("convert --no-backup --settings " + Quote(bad) + " " +
                                  Quote(Doc("federal_law.rla")));
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("tocbatch: --settings " + bad.string() + ": "), std::string::npos)
            << run.err;
    }
}

// Whole-document results: the converted samples against the reviewed files in tests/data.
TEST_F(ConvertCommandTest, GoldenSamples) {
    for (const std::string& name : kConvertible) {
        SCOPED_TRACE(name);
        const fs::path golden =
            fs::path(TOC_TEST_DATA_DIR) / (fs::path(name).stem().string() + ".golden");
        // GTEST_SKIP returns from the test, so one missing golden file also leaves the samples
        // after it unchecked.
        if (!fs::exists(golden))
            GTEST_SKIP() << "no golden file " << golden << " yet";
        // --stdout writes nothing to disk, so the sample is read straight from TOC_SAMPLES_DIR
        // instead of from a copy.
        const RunResult run = Run("convert --stdout --no-dates --settings " + Settings() + " " +
                                  Quote(std::string(TOC_SAMPLES_DIR) + "/" + name));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.out == ReadBytes(golden))
            << "differs from " << golden << "; scripts/update-golden.sh regenerates it";
    }
}

}  // namespace
