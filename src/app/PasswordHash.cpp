#include "app/PasswordHash.h"

#include <sodium.h>

namespace PasswordHash {

namespace {
// Chosen for the till: one verify well under 100 ms, fifty in parallel under 500 ms.
constexpr unsigned long long kOpsLimit = 2;
constexpr size_t kMemLimit = 16u * 1024u * 1024u;

bool ready()
{
    static const bool ok = sodium_init() >= 0;
    return ok;
}
}  // namespace

QString hash(const QString& password)
{
    if (!ready())
        return QString();
    QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), kOpsLimit, kMemLimit);
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    if (rc != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool isHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

bool verify(const QString& stored, const QString& password)
{
    if (!ready() || !isHash(stored))
        return false;
    const QByteArray s = stored.toLatin1();
    if (s.size() >= crypto_pwhash_STRBYTES)
        return false;
    QByteArray utf8 = password.toUtf8();
    const int rc = crypto_pwhash_str_verify(s.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size()));
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    return rc == 0;
}

}  // namespace PasswordHash
