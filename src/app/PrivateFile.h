#pragma once
// Files that hold the shop's data (database, log, printed reports, exports) are readable and
// writable by their owner only, whatever the process umask is.
#include <QByteArray>
#include <QFile>
#include <QString>

class QSaveFile;

namespace PrivateFile {

inline constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Sets the process umask to 077, so whatever else the program creates is private too.
void restrictUmask();

// Creates `path` as a new empty file of mode 0600. False when it exists already or cannot be made.
bool createEmpty(const QString& path);

// Opens `file` for writing (`mode` says append or truncate): a file it creates has mode 0600, and
// an existing one that others could read is narrowed to its owner.
bool open(QFile& file, QIODevice::OpenMode mode);

// Writes `bytes` as the whole file, under a temporary name renamed at the end so a reader never
// sees half of it, with mode 0600. On failure the error is in `error` and an existing file stays.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Opens `file` to stream a whole new content under a temporary name of mode 0600; commit() renames
// it into place, and until then (or after cancelWriting()) the file at its name stays as it was.
bool openReplacement(QSaveFile& file);

// Narrows an existing file that its group or others may read or write to its owner. True when
// the file is private afterwards (or does not exist).
bool restrict(const QString& path);

}  // namespace PrivateFile
