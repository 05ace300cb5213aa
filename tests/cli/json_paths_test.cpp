// Every --json line is valid UTF-8 JSON, also for a file whose name is not UTF-8 (a name in
// code page 1251 from an old archive): its path is shown with U+FFFD and given exactly in
// base64.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/tocbatch_fixture.h"

namespace {

namespace fs = std::filesystem;

using toc::test::Quote;
using toc::test::RunResult;

class JsonPathsTest : public toc::test::TocbatchTest {};

// "Приказ.rla" in code page 1251.
const std::string kCp1251Name = "\xCF\xF0\xE8\xEA\xE0\xE7.rla";

TEST_F(JsonPathsTest, EveryLineParsesAndNamesTheFileExactly) {
    fs::copy_file(Doc("old_form_instruction.rla"), docs() / kCp1251Name);
    fs::copy_file(Doc("federal_law.rla"), docs() / "Закон.rla");  // UTF-8: a plain string
    const std::string inDocs = "cd " + Quote(docs()) + " && ";
    const std::string settings = " --settings " + Quote(SamplesSettings()) + " ";
    for (const std::string command : {"scan --json --check-numbering", "outline --json",
                                      "outline --json --recognize --check-numbering"}) {
        SCOPED_TRACE(command);
        const RunResult run = Run(command + settings + ".", "/dev/null", {}, inDocs);
        ASSERT_LE(run.status, 1) << run.err;
        std::size_t lines = 0, named = 0;
        for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos;
             start = end + 1) {
            ++lines;
            nlohmann::json object;
            // The parser refuses any string that is not valid UTF-8.
            ASSERT_NO_THROW(object = nlohmann::json::parse(run.out.substr(start, end - start)))
                << run.out.substr(start, end - start);
            if (object["path"] == "./Закон.rla") {
                EXPECT_FALSE(object.contains("pathBase64"));
            }
            if (!object.contains("pathBase64"))
                continue;
            ++named;
            EXPECT_EQ(object["path"], "./\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD.rla");
            EXPECT_EQ(object["pathBase64"], "Li/P8Ojq4Ocucmxh");  // "./" + the name's bytes
        }
        EXPECT_GT(lines, 2u);
        EXPECT_GE(named, 1u) << run.out;
    }
}

}  // namespace
