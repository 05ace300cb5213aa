/*
 * Says whether exit must write the archive: always when a file already exists at the write path,
 * otherwise only when the archive bytes of the start and exit settings differ.
 */
#include "settings/settings_write_rule.h"

#include <filesystem>
#include <system_error>

namespace toc {

bool SettingsNeedWriting(const std::string& writePath, const Settings& asRead,
                         const Settings& now) {
    std::error_code error;
    if (!writePath.empty() && std::filesystem::exists(writePath, error))
        return true;
    return SettingsBytes(asRead) != SettingsBytes(now);
}

}  // namespace toc
