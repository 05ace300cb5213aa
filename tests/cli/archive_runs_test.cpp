// tocbatch over archives as they are found: read-only and foreign files, files that are
// no documents, text after an end-of-file byte, odd folder entries, full disks.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli/tocbatch_fixture.h"
#include "store/as_user.h"

namespace {

namespace fs = std::filesystem;

using toc::test::Quote;
using toc::test::ReadBytes;
using toc::test::RunResult;
using toc::test::WriteBytes;

using toc::testing::CanSwitchUser;
using toc::testing::kNobody;

// Runs the rest of the command line as nobody:nogroup (the tests run as root, who may
// write anything).
const std::string kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

// Settings() has a space on each side so it can be spliced between a command word and the paths.
class ArchiveRunTest : public toc::test::TocbatchTest {
protected:
    std::string Settings() const { return " --settings " + Quote(SamplesSettings()) + " "; }
};

// lstat describes a link itself, not its target. A failed call leaves the zero-filled struct.
struct stat StatOf(const fs::path& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info;
}

TEST_F(ArchiveRunTest, UnprivilegedRunLeavesWhatItMayNotSaveAsItWasAndSaysWhy) {
    if (!CanSwitchUser())
        GTEST_SKIP() << "needs root to prepare files of other owners";
    // A folder of root's that nobody may read but not write, holding nobody's read-only
    // document, root's document and nobody's document with a second hard link.
    const fs::path folder = root_ / "archive";
    fs::create_directories(folder);
    // Three copies of one document. read_only is nobody's but mode 0444, foreign stays root's, and
    // linked is nobody's with a second name, link.txt.
    const char* names[] = {"read_only.rla", "foreign.rla", "linked.rla"};
    for (const char* name : names) fs::copy_file(Doc("federal_law.rla"), folder / name);
    chown((folder / "read_only.rla").c_str(), kNobody, kNobody);
    chmod((folder / "read_only.rla").c_str(), 0444);
    chown((folder / "linked.rla").c_str(), kNobody, kNobody);
    ASSERT_EQ(link((folder / "linked.rla").c_str(), (folder / "link.txt").c_str()), 0);
    // With both folders at 0755, nobody may enter and read them but cannot create anything, so no
    // backup or temporary file can be made beside the documents.
    chmod(root_.c_str(), 0755);
    chmod(folder.c_str(), 0755);
    // Inode, owner, group, mode and link count are taken before the run, so a document replaced by
    // a new file or with changed permissions fails the checks below.
    struct stat before[3];
    for (int i = 0; i < 3; ++i) before[i] = StatOf(folder / names[i]);
    const std::string original = ReadBytes(Doc("federal_law.rla"));

    // kAsNobody switches to uid 65534, so the run has only what the folder grants that user.
    const RunResult run = Run("convert" + Settings() + Quote(folder), "/dev/null", {}, kAsNobody);
    // Status 1 with three errors: no document could be saved, yet the run finished.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("с ошибками: 3"), std::string::npos) << run.err;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        const struct stat after = StatOf(folder / names[i]);
        EXPECT_EQ(after.st_ino, before[i].st_ino);
        EXPECT_EQ(after.st_uid, before[i].st_uid);
        EXPECT_EQ(after.st_gid, before[i].st_gid);
        EXPECT_EQ(after.st_mode, before[i].st_mode);
        EXPECT_EQ(after.st_nlink, before[i].st_nlink);
        EXPECT_TRUE(ReadBytes(folder / names[i]) == original);
    }
    // Each is named with the reason it was not saved.
    EXPECT_NE(run.err.find((folder / "read_only.rla").string() + ": не удалось сохранить: "),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find((folder / "foreign.rla").string() + ": не удалось сохранить: "),
              std::string::npos);
    // For the linked document, the reason names the backup linked.bak that could not be created.
    EXPECT_NE(
        run.err.find((folder / "linked.rla").string() + ": не удалось сохранить: резервная копия " +
                     (folder / "linked.bak").string() + " не создана: "),
        std::string::npos);
    // Four entries are the three documents and link.txt, so nothing was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

TEST_F(ArchiveRunTest, TextAfterAnEndOfFileByteIsNeverDropped) {
    const std::string original = ReadBytes(Doc("old_form_instruction.rla"));
    const fs::path cut = root_ / "cut.rla", dos = root_ / "dos.rla";
    // cut has text after the 0x1A byte; dos has only CR LF after it.
    WriteBytes(cut, original + "\x1A" + "more text");
    WriteBytes(dos, original + "\x1A\r\n");

    const RunResult convert = Run("convert" + Settings() + Quote(cut));
    // The offset in the message is that of the 0x1A byte, which equals the size of the original
    // text.
    EXPECT_EQ(convert.status, 1);
    EXPECT_NE(convert.err.find("в байте " + std::to_string(original.size())), std::string::npos)
        << convert.err;
    // The refused document stays byte for byte as it was, and no backup is made.
    EXPECT_TRUE(ReadBytes(cut) == original + "\x1A" + "more text");
    EXPECT_FALSE(fs::exists(root_ / "cut.bak"));
    // A lone CR LF after the end-of-file byte is accepted with status 0.
    EXPECT_EQ(Run("convert" + Settings() + Quote(dos)).status, 0);  // the DOS habit

    const RunResult scan = Run("scan" + Settings() + Quote(cut));
    // scan only warns about the same file, with status 1.
    EXPECT_EQ(scan.status, 1);
    EXPECT_NE(scan.err.find(cut.string() + ": предупреждение: "), std::string::npos) << scan.err;
    // The findings of the document without the bytes after the end-of-file byte.
    WriteBytes(cut, original);
    EXPECT_EQ(scan.out, Run("scan" + Settings() + Quote(cut)).out);
}

// Run twice over a folder that also holds a file that is no document: the second run
// changes nothing, keeps the first backups and succeeds. The stray file is named each time,
// by convert and by scan, also when they are told to be quiet.
TEST_F(ArchiveRunTest, RunningAgainKeepsTheBackupsAndLeavesOtherFilesAlone) {
    // NOTES.RLA has no $18 field and an upper-case extension; the summary's count of one
    // non-document shows the folder walk still picks it up.
    WriteBytes(Doc("NOTES.RLA"), "shopping list\r\nbread\r\n");
    const std::string law = ReadBytes(Doc("federal_law.rla"));
    const RunResult first = Run("convert" + Settings() + Quote(docs()));
    EXPECT_EQ(first.status, 0) << first.err;
    // The samples folder gives four converted documents and one already in the new form, plus the
    // stray file.
    EXPECT_NE(first.err.find("преобразовано: 4, без изменений: 0, уже в новой форме: 1, с "
                             "ошибками: 0, не документов: 1"),
              std::string::npos)
        << first.err;
    const std::string stray =
        "tocbatch: " + Doc("NOTES.RLA").string() + ": не документ: нет поля $18";
    EXPECT_NE(first.err.find(stray + ", оставлен как есть\n"), std::string::npos) << first.err;
    EXPECT_EQ(ReadBytes(Doc("NOTES.RLA")), "shopping list\r\nbread\r\n");
    EXPECT_FALSE(fs::exists(Doc("NOTES.RLA.bak")));

    // On the second run every document is already in the new form, which is why only the stray
    // line and the summary remain.
    const RunResult second = Run("convert --quiet" + Settings() + Quote(docs()));
    EXPECT_EQ(second.status, 0) << second.err;
    // Quiet: no line for each document left as it is, but the stray file and the summary.
    EXPECT_EQ(second.err, stray +
                              ", оставлен как есть\ntocbatch: преобразовано: 0, без "
                              "изменений: 0, уже в новой форме: 5, с ошибками: 0, не "
                              "документов: 1\n");
    // federal_law.bak still holds the original text, so the second run did not overwrite the first
    // backup.
    EXPECT_TRUE(ReadBytes(Doc("federal_law.bak")) == law);

    // scan -q on the stray file alone still exits 0, printing the stray line before its summary.
    const RunResult scan = Run("scan -q" + Settings() + Quote(Doc("NOTES.RLA")));
    EXPECT_EQ(scan.status, 0) << scan.err;
    EXPECT_EQ(scan.err, stray +
                            "\ntocbatch: находок: 0, документов с находками: 0, файлов: 1, не "
                            "документов: 1\n");
}

TEST_F(ArchiveRunTest, ABackupThatCannotBeMadeLeavesTheDocumentUnwritten) {
    // A non-empty folder occupies the backup's name, so the backup cannot be created.
    fs::create_directories(Doc("federal_law.bak") / "occupied");
    const std::string original = ReadBytes(Doc("federal_law.rla"));
    const RunResult run = Run("convert" + Settings() + Quote(Doc("federal_law.rla")));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.err.find(Doc("federal_law.rla").string() + ": не удалось сохранить: резервная копия " +
                     Doc("federal_law.bak").string() + " не создана: "),
        std::string::npos)
        << run.err;
    // The document must stay untouched when its backup fails.
    EXPECT_TRUE(ReadBytes(Doc("federal_law.rla")) == original);
}

// In a folder or named on the command line, a dangling link gets the same message.
TEST_F(ArchiveRunTest, FolderEntriesThatAreNoDocumentsAreReported) {
    // A link to a missing path and a named pipe with a mixed-case extension sit among the
    // documents; empty is a folder with no documents.
    ASSERT_EQ(symlink((root_ / "gone").c_str(), Doc("dangling.rla").c_str()), 0);
    ASSERT_EQ(mkfifo(Doc("pipe.Rla").c_str(), 0600), 0);
    fs::create_directories(root_ / "empty");
    const std::string dangling = Doc("dangling.rla").string() +
                                 ": не удалось прочитать: ссылка ведёт к несуществующему файлу";
    // Once through the folder and once with the link named directly: both must give the same line
    // and exit 3.
    for (const std::string& where : {Quote(docs()), Quote(Doc("dangling.rla"))}) {
        SCOPED_TRACE(where);
        const RunResult run = Run("scan" + Settings() + where + " " + Quote(root_ / "empty"));
        EXPECT_EQ(run.status, 3);
        EXPECT_NE(run.err.find("tocbatch: " + dangling + "\n"), std::string::npos) << run.err;
    }
    // A further run over the folder checks the pipe's and the empty folder's messages and the file
    // count.
    const RunResult run = Run("scan" + Settings() + Quote(docs()) + " " + Quote(root_ / "empty"));
    for (const std::string& expected :
         {Doc("pipe.Rla").string() + ": не удалось прочитать: не обычный файл",
          (root_ / "empty").string() + ": в папке нет документов *.rla", std::string("файлов: 5")})
        EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
}

TEST_F(ArchiveRunTest, ALockedSubfolderIsReportedAndTheRestOfTheTreeScanned) {
    if (!CanSwitchUser())
        GTEST_SKIP() << "needs root to act as another user";
    // Each subfolder holds a copy. locked is root's with mode 0700, so nobody cannot list it.
    fs::create_directories(docs() / "locked");
    fs::create_directories(docs() / "open");
    fs::copy_file(Doc("federal_law.rla"), docs() / "locked" / "law.rla");
    fs::copy_file(Doc("federal_law.rla"), docs() / "open" / "law.rla");
    chmod((docs() / "locked").c_str(), 0700);
    chmod(root_.c_str(), 0755);
    // -r walks into subfolders, and the run is made as nobody.
    const RunResult run = Run("scan -r" + Settings() + Quote(docs()), "/dev/null", {}, kAsNobody);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find((docs() / "locked").string() + ": "), std::string::npos) << run.err;
    // The count of 6 files shows the walk went on past the locked subfolder.
    EXPECT_NE(run.err.find("файлов: 6"), std::string::npos) << run.err;
}

// Standard output is /dev/full, where every write fails for lack of space.
TEST_F(ArchiveRunTest, AnOutputThatCannotBeWrittenIsAFailure) {
    struct Case {
        std::string arguments;
        int status;
    } cases[] = {
        {"scan" + Settings() + Quote(docs()), 3},
        {"convert --stdout" + Settings() + Quote(Doc("federal_law.rla")), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult run = Run(c.arguments, "/dev/null", "/dev/full");
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find("не удалось записать в стандартный вывод"), std::string::npos)
            << run.err;
    }
    // convert --stdout must not have rewritten the document: the text $18 is still in it.
    EXPECT_TRUE(ReadBytes(Doc("federal_law.rla")).find("$18") != std::string::npos);
}

// Both the report and the document list go to /dev/null; running as root, the test checks it is
// still a character device afterwards.
TEST_F(ArchiveRunTest, AReportToADeviceLeavesTheDevice) {
    if (!CanSwitchUser())
        GTEST_SKIP() << "only root could replace /dev/null";
    const RunResult run = Run("scan --report /dev/null --documents /dev/null" + Settings() +
                              Quote(Doc("old_form_instruction.rla")));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(S_ISCHR(StatOf("/dev/null").st_mode));
}

TEST_F(ArchiveRunTest, ListsOfPaths) {
    const fs::path list = root_ / "list.txt";
    // Blank lines, a CR LF ending and lines of only spaces or a tab surround one path; only one
    // file must be counted.
    WriteBytes(list, "\n" + Doc("federal_law.rla").string() + "\r\n  \n\t\n");
    const RunResult blank = Run("scan" + Settings() + "--files-from " + Quote(list));
    EXPECT_EQ(blank.status, 1) << blank.err;
    EXPECT_NE(blank.err.find("файлов: 1"), std::string::npos) << blank.err;

    const fs::path fifo = root_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A device, a FIFO and a folder given as the list each end the run with status 2.
    for (const fs::path& bad : {fs::path("/dev/zero"), fifo, root_}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Run("scan" + Settings() + "--files-from " + Quote(bad)).status, 2);
    }
    // A missing list fails with a message that names its path.
    const RunResult missing = Run("scan" + Settings() + "--files-from " + Quote(root_ / "none"));
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find((root_ / "none").string() + ": "), std::string::npos) << missing.err;
}

TEST_F(ArchiveRunTest, CopiesOfTwoDocumentsOfOneNameCollide) {
    for (const char* folder : {"a", "b"}) {
        fs::create_directories(root_ / folder);
        fs::copy_file(Doc("old_form_instruction.rla"), root_ / folder / "same.rla");
    }
    // b's copy gains a trailing CR LF, so the two same.rla files differ.
    WriteBytes(root_ / "b" / "same.rla", ReadBytes(root_ / "b" / "same.rla") + "\r\n");
    const fs::path target = root_ / "copies";
    // --copy-to puts every copy into one folder by name, so b's same.rla collides with a's.
    const RunResult run = Run("scan" + Settings() + "--copy-to " + Quote(target) + " " +
                              Quote(root_ / "a") + " " + Quote(root_ / "b"));
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find((root_ / "b" / "same.rla").string()), std::string::npos) << run.err;
    // The copy from a stays in place; only b's is reported.
    EXPECT_TRUE(ReadBytes(target / "same.rla") == ReadBytes(root_ / "a" / "same.rla"));
}

}  // namespace

namespace {

TEST_F(ArchiveRunTest, ADocumentTooLargeForMemoryFailsAloneAndTheRunGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    // A sparse file far larger than the address space the run may use.
    ASSERT_EQ(truncate((WriteBytes(Doc("huge.rla"), ""), Doc("huge.rla")).c_str(), 1100LL << 20), 0);
    // ulimit -v counts KiB: 1000000 KiB is about 977 MiB of address space, less than the file's
    // size.
    const std::string limit = "ulimit -v 1000000; ";
    const RunResult convert =
        Run("convert --output " + Quote(root_ / "out") + Settings() + Quote(docs()), "/dev/null",
            {}, limit);
    // convert exits 1 for the one failure but still converts the other four documents.
    EXPECT_EQ(convert.status, 1);
    EXPECT_NE(convert.err.find(Doc("huge.rla").string() + ": недостаточно памяти"),
              std::string::npos)
        << convert.err;
    EXPECT_NE(convert.err.find("преобразовано: 4"), std::string::npos) << convert.err;

    const RunResult scan = Run("scan" + Settings() + Quote(docs()), "/dev/null", {}, limit);
    // scan exits 3 and still counts all 6 files, the huge one among them.
    EXPECT_EQ(scan.status, 3);
    EXPECT_NE(scan.err.find("файлов: 6"), std::string::npos) << scan.err;
}

// On a terminal the progress bar is wiped before any finding or message is printed, also
// when the findings are printed in pieces while the scan still runs (over a megabyte).
TEST_F(ArchiveRunTest, TheProgressBarNeverSharesALine) {
    // Forty copies of each sample make the findings large enough to be printed in pieces during
    // the scan.
    for (int copy = 0; copy < 40; ++copy)
        for (const auto& entry : fs::directory_iterator(TOC_SAMPLES_DIR))
            if (entry.path().extension() == ".rla")
                fs::copy_file(entry.path(),
                              docs() / (std::to_string(copy) + entry.path().filename().string()));
    const std::string tocbatch = Quote(std::string(TOC_BIN_DIR) + "/tocbatch");
    // The missing path adds a tocbatch error line among the findings.
    const std::string inner = tocbatch + " scan --json --jobs 2" + Settings() + Quote(docs()) +
                              " " + Quote(Doc("missing.rla"));
    const fs::path terminal = root_ / "terminal";
    // script gives the run a terminal and keeps what was shown on it.
    std::system(
        ("script -qec " + Quote(inner) + " /dev/null </dev/null >" + Quote(terminal)).c_str());
    const std::string shown = ReadBytes(terminal);
    std::size_t findings = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = shown.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = shown.substr(start, end - start);
        // Only the text after the last erase-to-end-of-line sequence, three bytes long, remained
        // visible on that line.
        const std::size_t wipe = line.rfind("\033[K");
        if (wipe != std::string::npos)
            line = line.substr(wipe + 3);
        // Only finding lines, which are JSON with a reason key, and tocbatch messages are checked;
        // none may still carry the bar's text.
        if (line.find("\"reason\"") == std::string::npos &&
            line.find("tocbatch:") == std::string::npos)
            continue;
        ++findings;
        EXPECT_EQ(line.find("проверка ["), std::string::npos) << line;
    }
    // More than 1000 checked lines show that the output really was printed in pieces.
    EXPECT_GT(findings, 1000u);
}

}  // namespace
