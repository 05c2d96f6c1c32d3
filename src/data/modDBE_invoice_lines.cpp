// Sales invoice lines: next id, insert (with the rent line's slots), lookups and flags.
#include "data/modDBE_invoice.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_booking.h"
#include "data/MoneyAmounts.h"

using modDataType::Sales_Inv_Detail;

namespace modDBE {

namespace {

bool startsWithIte(const QString& code)
{
    return code.left(3).compare(QLatin1String("ITE"), Qt::CaseInsensitive) == 0;
}

// Reads one line by id for a lookup: 1 found (statement on the row), 0 missing, -1 error (logged).
int readLine(int lineId, const QString& tag, SqlStatement& row)
{
    SqlConnection& db = App::RSysDB();
    row = db.prepare(QStringLiteral("select * from sales_invoice_detail where Sales_Inv_Dtl_ID = ?1"));
    row.bind(1, lineId);
    if (row.next())
        return 1;
    if (row.failed()) {
        db.logError(tag);
        return -1;
    }
    return 0;
}

}  // namespace

int getTheLast_Sales_Inv_DTL_ID()
{
    return DbeSupport::nextKey("sales_invoice_detail", "Sales_Inv_Dtl_ID",
                               QStringLiteral("modDBE.getTheLast_Sales_Inv_DTL_ID()"));
}

int Insert_Sale_Inv_Detail(Sales_Inv_Detail line)
{
    static const QString auditTag = QStringLiteral("modDBE.insert_Sale_Inv_Detail:");
    static const QString tag = QStringLiteral("modDBE.Insert_Sale_Inv_Detail()");
    SqlConnection& db = App::RSysDB();
    const auto num = modGlobal::plainNumberText;

    const QString itemCode = startsWithIte(line.Item_No) ? line.Item_No.Get() : QStringLiteral("ITE") + line.Item_No.Get();
    modGlobal::WriteLog(auditTag, QStringLiteral("Invoice no:") + line.Sales_Inv_No.Get() + QStringLiteral(", item no:")
                                      + line.Item_No.Get() + QStringLiteral(", Sale Qty:")
                                      + QString::number(line.Sales_Inv_Qty) + QStringLiteral(", Unit Price:")
                                      + num(line.Sales_Inv_FC_Unit_Price) + QStringLiteral(", Item Amt:")
                                      + num(line.Sales_Inv_FC_Item_Amount) + QStringLiteral(", Dis Amt:")
                                      + num(line.Sales_Inv_Dtl_Disc_Amount) + QStringLiteral(", Delivery_Flag:")
                                      + line.Delivery_Flag.Get() + QStringLiteral(", Delivery Ref No:")
                                      + line.Delivery_Ref_No.Get() + QStringLiteral(", Tax Type:")
                                      + line.TaxType.Get());

    // An id of 0 comes from a failed next-id lookup; such a row must never be stored.
    if (line.Sales_Inv_Dtl_ID <= 0) {
        db.recordError(0, QStringLiteral("no invoice line id"));
        db.logError(tag);
        return -1;
    }

    // The line and its slots are one unit: slots without their line would block the item for
    // nothing, a rent line without its slots would let the item be rented twice.
    SqlTransaction tx(db);
    if (!tx.started()) {
        db.logError(tag);
        return -1;
    }
    MoneyAmounts::round(line);
    SqlStatement q = db.prepare(QStringLiteral(
        "INSERT INTO Sales_Invoice_Detail (Sales_Inv_Dtl_ID, Sales_Inv_No, Item_No, Item_Name, item_Rent_Flag, "
        "Unit_Code, Unit_Name, Unit_Qty, Sales_Inv_Qty, Sales_Inv_Rent_Start_Date, Sales_Inv_Rent_End_Date, "
        "Delivery_Qty, SL_No, Delivery_Dtl_SL_No, Sales_Inv_Unit_Price, Sales_Inv_FC_Unit_Price, "
        "Sales_Inv_Item_Amount, Sales_Inv_FC_Item_Amount, Sales_Inv_Dtl_Disc_Amount, Sales_Inv_Dtl_FC_Disc_Amount, "
        "Sales_Ord_Overall_Disc_Amount, Sales_ord_Overall_FC_Disc_Amount, Proj_No, Delivery_Date, Delivery_Flag, "
        "Delivery_Id, Last_Update, Address_Code, Delivery_Ref_No, Return_Qty, FOC_Flag, Delivery_Dtl_FC_Unit_Price, "
        "ParentSalesInv_AllItemReturned, TaxType) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, "
        "?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33, ?34)"));
    q.bindAll(line.Sales_Inv_Dtl_ID, line.Sales_Inv_No.Get(), itemCode, modGlobal::EscapeSQLDataWithTrim(line.Item_Name),
              line.item_Rent_Flag, line.Unit_Code, modGlobal::EscapeSQLDataWithTrim(line.Unit_Name), line.Unit_Qty,
              line.Sales_Inv_Qty, modGlobal::toSqlDateTime(line.Sales_Inv_Rent_Start_Date),
              modGlobal::toSqlDateTime(line.Sales_Inv_Rent_End_Date), line.Delivery_Qty, line.SL_No,
              line.Delivery_Dtl_SL_No, line.Sales_Inv_Unit_Price, line.Sales_Inv_FC_Unit_Price,
              line.Sales_Inv_Item_Amount, line.Sales_Inv_FC_Item_Amount, line.Sales_Inv_Dtl_Disc_Amount,
              line.Sales_Inv_Dtl_FC_Disc_Amount, line.Sales_Ord_Overall_Disc_Amount,
              line.Sales_ord_Overall_FC_Disc_Amount, line.Proj_No.Get(), modGlobal::toSqlDateTime(line.Delivery_Date),
              line.Delivery_Flag.Get(), line.Delivery_Id, modGlobal::toSqlDateTime(line.Last_Update),
              line.Address_Code.Get(), line.Delivery_Ref_No.Get(), line.Return_Qty, line.FOC_Flag,
              line.Delivery_Dtl_FC_Unit_Price, line.ParentSalesInv_AllItemReturned, line.TaxType.Get());
    if (!q.exec()) {
        db.logError(tag);
        return -1;
    }

    if (line.Delivery_Flag.Get().compare(QLatin1String("RENT_SALES"), Qt::CaseInsensitive) == 0) {
        modGlobal::WriteLog(auditTag, QStringLiteral("For Rent, mark the timeslot: from:")
                                          + modGlobal::toSqlDateTime(line.Sales_Inv_Rent_Start_Date)
                                          + QStringLiteral(", To:")
                                          + modGlobal::toSqlDateTime(line.Sales_Inv_Rent_End_Date));
        // A line taken over from a booking keeps the booking's slots; the caller moves them.
        if (line.Delivery_Id == 0) {
            const int itemId = static_cast<int>(modGlobal::leadingNumber(itemCode.mid(3)));
            if (InsertBookedSlot(itemId, line.Sales_Inv_Rent_Start_Date, line.Sales_Inv_Rent_End_Date, 1,
                                 line.Delivery_Id, line.Sales_Inv_Dtl_ID)
                != 0)
                return -1;  // logged by the slot writer; the line rolls back with its slots
        }
    }
    if (!tx.commit()) {
        db.logError(tag);
        return -1;
    }
    return 0;
}

int getSales_Inv_Detail_FOC_Flag(int lineId)
{
    SqlStatement row;
    const int found = readLine(lineId, QStringLiteral("modDBE.getSales_Inv_Detail_FOC_Flag()"), row);
    if (found == 0)
        return -1;
    if (found < 0)
        return 0;
    return row.intAt(QStringLiteral("FOC_Flag"));
}

int getSales_Inv_Detail_Remain_Invoiced_Qty(int lineId)
{
    SqlStatement row;
    const int found = readLine(lineId, QStringLiteral("modDBE.getSales_Inv_Detail_Remain_Invoiced_Qty()"), row);
    if (found == 0)
        return -1;
    if (found < 0)
        return 0;
    return row.intAt(QStringLiteral("Sales_Inv_Qty")) - row.intAt(QStringLiteral("Return_Qty"));
}

QString getSales_Inv_Detail_Item_Name(int lineId)
{
    SqlStatement row;
    if (readLine(lineId, QStringLiteral("modDBE.getSales_Inv_Detail_Item_Name()"), row) != 1)
        return QString();
    return row.textAt(QStringLiteral("item_name"));
}

int Update_Sales_Inv_Detail_FOC_Flag(int lineId, int flag)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q =
        db.prepare(QStringLiteral("update sales_invoice_detail set FOC_Flag = ?1 where Sales_Inv_Dtl_ID = ?2"));
    if (!q.isValid()) {
        db.logError(QStringLiteral("modDBE.Update_Sales_Inv_Detail_FOC_Flag() rs.edit: "));
        return -1;
    }
    q.bindAll(flag, lineId);
    if (!q.exec()) {
        db.logError(QStringLiteral("modDBE.Update_Sales_Inv_Detail_FOC_Flag()"));
        return -1;
    }
    return 0;
}

int Update_Sales_Inv_Detail_ReturnQty(int lineId, int returnedQty)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "update sales_invoice_detail set Return_Qty = coalesce(Return_Qty, 0) + ?1 where Sales_Inv_Dtl_ID = ?2"));
    if (!q.isValid()) {
        db.logError(QStringLiteral("modDBE.Update_Sales_Inv_Detail_ReturnQty() rs.edit: "));
        return -1;
    }
    q.bindAll(returnedQty, lineId);
    if (!q.exec()) {
        db.logError(QStringLiteral("modDBE.Update_Sales_Inv_Detail_ReturnQty()"));
        return -1;
    }
    return 0;
}

RefundClaim claimSalesInvDetailRefund(int lineId, int quantity, int* left)
{
    const QString tag = QStringLiteral("modDBE.claimSalesInvDetailRefund()");
    int unused = 0;
    int& remaining = left ? *left : unused;
    remaining = 0;
    SqlStatement row;
    const int found = readLine(lineId, tag, row);
    if (found < 0)
        return RefundClaim::Failed;
    if (found == 0)
        return RefundClaim::NoLine;
    const QString flag = row.textAt(QStringLiteral("Delivery_Flag")).trimmed();
    if (flag.startsWith(QLatin1String("REFUND"), Qt::CaseInsensitive))
        return RefundClaim::AlreadyRefunded;
    const bool rent = flag.compare(QLatin1String("RENT_SALES"), Qt::CaseInsensitive) == 0;
    const int sold = row.intAt(QStringLiteral("Sales_Inv_Qty"));
    if (rent)
        remaining = row.intAt(QStringLiteral("FOC_Flag")) == 1 ? 0 : sold;
    else
        remaining = sold - row.intAt(QStringLiteral("Return_Qty"));
    row = SqlStatement();
    if (remaining <= 0)
        return RefundClaim::AlreadyRefunded;
    if (quantity < 1 || quantity > remaining)
        return RefundClaim::TooMany;

    // The check is repeated in the statement itself, so the mark lands only on a line still open.
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(
        rent ? QStringLiteral("update sales_invoice_detail set FOC_Flag = 1 where Sales_Inv_Dtl_ID = ?1 "
                              "and coalesce(FOC_Flag, 0) <> 1 and Sales_Inv_Qty >= ?2")
             : QStringLiteral("update sales_invoice_detail set Return_Qty = coalesce(Return_Qty, 0) + ?2 "
                              "where Sales_Inv_Dtl_ID = ?1 and Sales_Inv_Qty - coalesce(Return_Qty, 0) >= ?2"));
    if (!q.isValid()) {
        db.logError(tag);
        return RefundClaim::Failed;
    }
    q.bindAll(lineId, quantity);
    if (!q.exec()) {
        db.logError(tag);
        return RefundClaim::Failed;
    }
    return db.changes() == 1 ? RefundClaim::Claimed : RefundClaim::AlreadyRefunded;
}

}  // namespace modDBE
