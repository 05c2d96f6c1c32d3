#include "exchange/DataExport.h"

#include "app/App.h"
#include "app/DatabaseFiles.h"
#include "app/PrivateFile.h"
#include "app/modGlobal.h"
#include "data/SqlConnection.h"

#include <QFile>
#include <QSaveFile>
#include <vector>

namespace DataExport {

namespace {

const QString kTag = QStringLiteral("frmDataExport.cmdExport()");

enum class Conv {
    Text,
    Integer,
    Money,
    DateTime,
    Quantity,   // a whole number written as money text
    SubAmount,  // (source - less) x price, written as money text
};

struct Column {
    const char* source;
    Conv conv;
    const char* less = nullptr;
    const char* price = nullptr;
};

enum class Extra { None, NotVoidItem, NotVoidUser, SaleFlag };

struct Layout {
    const char* kind;
    const char* table;
    Extra extra;
    const char* flagColumn;  // for Extra::SaleFlag
    const char* order;
    const char* header;
    std::vector<Column> columns;
};

Column text(const char* c) { return {c, Conv::Text}; }
Column integer(const char* c) { return {c, Conv::Integer}; }
Column money(const char* c) { return {c, Conv::Money}; }
Column dateTime(const char* c) { return {c, Conv::DateTime}; }
Column quantity(const char* c) { return {c, Conv::Quantity}; }
Column subAmount(const char* qty, const char* less, const char* price) { return {qty, Conv::SubAmount, less, price}; }

std::vector<Column> documentHeaderColumns(const char* id, const char* sub, const char* disc, const char* tax,
                                          const char* total, const char* discPercent, const char* taxPercent,
                                          const char* comments)
{
    return {integer(id),          text("Customer_Code"),  text("Customer_Name"),    money(sub),
            money(disc),          money(tax),             money(total),             money(discPercent),
            money(taxPercent),    text(comments),         money("Paid_FC_Amount"),  money("Balance_Amount"),
            dateTime("Last_Update"), text("TaxCode"),     text("TaxDesc")};
}

const std::vector<Layout>& layouts()
{
    static const std::vector<Layout> all = {
        {"Item", "item_master", Extra::NotVoidItem, nullptr, "Item_ID",
         "Item ID;Barcode;Name;Type;Category Code;Category Name;Part No;Stock In Hand;Stock Amount;PO Qty;"
         "Average Cost;Description;Sold Qty;Costing Type;Vendor Code;Tax Type;Selling Price;Booked Qty;Color Code;"
         "Color Name;Size Code;Size Name;PO Cost;Serial;Family Code;Family Name;Mini Selling Price;Last Update",
         {integer("Item_ID"), text("item_Barcode"), text("item_Name"), text("item_type"), integer("category_code"),
          text("category_name"), text("part_no"), integer("stock_in_hand"), money("stock_amount"),
          integer("purchase_order_qty"), money("average_cost"), text("item_desc"), integer("sold_qty"),
          text("costing_type"), text("vendor_code"), text("taxtype"), money("sellingPrice"), integer("Booked_Qty"),
          integer("color_code"), text("color_name"), integer("size_code"), text("size_name"), money("PO_cost"),
          text("item_serial"), integer("family_code"), text("family_name"), money("Min_Selling_Price"),
          dateTime("Last_Update")}},
        {"Invoice", "sales_invoice_master", Extra::None, nullptr, "Sales_Inv_Id",
         "Invoice No;Customer Code;Customer Name;Sub Total;Discount Amount;Tax Amount;Total Amount;Discount Percent;"
         "Tax Percent;Comments;Paid Amount;Balance Amount;Last Update;Tax Code;Tax Desc.",
         documentHeaderColumns("Sales_Inv_Id", "Sales_Inv_FC_SubTotal", "Sales_Inv_FC_Disc_Amount",
                               "Sales_Inv_FC_Tax_Amount", "Sales_Inv_FC_Total_Amount", "Sales_Inv_Disc_Percent",
                               "Sales_Inv_Tax_Percent", "Sales_Inv_Comments")},
        {"Booking", "booking_master", Extra::None, nullptr, "Booking_Id",
         "Booking No;Customer Code;Customer Name;Sub Total;Discount Amount;Tax Amount;Total Amount;Discount Percent;"
         "Tax Percent;Comments;Paid Amount;Balance Amount;Last Update;Tax Code;Tax Desc.",
         documentHeaderColumns("Booking_Id", "Booking_FC_SubTotal", "booking_FC_Disc_Amount", "Booking_FC_Tax_Amount",
                               "Booking_FC_Total_Amount", "Booking_Disc_Percent", "Booking_Tax_Percent",
                               "Booking_Comments")},
        {"PO", "LPO_master", Extra::None, nullptr, "LPO_identity",
         "PO No;Vendor Code;Vendor Name;Comments;Sub Total;Discount Amount;Total Amount;Tax Amount;Tax Percent;"
         "Discount Percent;Tax Code;Tax Desc.;Last Update",
         {integer("LPO_identity"), text("Vendor_code"), text("vendor_name"), text("LPO_comments"),
          money("lpo_fc_subtotal"), money("lpo_fc_discount_amount"), money("LPO_fc_total_Amount"),
          money("LPO_TaxAmount"), money("LPO_taxRate"), money("lpo_discount_percent"), text("taxcode"),
          text("taxDescription"), dateTime("last_update")}},
        {"Sale Detail", "sales_invoice_detail", Extra::SaleFlag, "Delivery_Flag", "Sales_Inv_No",
         "Invoice No;Item No;Item Name;Sale Qty;Return Qty;Unit Price;Sub Amount;Discount Amount;Tax Type;Sale Type;"
         "Booking Reference;Last Update",
         {text("Sales_Inv_No"), text("Item_No"), text("Item_Name"), quantity("Sales_Inv_Qty"), quantity("Return_Qty"),
          money("Sales_Inv_FC_Unit_Price"), subAmount("Sales_Inv_Qty", "Return_Qty", "Sales_Inv_FC_Unit_Price"),
          money("Sales_Inv_Dtl_FC_Disc_Amount"), text("TaxType"), text("Delivery_Flag"), text("Delivery_Ref_No"),
          dateTime("Last_Update")}},
        {"Booking Detail", "booking_detail", Extra::SaleFlag, "Booking_Flag", "Booking_No",
         "Booking No;Item No;Item Name;Booking Qty;Return Qty;Unit Price;Sub Amount;Discount Amount;Tax Type;"
         "Sale Type;Invoice Reference;Last Update",
         {text("Booking_No"), text("Item_No"), text("Item_Name"), quantity("Booking_Qty"), quantity("Return_Qty"),
          money("Booking_FC_Unit_Price"), subAmount("Booking_Qty", "Return_Qty", "Booking_FC_Unit_Price"),
          money("Booking_Dtl_FC_Disc_Amount"), text("TaxType"), text("Booking_Flag"), text("Invoice_Ref_No"),
          dateTime("Last_Update")}},
        {"PO Detail", "LPO_Detail", Extra::SaleFlag, "item_type", "lpo_no",
         "PO No;Item No;Item Desc.;PO Qty;Void Qty;Unit Price;Sub Amount;Discount Amount;Tax Type;Item Type;Part No;"
         "Last Update",
         {text("lpo_no"), text("item_code"), text("item_desc"), quantity("lpo_qty"), quantity("void_qty"),
          money("LPO_unit_price"), subAmount("lpo_qty", "void_qty", "LPO_unit_price"),
          money("LPO_FC_item_discount_amount"), text("taxtype"), text("item_type"), text("item_part_no"),
          dateTime("last_update")}},
        {"Customer", "customer_master", Extra::None, nullptr, "Customer_ID",
         "Customer No;Customer Name;Address;City;State;Postal;Country;Phone;Fax;Email;Contact Name;Contact Phone;"
         "Comments;Company;Shipping Company;Shipping Name;Shipping Address;Shipping Postal;Shipping City;"
         "Shipping Country;Shipping State;Last Update",
         {integer("Customer_ID"), text("Customer_Name"), text("Customer_Address"), text("Customer_City"),
          text("Customer_State"), text("Customer_Postal"), text("Customer_Country"), text("Customer_Phone"),
          text("Customer_Fax"), text("Customer_Email"), text("Customer_Contact_Name"), text("Customer_Contact_Phone"),
          text("customer_comments"), text("customer_company"), text("customer_shipping_company"),
          text("customer_shipping_name"), text("customer_shipping_address"), text("customer_shipping_postal"),
          text("customer_shipping_city"), text("customer_shipping_country"), text("customer_shipping_state"),
          dateTime("last_update")}},
        // Only these columns are read: the password and the log-in id never leave the database.
        {"User", "user_master", Extra::NotVoidUser, nullptr, "user_identity", "User No;Name;Description;Email;Last Update",
         {integer("user_identity"), text("user_name"), text("user_desc"), text("User_email"), dateTime("last_update")}},
        {"Vendor", "vendor_master", Extra::None, nullptr, "vendor_id",
         "Vendor No;Company/Name;Address;City;State;Postal;Country;Phone;Fax;Email;Contact Name;Contact Phone;"
         "Comments;Last Update",
         {integer("vendor_id"), text("vendor_name"), text("vendor_address"), text("vendor_city"), text("vendor_state"),
          text("vendor_postal"), text("vendor_country"), text("vendor_phone"), text("vendor_Fax"), text("vendor_email"),
          text("vendor_contact_name"), text("vendor_contact_phone"), text("vendor_comments"),
          dateTime("last_update")}},
    };
    return all;
}

const Layout* layoutOf(const QString& kind)
{
    for (const Layout& l : layouts())
        if (kind.compare(QLatin1String(l.kind), Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

const char* const kSaleFlags[] = {"STOCK_SALES", "NON_STOCK_SALES", "RENT_SALES", "SERVICE_SALES",
                                  "MISCELLANEOUS_SALES"};

// Table, column and condition texts come from the layouts above; the days and flags are bound.
QString selectStatement(const Layout& l)
{
    QStringList names;
    for (const Column& c : l.columns) {
        names << QLatin1String(c.source);
        if (c.conv == Conv::SubAmount)
            names << QLatin1String(c.less) << QLatin1String(c.price);
    }
    names.removeDuplicates();
    QString sql = QStringLiteral("select %1 from %2 where last_update >= ?1 and last_update <= ?2")
                      .arg(names.join(QStringLiteral(", ")), QLatin1String(l.table));
    switch (l.extra) {
    case Extra::None:
        break;
    case Extra::NotVoidItem:
        sql += QStringLiteral(" and item_void = 0");
        break;
    case Extra::NotVoidUser:
        sql += QStringLiteral(" and void_flag = 0");
        break;
    case Extra::SaleFlag:
        sql += QStringLiteral(" and %1 in (?3, ?4, ?5, ?6, ?7)").arg(QLatin1String(l.flagColumn));
        break;
    }
    sql += QStringLiteral(" order by %1").arg(QLatin1String(l.order));
    return sql;
}

QString converted(const SqlStatement& q, const Column& c)
{
    const int i = q.columnIndex(QLatin1String(c.source));
    switch (c.conv) {
    case Conv::Text:
        return q.textAt(i);
    case Conv::Integer:
        return QString::number(q.int64At(i));
    case Conv::Money:
        return modGlobal::getRoundedAndFormatedWith2DigitString(q.doubleAt(i));
    case Conv::Quantity:
        return modGlobal::getRoundedAndFormatedWith2DigitString(double(q.int64At(i)));
    case Conv::SubAmount: {
        const double qty = q.doubleAt(i);
        const double less = q.doubleAt(q.columnIndex(QLatin1String(c.less)));
        const double price = q.doubleAt(q.columnIndex(QLatin1String(c.price)));
        return modGlobal::getRoundedAndFormatedWith2DigitString((qty - less) * price);
    }
    case Conv::DateTime:
        return modGlobal::toSqlDateTime(modGlobal::ConvertSQLDateTimeToDouble(q.textAt(i)));
    }
    return QString();
}

bool writeLine(QSaveFile& file, const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    return file.write(bytes) == bytes.size();
}

// Copies the existing file's bytes and ends its last line when it lacks a line end.
bool copyExisting(const QString& path, QSaveFile& out, QString& detail)
{
    QFile in(path);
    if (!in.exists())
        return true;
    if (!in.open(QIODevice::ReadOnly)) {
        detail = in.errorString();
        return false;
    }
    char last = '\n';
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty()) {
            detail = in.errorString();
            return false;
        }
        if (out.write(chunk) != chunk.size()) {
            detail = out.errorString();
            return false;
        }
        last = chunk.back();
    }
    if (last != '\n' && last != '\r' && out.write("\n", 1) != 1) {
        detail = out.errorString();
        return false;
    }
    return true;
}

Outcome fileFailed(const QString& path, const QString& detail)
{
    modGlobal::WriteLog(kTag, QStringLiteral("Export file not written: ") + path + QStringLiteral(": ") + detail);
    return {Outcome::FileFailed, 0, detail};
}

}  // namespace

QStringList kinds()
{
    QStringList names;
    for (const Layout& l : layouts())
        names << QLatin1String(l.kind);
    return names;
}

QString headerLine(const QString& kind)
{
    const Layout* l = layoutOf(kind);
    return l ? QLatin1String(l->header) : QString();
}

QString lineValue(const QString& value)
{
    QString v = value;
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    v.replace(QLatin1Char(';'), QLatin1Char(','));
    return v;
}

Outcome exportKind(const QString& kind, const QString& firstDay, const QString& lastDay, const QString& path)
{
    const Layout* layout = layoutOf(kind);
    if (!layout)
        return {Outcome::UnknownKind, 0, kind};

    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(selectStatement(*layout));
    q.bind(1, firstDay.trimmed() + QStringLiteral(" 00:00:00"));
    q.bind(2, lastDay.trimmed() + QStringLiteral(" 23:59:59"));
    if (layout->extra == Extra::SaleFlag)
        for (int i = 0; i < 5; ++i)
            q.bind(3 + i, kSaleFlags[i]);
    // The first row is fetched before the file is touched: a query the database refuses writes nothing.
    bool hasRow = q.isValid() && q.next();
    if (!q.isValid() || q.failed()) {
        db.logError(kTag);
        return {Outcome::QueryFailed, 0, db.lastErrorMessage()};
    }

    // Neither read to be appended to nor replaced: that would take the database from under SQLite.
    if (DatabaseFiles::isDatabaseFile(path))
        return fileFailed(path, DatabaseFiles::refusal());
    QSaveFile out(path);
    if (!PrivateFile::openReplacement(out))
        return fileFailed(path, out.errorString());
    QString detail;
    if (!copyExisting(path, out, detail)) {
        out.cancelWriting();
        return fileFailed(path, detail);
    }
    if (!writeLine(out, QLatin1String(layout->header))) {
        out.cancelWriting();
        return fileFailed(path, out.errorString());
    }
    Outcome outcome;
    QStringList values;
    while (hasRow) {
        values.clear();
        for (const Column& c : layout->columns)
            values << lineValue(converted(q, c));
        if (!writeLine(out, values.join(QLatin1Char(';')))) {
            out.cancelWriting();
            return fileFailed(path, out.errorString());
        }
        ++outcome.rows;
        hasRow = q.next();
    }
    if (q.failed()) {
        out.cancelWriting();
        db.logError(kTag);
        return {Outcome::QueryFailed, 0, db.lastErrorMessage()};
    }
    if (!out.commit())
        return fileFailed(path, out.errorString());
    return outcome;
}

}  // namespace DataExport
