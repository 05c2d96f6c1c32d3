#include "data/modDBE_version.h"

#include "app/App.h"

namespace modDBE {

namespace {
// Emptied in this order. Settings, users, taxes, mail tables, favourites, opening balances,
// return headers and the version record stay.
constexpr const char* kWorkingTables[] = {
    "sales_invoice_master", "sales_invoice_detail", "booking_master",     "booking_detail",
    "item_master",          "stock_movement",       "non_stock_movement", "item_qty_adjust",
    "BookedSlot",           "receipt_master",       "DeDelivery_Detail",  "AR_Adjustment_master",
    "AP_Adjustment_master", "customer_master",      "vendor_master",      "LPO_master",
    "LPO_Detail",           "goods_receive_detail", "category_master",    "color_master",
    "size_master",          "Family_master",        "currency_master",    "payment_terms",
};
}  // namespace

int Inital_Database_Table()
{
    const QString tag = QStringLiteral("modDBE.Inital_Database_Table()");
    SqlConnection& db = App::RSysDB();
    // All or nothing: a failing table leaves every table as it was.
    SqlTransaction tx(db);
    if (!tx.started()) {
        db.logError(tag);
        return 0;
    }
    for (const char* table : kWorkingTables) {
        SqlStatement q = db.prepare(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        if (!q.exec()) {
            db.logError(tag);
            return 0;  // the guard rolls back
        }
    }
    if (!tx.commit()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

}  // namespace modDBE
