/*
 * Works out which Tocvert.ini path is read and which is written, from the program's folder and the
 * XDG_CONFIG_HOME, HOME and XDG_CONFIG_DIRS variables. SettingsSearchPaths lists the candidates in
 * order: beside the program (unless it is an installed one), then the user folder, then each
 * system folder. The read rule checks that list, except that it takes the user file first when the
 * file beside the program is not one the writer would use. The write rule uses the file beside the
 * program only when it is writable, otherwise the user folder, never one under /usr or /etc.
 */
#include "settings/settings_location.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings/settings_archive.h"

namespace toc {
namespace {

namespace fs = std::filesystem;

// Joins with exactly one slash; an empty folder gives "/Tocvert.ini".
std::string InFolder(const std::string& folder) {
    if (!folder.empty() && folder.back() == '/')
        return folder + kSettingsFileName;
    return folder + "/" + kSettingsFileName;
}

// A relative or unset value never counts, so such a variable is ignored.
bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload gives false instead of throwing when the path is missing or
    // unreadable; a folder also gives false.
    return std::filesystem::is_regular_file(path, ec);
}

// The file is replaced through a temporary file beside it, so its folder must be writable too.
bool IsWritableFile(const std::string& path) {
    return FileExists(path) && access(path.c_str(), W_OK) == 0 &&
           access(fs::path(path).parent_path().c_str(), W_OK) == 0;
}

bool BesideProgramIsWritten(const std::string& programFolder) {
    // Needs all three: a folder outside /usr and /etc, an existing file, and write access to both
    // the file and its folder.
    return !IsSystemFolder(programFolder) && IsWritableFile(InFolder(programFolder));
}

}  // namespace

SettingsEnvironment SettingsEnvironmentOfProcess() {
    // Each pointer is null for an unset variable.
    return {std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), std::getenv("XDG_CONFIG_DIRS")};
}

std::string UserSettingsFolder(const char* xdgConfigHome, const char* home) {
    // A relative XDG_CONFIG_HOME falls through to HOME, e.g. HOME=/home/u gives
    // "/home/u/.config/Tocvert".
    if (IsAbsolute(xdgConfigHome))
        return std::string(xdgConfigHome) + "/Tocvert";
    if (IsAbsolute(home))
        return std::string(home) + "/.config/Tocvert";
    return {};
}

std::vector<std::string> SystemSettingsFolders(const char* xdgConfigDirs) {
    const std::string list = xdgConfigDirs && *xdgConfigDirs ? xdgConfigDirs : "/etc/xdg";
    std::vector<std::string> folders;
    std::size_t start = 0;
    // Using <= visits the segment after the last colon; for "/a:rel:/b/" this gives "/a/Tocvert"
    // and "/b/Tocvert", with "rel" and any empty segment skipped.
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string dir = list.substr(start, end - start);
        if (IsAbsolute(dir.c_str()))
            folders.push_back((dir.back() == '/' ? dir : dir + "/") + "Tocvert");
        start = end + 1;
    }
    return folders;
}

bool IsSystemFolder(const std::string& folder) {
    // Normalised first, so "/usr/../home" counts as "/home"; a relative path fails the root check
    // and is never a system folder.
    const fs::path path = fs::path(folder).lexically_normal();
    auto part = path.begin();
    if (part == path.end() || *part != "/" || ++part == path.end())
        return false;
    return *part == "usr" || *part == "etc";
}

bool IsSystemProgramFolder(const std::string& folder) {
    const fs::path path = fs::path(folder).lexically_normal();
    // /bin and /sbin match only exactly; /usr/bin is already covered by IsSystemFolder.
    return IsSystemFolder(folder) || path == "/bin" || path == "/sbin";
}

std::vector<std::string> SettingsSearchPaths(const std::string& programFolder,
                                             const SettingsEnvironment& env) {
    std::vector<std::string> paths;
    // Beside the program is the place of a build tree or a portable copy; an installed
    // program takes its settings from the configuration folders alone.
    if (!IsSystemProgramFolder(programFolder))
        paths.push_back(InFolder(programFolder));
    if (const std::string user = UserSettingsFolder(env.xdgConfigHome, env.home); !user.empty())
        paths.push_back(InFolder(user));
    for (const std::string& folder : SystemSettingsFolders(env.xdgConfigDirs))
        paths.push_back(InFolder(folder));
    return paths;
}

std::string SettingsReadPathIn(const std::string& programFolder, const SettingsEnvironment& env) {
    // A read-only file beside the program must not hide what the writer put into the user
    // folder, or every change would be lost at the next start.
    if (!BesideProgramIsWritten(programFolder)) {
        // Without this step a read-only file beside the program would come first in the search
        // order.
        const std::string user = UserSettingsFolder(env.xdgConfigHome, env.home);
        if (!user.empty() && FileExists(InFolder(user)))
            return InFolder(user);
    }
    for (const std::string& path : SettingsSearchPaths(programFolder, env))
        if (FileExists(path))
            return path;
    return {};
}

std::string SettingsWritePathIn(const std::string& programFolder, const SettingsEnvironment& env) {
    if (BesideProgramIsWritten(programFolder))
        return InFolder(programFolder);
    const std::string user = UserSettingsFolder(env.xdgConfigHome, env.home);
    // A user folder under /usr or /etc is refused just like a missing one.
    if (user.empty() || IsSystemFolder(user))
        return {};
    // A folder that cannot be created makes the write itself fail and report.
    std::error_code ec;
    // The error is ignored here because the write to the returned path then fails and reports it.
    std::filesystem::create_directories(user, ec);
    return InFolder(user);
}

std::string SettingsReadPath(const std::string& programFolder) {
    return SettingsReadPathIn(programFolder, SettingsEnvironmentOfProcess());
}

std::string SettingsWritePath(const std::string& programFolder) {
    return SettingsWritePathIn(programFolder, SettingsEnvironmentOfProcess());
}

std::string ProgramFolder() {
    std::error_code ec;
    // The link is read, not resolved further; on any failure the current folder "." is used.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path())
        return ".";
    return exe.parent_path().string();
}

}  // namespace toc
