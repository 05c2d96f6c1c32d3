#pragma once
// File modes and the temporary folder, for tests of what is written private and what is left
// behind.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

// The umask for the lifetime of the object.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

// The permission bits of a file; -1 when it does not exist.
inline int modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Points the temporary folder (TMPDIR) at a folder of the test's own for its lifetime, so what a
// writer leaves there can be seen.
class PrivateTempPath {
public:
    PrivateTempPath() : old_(qgetenv("TMPDIR")), hadOld_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", dir_.path().toLocal8Bit());
    }
    ~PrivateTempPath()
    {
        if (hadOld_)
            qputenv("TMPDIR", old_);
        else
            qunsetenv("TMPDIR");
    }
    QString path() const { return dir_.path(); }
    QStringList leftOver() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void pointAt(const QString& folder) { qputenv("TMPDIR", folder.toLocal8Bit()); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
    bool hadOld_;
};
