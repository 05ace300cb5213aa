#pragma once
// Runs the built tocbatch in a folder of its own that holds copies of the sample documents.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace toc::test {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Single quotes for the shell.
inline std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

class TocbatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / (std::string("tocbatch_") + info->test_suite_name() +
                                             "_" + info->name() + "_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(docs());
        for (const auto& entry : fs::directory_iterator(TOC_SAMPLES_DIR))
            if (entry.path().extension() == ".rla")
                fs::copy_file(entry.path(), docs() / entry.path().filename());
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path docs() const { return root_ / "docs"; }
    fs::path Doc(const std::string& name) const { return docs() / name; }
    static std::string SamplesSettings() { return std::string(TOC_SAMPLES_DIR) + "/Tocvert.ini"; }

    // tocbatch with the arguments (already quoted where needed), standard input from input
    // and standard output to output (read back when it is the default). The user's own
    // settings stay out of it: HOME points into the test's folder,
    // and the system-wide dictionaries are looked for nowhere.
    RunResult Run(const std::string& arguments, const std::string& input = "/dev/null",
                  std::string output = {}, const std::string& prefix = {}) const {
        if (output.empty())
            output = (root_ / "stdout").string();
        const fs::path err = root_ / "stderr";
        const std::string command = prefix + "env HOME=" + Quote(root_) +
                                    " XDG_CONFIG_HOME= XDG_CONFIG_DIRS=/nonexistent " +
                                    Quote(program_) + " " + arguments + " <" + Quote(input) + " >" +
                                    Quote(output) + " 2>" + Quote(err);
        const int raw = std::system(command.c_str());
        RunResult result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        if (fs::is_regular_file(output))
            result.out = ReadBytes(output);
        result.err = ReadBytes(err);
        return result;
    }

    // Runs from now on a copy of tocbatch in a folder of its own, without the Tocvert.ini
    // that the build puts beside the programs.
    void UseLoneCopy() {
        fs::create_directories(root_ / "lone");
        program_ = root_ / "lone" / "tocbatch";
        fs::copy_file(std::string(TOC_BIN_DIR) + "/tocbatch", program_);
    }

    fs::path root_;
    fs::path program_ = std::string(TOC_BIN_DIR) + "/tocbatch";
};

}  // namespace toc::test
