/*
 * Gives each test a fresh folder made by mkdtemp under the system temp directory and removed with
 * everything in it when the TempFolder goes out of scope, plus helpers that write and read files
 * as raw bytes without newline translation.
 */
#pragma once
// A scratch folder for tests that touch files, removed with everything in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace toc::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "toc-store-XXXXXX").string();
        // mkdtemp replaces the Xs in place, so the pattern becomes the folder's path; a failure is
        // recorded, but the test goes on.
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        // Errors are swallowed so that the destructor never throws.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted, so no two objects remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // File("") gives the folder's own path with a trailing separator.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Names of the entries, to show that nothing was left behind.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The whole file as bytes; a file that cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace toc::testing
