// --files-from for every command: lists by lines and, with -0, by NUL bytes as find -print0
// writes them; a NUL-separated list read by lines is refused, not half taken.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli/tocbatch_fixture.h"

namespace {

namespace fs = std::filesystem;

using toc::test::Quote;
using toc::test::ReadBytes;
using toc::test::RunResult;
using toc::test::WriteBytes;

class FilesFromTest : public toc::test::TocbatchTest {
protected:
    std::string Settings() const { return " --settings " + Quote(SamplesSettings()) + " "; }
    // A list file of the given bytes.
    std::string List(const std::string& bytes) const {
        WriteBytes(root_ / "list", bytes);
        return (root_ / "list").string();
    }
};

TEST_F(FilesFromTest, ListsByLinesAndByNulBytes) {
    const std::string law = Doc("federal_law.rla").string();
    const std::string code = Doc("code_small_craft.rla").string();
    // A name that holds a line break can only be listed with NUL bytes.
    const std::string odd = Doc("line\nbreak.rla").string();
    fs::copy_file(Doc("old_form_instruction.rla"), odd);
    struct Case {
        std::string options;
        std::string list;
        int status;
        std::string summary;  // part of the summary line, or of the message
    };
    const Case cases[] = {
        {"--files-from -", law + "\n\n" + code + "\r\n", 1, "файлов: 2"},
        {"-0 --files-from -", law + '\0' + code + '\0', 1, "файлов: 2"},
        {"--null --files-from -", law + '\0' + odd, 1, "файлов: 2"},
        {"-0 --files-from -", std::string(1, '\0'), 0, "файлов: 0"},
        // Read by lines, the list would give one wrong name: it is refused with the reason.
        {"--files-from -", law + '\0' + code + '\0', 3,
         ": не удалось прочитать: в списке есть нулевые байты (как у find -print0); такой "
         "список читается с -0 (--null)"},
        {"-0 " + Quote(law), "", 2, "tocbatch: параметр --null требует --files-from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const RunResult run = Run("scan" + Settings() + c.options, List(c.list));
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.summary), std::string::npos) << run.err;
    }
    const RunResult refused = Run("scan" + Settings() + "--files-from -", List(law + '\0'));
    EXPECT_NE(refused.err.find("файлов: 0"), std::string::npos) << refused.err;
}

// convert takes a list too, and writes only what it names.
TEST_F(FilesFromTest, ConvertTakesAList) {
    const std::string law = ReadBytes(Doc("federal_law.rla"));
    const std::string code = ReadBytes(Doc("code_small_craft.rla"));
    const RunResult run =
        Run("convert -0 --files-from -" + Settings(), List(Doc("federal_law.rla").string() + '\0'));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("преобразовано: 1,"), std::string::npos) << run.err;
    EXPECT_TRUE(ReadBytes(Doc("federal_law.bak")) == law);
    EXPECT_TRUE(ReadBytes(Doc("code_small_craft.rla")) == code);

    // --stdout: one document, named by a list as well as by an argument.
    const RunResult listed = Run("convert --stdout" + Settings() + "--files-from " +
                                 Quote(List(Doc("code_small_craft.rla").string() + "\n")));
    const RunResult named =
        Run("convert --stdout" + Settings() + Quote(Doc("code_small_craft.rla")));
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_TRUE(listed.out == named.out);
    EXPECT_NE(listed.out, code);
    EXPECT_EQ(Run("convert --stdout" + Settings() + "--files-from " +
                  Quote(List(Doc("code_small_craft.rla").string() + "\n" +
                             Doc("federal_law.rla").string() + "\n")))
                  .status,
              2);
}

TEST_F(FilesFromTest, OutlineTakesANulList) {
    const std::string law = Doc("federal_law.rla").string();
    const RunResult listed =
        Run("outline --recognize -0 --files-from -" + Settings(), List(law + '\0'));
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, Run("outline --recognize" + Settings() + Quote(law)).out);
    EXPECT_NE(listed.out.find("Статья 1."), std::string::npos) << listed.out;
}

}  // namespace
