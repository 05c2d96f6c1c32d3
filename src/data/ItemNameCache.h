#pragma once
// The names of the items not marked deleted, held in memory by the thread that searches them, so a
// type-ahead search by name does not make the engine decode and compare every name of the shop.
// The database logs every change to the names itself (item_name_changes, written by triggers on
// item_master whoever writes); each search reads the newest entry and, when it moved, reads again
// the items changed since (or all names, after many changes or on another connection).
#include "data/SqlConnection.h"

#include <QByteArray>
#include <vector>

namespace ItemNames {

// The engine's LIKE without an ESCAPE clause, on UTF-8 texts that end at their first NUL: "%"
// matches any run of characters, "_" any one character, ASCII letters match in either case and
// no other letter does.
bool like(const char* pattern, const char* text);

class Cache {
public:
    enum class Outcome {
        Matched,      // the ids are those of the statement
        Unavailable,  // no log of name changes on this database, or a pattern the engine refuses
        Failed,       // a database error while reading the names
    };

    // The ids of the items with item_void 0 whose item_Name (or fold(item_Name) when `folded`)
    // is like the pattern, in the order of "order by item_Name, Item_ID". The caller holds one
    // read transaction around this and its reading of the rows, so both see the same names.
    Outcome match(SqlConnection& db, const QByteArray& pattern, bool folded, std::vector<int>& ids);

private:
    // More changes than this since the last read: all names are read again.
    static constexpr qint64 kMostChanges = 2000;
    enum class Update { Applied, Unsuitable, Failed };

    Outcome matchLoaded(const QByteArray& pattern, bool folded, std::vector<int>& ids);
    bool load(SqlStatement& names);
    Update applyChanges(SqlConnection& db);
    void fold();

    bool loaded_ = false;
    quint64 connection_ = 0;  // SqlConnection::openSerial() of the read
    qint64 schema_ = -1;      // PRAGMA schema_version of the read
    qint64 seen_ = 0;         // the newest change_ID in item_name_changes when last brought up to date
    bool hasBlobNames_ = false;
    std::vector<int> ids_;
    std::vector<quint32> offsets_;  // of each name in names_, NUL-terminated
    QByteArray names_;
    QByteArray namesLowered_;  // names_ with ASCII letters lowered, searched for a pattern's literal run
    bool foldedReady_ = false;  // folded names are made at the first search that needs them
    std::vector<quint32> foldedOffsets_;
    QByteArray folded_;
    QByteArray foldedLowered_;
};

}  // namespace ItemNames
