#include "data/modDBE_mail.h"

#include "app/App.h"
#include "data/Schema.h"

namespace modDBE {

namespace {

int createDeclaredTable(const QString& table, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    if (Schema::tableExists(db, table)) {
        // What the engine reports for a second create statement.
        db.recordError(1, QStringLiteral("table %1 already exists").arg(table));
        db.logError(tag);
        return 0;
    }
    SqlTransaction tx(db);
    if (!tx.started() || !Schema::ensureTable(db, table, App::DatabaseVersion) || !tx.commit()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

}  // namespace

int CreateTable_Email_Account_Config()
{
    return createDeclaredTable(QStringLiteral("Email_Account_Config"),
                               QStringLiteral("modDBE.CreateTable_Email_Account_Config()"));
}

int CreateTable_Email_Query_Pool()
{
    return createDeclaredTable(QStringLiteral("Email_Query_Pool"), QStringLiteral("modDBE.CreateTable_Email_Query_Pool()"));
}

}  // namespace modDBE
