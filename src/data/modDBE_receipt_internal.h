#pragma once
// Shared pieces of the receipt and adjustment files; not part of the data layer's interface.
#include "data/SqlConnection.h"

#include <QString>

namespace modDBE::receiptdetail {

// "modDBE." + name + "()": the tag of a database-error line.
QString errorTag(const char* name);
// "modDBE." + name + ":": the tag of an audit line.
QString auditTag(const char* name);

// Counts with one bound integer: the count, or -1 after a database error (logged under the tag).
qint64 countById(const QString& sql, int id, const QString& tag);

}  // namespace modDBE::receiptdetail
