#pragma once
// Salted password hashes (Argon2id). A stored password is never read back: it is verified.
#include <QByteArray>
#include <QString>

namespace PasswordHash {

// The stored form of a password; empty on failure.
QString hash(const QString& password);
// True when `stored` is a hash made by hash().
bool isHash(const QString& stored);
// True when `password` matches the stored hash.
bool verify(const QString& stored, const QString& password);

}  // namespace PasswordHash
