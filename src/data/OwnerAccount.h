#pragma once
#include "data/SqlConnection.h"

#include <QString>

namespace OwnerAccount {
// Inserts user 1000, an administrator, with the hashed password, while user_master has no row:
// the owner account is made once, by the database-creation tool or the first start's set-up.
// The login id and the name are stored cleaned (apostrophes to blanks, trimmed), the password in
// the form the log-in verifies. False when it cannot: an empty login id, name or password, the
// table holds accounts already, or a database error (the reason is left on the connection).
bool create(SqlConnection& db, const QString& password, const QString& loginId = QStringLiteral("ADMIN"),
            const QString& userName = QStringLiteral("ADMIN"));
}
