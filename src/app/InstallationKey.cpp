#include "app/InstallationKey.h"

#include "app/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>
#include <sys/stat.h>

namespace InstallationKey {

QString keyFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/tavlora/RSDB.key");
}

bool isWellFormed(const QByteArray& key)
{
    if (key.size() != KeyLength)
        return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

void wipe(QByteArray& key)
{
    if (!key.isEmpty())
        sodium_memzero(key.data(), static_cast<size_t>(key.size()));
    key.clear();
}

ReadResult read()
{
    ReadResult r;
    const QString path = keyFilePath();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        r.error = QStringLiteral("The database key file %1 is missing.").arg(path);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.error = QStringLiteral("The database key file %1 is not a regular file.").arg(path);
        return r;
    }
    if ((st.st_mode & 077) != 0) {
        r.error = QStringLiteral("The database key file %1 can be read by other users; it must have mode 0600.").arg(path);
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("The database key file %1 cannot be read.").arg(path);
        return r;
    }
    QByteArray content = f.readAll();
    QByteArray key = content.trimmed();
    wipe(content);
    if (!isWellFormed(key)) {
        wipe(key);
        r.error = QStringLiteral("The database key file %1 does not hold a key of %2 letters and digits.")
                      .arg(path)
                      .arg(KeyLength);
        return r;
    }
    r.ok = true;
    r.key = key;
    return r;
}

ReadResult createIfMissing()
{
    const QString path = keyFilePath();
    if (QFileInfo::exists(path))
        return read();
    ReadResult r;
    if (sodium_init() < 0) {
        r.error = QStringLiteral("The random source is not available.");
        return r;
    }
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray key(KeyLength, '\0');
    for (int i = 0; i < KeyLength; ++i)
        key[i] = alphabet[randombytes_uniform(sizeof(alphabet) - 1)];
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::setPermissions(QFileInfo(path).absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Made afresh and renamed into place: a link planted at the name is replaced, never written through.
    QByteArray content = key + '\n';
    const bool written = PrivateFile::write(path, content);
    wipe(content);
    if (!written) {
        wipe(key);
        r.error = QStringLiteral("The database key file %1 cannot be written.").arg(path);
        return r;
    }
    r.ok = true;
    r.key = key;
    return r;
}

}  // namespace InstallationKey
