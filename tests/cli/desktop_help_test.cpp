// The desktop programs answer --help and --version where there is no display at all.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cli/tocbatch_fixture.h"

namespace {

namespace fs = std::filesystem;

using toc::test::RunResult;

// The fixture is reused for Run and program_, which this test points at each desktop program in
// turn.
class DesktopHelpTest : public toc::test::TocbatchTest {};

TEST_F(DesktopHelpTest, HelpAndVersionNeedNoDisplay) {
    // Removing these variables leaves the programs with no display to find; the prefix is passed
    // to Run ahead of the command.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
    // "tocbatch 1.0.0\n": the version of the package, which every program says.
    const std::string number = Run("--version").out.substr(std::string("tocbatch ").size());
    for (const std::string program : {"tocvert", "tocscan"}) {
        SCOPED_TRACE(program);
        program_ = fs::path(TOC_BIN_DIR) / program;
        // The first program that is missing skips the whole test, so neither program is checked in
        // that build.
        if (!fs::exists(program_))
            GTEST_SKIP() << "built without the desktop programs";
        for (const std::string help : {"--help", "-h"}) {
            const RunResult run = Run(help, "/dev/null", {}, noDisplay);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out.rfind("Использование: " + program + " [ПУТЬ...]\n", 0), 0u)
                << run.out;
            EXPECT_NE(run.out.find("--version"), std::string::npos) << run.out;
        }
        const RunResult version = Run("--version", "/dev/null", {}, noDisplay);
        EXPECT_EQ(version.status, 0) << version.err;
        EXPECT_EQ(version.out, program + " " + number);
        const RunResult full = Run("--help", "/dev/null", "/dev/full", noDisplay);
        // A failed write of the help gives status 1 here, where tocbatch gives 3.
        EXPECT_EQ(full.status, 1);
        EXPECT_NE(full.err.find("не удалось записать в стандартный вывод"), std::string::npos)
            << full.err;
    }
}

}  // namespace
