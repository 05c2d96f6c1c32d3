#pragma once
// The POSIX record locks that a process holds on a file, as the kernel lists them in /proc/locks.
// Closing any descriptor of a file drops all of the process's POSIX locks on it, so this shows
// whether something besides SQLite opened the database file.
#include <QFile>
#include <QSet>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace proclocks_detail {

// The distinct granted locks of `pid` on inode `inode`, as "TYPE start end", from one read of
// /proc/locks; false when it cannot be read.
inline bool readOnce(qint64 pid, quint64 inode, QSet<QByteArray>& held)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // "1: POSIX  ADVISORY  READ 4242 fd:01:1835009 1073741826 1073742335"; a waiting request has
    // "->" after its number. The device is left out: some file systems report another one here
    // than stat does, and the inode with our pid is specific enough.
    held.clear();
    const QList<QByteArray> lines = locks.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 8 || f.at(1) != "POSIX")
            continue;
        const QList<QByteArray> id = f.at(5).split(':');
        if (f.at(4).toLongLong() == pid && id.size() == 3 && id.at(2).toULongLong() == inode)
            held.insert(f.at(3) + ' ' + f.at(6) + ' ' + f.at(7));
    }
    return true;
}

}  // namespace proclocks_detail

// Granted POSIX locks of process `pid` on the file at `path` (its inode; the link is followed).
// -1 when the file or /proc/locks cannot be read.
// The kernel lists /proc/locks a page at a time, so while other processes take and drop locks one
// read can show a record twice or miss one: the same lock of one process is one range, and the
// answer is taken once two reads in a row agree.
inline int posixLocksHeld(const QString& path, qint64 pid = ::getpid())
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    QSet<QByteArray> last;
    if (!proclocks_detail::readOnce(pid, quint64(st.st_ino), last))
        return -1;
    for (int tries = 0; tries < 50; ++tries) {
        QSet<QByteArray> now;
        if (!proclocks_detail::readOnce(pid, quint64(st.st_ino), now))
            return -1;
        if (now == last)
            break;
        last = now;
    }
    return int(last.size());
}
