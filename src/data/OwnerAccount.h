#pragma once
#include "data/SqlConnection.h"

#include <QString>

namespace OwnerAccount {
// Inserts user 1000, an administrator, with the hashed password. False when it cannot.
bool create(SqlConnection& db, const QString& password);
}
