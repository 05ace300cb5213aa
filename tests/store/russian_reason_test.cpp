// Failures are said in Russian whatever the locale, also where the file-system library hands
// over an error code; an error of another kind keeps its own text.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <future>
#include <system_error>

#include "store/file_ops.h"
#include "store/russian_reason.h"

namespace toc {
namespace {

TEST(RussianReason, SystemAndLibraryErrorsAreSaidInRussian) {
    const struct {
        std::error_code error;
        const char* text;
    } cases[] = {
        {std::error_code(ENOENT, std::system_category()), "нет такого файла или папки"},
        {std::error_code(ENOSPC, std::generic_category()), "на диске не осталось места"},
        {std::make_error_code(std::errc::is_a_directory), "это папка"},
    };
    for (const auto& c : cases) EXPECT_EQ(RussianReason(c.error), c.text) << c.error.value();

    const std::error_code other = std::make_error_code(std::future_errc::no_state);
    EXPECT_EQ(RussianReason(other), other.message());
}

TEST(RussianReason, ACopyIntoAMissingFolderSaysWhyInRussian) {
    const std::string source = testing::TempDir() + "russian_reason_source.rla";
    std::ofstream(source) << "text";
    std::string reason;
    EXPECT_FALSE(CopyFileReplacing(source, "/nonexistent-folder/target.rla", false, reason));
    EXPECT_EQ(reason, "нет такого файла или папки");
    std::remove(source.c_str());
}

}  // namespace
}  // namespace toc
