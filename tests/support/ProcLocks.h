#pragma once
// The POSIX record locks that a process holds on a file, as the kernel lists them in /proc/locks.
// Closing any descriptor of a file drops all of the process's POSIX locks on it, so this shows
// whether something besides SQLite opened the database file.
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// Granted POSIX locks of process `pid` on the file at `path` (its inode; the link is followed).
// -1 when the file or /proc/locks cannot be read.
inline int posixLocksHeld(const QString& path, qint64 pid = ::getpid())
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // "1: POSIX  ADVISORY  READ 4242 fd:01:1835009 1073741826 1073742335"; a waiting request has
    // "->" after its number. The device is left out: some file systems report another one here
    // than stat does, and the inode with our pid is specific enough.
    int held = 0;
    const QList<QByteArray> lines = locks.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 8 || f.at(1) != "POSIX")
            continue;
        const QList<QByteArray> id = f.at(5).split(':');
        if (f.at(4).toLongLong() == pid && id.size() == 3 && id.at(2).toULongLong() == quint64(st.st_ino))
            ++held;
    }
    return held;
}
