#include "data/OwnerAccount.h"

#include "app/PasswordHash.h"
#include "app/modGlobal.h"
#include "data/modDBE_users.h"
#include "records/FixedText.h"

namespace OwnerAccount {

namespace {
constexpr int kOwnerIdentity = 1000;
constexpr int kRefused = 19;  // the engine's code for a refused (constraint) write
}  // namespace

bool create(SqlConnection& db, const QString& password, const QString& loginId, const QString& userName)
{
    // The same forms the user window stores and the log-in checks.
    const QString login = modDBE::storedLoginIdText(loginId);
    const QString name = modGlobal::EscapeSQLDataWithTrim(modDataType::FixedText<100>(userName).Get());
    const QString cleaned = modDBE::storedPasswordText(modDBE::passwordFieldText(password));
    if (login.isEmpty() || name.isEmpty()) {
        db.recordError(kRefused, QStringLiteral("the owner's login id or name is empty"));
        return false;
    }
    if (cleaned.isEmpty()) {
        db.recordError(kRefused, QStringLiteral("the owner password is empty"));
        return false;
    }
    const QString stored = PasswordHash::hash(cleaned);
    if (stored.isEmpty()) {
        db.recordError(1, QStringLiteral("the owner password could not be hashed"));
        return false;
    }
    const QString identity = QString::number(kOwnerIdentity);
    // Written only into an empty table, in the one statement that checks it.
    SqlStatement q = db.prepare(QStringLiteral(
        "INSERT INTO user_master (user_identity, user_no, company_prefix, branch_prefix, document_prefix, "
        "user_id, user_name, user_password, user_desc, User_email, cashierflag, last_update, default_flag, "
        "void_flag) SELECT ?1, ?2, 'CP', 'BP', 'DP', ?3, ?4, ?5, '', '', 0, ?6, 0, 0 "
        "WHERE NOT EXISTS (SELECT 1 FROM user_master)"));
    q.bindAll(kOwnerIdentity, QStringLiteral("EMP") + identity, login, name, stored, modGlobal::nowSqlDateTime());
    if (!q.exec())
        return false;
    if (db.changes() < 1) {
        db.recordError(kRefused, QStringLiteral("user accounts exist already"));
        return false;
    }
    return true;
}

}  // namespace OwnerAccount
