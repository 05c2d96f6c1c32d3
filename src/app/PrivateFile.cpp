#include "app/PrivateFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFile {

namespace {
constexpr QFileDevice::Permissions kShared = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
}

void restrictUmask()
{
    ::umask(077);
}

bool createEmpty(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL: never takes over a file (or a link) that is there already.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600);  // the umask cannot widen the mode, but a narrower one would lock the owner out
    ::close(fd);
    return true;
}

bool open(QFile& file, QIODevice::OpenMode mode)
{
    if (!file.open(mode, kOwnerOnly))
        return false;
    if (file.permissions() & kShared)
        file.setPermissions(kOwnerOnly);
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // The temporary file takes an existing file's mode: it is narrowed before anything is written.
    const bool ok = file.open(QIODevice::WriteOnly) && file.setPermissions(kOwnerOnly) &&
                    file.write(bytes) == bytes.size() && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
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
