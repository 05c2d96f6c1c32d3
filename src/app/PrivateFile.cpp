#include "app/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFile {

namespace {
constexpr QFileDevice::Permissions kShared = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QString lastError(const char* step)
{
    return QLatin1String(step) + QStringLiteral(": ") + qt_error_string(errno);
}

// A new file of mode 0600, open for writing; -1 (errno set) when it cannot be made.
// O_EXCL and O_NOFOLLOW: a file or link that someone put there first is never opened.
int createNew(const QByteArray& native)
{
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::fchmod(fd, 0600);  // the umask cannot widen the mode, but a narrower one would lock the owner out
    return fd;
}

// A new file of mode 0600 beside `path` under a random name; -1 (errno set) when none can be made.
int createTemporaryBeside(const QString& path, QByteArray& temporary)
{
    const QFileInfo info(path);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral(".%1.%2")
                                 .arg(info.fileName())
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        temporary = QFile::encodeName(info.dir().filePath(name));
        const int fd = createNew(temporary);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// The rename is on the disk once the folder is; a file system that cannot sync a folder loses nothing else.
void syncFolderOf(const QByteArray& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
}

void restrictUmask()
{
    ::umask(077);
}

bool createEmpty(const QString& path)
{
    const int fd = createNew(QFile::encodeName(path));
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool open(QFile& file, QIODevice::OpenMode mode)
{
    const QByteArray native = QFile::encodeName(file.fileName());
    // O_NONBLOCK: a FIFO at the name must not hang the caller; it is refused below.
    int flags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    flags |= (mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    else if ((mode & QIODevice::Truncate) || !(mode & QIODevice::ReadOnly))
        flags |= O_TRUNC;
    int fd = ::open(native.constData(), flags, 0600);
    if (fd < 0 && errno == ELOOP && ::unlink(native.constData()) == 0)
        fd = ::open(native.constData(), flags | O_EXCL, 0600);  // the link is gone: a new file in its place
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (st.st_mode & 077)
        ::fchmod(fd, 0600);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeStreamed(path, [&bytes](QFile& out) { return out.write(bytes) == bytes.size(); }, error);
}

bool writeStreamed(const QString& path, const std::function<bool(QFile& out)>& fill, QString* error)
{
    QByteArray temporary;
    const int fd = createTemporaryBeside(path, temporary);
    if (fd < 0) {
        if (error)
            *error = lastError("the temporary file could not be made");
        return false;
    }
    QString failure;
    {
        QFile out;
        if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            failure = QStringLiteral("the temporary file could not be opened: ") + out.errorString();
        else if (!fill(out) || !out.flush())
            failure = QStringLiteral("the file could not be written: ") + out.errorString();
    }
    if (failure.isEmpty() && ::fsync(fd) != 0)
        failure = lastError("the file could not be flushed to the disk");
    if (::close(fd) != 0 && failure.isEmpty())
        failure = lastError("the file could not be written");
    // rename() replaces the name itself, a link standing there included.
    if (failure.isEmpty() && std::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        failure = lastError("the file could not take its name");
    if (!failure.isEmpty()) {
        ::unlink(temporary.constData());
        if (error)
            *error = failure;
        return false;
    }
    syncFolderOf(temporary);
    return true;
}

bool openReplacement(QSaveFile& file)
{
    // No fallback to writing the file in place: a failure must leave it untouched.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(kOwnerOnly)) {
        file.cancelWriting();
        return false;
    }
    return true;
}

bool restrict(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!(info.permissions() & kShared))
        return true;
    return QFile::setPermissions(path, info.permissions() & ~kShared);
}

}  // namespace PrivateFile
