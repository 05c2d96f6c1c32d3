#pragma once
// What the damaged-database tests share: the error the program shows, the damage itself, and a
// file's hash to prove that nothing was written to it.
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <gtest/gtest.h>

namespace damagedfile {

inline const QString kMalformed = QStringLiteral("Database Error: 11\n\ndatabase disk image is malformed");

// Random bytes (the same ones for the same seed) over the file from the offset on.
inline void writeNoise(const QString& path, qint64 offset, int size, quint32 seed)
{
    QByteArray noise(size, '\0');
    QRandomGenerator random(seed);
    for (char& c : noise)
        c = char(random.bounded(256));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(noise), noise.size());
}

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
