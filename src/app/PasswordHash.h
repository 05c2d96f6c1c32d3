#pragma once
// Salted password hashes (Argon2id). A stored password is never read back: it is verified.
#include <QByteArray>
#include <QString>
#include <cstddef>

namespace PasswordHash {

// The stored form of a password; empty on failure.
QString hash(const QString& password);
// True when `stored` is a hash made by hash().
bool isHash(const QString& stored);
// True when `password` matches the stored hash.
bool verify(const QString& stored, const QString& password);
// True when `stored` is a hash made at another cost than hash() uses now: after the password has
// been verified, it is hashed again.
bool needsRehash(const QString& stored);

// The cost of a new hash: the usual minimum for stored passwords (19 MiB, two passes). One verify
// stays well under 100 ms on the till; the shift check runs its verifies on every core.
inline constexpr unsigned long long kOpsLimit = 2;
inline constexpr size_t kMemLimit = 19u * 1024u * 1024u;

}  // namespace PasswordHash
