#pragma once
// What the damaged-database tests share: the error the program shows, and a file's hash to prove
// that nothing was written to it.
#include <QCryptographicHash>
#include <QFile>
#include <QString>

namespace damagedfile {

inline const QString kMalformed = QStringLiteral("Database Error: 11\n\ndatabase disk image is malformed");

inline QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

}  // namespace damagedfile
