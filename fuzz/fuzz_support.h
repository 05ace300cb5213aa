#pragma once
// What the fuzz targets share: the input as a file of its own (the store reads documents and
// settings from files), a check that stops the run with a message, and a fixed date.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "store/clock.h"

namespace toc::fuzz {

// A folder of this process under the temporary folder; libFuzzer's workers each have theirs.
inline const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("toc_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline std::string WriteInput(std::string_view name, std::string_view bytes) {
    const std::string path = (WorkFolder() / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A broken promise: libFuzzer keeps the input that made the run abort.
#define TOC_FUZZ_CHECK(condition)                                                              \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

inline const Clock& FixedDate() {
    static const FixedClock clock(std::chrono::year{2026} / 12 / 14);
    return clock;
}

}  // namespace toc::fuzz
