#pragma once
// A realistic shop database for the benchmarks, written through the data layer's own inserts:
// items of all five types, a stock ledger with mixed purchase prices, customers, tax groups and
// years of sales invoices. The same seed and scale give the same rows; only the moments that the
// data layer stamps itself (last_update, ledger dates) differ between two runs.
#include "records/modDataType_invoice.h"

#include <QString>
#include <functional>
#include <vector>

class SqlConnection;

namespace shopgen {

// Counts at scale 1; every count is multiplied by the scale (at least 1 of each).
inline constexpr int kItems = 100000;
inline constexpr int kStockItems = 20000;
inline constexpr int kMovementRows = 1000000;
inline constexpr int kCustomers = 2000;
inline constexpr int kInvoices = 50000;
inline constexpr int kHotItemRows = 5000;  // ledger rows of each of the three benchmark items
// Bumped whenever the generated content changes, so an old database is not taken for a new one.
inline constexpr int kGeneratorVersion = 1;

struct Options {
    QString folder;
    quint64 seed = 1;
    double scale = 1.0;
    std::function<void(const QString&)> progress;  // a line of progress; may be empty
};

// What a generated database holds; written beside it as "generated.ini".
struct Manifest {
    int generatorVersion = 0;
    quint64 seed = 0;
    double scale = 0;
    int items = 0;
    int stockItems = 0;
    int customers = 0;
    int invoices = 0;
    qint64 movementRows = 0;
    int firstItemId = 0;
    int hotFifoItem = 0;  // stock items with kHotItemRows ledger rows each, one per costing type
    int hotLifoItem = 0;
    int hotAverageItem = 0;
    QString digest;  // contentDigest() of the finished database
};

// Creates the database in the folder (the key file under $XDG_CONFIG_HOME when missing) and fills
// it. Never overwrites an existing database. False with a reason on any failure.
bool generate(const Options& options, Manifest& manifest, QString& error);

// A fingerprint of the stored rows that leaves out the data layer's own time stamps, so two
// databases of one seed and scale have the same digest.
QString contentDigest(SqlConnection& db);

bool writeManifest(const QString& folder, const Manifest& manifest);
bool readManifest(const QString& folder, Manifest& manifest);

// ---- checkout ----------------------------------------------------------------------------------
// One line of a sale as the sales screen lists it.
struct SaleLine {
    int itemId = 0;
    QString itemName;
    QString flag;  // "STOCK_SALES", "NON_STOCK_SALES", "SERVICE_SALES" or "MISCELLANEOUS_SALES"
    int quantity = 1;
    double unitPrice = 0;
    double discount = 0;  // line discount, whole line
    double amount = 0;    // quantity x unit price - discount
    QString taxType;      // "Taxable" or "Exempted"
};

// Stores a new invoice as checkout does: the header under the next invoice id, then each line
// under the next line id with its stock or non-stock movement and the item figures refreshed, all
// in one transaction. `header` carries everything but the id and number. The invoice id, or 0
// when anything failed (nothing kept).
int checkoutInvoice(modDataType::Sales_Inv header, const std::vector<SaleLine>& lines);

}  // namespace shopgen
