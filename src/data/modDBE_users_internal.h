#pragma once
// Shared pieces of the user files; not part of the data layer's interface.
#include "data/SqlConnection.h"

#include <QString>

namespace modDBE::userdetail {

// After `text` has matched a password that an earlier installation stored as typed, the stored
// value becomes the hash of `text` (unless the row changed meanwhile); a failed write is logged
// under the tag and the log-in goes on.
void replaceTypedPassword(SqlConnection& db, int identity, const QString& stored, const QString& text,
                          const QString& tag);

}  // namespace modDBE::userdetail
