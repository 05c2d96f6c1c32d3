// Reading a saved invoice, its lines and one refundable line for the windows that show them.
// The windows' fills (pos/modDBE_invoice_form_ui.cpp) write these into the controls.
#include "data/modDBE_invoice.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE_users.h"

using modDataType::Sales_Inv_Detail;

namespace modDBE {

namespace {

QString money(double amount)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(amount);
}

double seconds(const QString& sqlDateTime)
{
    return modGlobal::ConvertSQLDateTimeToDouble(sqlDateTime);
}

// A stored date-time in the one SQL form; an empty field stays empty.
QString dateTimeText(const QString& stored)
{
    if (stored.trimmed().isEmpty())
        return QString();
    return modGlobal::toSqlDateTime(seconds(stored));
}

Sales_Inv_Detail lineFromRow(const SqlStatement& r)
{
    Sales_Inv_Detail d;
    d.Sales_Inv_Dtl_ID = r.intAt(QStringLiteral("Sales_Inv_Dtl_ID"));
    d.Sales_Inv_No = r.textAt(QStringLiteral("Sales_Inv_No"));
    d.Item_No = r.textAt(QStringLiteral("Item_No")).mid(3);
    d.Item_Name = r.textAt(QStringLiteral("Item_Name"));
    d.item_Rent_Flag = r.intAt(QStringLiteral("item_Rent_Flag"));
    d.Unit_Code = r.intAt(QStringLiteral("Unit_Code"));
    d.Unit_Name = r.textAt(QStringLiteral("Unit_Name"));
    d.Unit_Qty = r.intAt(QStringLiteral("Unit_Qty"));
    d.Sales_Inv_Qty = r.intAt(QStringLiteral("Sales_Inv_Qty"));
    d.Sales_Inv_Rent_Start_Date = seconds(r.textAt(QStringLiteral("Sales_Inv_Rent_Start_Date")));
    d.Sales_Inv_Rent_End_Date = seconds(r.textAt(QStringLiteral("Sales_Inv_Rent_End_Date")));
    d.Delivery_Qty = r.intAt(QStringLiteral("Delivery_Qty"));
    d.SL_No = r.intAt(QStringLiteral("SL_No"));
    d.Delivery_Dtl_SL_No = r.intAt(QStringLiteral("Delivery_Dtl_SL_No"));
    d.Sales_Inv_Unit_Price = r.doubleAt(QStringLiteral("Sales_Inv_Unit_Price"));
    d.Sales_Inv_FC_Unit_Price = r.doubleAt(QStringLiteral("Sales_Inv_FC_Unit_Price"));
    d.Sales_Inv_Item_Amount = r.doubleAt(QStringLiteral("Sales_Inv_Item_Amount"));
    d.Sales_Inv_FC_Item_Amount = r.doubleAt(QStringLiteral("Sales_Inv_FC_Item_Amount"));
    d.Sales_Inv_Dtl_Disc_Amount = r.doubleAt(QStringLiteral("Sales_Inv_Dtl_Disc_Amount"));
    d.Sales_Inv_Dtl_FC_Disc_Amount = r.doubleAt(QStringLiteral("Sales_Inv_Dtl_FC_Disc_Amount"));
    d.Sales_Ord_Overall_Disc_Amount = r.doubleAt(QStringLiteral("Sales_Ord_Overall_Disc_Amount"));
    d.Sales_ord_Overall_FC_Disc_Amount = r.doubleAt(QStringLiteral("Sales_ord_Overall_FC_Disc_Amount"));
    d.Proj_No = r.textAt(QStringLiteral("Proj_No"));
    d.Delivery_Date = seconds(r.textAt(QStringLiteral("Delivery_Date")));
    d.Delivery_Flag = r.textAt(QStringLiteral("Delivery_Flag"));
    d.Delivery_Id = r.intAt(QStringLiteral("Delivery_Id"));
    d.Last_Update = seconds(r.textAt(QStringLiteral("Last_Update")));
    d.Address_Code = r.textAt(QStringLiteral("Address_Code"));
    d.Delivery_Ref_No = r.textAt(QStringLiteral("Delivery_Ref_No"));
    d.Return_Qty = r.intAt(QStringLiteral("Return_Qty"));
    d.FOC_Flag = r.intAt(QStringLiteral("FOC_Flag"));
    d.Delivery_Dtl_FC_Unit_Price = r.doubleAt(QStringLiteral("Delivery_Dtl_FC_Unit_Price"));
    d.ParentSalesInv_AllItemReturned = r.intAt(QStringLiteral("ParentSalesInv_AllItemReturned"));
    d.TaxType = r.textAt(QStringLiteral("TaxType"));
    return d;
}

}  // namespace

int readSalesInvoiceScreenHeader(int invoiceId, SalesInvoiceScreenHeader& h)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement r = db.prepare(QStringLiteral("select * from sales_invoice_master where Sales_Inv_Id = ?1"));
    r.bind(1, invoiceId);
    if (!r.next()) {
        if (!r.failed())
            return 0;
        db.logError(QStringLiteral("modDBE.setSalesInvoiceForm_Master()"));
        return -1;
    }
    h.lbInv_No = QString::number(r.intAt(QStringLiteral("Sales_Inv_Id")));
    h.lbInv_Ref_No = r.textAt(QStringLiteral("Invoice_Ref_No"));
    h.lbInv_Date = dateTimeText(r.textAt(QStringLiteral("Last_Update")));
    h.lbCust_ID = r.textAt(QStringLiteral("Customer_Code")).mid(3);
    h.lbCust_Name = r.textAt(QStringLiteral("Customer_Name"));
    h.lbTaxDesc = r.textAt(QStringLiteral("TaxDesc"));
    h.lbTaxID = r.textAt(QStringLiteral("TaxCode"));
    h.lbTaxRate = money(r.doubleAt(QStringLiteral("Sales_Inv_Tax_Percent")));
    h.txtComment = r.textAt(QStringLiteral("Sales_Inv_Comments"));
    h.lbDiscAmt = money(r.doubleAt(QStringLiteral("Sales_Inv_FC_Disc_Amount")));
    h.lbSubTotal = money(r.doubleAt(QStringLiteral("Sales_Inv_FC_SubTotal")));
    h.lbTotalAmt = money(r.doubleAt(QStringLiteral("Sales_Inv_FC_Total_Amount")));
    // A balance stored before amounts were kept to cents may lie a hair below 0.
    h.lbBalanceAmt = money(modGlobal::roundMoney(r.doubleAt(QStringLiteral("Balance_Amount"))));
    h.lbTaxAmt = money(r.doubleAt(QStringLiteral("Sales_Inv_FC_Tax_Amount")));
    h.lbDiscRate = money(r.doubleAt(QStringLiteral("Sales_Inv_Disc_Percent")));
    h.lbCurrency = r.textAt(QStringLiteral("Currency_Symbol"));
    const int employee = static_cast<int>(modGlobal::leadingNumber(r.textAt(QStringLiteral("Employee_ID"))));
    h.lbInv_By_emplyee = getUserMaster_User_Name(employee);
    return 1;
}

int readSalesInvoiceLines(int invoiceId, std::vector<Sales_Inv_Detail>& lines)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement r = db.prepare(
        QStringLiteral("select * from sales_invoice_detail where Sales_Inv_No = ?1 order by Sales_Inv_Dtl_ID"));
    r.bind(1, QStringLiteral("INV") + QString::number(invoiceId));
    std::vector<Sales_Inv_Detail> read;
    while (r.next())
        read.push_back(lineFromRow(r));
    if (r.failed()) {
        db.logError(QStringLiteral("modDBE.setSalesInvoiceForm_Detail()"));
        return -1;
    }
    if (read.empty())
        return 0;
    lines = std::move(read);
    return 1;
}

bool readSalesInvoiceCustomerName(int customerId, QString& name)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement r = db.prepare(QStringLiteral("select Customer_Name from customer_master where Customer_ID = ?1"));
    r.bind(1, customerId);
    name.clear();
    if (r.next()) {
        name = r.textAt(0);
        return true;
    }
    if (r.failed()) {
        db.logError(QStringLiteral("modDBE.setSalesInvoiceForm_Customer()"));
        return false;
    }
    return true;
}

int readRefundItemForm(int lineId, RefundItemFormData& f)
{
    static const QString tag = QStringLiteral("modDBE.setRefundItemForm()");
    SqlConnection& db = App::RSysDB();
    f.lineFound = false;
    f.itemFound = false;

    SqlStatement r = db.prepare(QStringLiteral("select * from sales_invoice_detail where Sales_Inv_Dtl_ID = ?1"));
    r.bind(1, lineId);
    if (!r.next()) {
        if (r.failed())
            db.logError(tag);
        return 0;
    }
    const Sales_Inv_Detail line = lineFromRow(r);
    const auto num = modGlobal::plainNumberText;

    f.lineFound = true;
    f.lbInv_No = line.Sales_Inv_No.Get();
    f.lbTransactionID = QString::number(line.Sales_Inv_Dtl_ID);
    f.txtBookingID = QString::number(line.Delivery_Id);
    f.lbItemType = line.Delivery_Flag.Get();
    f.lbItemID = line.Item_No.Get();  // the stored code without its prefix
    f.lbItemName = line.Item_Name.Get();
    f.lbInvoicedQty = QString::number(line.Sales_Inv_Qty - line.Return_Qty);
    f.txtReturnQty = QStringLiteral("1");
    f.txtUnitPrice = num(line.Sales_Inv_FC_Unit_Price);
    const double discount = line.Sales_Inv_Dtl_FC_Disc_Amount;
    f.txtDiscAmtPerUnit =
        (discount > 0 && line.Sales_Inv_Qty != 0) ? num(discount / line.Sales_Inv_Qty) : QStringLiteral("0");
    if (line.Delivery_Flag.Get().compare(QLatin1String("RENT_SALES"), Qt::CaseInsensitive) == 0) {
        // The stored amount already has the line discount taken off: refund it as stored.
        f.txtReturnAmount = num(line.Sales_Inv_FC_Item_Amount);
    } else {
        f.txtReturnAmount = num(line.Sales_Inv_FC_Unit_Price - modGlobal::leadingNumber(f.txtDiscAmtPerUnit));
    }
    f.txtRentStartDate = dateTimeText(r.textAt(QStringLiteral("Sales_Inv_Rent_Start_Date")));
    f.txtRentEndDate = dateTimeText(r.textAt(QStringLiteral("Sales_Inv_Rent_End_Date")));
    f.txtTaxable = line.TaxType.Get();
    f.txtBookingRef = line.Delivery_Ref_No.Get();

    SqlStatement item = db.prepare(QStringLiteral("select item_desc, item_picture from item_master where item_code = ?1"));
    item.bind(1, QStringLiteral("ITE") + f.lbItemID);
    if (!item.next()) {
        if (item.failed())
            db.logError(tag);
        return 0;
    }
    f.itemFound = true;
    f.txtDesc = item.textAt(0);
    const QByteArray picture = item.blobAt(1);
    // The stored JPEG is decoded in memory; no temporary file.
    QImage image;
    if (!picture.isEmpty())
        image.loadFromData(picture);
    f.imgItem = modGlobal::GetThumbnail(image, 180);
    return 1;
}

}  // namespace modDBE
