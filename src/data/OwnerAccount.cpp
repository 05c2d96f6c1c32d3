#include "data/OwnerAccount.h"

namespace OwnerAccount {
bool create(SqlConnection& db, const QString& password)
{
    db.recordError(1, QStringLiteral("owner account not available yet"));
    return false;
}
}  // namespace OwnerAccount
