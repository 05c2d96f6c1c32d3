#pragma once
// Finding items: the statements of the sales screen's product search (by barcode, serial, part
// number, name or item id) and the lookup of an item by its code ("ITE" + id).
//
// Matching ignores letter case. Barcode, serial and part number compare through their NOCASE
// indexes; a search text with letters beyond ASCII compares folded on both sides instead (fold()),
// which reads the whole table but finds such letters in any case.
#include "data/SqlConnection.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace modDBE {

enum class ItemSearchMode { Barcode, Serial, PartNo, Name, ItemId };

// The mode named by the search pop-up's text ("By Barcode", "By Serial", "By Part No", "by Name",
// "By Item ID"), ignoring letter case. False for any other text.
bool itemSearchModeOf(const QString& modeText, ItemSearchMode& mode);

// The items not marked deleted (item_void 0) that match the search text, which the caller has
// cleaned already: barcode, serial or part number equal to it; item name containing it (a LIKE
// pattern between two percent signs, so "%" and "_" keep their pattern meaning); item id whose
// decimal digits are the text ("0123" and "ITE123" find nothing).
// Their number; -1 on a database error (logged under "modDBE.countItemSearch()").
qint64 countItemSearch(ItemSearchMode mode, const QString& text);
// Every column of the same items, ready to read (by item_name for a name search, else in the
// engine's order). Invalid after a database error (logged under "modDBE.selectItemSearch()").
SqlStatement selectItemSearch(ItemSearchMode mode, const QString& text);

// The type-ahead's search by name: the rows App::readItemSearchRows reads from
// selectItemSearch(Name, text), the same rows in the same order, but the names are matched in
// the memory of the calling thread (see ItemNameCache.h) rather than by the engine reading every
// name; a database without the count of name changes is searched by that statement instead.
// False on a database error (logged under "modDBE.readItemNameSearchRows()"), the rows then empty.
bool readItemNameSearchRows(const QString& text, std::vector<QStringList>& rows);

// Reads the item names into the calling thread's memory ahead of its first search by name, so the
// first type-ahead does not wait for them. Nothing is logged: a failure shows at the search itself.
void prepareItemNameSearch();

// The id of the item whose item_code is exactly the code ("ITE1005"), deleted items included;
// 0 when there is none, -1 on a database error (logged under "modDBE.getItemIdByCode()").
int getItemIdByCode(const QString& code);

}  // namespace modDBE
