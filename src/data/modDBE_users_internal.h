#pragma once
// Shared pieces of the user files; not part of the data layer's interface.
#include "data/SqlConnection.h"

#include <QString>

namespace modDBE::userdetail {

// After `text` has matched a password that an earlier installation stored as typed, or a hash of an
// older cost, the stored value becomes a new hash of `text` (unless the row changed meanwhile); a
// failed write is logged under the tag and the log-in goes on.
void renewStoredPassword(SqlConnection& db, int identity, const QString& stored, const QString& text,
                         const QString& tag);

}  // namespace modDBE::userdetail
