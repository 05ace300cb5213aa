#pragma once
// When Tocvert's exit writes Tocvert.ini. A file that is already where it writes is kept up
// to date (the user's own, or the one beside a build tree or a portable copy). Otherwise the
// file is made only when the user changed something since the start: a user who never did
// goes on reading the system-wide file, with the administrator's edits and the package's
// upgrades, instead of a frozen copy of it.
#include <string>

#include "settings/settings_archive.h"

namespace toc {

// writePath: where the archive would be written (empty when there is no place: then a change
// is still reported as one, so that its loss is told). asRead: the settings as the start read
// them (or their defaults); now: the settings at exit.
bool SettingsNeedWriting(const std::string& writePath, const Settings& asRead, const Settings& now);

}  // namespace toc
