#include "settings/settings_location.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings/settings_archive.h"

namespace toc {
namespace {

std::string InFolder(const std::string& folder) {
    if (!folder.empty() && folder.back() == '/')
        return folder + kSettingsFileName;
    return folder + "/" + kSettingsFileName;
}

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

bool IsWritableFolder(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec) && access(folder.c_str(), W_OK) == 0;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string UserFolderFromEnvironment() {
    return UserSettingsFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace

std::string UserSettingsFolder(const char* xdgConfigHome, const char* home) {
    if (IsAbsolute(xdgConfigHome))
        return std::string(xdgConfigHome) + "/Tocvert";
    if (IsAbsolute(home))
        return std::string(home) + "/.config/Tocvert";
    return {};
}

std::string SettingsReadPathIn(const std::string& programFolder, const std::string& userFolder) {
    const std::string besideProgram = InFolder(programFolder);
    if (userFolder.empty())
        return besideProgram;
    const std::string inUserFolder = InFolder(userFolder);
    const bool programFirst = IsWritableFolder(programFolder);
    const std::string& first = programFirst ? besideProgram : inUserFolder;
    const std::string& second = programFirst ? inUserFolder : besideProgram;
    if (FileExists(first))
        return first;
    if (FileExists(second))
        return second;
    return besideProgram;
}

std::string SettingsWritePathIn(const std::string& programFolder, const std::string& userFolder) {
    if (IsWritableFolder(programFolder) || userFolder.empty())
        return InFolder(programFolder);
    // A folder that cannot be created makes the write itself fail and report.
    std::error_code ec;
    std::filesystem::create_directories(userFolder, ec);
    return InFolder(userFolder);
}

std::string SettingsReadPath(const std::string& programFolder) {
    return SettingsReadPathIn(programFolder, UserFolderFromEnvironment());
}

std::string SettingsWritePath(const std::string& programFolder) {
    return SettingsWritePathIn(programFolder, UserFolderFromEnvironment());
}

std::string ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path())
        return ".";
    return exe.parent_path().string();
}

}  // namespace toc
