#include "data/OwnerAccount.h"

#include "app/PasswordHash.h"
#include "app/modGlobal.h"
#include "data/modDBE_users.h"

namespace OwnerAccount {

namespace {
constexpr int kOwnerIdentity = 1000;
// The owner's log-in id and staff name; the user window can rename the account later.
constexpr const char* kOwnerName = "ADMIN";
}  // namespace

bool create(SqlConnection& db, const QString& password)
{
    // The same form the user window stores and the log-in verifies.
    const QString cleaned = modDBE::storedPasswordText(password);
    if (cleaned.isEmpty()) {
        db.recordError(1, QStringLiteral("the owner password is empty"));
        return false;
    }
    const QString stored = PasswordHash::hash(cleaned);
    if (stored.isEmpty()) {
        db.recordError(1, QStringLiteral("the owner password could not be hashed"));
        return false;
    }
    const QString identity = QString::number(kOwnerIdentity);
    SqlStatement q = db.prepare(QStringLiteral(
        "INSERT INTO user_master (user_identity, user_no, company_prefix, branch_prefix, document_prefix, "
        "user_id, user_name, user_password, user_desc, User_email, cashierflag, last_update, default_flag, "
        "void_flag) VALUES (?1, ?2, 'CP', 'BP', 'DP', ?3, ?3, ?4, '', '', 0, ?5, 0, 0)"));
    q.bindAll(kOwnerIdentity, QStringLiteral("EMP") + identity, QString::fromLatin1(kOwnerName), stored,
              modGlobal::nowSqlDateTime());
    return q.exec();
}

}  // namespace OwnerAccount
