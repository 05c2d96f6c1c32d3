#pragma once
// Shared pieces of the stock ledgers; not part of the data layer's interface.
#include <QString>

namespace modDBE::stockdetail {

enum class Costing { Fifo, Lifo, Average, Other };
// "FIFO", "LIFO", "AVERAGE" in any letter case (outer blanks ignored); anything else is Other.
Costing costingOf(const QString& costingType);
// 1 found, 0 no such item, -1 database error (logged under "modDBE.getProductCostingType()").
int readCostingType(int itemId, QString& costingType);
// The "SQL: " line with the statement, then the database error, both under the tag.
void logStatementError(const QString& tag, const QString& sql);
// Rows of the item in stock_movement, "IN" and "OUT"; 0 on an error (logged under the tag).
int countLedgerRows(int itemId, const QString& tag);

// The two ledgers share their row layout; they differ in table name, column prefix and code prefix.
struct LedgerTable {
    const char* name;        // "stock_movement"
    const char* prefix;      // column prefix of id, code, reference and transaction date
    const char* codePrefix;  // "STM" / "NSM"
    int (*nextId)();
};
struct LedgerRow {
    int itemId = 0;
    bool out = false;  // "OUT" row: sold, with a selling price
    double unitCost = 0;
    double sellingPrice = 0;
    QString documentNo;
    QString reference;
};
// Writes `count` rows alike in one transaction, each with its own next id. 1 when all are written
// (none for a count below 1); 0 on an error (logged under the tag), none of them kept.
int writeLedgerRows(const LedgerTable& table, const LedgerRow& row, int count, const QString& tag);

}  // namespace modDBE::stockdetail
