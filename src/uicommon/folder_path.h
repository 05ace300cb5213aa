#pragma once
// Checks of a typed folder path, and its creation level by level.
//
// Use: IsValidFolderName for one component; CheckFolderPath for a whole path (absolute,
// "/" alone is the root) either only checking or creating the missing levels. EnsureFolder
// (folder_chooser.h) puts the two together with the questions and messages.
#include <string>

namespace ui {

enum FolderCheck : int { kFolderGood = 0, kFolderMalformed = 1, kFolderNotCreated = 2 };

// False for an empty name, one that begins or ends with a tab, space or ".", and one that
// holds any of  " * / : < > ? \ |
bool IsValidFolderName(const std::string& name);

// checkOnly: kFolderGood or kFolderMalformed. Creating: each missing level is made in turn;
// kFolderNotCreated when a level is no folder afterwards.
int CheckFolderPath(const std::string& path, bool checkOnly);

}  // namespace ui
