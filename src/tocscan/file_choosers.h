#pragma once
// The file and folder dialogs of Tocscan in one place, so that a test can answer them
// instead of a person.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace toc {

struct FileChoosers {
    // The documents to scan; empty when cancelled.
    std::function<QStringList(QWidget* owner)> openFiles;
    // A folder, checked and created when missing; nothing when cancelled.
    std::function<std::optional<QString>(QWidget* owner, const QString& prompt)> folder;
    // A text file to write (asks before replacing one); nothing when cancelled.
    std::function<std::optional<QString>(QWidget* owner)> saveText;
};

// The real dialogs.
FileChoosers DialogChoosers();

// A file name from Qt for the libraries, in the file system's own encoding.
std::string LocalPath(const QString& path);

}  // namespace toc
