#pragma once
// The database file and the files SQLite keeps beside it (-wal, -shm, -journal). Only SQLite may
// open them: on Linux, closing any other descriptor of a file drops every POSIX lock the process
// holds on it, and another client would then take the database for unused and delete the -wal the
// program still writes into. File dialogs, picture and file-type checks ask here first; nothing
// here opens a file (stat and readlink only).
#include <QString>
#include <QStringList>
#include <sys/types.h>
#include <vector>

namespace DatabaseFiles {

// "RSDB.rsd", "RSDB.rsd-wal", "RSDB.rsd-shm", "RSDB.rsd-journal".
QStringList names();

// The database files as they stand now; asks whether a path is one of them. Built once for a
// folder listing, so each entry costs a stat or two.
class Set {
public:
    Set();
    // True for the database or a file beside it: the same file (device and inode; a link or a
    // hard link to it counts), or a path that leads by its links to one of the names in the
    // program folder, whether it exists yet or not.
    bool contains(const QString& path) const;

private:
    struct Identity {
        dev_t device;
        ino_t inode;
    };
    QStringList names_;
    std::vector<Identity> files_;
    bool hasFolder_ = false;
    Identity folder_{};
};

// One look with the files as they stand now.
bool isDatabaseFile(const QString& path);

// The message and its explanation for a chosen database file.
QString refusal();
QString refusalExplanation();

// Shows the refusal (an Ok message) when `path` is a database file, before anything opens it.
// True then: the caller stops.
bool refuseChosen(const QString& path);

}  // namespace DatabaseFiles
