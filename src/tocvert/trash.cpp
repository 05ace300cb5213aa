/*
 * Moves a file to the freedesktop trash through Qt. It first makes the user's Trash/files and
 * Trash/info folders, then checks where Qt put the file; a file that lands outside a trash folder
 * is moved back and reported as a failure.
 */
#include "tocvert/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tocvert {
namespace {

// XDG_DATA_HOME counts only when it is set and absolute; otherwise the data home is
// ~/.local/share.
QString DataHome() {
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    if (!xdg.isEmpty() && xdg.startsWith('/'))
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// True for a path directly inside a files folder whose parent is Trash or starts with .Trash, e.g.
// /mnt/.Trash-1000/files/a.txt.
bool InsideTrash(const QString& path) {
    const QFileInfo info(path);
    const QDir files = info.absoluteDir();
    QDir trash = files;
    if (files.dirName() != QStringLiteral("files") || !trash.cdUp())
        return false;
    return trash.dirName() == QStringLiteral("Trash") ||
           trash.dirName().startsWith(QStringLiteral(".Trash"));
}

}  // namespace

TrashResult MoveToTrash(const QString& path) {
    const QString trash = DataHome() + QStringLiteral("/Trash");
    if (!QDir().mkpath(trash + QStringLiteral("/files")) ||
        !QDir().mkpath(trash + QStringLiteral("/info")))
        return {false, QStringLiteral("не удалось создать папку корзины ") + trash};
    QFile file(path);
    if (!file.exists())
        return {false, QStringLiteral("файл не найден")};
    if (!file.moveToTrash())
        return {false, file.errorString()};
    const QString landed = file.fileName();
    if (InsideTrash(landed))
        return {true, {}};
    QFile::rename(landed, path);
    return {false, QStringLiteral("корзина поместила файл вне своей папки (") + landed + ")"};
}

}  // namespace tocvert
