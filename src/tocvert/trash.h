#pragma once
// Sending a file to the desktop's trash.
#include <QString>

namespace tocvert {

struct TrashResult {
    bool ok = false;
    QString reason;  // why not, in Russian
};

// The user's trash folders are made first: without them Qt reports success and moves the
// file elsewhere. A file that did not land inside a trash folder is put back and reported.
TrashResult MoveToTrash(const QString& path);

}  // namespace tocvert
