#include "app/DatabaseFiles.h"

#include "app/App.h"
#include "app/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace DatabaseFiles {

namespace {

// Links followed before a path is taken as going nowhere (the kernel's own limit).
constexpr int kMaxLinks = 40;

bool statOf(const QString& path, struct stat& st)
{
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

// Where a path leads when its last part is followed through its links: a link that points
// nowhere yet still names the file it would make.
QString finalPath(const QString& path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        const QString target = QFileInfo(current).symLinkTarget();
        if (target.isEmpty())
            return current;
        current = target;
    }
    return current;
}

}  // namespace

QStringList names()
{
    const QString db = QFileInfo(App::databasePath()).fileName();
    return {db, db + QStringLiteral("-wal"), db + QStringLiteral("-shm"), db + QStringLiteral("-journal")};
}

Set::Set() : names_(names())
{
    for (const QString& name : names_) {
        struct stat st {};
        if (statOf(QDir(App::programFolder()).filePath(name), st))
            files_.push_back({st.st_dev, st.st_ino});
    }
    struct stat st {};
    hasFolder_ = statOf(App::programFolder(), st);
    if (hasFolder_)
        folder_ = {st.st_dev, st.st_ino};
}

bool Set::contains(const QString& path) const
{
    if (path.isEmpty())
        return false;
    // A folder listing's paths are absolute and clean, and nearly none is a link: one lstat then
    // gives both the file's identity and the name it goes by. Anything else is looked at as before.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    struct stat st {};
    const bool there = ::lstat(QFile::encodeName(absolute).constData(), &st) == 0;
    const bool link = there && S_ISLNK(st.st_mode);
    if ((!link && absolute == path) ? there : statOf(path, st)) {
        for (const Identity& f : files_)
            if (f.device == st.st_dev && f.inode == st.st_ino)
                return true;
    }
    // A file made after the set (a new -wal) or not there yet (a save under that name).
    const QFileInfo last(link ? finalPath(absolute) : absolute);
    if (!hasFolder_ || !names_.contains(last.fileName()))
        return false;
    struct stat dir {};
    return statOf(last.absolutePath(), dir) && dir.st_dev == folder_.device && dir.st_ino == folder_.inode;
}

bool isDatabaseFile(const QString& path)
{
    return Set().contains(path);
}

QString refusal()
{
    return QStringLiteral("This file belongs to the program's database and cannot be opened here.");
}

QString refusalExplanation()
{
    return QStringLiteral("Please choose another file.");
}

bool refuseChosen(const QString& path)
{
    if (!isDatabaseFile(path))
        return false;
    MessageDialogRequest r;
    r.actionCaption = QStringLiteral("Ok");
    r.message = refusal();
    r.explanation = refusalExplanation();
    r.icon = 1;
    MessageService::showDialog(r);
    return true;
}

}  // namespace DatabaseFiles
