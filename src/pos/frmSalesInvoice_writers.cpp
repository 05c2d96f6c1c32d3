// The line writers of checkout: the listed lines of a new invoice, booking or purchase order become
// stored rows, with their stock, booked-quantity, slot and quantity-on-order effects.
//
// Each writer runs inside checkout's transaction (its own SqlTransaction nests as a savepoint) and
// stops at the first failure: a next id of 0, a failed insert or update, or a read that met a
// database error (a failed read must never be written back as a figure of 0). It then returns
// false, its savepoint is rolled back, and checkout rolls the document back and shows its message.
// The product list on the screen follows only once everything of the writer is written.
#include "pos/frmSalesInvoice.h"

#include "app/App.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "data/modDBE_booking.h"
#include "data/modDBE_invoice.h"
#include "data/modDBE_item.h"
#include "data/modDBE_purchase.h"
#include "data/modDBE_stock.h"
#include "data/modDBE_users.h"

#include <vector>

namespace {

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

int wholeNumber(const QString& text)
{
    return int(modGlobal::leadingNumber(text));
}

// Runs a data-layer call and tells whether it went through without a database error. The data
// layer keeps the connection's last error until the next failure, so it is cleared first. A call
// whose failure value is also an ordinary answer (a sum of 0, a stock take-out that found fewer
// units than asked) is told apart from a database error this way.
template <typename Call>
bool withoutDatabaseError(Call&& call)
{
    SqlConnection& db = App::RSysDB();
    db.clearError();
    call();
    return db.lastErrorCode() == 0;
}

template <typename T, typename Read>
bool readFigure(T& value, Read&& read)
{
    return withoutDatabaseError([&] { value = read(); });
}

// A change to a quantity column of the product list, applied after the writer has succeeded.
struct ProductListChange {
    int itemId = 0;
    int change = 0;
    bool booked = false;  // "Bk.Q" when true, "S.Q" otherwise
};

void applyProductListChanges(const std::vector<ProductListChange>& changes)
{
    for (const ProductListChange& c : changes) {
        if (c.booked)
            modGlobal::Update_ProductSearchList_Booking_Qty(c.itemId, c.change);
        else
            modGlobal::Update_ProductSearchList_Stock_Qty(c.itemId, c.change);
    }
}

// Stock in hand, stock amount and average cost of the item from its ledger, each read checked.
bool writeStockFigures(int itemId)
{
    int inHand = 0;
    double amount = 0;
    double average = 0;
    return readFigure(inHand, [&] { return modDBE::getProduct_Remain_Qty(itemId); })
        && modDBE::Update_Item_Master_Stock_In_Hand_Direct(itemId, inHand) == 1
        && readFigure(amount, [&] { return modDBE::getProduct_Ending_Inventory_Cost(itemId); })
        && modDBE::Update_Item_Master_Stock_Amount_Direct(itemId, amount) == 1
        && readFigure(average, [&] { return modDBE::getProduct_Average_Cost(itemId); })
        && modDBE::Update_Item_Master_Average_Cost(itemId, average) == 1;
}

bool writeStockSoldQty(int itemId)
{
    int sold = 0;
    return readFigure(sold, [&] { return modDBE::getProduct_Final_Total_Stock_SoldQty(itemId); })
        && modDBE::Update_Item_Master_Sold_Qty_Direct(itemId, sold) == 1;
}

bool writeNonStockSoldQty(int itemId)
{
    int sold = 0;
    return readFigure(sold, [&] { return modDBE::getProduct_Final_Total_Non_Stock_SoldQty(itemId); })
        && modDBE::Update_Item_Master_Sold_Qty_Direct(itemId, sold) == 1;
}

// Units of a stock or rent line taken out of stock by the item's costing type. Fewer unsold units
// than asked is no database error (a rent item holds one unit while its line counts the period):
// the data layer takes what there is and logs the shortfall.
bool takeOutOfStock(int quantity, int itemId, double price, const QString& documentNo, const QString& reference)
{
    return withoutDatabaseError(
        [&] { modDBE::Update_Stock_Movement_INStock_Sold(quantity, itemId, price, documentNo, reference); });
}

bool recordNonStock(int quantity, int itemId, double price, const QString& documentNo, const QString& reference)
{
    double cost = 0;
    return readFigure(cost, [&] { return modDBE::getProductPurchaseCost(itemId); })
        && modDBE::Insert_Non_Stock_Movement_SoldOut(quantity, itemId, price, cost, documentNo, reference) == 1;
}

// The line flag of an item type as stored ("1".."5"); empty for any other code.
QString lineFlagOfItemType(const QString& type)
{
    const QString t = type.trimmed();
    if (t == QLatin1String("1"))
        return QStringLiteral("STOCK_SALES");
    if (t == QLatin1String("2"))
        return QStringLiteral("NON_STOCK_SALES");
    if (t == QLatin1String("3"))
        return QStringLiteral("RENT_SALES");
    if (t == QLatin1String("4"))
        return QStringLiteral("SERVICE_SALES");
    if (t == QLatin1String("5"))
        return QStringLiteral("MISCELLANEOUS_SALES");
    return QString();
}

bool isLineFlag(const QString& flag)
{
    for (const char* f : {"STOCK_SALES", "NON_STOCK_SALES", "RENT_SALES", "SERVICE_SALES", "MISCELLANEOUS_SALES"})
        if (sameText(flag, f))
            return true;
    return false;
}

}  // namespace

// ---- invoice lines ----------------------------------------------------------------------------

bool frmSalesInvoice::Set_Insert_Sale_Inv_Detail()
{
    const QString tag = QStringLiteral("frmMain.Set_Insert_Sale_Inv_Detail()");
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return db.logError(tag);

    const double start = modGlobal::nowSeconds();
    const QString documentNo = QStringLiteral("INV") + lbInv_No->text();
    std::vector<ProductListChange> listChanges;

    for (int i = 0; i < lbInv_Detail->ListCount(); ++i) {
        const int lineId = modDBE::getTheLast_Sales_Inv_DTL_ID();
        if (lineId == 0)
            return false;

        const int bookingLineId = wholeNumber(lbInv_Detail->Cell(i, 2));
        const QString itemIdText = lbInv_Detail->Cell(i, 4);
        const int itemId = wholeNumber(itemIdText);
        const QString flag = lbInv_Detail->Cell(i, 7);
        const int q = wholeNumber(lbInv_Detail->Cell(i, 8));
        const double unitPrice = modGlobal::leadingNumber(lbInv_Detail->Cell(i, 9));
        const double discount = modGlobal::leadingNumber(lbInv_Detail->Cell(i, 10));
        const double a = modGlobal::leadingNumber(lbInv_Detail->Cell(i, 11));
        const bool rent = sameText(flag, "RENT_SALES");
        const bool withPeriod = rent || sameText(flag, "SERVICE_SALES");

        Inv_Detail = modDataType::Sales_Inv_Detail();
        Inv_Detail.Sales_Inv_Dtl_ID = lineId;
        Inv_Detail.Sales_Inv_No = documentNo;
        Inv_Detail.Item_No = QStringLiteral("ITE") + itemIdText;
        Inv_Detail.Item_Name = lbInv_Detail->Cell(i, 5);
        Inv_Detail.item_Rent_Flag = rent ? 1 : 0;
        Inv_Detail.Unit_Code = 1;
        Inv_Detail.Unit_Name = "Each";
        Inv_Detail.Unit_Qty = 1;
        Inv_Detail.Sales_Inv_Qty = q;
        Inv_Detail.Sales_Inv_Rent_Start_Date =
            withPeriod ? modGlobal::ConvertSQLDateTimeToDouble(lbInv_Detail->Cell(i, 12)) : 0;
        Inv_Detail.Sales_Inv_Rent_End_Date =
            withPeriod ? modGlobal::ConvertSQLDateTimeToDouble(lbInv_Detail->Cell(i, 13)) : 0;
        Inv_Detail.Delivery_Qty = q;
        Inv_Detail.Sales_Inv_Unit_Price = unitPrice;
        Inv_Detail.Sales_Inv_FC_Unit_Price = unitPrice;
        Inv_Detail.Sales_Inv_Item_Amount = a;
        Inv_Detail.Sales_Inv_FC_Item_Amount = a;
        Inv_Detail.Sales_Inv_Dtl_Disc_Amount = discount;
        Inv_Detail.Sales_Inv_Dtl_FC_Disc_Amount = discount;
        Inv_Detail.Delivery_Date = start;
        Inv_Detail.Delivery_Flag = flag;
        Inv_Detail.Delivery_Id = bookingLineId;
        Inv_Detail.Last_Update = start;
        Inv_Detail.Delivery_Ref_No = lbInv_Detail->Cell(i, 14);
        Inv_Detail.FOC_Flag = a == 0 ? 1 : 0;
        Inv_Detail.Delivery_Dtl_FC_Unit_Price = a;
        Inv_Detail.TaxType = lbInv_Detail->Cell(i, 6);

        if (modDBE::Insert_Sale_Inv_Detail(Inv_Detail) != 0)
            return false;

        if (bookingLineId > 0) {
            if (modDBE::Update_Invoiced_Booking_Detail(Inv_Detail) != 1
                || modDBE::Update_Item_Master_Booked_Qty(itemId, -q) != 1
                || modDBE::Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID(bookingLineId, lineId) != 1)
                return false;
            listChanges.push_back({itemId, -q, true});
        }

        const QString reference = QStringLiteral("SID") + QString::number(lineId);
        // Per unit; without a quantity the line's own unit price stands (no division by 0).
        const double perUnit = q != 0 ? a / q : unitPrice;
        bool written = false;
        if (sameText(flag, "STOCK_SALES")) {
            written = takeOutOfStock(q, itemId, perUnit, documentNo, reference) && writeStockSoldQty(itemId)
                && writeStockFigures(itemId);
            listChanges.push_back({itemId, -q, false});
        } else if (rent) {
            written = takeOutOfStock(q, itemId, a, documentNo, reference) && writeStockFigures(itemId);
            listChanges.push_back({itemId, -q, false});
        } else if (sameText(flag, "SERVICE_SALES")) {
            written = recordNonStock(q, itemId, a, documentNo, reference) && writeNonStockSoldQty(itemId);
        } else {
            written = recordNonStock(q, itemId, perUnit, documentNo, reference) && writeNonStockSoldQty(itemId);
        }
        if (!written)
            return false;
    }

    if (!tx.commit())
        return db.logError(tag);
    applyProductListChanges(listChanges);
    return true;
}

// ---- booking lines ----------------------------------------------------------------------------

bool frmSalesInvoice::Set_Insert_Booking_Detail()
{
    const QString tag = QStringLiteral("frmMain.Set_Insert_Booking_Detail()");
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return db.logError(tag);

    const double start = modGlobal::nowSeconds();
    const QString bookingNo = QStringLiteral("BKG") + lbBkg_No->text();
    std::vector<ProductListChange> listChanges;

    for (int i = 0; i < lbBooking_Detail_List->ListCount(); ++i) {
        const int lineId = modDBE::getTheLast_Booking_DTL_ID();
        if (lineId == 0)
            return false;

        const QString itemIdText = lbBooking_Detail_List->Cell(i, 4);
        const int itemId = wholeNumber(itemIdText);
        const QString flag = lbBooking_Detail_List->Cell(i, 7);
        const int quantity = wholeNumber(lbBooking_Detail_List->Cell(i, 8));
        const double unitPrice = modGlobal::leadingNumber(lbBooking_Detail_List->Cell(i, 9));
        const double discount = modGlobal::leadingNumber(lbBooking_Detail_List->Cell(i, 10));
        const double amount = modGlobal::leadingNumber(lbBooking_Detail_List->Cell(i, 11));
        const bool rent = sameText(flag, "RENT_SALES");
        const bool withPeriod = rent || sameText(flag, "SERVICE_SALES");

        BkgDetail = modDataType::Bkg_Detail();
        BkgDetail.Booking_Dtl_ID = lineId;
        BkgDetail.Booking_No = bookingNo;
        BkgDetail.Item_No = QStringLiteral("ITE") + itemIdText;
        BkgDetail.Item_Name = lbBooking_Detail_List->Cell(i, 5);
        BkgDetail.Unit_Code = 1;
        BkgDetail.Unit_Name = "Each";
        BkgDetail.Unit_Qty = 1;
        BkgDetail.Booking_Qty = quantity;
        BkgDetail.item_Rent_Flag = rent ? 1 : 0;
        BkgDetail.Booking_Rent_Start_Date =
            withPeriod ? modGlobal::ConvertSQLDateTimeToDouble(lbBooking_Detail_List->Cell(i, 12)) : 0;
        BkgDetail.Booking_Rent_End_Date =
            withPeriod ? modGlobal::ConvertSQLDateTimeToDouble(lbBooking_Detail_List->Cell(i, 13)) : 0;

        // The reservation comes before the line, for each of the five line flags alike.
        if (isLineFlag(flag)) {
            if (modDBE::Update_Item_Master_Booked_Qty(itemId, quantity) != 1)
                return false;
            listChanges.push_back({itemId, quantity, true});
        }

        BkgDetail.Booking_Unit_Price = unitPrice;
        BkgDetail.Booking_FC_Unit_Price = unitPrice;
        BkgDetail.Booking_Item_Amount = amount;
        BkgDetail.Booking_FC_Item_Amount = amount;
        BkgDetail.Booking_Dtl_Disc_Amount = discount;
        BkgDetail.Booking_Dtl_FC_Disc_Amount = discount;
        BkgDetail.Booking_Flag = flag;
        BkgDetail.Invoiced_Id = wholeNumber(lbBooking_Detail_List->Cell(i, 2));
        BkgDetail.Last_Update = start;
        BkgDetail.Invoice_Ref_No = lbBooking_Detail_List->Cell(i, 14);
        BkgDetail.FOC_Flag = BkgDetail.Booking_FC_Item_Amount == 0 ? 1 : 0;
        BkgDetail.TaxType = lbBooking_Detail_List->Cell(i, 6);

        if (modDBE::Insert_Booking_Detail(BkgDetail) != 1)
            return false;
    }

    if (!tx.commit())
        return db.logError(tag);
    applyProductListChanges(listChanges);
    return true;
}

// ---- purchase-order lines ---------------------------------------------------------------------

bool frmSalesInvoice::Set_Insert_PO_Detail()
{
    const QString tag = QStringLiteral("frmMain.Set_Insert_PO_Detail()");
    // Purchase orders are the administrator's: checked on the session's user, where the lines are
    // written, whatever opened the way here.
    if (modDBE::getUserMaster_CashierFlag(Session::currentUserId()) != 0) {
        modGlobal::WriteLog(tag, QStringLiteral("Only administrator can create PO."));
        return false;
    }
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return db.logError(tag);

    const double start = modGlobal::nowSeconds();
    const QString orderNo = QStringLiteral("LPO") + lbPO_No->text();

    for (int i = 0; i < lbPO_Detail_List->ListCount(); ++i) {
        const int lineId = modDBE::getTheLast_PO_Detail_ID();
        if (lineId == 0)
            return false;

        const QString itemIdText = lbPO_Detail_List->Cell(i, 2);
        const int itemId = wholeNumber(itemIdText);
        const double amount = modGlobal::leadingNumber(lbPO_Detail_List->Cell(i, 8));

        PO_Detail = modDataType::LPO_Detail_Structure();
        PO_Detail.lpo_detail_id = lineId;
        PO_Detail.LPO_No = orderNo;
        PO_Detail.Item_Code = QStringLiteral("ITE") + itemIdText;
        PO_Detail.Item_Name = lbPO_Detail_List->Cell(i, 4);
        PO_Detail.Vendor_Item_Code = lbPO_Detail_List->Cell(i, 3);
        PO_Detail.Unit_Code = "0";
        PO_Detail.unit_qty = 1;
        PO_Detail.lpo_qty = wholeNumber(lbPO_Detail_List->Cell(i, 6));
        PO_Detail.LPO_unit_price = modGlobal::leadingNumber(lbPO_Detail_List->Cell(i, 7));
        PO_Detail.LPO_item_amount = amount;
        PO_Detail.LPO_fc_item_amount = amount;
        PO_Detail.last_update = start;
        PO_Detail.TaxType = lbPO_Detail_List->Cell(i, 9);
        PO_Detail.Item_Part_No = lbPO_Detail_List->Cell(i, 3);
        PO_Detail.Item_Desc = lbPO_Detail_List->Cell(i, 5);

        // The flag follows the item's type as stored now; an item of no known type keeps the
        // flag it was listed with.
        QString type;
        if (!readFigure(type, [&] { return modDBE::getProductType(itemIdText); }))
            return false;
        const QString flag = lineFlagOfItemType(type);
        PO_Detail.Item_Type = flag.isEmpty() ? lbPO_Detail_List->Cell(i, 10) : flag;

        if (modDBE::Insert_LPO_Detail(PO_Detail) != 1)
            return false;

        // Recomputed from the stored lines, the new one counting.
        int onOrder = 0;
        if (!readFigure(onOrder, [&] { return modDBE::getProduct_Purchase_Order_Qty(itemId); })
            || modDBE::Update_Item_Master_Purchase_Order_Qty_Direct(itemId, onOrder) != 1)
            return false;
    }

    if (!tx.commit())
        return db.logError(tag);
    return true;
}
