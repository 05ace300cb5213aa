#pragma once
// Which file a path leads to, whatever the name: its device and inode after following links.
// Two names of one file (a hard link, a symbolic link, "..") have one identity.
#include <sys/types.h>

#include <compare>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace toc::cli {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

// None when the path leads to nothing (missing, a dangling link, no permission to look).
std::optional<FileIdentity> IdentityOf(const std::string& path);

// The identities of the files that exist among the paths.
std::set<FileIdentity> IdentitiesOf(const std::vector<std::string>& paths);

// Whether the path leads to one of the files.
bool IsOneOf(const std::string& path, const std::set<FileIdentity>& files);

}  // namespace toc::cli
