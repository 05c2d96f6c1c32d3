#include "data/modDBE_version.h"

#include "app/App.h"

namespace modDBE {

namespace {

// The column names come from this file only.
int readVersion(const char* column, int versionId, const char* tag)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from version_master where version_ID = ?1"));
    count.bind(1, versionId);
    if (!count.next()) {
        db.logError(QString::fromLatin1(tag));
        return 0;
    }
    if (count.intAt(QStringLiteral("counter")) < 1)
        return 0;
    SqlStatement q = db.prepare(
        QStringLiteral("select %1 from version_master where version_ID = ?1 order by rowid limit 1").arg(QLatin1String(column)));
    q.bind(1, versionId);
    if (q.next())
        return q.intAt(0);
    if (q.failed())
        db.logError(QString::fromLatin1(tag));
    return 0;
}

int writeVersion(const char* column, int versionId, int number, const char* tag)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from version_master where version_ID = ?1"));
    count.bind(1, versionId);
    if (!count.next()) {
        db.logError(QString::fromLatin1(tag));
        return 0;
    }
    if (count.intAt(QStringLiteral("counter")) < 1)
        return 0;
    SqlStatement q = db.prepare(
        QStringLiteral("update version_master set %1 = ?1 where version_ID = ?2").arg(QLatin1String(column)));
    q.bindAll(number, versionId);
    if (!q.exec()) {
        db.logError(QString::fromLatin1(tag));
        return 0;
    }
    return db.changes() > 0 ? 1 : 0;
}

}  // namespace

int getDatabaseVersion(int versionId)
{
    return readVersion("DatabaseVersion", versionId, "modDBE.getDatabaseVersion()");
}

int getStructureVersion(int versionId)
{
    return readVersion("StructureVersion", versionId, "modDBE.getStructureVersion()");
}

int getSoftwareType(int versionId)
{
    return readVersion("SoftwareType", versionId, "modDBE.getSoftwareType()");
}

int getSchemaVersionRowCount(int)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select count(*) counter from version_master"));
    if (!q.next()) {
        db.logError(QStringLiteral("modDBE.getSchemaVersionRowCount()"));
        return 0;
    }
    return q.intAt(QStringLiteral("counter"));
}

int Insert_SchemaVersion()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "insert into version_master (version_ID, SoftwareType, DatabaseVersion, StructureVersion) values (1000, ?1, ?2, ?3)"));
    q.bindAll(App::SoftwareType, App::DatabaseVersion, App::StructureVersion);
    if (!q.exec()) {
        db.logError(QStringLiteral("modDBE.Insert_SchemaVersion()"));
        return 0;
    }
    return 1;
}

int Update_DatabaseVersion(int versionId, int number)
{
    return writeVersion("DatabaseVersion", versionId, number, "modDBE.Update_DatabaseVersion()");
}

int Update_StructureVersion(int versionId, int number)
{
    return writeVersion("StructureVersion", versionId, number, "modDBE.Update_StructureVersion()");
}

}  // namespace modDBE
