#pragma once
// Files that hold the shop's data (database, log, printed reports, exports) are readable and
// writable by their owner only, whatever the process umask is.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

class QSaveFile;

namespace PrivateFile {

inline constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Sets the process umask to 077, so whatever else the program creates is private too.
void restrictUmask();

// Creates `path` as a new empty file of mode 0600. False when it exists already or cannot be made.
bool createEmpty(const QString& path);

// Opens `file` for writing (`mode` says append or truncate): a file it creates has mode 0600, and
// an existing one that others could read is narrowed to its owner. A link at its name is removed
// and a new file made in its place; anything else that is not a plain file is refused.
bool open(QFile& file, QIODevice::OpenMode mode);

// Writes `bytes` as the whole file, with mode 0600: see writeStreamed().
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes the whole file through `fill` into a new temporary file of mode 0600 beside `path`, made
// afresh (never an existing file or a link), flushed to the disk and renamed over `path`: whatever
// stood at the name, a link included, is replaced and never written through, and a reader never
// sees half of it. On failure (`fill` answering false included) the error is in `error`, the
// temporary file is gone and an existing file stays as it was.
bool writeStreamed(const QString& path, const std::function<bool(QFile& out)>& fill, QString* error = nullptr);

// For a file the user chose in a save dialog: opens `file` to stream a whole new content under a
// temporary name of mode 0600; commit() renames it into place, and until then (or after
// cancelWriting()) the file at its name stays as it was. A link at that name is written through to
// its target, as the user picked it.
bool openReplacement(QSaveFile& file);

// Narrows an existing file that its group or others may read or write to its owner. True when
// the file is private afterwards (or does not exist).
bool restrict(const QString& path);

}  // namespace PrivateFile
