#include "reports/ReportSelections.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE_reference.h"
#include "data/modDBE_users.h"

namespace ReportSelections {

namespace {

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A typed number as a bound value: a whole number, or NULL so that a text that is not one finds
// nothing (the engine would otherwise read "1e3" or "12abc" as numbers).
QVariant numberValue(const QString& text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok || text.isEmpty() || !(text.at(0).isDigit() || text.at(0) == QLatin1Char('-')))
        return QVariant();
    return QVariant(n);
}

struct DocumentTable {
    const char* table;
    const char* key;
    const char* second;
    const char* notFound;
};

const DocumentTable& tableOf(DocumentKind kind)
{
    static const DocumentTable kTables[] = {
        {"sales_invoice_master", "sales_inv_id", "customer_name", "No invoice record found"},
        {"booking_master", "booking_id", "customer_name", "No booking record found"},
        {"LPO_master", "lpo_identity", "vendor_name", "No PO record found"},
        {"receipt_master", "receipt_identity", "receipt_to_code", "No receipt record found"},
    };
    return kTables[static_cast<int>(kind)];
}

}  // namespace

SqlStatement open(const Selection& s)
{
    SqlConnection& db = App::RSysDB();
    db.clearError();
    SqlStatement q = db.prepare(s.sql);
    if (!q.isValid())
        return q;
    for (int i = 0; i < s.values.size(); ++i)
        q.bindVariant(i + 1, s.values.at(i));
    return q;
}

std::optional<DocumentKind> documentKindOf(const QString& text)
{
    if (same(text, "Invoice"))
        return DocumentKind::Invoice;
    if (same(text, "Booking"))
        return DocumentKind::Booking;
    if (same(text, "Purchase Order"))
        return DocumentKind::PurchaseOrder;
    if (same(text, "Receipt"))
        return DocumentKind::Receipt;
    return std::nullopt;
}

DocumentSearch documentSearch(DocumentKind kind, bool byNumber, const QString& number, const QString& from,
                              const QString& to)
{
    const DocumentTable& t = tableOf(kind);
    const QString where = byNumber ? QStringLiteral(" where %1=?1").arg(QLatin1String(t.key))
                                   : QStringLiteral(" where last_update between ?1 and ?2");
    const QVariantList values = byNumber ? QVariantList{numberValue(number)} : QVariantList{from, to};
    DocumentSearch s;
    s.count = {QStringLiteral("select count(*) counter from %1").arg(QLatin1String(t.table)) + where, values};
    s.select = {QStringLiteral("select %1, %2 from %3").arg(QLatin1String(t.key), QLatin1String(t.second),
                                                             QLatin1String(t.table)) +
                    where,
                values};
    s.notFound = QString::fromLatin1(t.notFound);
    return s;
}

std::optional<PaidTo> paidToOf(const QString& receiptToCode)
{
    const QString prefix = receiptToCode.left(3);
    DocumentKind kind;
    if (same(prefix, "INV"))
        kind = DocumentKind::Invoice;
    else if (same(prefix, "BKG"))
        kind = DocumentKind::Booking;
    else
        return std::nullopt;
    bool ok = false;
    const int id = receiptToCode.mid(3).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return PaidTo{kind, id};
}

Selection itemList(const QString& family, const QString& category, const QString& color, const QString& size,
                   const QString& itemType)
{
    Selection s{QStringLiteral("select * from item_master where item_id>0"), {}};
    const struct {
        const QString& name;
        int (*lookup)(const QString&);
        const char* column;
    } filters[] = {{family, &modDBE::getFamilyID, "Family_code"},
                   {category, &modDBE::getCategoryID, "category_code"},
                   {color, &modDBE::getColorID, "color_code"},
                   {size, &modDBE::getSizeID, "size_code"}};
    for (const auto& f : filters) {
        if (f.name.isEmpty() || same(f.name, "ALL"))
            continue;
        s.values << f.lookup(f.name);
        s.sql += QStringLiteral(" and %1=?%2").arg(QLatin1String(f.column)).arg(s.values.size());
    }
    static const char* const kTypes[] = {"STOCK", "NON-STOCK", "RENT", "SERVICE", "MISCELLANEOUS"};
    for (int i = 0; i < 5; ++i) {
        if (same(itemType, kTypes[i])) {
            s.sql += QStringLiteral(" and item_type='%1'").arg(i + 1);
            break;
        }
    }
    s.sql += QStringLiteral(" order by family_code, category_code, color_code, size_code");
    return s;
}

std::optional<Selection> itemReserve(const QString& mode, const QString& text)
{
    const QString rentItems = QStringLiteral("select * from item_master where item_type='3' and ");
    if (same(mode, "By Barcode"))
        return Selection{rentItems + QStringLiteral("fold(item_Barcode)=fold(?1)"), {text}};
    if (same(mode, "By Serial No"))
        return Selection{rentItems + QStringLiteral("fold(item_serial)=fold(?1)"), {text}};
    if (same(mode, "By Part No"))
        return Selection{rentItems + QStringLiteral("fold(part_no)=fold(?1)"), {text}};
    if (same(mode, "By Item ID"))
        return Selection{rentItems + QStringLiteral("Item_ID=?1"), {numberValue(text)}};
    if (same(mode, "By Invoice No"))
        return Selection{QStringLiteral("select i.Item_ID as Item_ID, i.item_name as item_name from item_master i "
                                        "join sales_invoice_detail d on d.Item_No=i.item_code "
                                        "where d.Return_Qty=0 and d.Delivery_Flag='RENT_SALES' and d.Sales_Inv_No=?1"),
                         {QStringLiteral("INV") + text}};
    if (same(mode, "By Booking No"))
        return Selection{QStringLiteral("select i.Item_ID as Item_ID, i.item_name as item_name from item_master i "
                                        "join booking_detail d on d.Item_No=i.item_code "
                                        "where d.invoiced_qty=0 and d.Booking_Flag='RENT_SALES' and d.Booking_No=?1"),
                         {QStringLiteral("BKG") + text}};
    return std::nullopt;
}

std::optional<Selection> customerList(const QString& mode, const QString& text)
{
    if (same(mode, "Full List"))
        return Selection{QStringLiteral("select * from customer_master"), {}};
    const QString byColumn = QStringLiteral("select * from customer_master where fold(%1)=fold(?1)");
    if (same(mode, "By Company Name"))
        return Selection{byColumn.arg(QLatin1String("customer_company")), {text}};
    if (same(mode, "By Customer Name"))
        return Selection{byColumn.arg(QLatin1String("customer_name")), {text}};
    if (same(mode, "By Email"))
        return Selection{byColumn.arg(QLatin1String("customer_email")), {text}};
    if (same(mode, "By Customer ID"))
        return Selection{QStringLiteral("select * from customer_master where customer_id=?1"), {numberValue(text)}};
    return std::nullopt;
}

std::optional<Selection> rentReturn(const QString& mode, const QString& text)
{
    if (!same(mode, "By Invoice No"))
        return std::nullopt;
    return Selection{QStringLiteral("select * from DeDelivery_Detail where Sales_Inv_No=?1"),
                     {QStringLiteral("INV") + text}};
}

std::optional<Selection> purchaseReceive(bool byItem, const QString& mode, const QString& text, const QString& from,
                                         const QString& to)
{
    if (!byItem)
        return Selection{QStringLiteral("select * from goods_receive_detail where last_update>=?1 and last_update<=?2"),
                         {from, to}};
    if (same(mode, "By PO No"))
        return Selection{QStringLiteral("select * from goods_receive_detail where LPO_No=?1"),
                         {QStringLiteral("LPO") + text}};
    if (same(mode, "By Item ID"))
        return Selection{
            QStringLiteral("select * from goods_receive_detail where item_code=?1 order by last_update desc"),
            {QStringLiteral("ITE") + text}};
    const QString joined = QStringLiteral(
        "select g.grn_dtl_id, g.item_code, g.item_name, g.item_desc, g.vendor_item_code, g.grn_unit_price, "
        "g.grn_item_amount, g.lpo_detail_id, g.grn_remark, g.grn_qty, g.lpo_no, g.vendor_delivery_No, g.last_update "
        "from goods_receive_detail g join item_master i on g.item_code=i.item_code where fold(i.%1)=fold(?1)");
    if (same(mode, "By Serial No"))
        return Selection{joined.arg(QLatin1String("item_serial")), {text}};
    if (same(mode, "By Barcode"))
        return Selection{joined.arg(QLatin1String("item_barcode")), {text}};
    if (same(mode, "By Part No"))
        return Selection{joined.arg(QLatin1String("Part_no")), {text}};
    return std::nullopt;
}

Selection endOfShift(const QString& staffName, const QString& from, const QString& to)
{
    const QString sums = QStringLiteral(
        "SELECT employee_id, Sum(sales_inv_fc_subtotal) as SumSubTotal, sum(sales_inv_fc_disc_amount) as "
        "SumDiscount, sum(sales_inv_fc_tax_Amount) as SumTax, sum(sales_inv_fc_total_amount) as SumTotal, "
        "sum(sales_inv_fc_subtotal-sales_inv_fc_disc_amount) as SumNetSale FROM sales_invoice_master where ");
    const QString grouped = QStringLiteral(" group by employee_id order by employee_name");
    if (same(staffName, "All"))
        return {sums + QStringLiteral("sales_inv_date>=?1 and sales_inv_date<=?2") + grouped, {from, to}};
    const int identity = modDBE::getUserMaster_User_Identity_with_User_Name(staffName);
    return {sums + QStringLiteral("employee_id=?1 and sales_inv_date>=?2 and sales_inv_date<=?3") + grouped,
            {QString::number(identity), from, to}};
}

double dateOf(const QString& sqlDateTime)
{
    return modGlobal::ConvertSQLDateTimeToDouble(sqlDateTime);
}

double dayOf(const QString& sqlDate)
{
    return modGlobal::ConvertSQLDateTimeToDouble(sqlDate + QStringLiteral(" 00:00:00"));
}

}  // namespace ReportSelections
