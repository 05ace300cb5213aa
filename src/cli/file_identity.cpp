/*
 * Maps paths to the device and inode that stat reports after following symbolic links, so
 * different names of one file compare equal. Paths that stat cannot resolve are left out of sets
 * and match nothing.
 */
#include "cli/file_identity.h"

#include <sys/stat.h>

namespace toc::cli {

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

std::set<FileIdentity> IdentitiesOf(const std::vector<std::string>& paths) {
    std::set<FileIdentity> identities;
    for (const std::string& path : paths)
        if (const auto identity = IdentityOf(path))
            identities.insert(*identity);
    return identities;
}

bool IsOneOf(const std::string& path, const std::set<FileIdentity>& files) {
    const auto identity = IdentityOf(path);
    // A path that cannot be stat-ed matches nothing, even against a set built from that same path.
    return identity && files.contains(*identity);
}

}  // namespace toc::cli
