#pragma once
// The statements of the advanced item search, without a window: the match of the chosen search
// mode, the nine filter conditions, the count and the rows, and the rows of the items left free by
// the availability pass. Every value is bound; the statement text comes from this code alone.
#include "data/SqlConnection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace advancesearch {

// Where a failed statement of the search is logged.
QString logTag();

enum class Mode { Barcode, ItemId, ItemDesc, ItemName, PartNo, Serial };
// The mode named by the pop-up's text ("By Barcode", "By Item ID", "By Item Desc.", "By Item Name",
// "By Part No", "By Serial No"), ignoring letter case. False for any other text.
bool modeOf(const QString& text, Mode& mode);

// The filters as the window shows them.
struct Filters {
    QString family, category, color, size;  // pop-up texts: "ALL" or empty add no condition
    bool inHandNow = false;
    QString itemType;  // "ALL", "STOCK", "NON_STOCK", "RENT", "SERVICE", "MISCELLANEOUS"
    bool notHold = true;
    bool deleted = false;
    bool used = false;
};

// The condition part of the statements: the mode's match first, then the filters in the order
// family, category, colour, size, stock, type, hold, deleted, used. Barcode, part number and serial
// match ignoring letter case through their NOCASE indexes (folded on both sides for letters beyond
// ASCII, as the product search does); description and name match as LIKE patterns.
struct Condition {
    QString where;
    QVariantList values;
};
Condition conditionOf(Mode mode, const QString& text, const Filters& filters);

// The number of matching items; -1 after a database error (logged under logTag()).
qint64 countItems(const Condition& condition);
// Every column of the matching items, in the engine's order; invalid after a database error
// (logged under logTag()).
SqlStatement selectItems(const Condition& condition);

// At most this many ids go into one statement, below the engine's limit of bound values.
constexpr int kIdsPerStatement = 999;
// The result-list rows of the items with these ids, read in statements of at most
// kIdsPerStatement bound ids each. False after a database error (logged under logTag()).
bool readItemsByIds(const std::vector<int>& ids, std::vector<QStringList>& rows);

}  // namespace advancesearch
