#include "data/modDBE_return.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/modDBE_invoice.h"
#include "data/modDBE_stock.h"

#include <QDate>

namespace modDBE {

using DbeSupport::numberAfterPrefix;
using DbeSupport::statementWithValues;

namespace {

const QString kRentFlag = QStringLiteral("RENT_SALES");

QString itemCode(int itemId)
{
    return QStringLiteral("ITE") + QString::number(itemId);
}

// Stored date-time text in the one SQL form; a missing date stays empty.
QString dateTimeText(const QString& stored)
{
    if (stored.trimmed().isEmpty())
        return QString();
    return modGlobal::toSqlDateTime(modGlobal::ConvertSQLDateTimeToDouble(stored));
}

void logSql(const QString& tag, const QString& sql, const QVariantList& values)
{
    modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), statementWithValues(sql, values));
}

// The two lines of a database error: the error under the tag, the statement under its SQL tag.
void logFailure(const QString& tag, const QString& sql, const QVariantList& values)
{
    App::RSysDB().logError(tag);
    logSql(tag, sql, values);
}

// Prepares and binds a statement for the caller to read; false after a database error (logged).
bool prepareRows(const QString& sql, const QVariantList& values, SqlStatement& rows, const QString& tag,
                 bool statementLine = true)
{
    SqlStatement q = App::RSysDB().prepare(sql);
    if (!q.isValid()) {
        if (statementLine)
            logFailure(tag, sql, values);
        else
            App::RSysDB().logError(tag);
        return false;
    }
    DbeSupport::bindValues(q, values);
    rows = std::move(q);
    return true;
}

// ---- open rental of one item ----

const QString kOpenRentalWhere = QStringLiteral(
    " from sales_invoice_detail d join sales_invoice_master m on m.Sales_Inv_No = d.Sales_Inv_No"
    " where d.Item_No = ?1 and d.Delivery_Flag = ?2 and d.Return_Qty = 0");

// The item number of the first item with the barcode: >= 0 found, -2 no such item, -1 database error.
int itemOfBarcode(const QString& barcode, const QString& tag)
{
    const QString countSql = QStringLiteral("select count(*) as counter from item_master where item_Barcode = ?1");
    const qint64 n = DbeSupport::count(countSql, {barcode}, tag, DbeSupport::StatementLine::Yes);
    if (n < 1)
        return n < 0 ? -1 : -2;
    const QString readSql = QStringLiteral("select item_code from item_master where item_Barcode = ?1");
    SqlStatement q = App::RSysDB().prepare(readSql);
    q.bind(1, barcode);
    if (!q.next()) {
        if (q.failed() || !q.isValid()) {
            logFailure(tag, readSql, {barcode});
            return -1;
        }
        return -2;
    }
    return numberAfterPrefix(q.textAt(0));
}

// The customer id or the invoice id of the item's open rental; 0 none or error.
int openRentalOf(int itemNumber, bool customer, const QString& tag)
{
    const QVariantList values{itemCode(itemNumber), kRentFlag};
    const QString countSql = QStringLiteral("select count(*) as counter") + kOpenRentalWhere;
    const qint64 n = DbeSupport::count(countSql, values, tag, DbeSupport::StatementLine::Yes);
    if (n < 0)
        return 0;
    if (n < 1) {
        modGlobal::WriteLog(tag + QStringLiteral("  "), QStringLiteral("rs.Field(counter).IntegerValue=0"));
        logSql(tag, countSql, values);
        return 0;
    }
    const QString readSql = QStringLiteral(
                                "select d.Item_No, d.Item_Name, d.Sales_Inv_Rent_Start_Date, d.Sales_Inv_Rent_End_Date,"
                                " d.Sales_Inv_Qty, d.Sales_Inv_Dtl_ID, d.Sales_Inv_No, m.Customer_Code")
        + kOpenRentalWhere;
    SqlStatement q = App::RSysDB().prepare(readSql);
    DbeSupport::bindValues(q, values);
    if (!q.next()) {
        if (q.failed() || !q.isValid())
            logFailure(tag, readSql, values);
        return 0;
    }
    return numberAfterPrefix(customer ? q.textAt(7) : q.textAt(6));
}

// The same for the item a barcode names; 0 for an unknown barcode.
int openRentalOfBarcode(const QString& barcode, bool customer, const QString& tag)
{
    const int item = itemOfBarcode(barcode, tag);
    if (item < 0)
        return 0;
    return openRentalOf(item, customer, tag);
}

}  // namespace

// ---- tables ---------------------------------------------------------------------------------------

int getTheLastDeDelivery_Master_ID()
{
    return DbeSupport::nextKey("DeDelivery_Master", "DeDelivery_ID",
                               QStringLiteral("modDBE.getTheLastDeDelivery_Master_ID()"));
}

int getTheLastDeDelivery_Detail_ID()
{
    return DbeSupport::nextKey("DeDelivery_Detail", "DeDelivery_DTL_ID",
                               QStringLiteral("modDBE.getTheLastDeDelivery_Detail_ID()"));
}

int Insert_DeDelivery_Master(modDataType::DeDelivery_Master_Structure h)
{
    const QString now = modGlobal::nowSqlDateTime();
    return RowWriter::insertKeyed(App::RSysDB(), "DeDelivery_Master",
                                  {
                                      {"DeDelivery_ID", h.DeDelivery_ID},
                                      {"DeDelivery_No", h.DeDelivery_No.Get()},
                                      {"Customer_Code", h.Customer_Code.Get()},
                                      {"Customer_Name", modGlobal::EscapeSQLDataWithTrim(h.Customer_Name)},
                                      {"Employee_ID", h.Employee_ID.Get()},
                                      {"Employee_Name", h.Employee_Name.Get()},
                                      {"DeDelivery_Comments", modGlobal::EscapeSQLDataWithTrim(h.DeDelivery_Comments)},
                                      {"Last_Update", now},
                                      {"DeDelivery_Date", now},
                                  },
                                  h.DeDelivery_ID, QStringLiteral("modDBE.Insert_DeDelivery_Master()"),
                                  QStringLiteral("no return header id"));
}

int Insert_DeDelivery_Detail(modDataType::DeDelivery_Detail_Structure d)
{
    return RowWriter::insertKeyed(App::RSysDB(), "DeDelivery_Detail",
                                  {
                                      {"DeDelivery_DTL_ID", d.DeDelivery_DTL_ID},
                                      {"Dedelivery_DTL_No", d.DeDelivery_DTL_No.Get()},
                                      {"Item_No", d.Item_No.Get()},
                                      {"Item_Name", modGlobal::EscapeSQLDataWithTrim(d.Item_Name)},
                                      {"Rent_Start_Date", modGlobal::toSqlDateTime(d.Rent_Start_Date)},
                                      {"Rent_End_Date", modGlobal::toSqlDateTime(d.Rent_End_Date)},
                                      {"Sales_Inv_Qty", d.Sales_Inv_Qty},
                                      {"DeDelivery_Qty", d.DeDelivery_Qty},
                                      {"Expired_flag", d.Expired_flag},
                                      {"Booked_Qty", d.Booked_Qty},
                                      {"DeDelivery_Date", modGlobal::toSqlDateTime(d.DeDelivery_Date)},
                                      {"Last_Update", modGlobal::toSqlDateTime(d.Last_Update)},
                                      {"DeDelivery_No", d.DeDelivery_No.Get()},
                                      {"Sales_Inv_DTL_ID", d.Sales_Inv_DTL_ID},
                                      {"Sales_Inv_No", d.Sales_Inv_No.Get()},
                                      {"dedelivery_dtl_remark", modGlobal::EscapeSQLDataWithTrim(d.DeDelivery_DTL_Remark)},
                                  },
                                  d.DeDelivery_DTL_ID, QStringLiteral("modDBE.Insert_DeDelivery_Detail()"),
                                  QStringLiteral("no return line id"));
}

// ---- posting a return ----------------------------------------------------------------------------

int Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(int lineId, int itemId, int quantity)
{
    const QString tag = QStringLiteral("modDBE.Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty()");
    const QString where = QStringLiteral(
        " where Item_No = ?1 and Return_Qty = 0 and item_Rent_Flag = 1 and Sales_Inv_Dtl_ID = ?2");
    const QVariantList keys{itemCode(itemId), lineId};
    const QString countSql = QStringLiteral("select count(*) as counter from sales_invoice_detail") + where;
    const qint64 n = DbeSupport::count(countSql, keys, tag, DbeSupport::StatementLine::Yes);
    if (n < 0)
        return -1;
    if (n < 1) {
        logSql(tag, countSql, keys);
        return 0;
    }
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return db.logError(tag), -1;
    const QString updateSql = QStringLiteral("update sales_invoice_detail set Return_Qty = Return_Qty + ?3") + where;
    int changed = 0;
    if (!DbeSupport::run(updateSql, {itemCode(itemId), lineId, quantity}, tag, DbeSupport::StatementLine::Yes,
                         &changed))
        return -1;
    // One line or none: a line returned meanwhile is not returned a second time.
    if (changed != 1) {
        tx.rollback();
        logSql(tag, countSql, keys);
        return changed == 0 ? 0 : -1;
    }
    if (!tx.commit())
        return db.logError(tag), -1;
    return 1;
}

int Remove_BookedSlot_From_DeDeliveryItem(int itemId, int lineId)
{
    const QString tag = QStringLiteral("modDBE.Remove_BookedSlot_From_DeDeliveryItem()");
    const QString where = QStringLiteral(" from BookedSlot where Sales_Inv_Dtl_ID = ?1 and ProdID = ?2");
    const QVariantList keys{lineId, itemId};
    const qint64 n = DbeSupport::count(QStringLiteral("select count(*) as counter") + where, keys, tag,
                                       DbeSupport::StatementLine::Yes);
    if (n < 0)
        return -1;
    if (n < 1)
        return 0;
    if (!DbeSupport::run(QStringLiteral("delete") + where, keys, tag, DbeSupport::StatementLine::Yes))
        return -1;
    return 1;
}

int Update_DeDelivery_Detail_Remark(int lineId, const QString& remark)
{
    const QString tag = QStringLiteral("modDBE.Update_DeDelivery_Detail_Remark()");
    const qint64 n =
        DbeSupport::count(QStringLiteral("select count(*) as counter from DeDelivery_Detail where Sales_Inv_DTL_ID = ?1"),
                          {lineId}, tag, DbeSupport::StatementLine::Yes);
    if (n < 0)
        return -1;
    if (n < 1)
        return 0;
    // The first return line, as the window's panel shows it.
    const QString sql = QStringLiteral(
        "update DeDelivery_Detail set dedelivery_dtl_remark = ?1 where DeDelivery_DTL_ID = "
        "(select DeDelivery_DTL_ID from DeDelivery_Detail where Sales_Inv_DTL_ID = ?2 order by DeDelivery_DTL_ID limit 1)");
    if (!DbeSupport::run(sql, {modGlobal::EscapeSQLDataWithTrim(remark), lineId}, tag, DbeSupport::StatementLine::Yes))
        return -1;
    return 1;
}

// ---- open rentals of one item ---------------------------------------------------------------------

int getDeDelivery_CustomerID_From_ItemBarcode(const QString& barcode)
{
    return openRentalOfBarcode(barcode, true, QStringLiteral("modDBE.getDeDelivery_CustomerID_From_ItemBarcode()"));
}

int getDeDelivery_CustomerID_From_ItemID(int itemId)
{
    const QString tag = QStringLiteral("modDBE.getDeDelivery_CustomerID_From_ItemID()");
    const qint64 n = DbeSupport::count(QStringLiteral("select count(*) as counter from item_master where Item_ID = ?1"),
                                       {itemId}, tag, DbeSupport::StatementLine::Yes);
    if (n < 1)
        return 0;
    return openRentalOf(itemId, true, tag);
}

int getDeDelivery_SalesInvoiceNo_From_ItemBarcode(const QString& barcode)
{
    return openRentalOfBarcode(barcode, false, QStringLiteral("modDBE.getDeDelivery_SalesInvoiceNo_From_ItemBarcode()"));
}

int getDeDelivery_SalesInvoiceNo_From_ItemID(int itemId)
{
    return openRentalOf(itemId, false, QStringLiteral("modDBE.getDeDelivery_SalesInvoiceNo_From_ItemID()"));
}

// ---- readers of the single-return window -----------------------------------------------------------

int readRentedInvoiceLines(int invoiceId, std::vector<RentedInvoiceLine>& lines)
{
    const QString tag = QStringLiteral("modDBE.setDeDelivery_RentedItem_Form_Inv_Detail_List()");
    lines.clear();
    const QVariantList keys{QStringLiteral("INV") + QString::number(invoiceId), kRentFlag};
    const QString where = QStringLiteral(" from sales_invoice_detail where Sales_Inv_No = ?1 and Delivery_Flag = ?2");
    const qint64 n = DbeSupport::count(QStringLiteral("select count(*) as counter") + where, keys, tag,
                                       DbeSupport::StatementLine::Yes);
    if (n < 0)
        return -1;
    if (n < 1)
        return 0;
    const QString sql = QStringLiteral(
                            "select Sales_Inv_Dtl_ID, Sales_Inv_No, Item_No, Item_Name, Sales_Inv_Qty,"
                            " Sales_Inv_Rent_Start_Date, Sales_Inv_Rent_End_Date, Return_Qty")
        + where + QStringLiteral(" order by Sales_Inv_Dtl_ID");
    SqlStatement q = App::RSysDB().prepare(sql);
    DbeSupport::bindValues(q, keys);
    while (q.next()) {
        RentedInvoiceLine l;
        l.lineId = q.intAt(0);
        l.invoiceCode = q.textAt(1);
        l.itemId = q.textAt(2).mid(3);
        l.itemName = q.textAt(3);
        l.quantity = q.intAt(4);
        l.rentStart = dateTimeText(q.textAt(5));
        l.rentEnd = dateTimeText(q.textAt(6));
        l.returnQty = q.intAt(7);
        lines.push_back(l);
    }
    if (q.failed() || !q.isValid()) {
        logFailure(tag, sql, keys);
        lines.clear();
        return -1;
    }
    return lines.empty() ? 0 : 1;
}

int readRentedLineInfo(int lineId, RentedLineInfo& info)
{
    const QString tag = QStringLiteral("modDBE.setDeDelivery_RentedItem_Form_Item_Info()");
    info = RentedLineInfo();
    const qint64 n =
        DbeSupport::count(QStringLiteral("select count(*) as counter from sales_invoice_detail where Sales_Inv_Dtl_ID = ?1"),
                          {lineId}, tag, DbeSupport::StatementLine::Yes);
    if (n < 0)
        return -1;
    if (n > 0) {
        const QString sql =
            QStringLiteral("select Item_Name, Sales_Inv_No, Item_No from sales_invoice_detail where Sales_Inv_Dtl_ID = ?1");
        SqlStatement q = App::RSysDB().prepare(sql);
        q.bind(1, lineId);
        if (q.next()) {
            info.lineFound = true;
            info.itemName = q.textAt(0);
            info.invoiceId = numberAfterPrefix(q.textAt(1));
            info.itemId = numberAfterPrefix(q.textAt(2));
        } else if (q.failed() || !q.isValid()) {
            logFailure(tag, sql, {lineId});
            return -1;
        }
    }
    if (info.lineFound)
        info.customerName = getSalesInvoiceMaster_Customer_Name(info.invoiceId);

    const qint64 r =
        DbeSupport::count(QStringLiteral("select count(*) as counter from DeDelivery_Detail where Sales_Inv_DTL_ID = ?1"),
                          {lineId}, tag, DbeSupport::StatementLine::Yes);
    if (r < 0)
        return -2;  // the line was read; its return could not be
    if (r > 0) {
        const QString sql = QStringLiteral(
            "select DeDelivery_Date, dedelivery_dtl_remark from DeDelivery_Detail where Sales_Inv_DTL_ID = ?1"
            " order by DeDelivery_DTL_ID limit 1");
        SqlStatement q = App::RSysDB().prepare(sql);
        q.bind(1, lineId);
        if (q.next()) {
            info.returnFound = true;
            info.returnDate = dateTimeText(q.textAt(0));
            info.remark = q.textAt(1);
        } else if (q.failed() || !q.isValid()) {
            logFailure(tag, sql, {lineId});
            return -2;
        }
    }
    return 1;
}

// ---- readers of the batch return window ------------------------------------------------------------

int readDeDeliveryHeader(int headerId, DeDeliveryHeader& header)
{
    const QString tag = QStringLiteral("modDBE.setDeDeliveryForm_Master()");
    const qint64 n =
        DbeSupport::count(QStringLiteral("select count(*) as counter from DeDelivery_Master where DeDelivery_ID = ?1"),
                          {headerId}, tag);
    if (n < 0)
        return -1;
    if (n < 1)
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select DeDelivery_ID, Customer_Code, Customer_Name, DeDelivery_Comments, Last_Update from DeDelivery_Master"
        " where DeDelivery_ID = ?1"));
    q.bind(1, headerId);
    if (!q.next()) {
        if (q.failed() || !q.isValid())
            return db.logError(tag), -1;
        return 0;
    }
    header.id = q.intAt(0);
    header.customerCode = q.textAt(1);
    header.customerName = q.textAt(2);
    header.comments = q.textAt(3);
    header.lastUpdate = dateTimeText(q.textAt(4));
    return 1;
}

int openRentalsOfCustomer(int customerId, SqlStatement& rows)
{
    const QString tag = QStringLiteral("modDBE.setDeDeliveryForm_DeDeliveryList_with_CustomerCode()");
    const QString where = QStringLiteral(
        " from sales_invoice_master m join sales_invoice_detail d on d.Sales_Inv_No = m.Sales_Inv_No"
        " where m.Customer_Code = ?1 and d.Delivery_Flag = ?2 and d.Return_Qty = 0");
    const QVariantList values{QStringLiteral("CUC") + QString::number(customerId), kRentFlag};
    const QString countSql = QStringLiteral("select count(*) as counter") + where;
    const qint64 n = DbeSupport::count(countSql, values, tag, DbeSupport::StatementLine::Yes);
    if (n < 0)
        return -1;
    if (n < 1) {
        modGlobal::WriteLog(tag + QStringLiteral("  "), QStringLiteral("rs.Field(counter).IntegerValue=0"));
        logSql(tag, countSql, values);
        return 0;
    }
    const QString sql = QStringLiteral(
                            "select d.Item_No, d.Item_Name, d.Sales_Inv_Rent_Start_Date, d.Sales_Inv_Rent_End_Date,"
                            " d.Sales_Inv_Qty, d.Sales_Inv_Dtl_ID, d.Sales_Inv_No, m.Customer_Code, m.Customer_Name")
        + where + QStringLiteral(" order by d.Sales_Inv_Dtl_ID");
    return prepareRows(sql, values, rows, tag) ? 1 : -1;
}

int linesOfDeDelivery(int headerId, SqlStatement& rows)
{
    const QString tag = QStringLiteral("modDBE.setDeDeliveryForm_ConfirmedDetail()");
    const QString code = QStringLiteral("DDY") + QString::number(headerId);
    const QString countSql = QStringLiteral("select count(*) as counter from DeDelivery_Detail where DeDelivery_No = ?1");
    const qint64 n = DbeSupport::count(countSql, {code}, tag);
    if (n < 0) {
        modGlobal::WriteLog(tag + QStringLiteral(" SQL : "), statementWithValues(countSql, {code}));
        return -1;
    }
    if (n < 1)
        return 0;
    return prepareRows(QStringLiteral("select * from DeDelivery_Detail where DeDelivery_No = ?1 order by DeDelivery_DTL_ID"),
                       {code}, rows, tag, false)
        ? 1
        : -1;
}

int readCustomerNameForDeDelivery(int customerId, QString& name)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select Customer_Name from customer_master where Customer_ID = ?1"));
    q.bind(1, customerId);
    if (q.next()) {
        name = q.textAt(0);
        return 1;
    }
    if (q.failed() || !q.isValid())
        return db.logError(QStringLiteral("modDBE.setDeDeliveryForm_Customer()")), -1;
    return 0;
}

bool recentDeDeliveryHeaders(int days, SqlStatement& rows)
{
    const QDate today = modGlobal::dateOfSeconds(modGlobal::nowSeconds());
    const QString from = today.addDays(-days).toString(QStringLiteral("yyyy-MM-dd"));
    const QString to = today.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    return prepareRows(QStringLiteral("select DeDelivery_Id, Last_Update, Customer_Name from DeDelivery_Master"
                                      " where Last_Update >= ?1 and Last_Update <= ?2 order by DeDelivery_ID desc"),
                       {from, to}, rows, QStringLiteral("frmDeDeliveryMasterList.Event_Open()"));
}

// ---- whole returns ---------------------------------------------------------------------------------

int customerIdOfCode(const QString& code)
{
    const QString t = code.trimmed();
    if (!t.isEmpty() && t.at(0).isLetter())
        return numberAfterPrefix(t);
    return DbeSupport::wholeNumber(t);
}

bool postRentalReturn(modDataType::DeDelivery_Detail_Structure& line, QString& reason)
{
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started()) {
        reason = QStringLiteral("Fail To Add New DeDelivery Detail Records");
        return false;
    }
    const int id = getTheLastDeDelivery_Detail_ID();
    line.DeDelivery_DTL_ID = id;
    line.DeDelivery_DTL_No = QStringLiteral("DDD") + QString::number(id);
    if (id <= 0 || Insert_DeDelivery_Detail(line) != 1) {
        reason = QStringLiteral("Fail To Add New DeDelivery Detail Records");
        return false;
    }
    const int itemId = numberAfterPrefix(line.Item_No.Get());
    const int lineId = line.Sales_Inv_DTL_ID;
    if (Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(lineId, itemId, 1) != 1) {
        reason = QStringLiteral("Fail to update Sales_Inv_Detail Return Qty");
        return false;
    }
    if (Update_Item_Master_Stock_In_Hand(itemId, 1) != 1) {
        reason = QStringLiteral("Fail to update item master stock in hand");
        return false;
    }
    if (Remove_BookedSlot_From_DeDeliveryItem(itemId, lineId) < 0) {
        reason = QStringLiteral("Fail to free the booked slots");
        return false;
    }
    // The ledger refund reports a database error only on the connection.
    db.clearError();
    Update_Stock_Movemenet_OutStock_Refund(1, itemId, lineId);
    if (db.lastErrorCode() != 0) {
        reason = QStringLiteral("Fail to return the rented unit to the stock ledger");
        return false;
    }
    if (!tx.commit()) {
        db.logError(QStringLiteral("modDBE.postRentalReturn()"));
        reason = QStringLiteral("Fail to save the DeDelivery Records");
        return false;
    }
    return true;
}

bool postBatchReturn(modDataType::DeDelivery_Master_Structure& header,
                     std::vector<modDataType::DeDelivery_Detail_Structure>& lines, QString& message)
{
    SqlConnection& db = App::RSysDB();
    const QString headerFailed = QStringLiteral("Fail To Add New DeDelivery Master Records");
    SqlTransaction tx(db);
    if (!tx.started()) {
        message = headerFailed;
        return false;
    }
    const int id = getTheLastDeDelivery_Master_ID();
    header.DeDelivery_ID = id;
    header.DeDelivery_No = QStringLiteral("DDY") + QString::number(id);
    if (id <= 0 || Insert_DeDelivery_Master(header) != 1) {
        message = headerFailed;
        return false;
    }
    for (modDataType::DeDelivery_Detail_Structure& line : lines) {
        line.DeDelivery_No = header.DeDelivery_No.Get();
        if (!postRentalReturn(line, message)) {
            modGlobal::WriteLog(QStringLiteral("modDBE.postBatchReturn()"),
                                message + QStringLiteral(": invoice line ") + QString::number(line.Sales_Inv_DTL_ID));
            return false;
        }
    }
    if (!tx.commit()) {
        db.logError(QStringLiteral("modDBE.postBatchReturn()"));
        message = QStringLiteral("Fail to save the DeDelivery Records");
        return false;
    }
    return true;
}

}  // namespace modDBE
