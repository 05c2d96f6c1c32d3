#pragma once
// The names of the items not marked deleted, held in memory by the thread that searches them, so a
// type-ahead search by name does not make the engine decode and compare every name of the shop.
// The copy is read again whenever the database's own count of name changes (item_name_changes,
// kept by triggers on item_master whoever writes) has moved, or the connection is another one.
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
        Unavailable,  // no count of changes on this database, or a pattern the engine refuses
        Failed,       // a database error while reading the names
    };

    // The ids of the items with item_void 0 whose item_Name (or fold(item_Name) when `folded`)
    // is like the pattern, in the order of "order by item_Name, Item_ID". The caller holds one
    // read transaction around this and its reading of the rows, so both see the same names.
    Outcome match(SqlConnection& db, const QByteArray& pattern, bool folded, std::vector<int>& ids);

private:
    bool load(SqlStatement& names);
    void fold();

    bool loaded_ = false;
    quint64 connection_ = 0;  // SqlConnection::openSerial() of the read
    qint64 changes_ = -1;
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
