#include "data/Schema.h"

namespace Schema {

const std::vector<Table>& tables()
{
    static const std::vector<Table> all = {
        {"version_master", 1,
         {{"version_ID", INTEGER, 1, "PRIMARY KEY"}, {"DatabaseVersion", INTEGER}, {"StructureVersion", INTEGER}},
         {}},
    };
    return all;
}

bool writeVersionRow(SqlConnection& db, int version)
{
    SqlStatement q = db.prepare(QStringLiteral(
        "INSERT INTO version_master (version_ID, DatabaseVersion, StructureVersion) VALUES (1000, ?1, ?2)"));
    q.bindAll(version, version >= 4 ? 12 : version);
    return q.exec();
}

}  // namespace Schema
