#pragma once
// File operations on whole documents: the backup name, moving a document, and keeping a
// backup copy of it.
#include <string>

namespace toc {

// Whether a file name ends in ".rla" in any letter case: archives come from DOS and Windows,
// where the case of a name does not count.
bool HasDocumentExtension(const std::string& name);

// The backup of a document: when ".rla" (exactly this case) occurs anywhere in the path,
// the last three characters become "bak"; otherwise ".bak" is appended.
std::string MakeBackupName(const std::string& path);

// Whether two paths name the same file: the same spelling, or the same device and inode.
// Different spellings of which one names nothing are not the same file.
bool SameFile(const std::string& source, const std::string& target);

// Moves source to target, replacing an existing target in one step, so the target is never
// lost before the move has succeeded. Moving a file onto itself succeeds and does nothing.
// Across file systems the file is copied beside the target, renamed over it, and the source
// removed.
bool MoveFileReplacing(const std::string& source, const std::string& target);

// Makes target a copy of source's current content, replacing an existing target in one
// step: a hard link where the file system allows one, a copy otherwise. Source is untouched.
bool CopyFileReplacing(const std::string& source, const std::string& target);

// The same with the reason of a failure in reason. Without allowLink the target is always a
// copy of its own, as the backup of a file that is then rewritten in place must be.
bool CopyFileReplacing(const std::string& source, const std::string& target, bool allowLink,
                       std::string& reason);

}  // namespace toc
