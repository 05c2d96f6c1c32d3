#include "mail/MailTexts.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_mail.h"
#include "data/modDBE_party.h"
#include "data/modDBE_receipt.h"
#include "data/modDBE_reference.h"
#include "data/modDBE_reservation.h"
#include "data/modDBE_users.h"
#include "reports/documents/PeriodReportData.h"
#include "reports/documents/DocumentBlocks_lists.h"

#include <vector>

namespace MailTexts {

using DocumentBlocks::maskSigned;
using DocumentBlocks::maskUnsigned;

namespace {

const QString kGap = QStringLiteral("     ");
const QLatin1Char kEnd('\n');

QString money(double value)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(value);
}

QString line(const QString& text)
{
    return text + kEnd;
}

DocumentRow rowOf(const SqlStatement& q)
{
    DocumentRow row;
    for (int i = 0; i < q.columnCount(); ++i)
        row.set(q.columnName(i), q.isNull(i) ? QVariant() : q.valueAt(i));
    return row;
}

const QString kCompanySql = QStringLiteral("select * from company_master order by rowid limit 1");
const QString kCustomerSql =
    QStringLiteral("select * from customer_master where Customer_Code = ?1 order by rowid limit 1");

}  // namespace

// ---- the frame ----------------------------------------------------------------------------------

QString rule()
{
    return QString(88, QLatin1Char('-'));
}

QString fieldRow(const QStringList& fields)
{
    return line(fields.join(kGap));
}

QString header(const DocumentRow& company, const QString& title)
{
    const auto c = [&company](const char* column) { return company.text(QString::fromLatin1(column)); };
    return line(c("company_name") + QString(16, QLatin1Char(' ')) + title) + line(c("company_Address")) +
           line(c("company_postal") + QLatin1Char(' ') + c("company_city")) +
           line(c("company_state") + QLatin1Char(' ') + c("company_country")) +
           line(QStringLiteral("Email: ") + c("company_email")) +
           line(QStringLiteral("Phone: ") + c("company_phone") + QStringLiteral("   Fax: ") + c("company_fax")) +
           line(QString()) + line(rule()) + line(QString());
}

QString customerAddressBlock(const DocumentRow& customer)
{
    const auto c = [&customer](const char* column) { return customer.text(QString::fromLatin1(column)); };
    return line(QStringLiteral("Bill To:")) + line(c("Customer_Name")) + line(c("customer_company")) +
           line(c("Customer_Address")) + line(c("Customer_Postal") + QLatin1Char(' ') + c("Customer_City")) +
           line(c("Customer_State") + QLatin1Char(' ') + c("Customer_Country")) + line(QString()) +
           line(QStringLiteral("Ship To:")) + line(c("customer_shipping_name")) +
           line(c("customer_shipping_company")) + line(c("customer_shipping_address")) +
           line(c("customer_shipping_postal") + QLatin1Char(' ') + c("customer_shipping_city")) +
           line(c("customer_shipping_state") + QLatin1Char(' ') + c("customer_shipping_country")) + line(QString()) +
           line(rule()) + line(QString());
}

QString vendorAddressBlock(const DocumentRow& vendor, const DocumentRow& company)
{
    const auto v = [&vendor](const char* column) { return vendor.text(QString::fromLatin1(column)); };
    const auto c = [&company](const char* column) { return company.text(QString::fromLatin1(column)); };
    return line(QStringLiteral("To:")) + line(v("vendor_name")) + line(v("vendor_address")) +
           line(v("vendor_postal") + QLatin1Char(' ') + v("vendor_city")) +
           line(v("vendor_state") + QLatin1Char(' ') + v("vendor_country")) + line(QString()) +
           line(QStringLiteral("Ship To:")) + line(c("company_name")) + line(c("company_address")) +
           line(c("company_postal") + QLatin1Char(' ') + c("company_city")) +
           line(c("company_state") + QLatin1Char(' ') + c("company_country")) + line(rule()) + line(QString());
}

QString receiptLine(const DocumentRow& receipt, bool withComments)
{
    QString reference = receipt.text(QStringLiteral("adj_ref_no"));
    if (withComments)
        reference += receipt.text(QStringLiteral("receipt_comments"));
    return fieldRow({QStringLiteral("Receipt ID: ") + QString::number(receipt.whole(QStringLiteral("Receipt_Identity"))),
                     DocumentBlocks::sqlDate(receipt.text(QStringLiteral("receipt_date"))),
                     receipt.text(QStringLiteral("receipt_type")), reference,
                     receipt.text(QStringLiteral("currency_symbol")) +
                         money(receipt.number(QStringLiteral("receipt_FC_amount")))});
}

QString adjustmentLine(const DocumentRow& adjustment, bool withStatus)
{
    QStringList fields{
        QStringLiteral("Type: ") + adjustment.text(QStringLiteral("adj_document_type")),
        QStringLiteral("Doc. No.: ") + adjustment.text(QStringLiteral("adj_document_no")),
        QStringLiteral("Bef. Bal.: ") + maskUnsigned(adjustment.number(QStringLiteral("adj_document_fc_amount"))),
        QStringLiteral("Adj. Amt.: ") +
            maskUnsigned(adjustment.number(QStringLiteral("adj_document_adjusted_fc_amount"))),
        QStringLiteral("Final Bal.: ") + maskUnsigned(adjustment.number(QStringLiteral("adj_document_bal_fc_amount"))),
    };
    if (withStatus)
        fields << QStringLiteral("Status: ") + QString::number(adjustment.whole(QStringLiteral("fc_revaluation_flag")));
    return fieldRow(fields);
}

QString statusLegend()
{
    return QStringLiteral(
        "* Status : 0=Valid, -1=Refunded, Other e.g. : 1002 mean this amount is transfered to receipt ID 1002");
}

QString statisticBlock(const QList<DocumentRow>& sold, const QList<DocumentRow>& rented)
{
    const auto itemLine = [](const DocumentRow& row, const QString& label) {
        return line(QStringLiteral("Item No: ") + row.text(QStringLiteral("Item_No")) + kGap + label +
                    QString::number(row.whole(QStringLiteral("Sales_Quality"))) + QStringLiteral("    ") +
                    row.text(QStringLiteral("Item_Name")));
    };
    QString text = line(QStringLiteral("Item Sold (Non-rental)")) + line(rule());
    for (const DocumentRow& row : sold)
        text += itemLine(row, QStringLiteral("Sold: "));
    text += line(QString()) + line(QString()) + line(QStringLiteral("Item Sold (Rental)")) + line(rule());
    for (const DocumentRow& row : rented)
        text += itemLine(row, QStringLiteral("Count: "));
    return text;
}

// ---- reads --------------------------------------------------------------------------------------

MailReader::MailReader(QString tag, bool logStatement) : tag_(std::move(tag)), logStatement_(logStatement) {}

void MailReader::logFailure(const QString& sql, const QVariantList& values) const
{
    if (logStatement_)
        modGlobal::WriteLog(tag_, QStringLiteral("SQL: ") + DbeSupport::statementWithValues(sql, values));
    App::RSysDB().logError(tag_);
}

qint64 MailReader::count(const QString& sql, const QVariantList& values)
{
    SqlStatement q = App::RSysDB().prepare(sql);
    if (q.isValid()) {
        DbeSupport::bindValues(q, values);
        if (q.next())
            return q.int64At(0);
    }
    logFailure(sql, values);
    return -1;
}

bool MailReader::readFirst(const QString& sql, const QVariantList& values, DocumentRow& row)
{
    row = DocumentRow();
    SqlStatement q = App::RSysDB().prepare(sql);
    if (q.isValid()) {
        DbeSupport::bindValues(q, values);
        if (q.next()) {
            row = rowOf(q);
            return true;
        }
        if (!q.failed())
            return true;
    }
    logFailure(sql, values);
    return false;
}

bool MailReader::readRows(const QString& sql, const QVariantList& values, QList<DocumentRow>& rows)
{
    rows.clear();
    SqlStatement q = App::RSysDB().prepare(sql);
    if (q.isValid()) {
        DbeSupport::bindValues(q, values);
        while (q.next())
            rows.append(rowOf(q));
        if (!q.failed())
            return true;
    }
    rows.clear();
    logFailure(sql, values);
    return false;
}

bool MailReader::readSum(const QString& sql, const QVariantList& values, double& sum)
{
    DocumentRow row;
    SqlStatement q = App::RSysDB().prepare(sql);
    if (q.isValid()) {
        DbeSupport::bindValues(q, values);
        const bool got = q.next();
        if (got || !q.failed()) {
            sum = got && !q.isNull(0) ? q.doubleAt(0) : 0.0;
            return true;
        }
    }
    logFailure(sql, values);
    return false;
}

bool MailReader::readCompany(DocumentRow& company)
{
    return readFirst(kCompanySql, {}, company);
}

bool MailReader::readSet(SqlStatement& set, QList<DocumentRow>& rows)
{
    rows.clear();
    while (set.next())
        rows.append(rowOf(set));
    if (!set.failed())
        return true;
    rows.clear();
    App::RSysDB().logError(tag_);
    return false;
}

QString customerAddress(const DocumentRow& customer)
{
    if (customer.isEmpty())
        return QString();
    SqlConnection& db = App::RSysDB();
    db.clearError();
    const QString address = modDBE::getCustomerEmail(customer.whole(QStringLiteral("Customer_ID")));
    return db.lastErrorCode() == 0 ? address : QString();
}

// ---- order acknowledgments ----------------------------------------------------------------------

namespace {

// What sets the three order texts apart.
struct OrderMember {
    const char* countSql;
    const char* headerSql;
    const char* linesSql;
    const char* prefix;
    const char* subject;
    const char* label;
    // line columns: item, description, quantity, unit price, discount, line total
    const char* lineColumns[6];
    // header columns: subtotal, discount percent, discount amount, tax, total
    const char* totalColumns[5];
    bool vendor;
    const char* tag;
    const char* tagWithReceipts;
};

const OrderMember kInvoiceOrder{
    "select count(*) counter from sales_invoice_master where Sales_Inv_Id = ?1",
    "select * from sales_invoice_master where Sales_Inv_Id = ?1 order by rowid limit 1",
    "select * from sales_invoice_detail where Sales_Inv_No = ?1 order by rowid",
    "INV",
    " Invoice Order Acknowledgment (",
    "Invoice: INV",
    {"item_no", "item_name", "sales_Inv_Qty", "sales_inv_fc_unit_price", "sales_inv_dtl_fc_disc_amount",
     "sales_inv_fc_item_amount"},
    {"sales_inv_fc_subtotal", "sales_inv_disc_percent", "sales_inv_fc_disc_amount", "sales_inv_fc_tax_amount",
     "sales_inv_fc_total_amount"},
    false,
    "modDBE.setSendEmailForm_Invoice()",
    "modDBE.setSendEmailForm_Invoice_with Receipt()",
};

const OrderMember kBookingOrder{
    "select count(*) counter from booking_master where Booking_Id = ?1",
    "select * from booking_master where Booking_Id = ?1 order by rowid limit 1",
    "select * from booking_detail where Booking_No = ?1 order by rowid",
    "BKG",
    " Booking Order Acknowledgment (",
    "Booking: BKG",
    {"item_no", "item_name", "Booking_Qty", "booking_fc_unit_price", "booking_dtl_fc_disc_amount",
     "booking_fc_item_amount"},
    {"booking_fc_subtotal", "booking_disc_percent", "booking_fc_disc_amount", "booking_fc_tax_amount",
     "booking_fc_total_amount"},
    false,
    "modDBE.setSendEmailForm_Booking()",
    "modDBE.setSendEmailForm_Booking_With_Receipt()",
};

const OrderMember kPurchaseOrder{
    "select count(*) counter from LPO_master where LPO_identity = ?1",
    "select * from LPO_master where LPO_identity = ?1 order by rowid limit 1",
    "select * from LPO_Detail where lpo_no = ?1 order by rowid",
    "LPO",
    " Purchase Order Acknowledgment (",
    "PO: LPO",
    {"item_code", "item_desc", "LPO_Qty", "LPO_unit_price", "LPO_fc_item_discount_amount", "LPO_fc_item_amount"},
    {"LPO_fc_subtotal", "LPO_discount_percent", "LPO_fc_discount_amount", "LPO_taxAmount", "LPO_fc_total_amount"},
    true,
    "modDBE.setSendEmailForm_PO()",
    "modDBE.setSendEmailForm_PO()",
};

enum class Receipts { None, Invoice, Booking };

MailText orderText(const OrderMember& m, int id, Receipts receipts)
{
    MailText mail;
    MailReader read(QString::fromLatin1(receipts == Receipts::None ? m.tag : m.tagWithReceipts));
    const qint64 n = read.count(QString::fromLatin1(m.countSql), {id});
    if (n <= 0)
        return mail;  // missing (nothing logged) or a database error (logged)

    const QString number = QString::number(id);
    const QString code = QString::fromLatin1(m.prefix) + number;
    DocumentRow head, company, party;
    QList<DocumentRow> lines, receiptRows;
    if (!read.readFirst(QString::fromLatin1(m.headerSql), {id}, head) ||
        !read.readRows(QString::fromLatin1(m.linesSql), {code}, lines) || !read.readCompany(company))
        return mail;
    if (m.vendor) {
        // The vendor id is the code less its three-letter prefix; a shorter code names no vendor.
        const QString vendorId = DocumentBlocks::codeWithoutPrefix(head.text(QStringLiteral("vendor_code")));
        if (!vendorId.isEmpty() &&
            !read.readFirst(QStringLiteral("select * from vendor_master where vendor_id = ?1 order by rowid limit 1"),
                            {vendorId}, party))
            return mail;
    } else if (!read.readFirst(kCustomerSql, {head.text(QStringLiteral("customer_code"))}, party)) {
        return mail;
    }
    if (receipts != Receipts::None &&
        !read.readRows(QStringLiteral("select * from receipt_master where receipt_to_code = ?1 order by rowid"), {code},
                       receiptRows))
        return mail;

    const QString companyName = company.text(QStringLiteral("company_name"));
    mail.subject = companyName + QString::fromLatin1(m.subject) + number + QLatin1Char(')');

    QString body = header(company, QString::fromLatin1(m.label) + number);
    if (!party.isEmpty())
        body += m.vendor ? vendorAddressBlock(party, company) : customerAddressBlock(party);
    const auto col = [](const OrderMember& member, int i) { return QString::fromLatin1(member.lineColumns[i]); };
    for (const DocumentRow& l : lines) {
        body += line(l.text(col(m, 0)) + kGap + l.text(col(m, 1)));
        body += line(QStringLiteral("Qty: ") + QString::number(l.whole(col(m, 2))) + QStringLiteral("   Unit Price: ") +
                     money(l.number(col(m, 3))) + QStringLiteral("   Disc. Amt: ") + money(l.number(col(m, 4))) +
                     QStringLiteral("   Line Total: ") + money(l.number(col(m, 5))));
        body += line(QString());
    }
    const auto total = [&](int i) { return head.number(QString::fromLatin1(m.totalColumns[i])); };
    body += line(QString());
    body += line(QStringLiteral("Subtotal: ") + money(total(0)));
    body += line(QStringLiteral("Discount % (") + money(total(1)) + QStringLiteral("): ") + money(total(2)));
    body += line(QStringLiteral("Tax % (") + DocumentBlocks::taxRatesText(head.text(QStringLiteral("taxcode"))) +
                 QStringLiteral("): ") + money(total(3)));
    body += line(QStringLiteral("Total: ") + head.text(QStringLiteral("currency_symbol")) + money(total(4)));
    if (receipts != Receipts::None) {
        body += line(QString());
        for (const DocumentRow& r : receiptRows)
            body += receiptLine(r, receipts == Receipts::Booking);
    }

    mail.to = m.vendor ? party.text(QStringLiteral("Vendor_email")) : customerAddress(party);
    mail.body = body;
    mail.write = true;
    mail.writesTo = true;
    mail.result = 1;
    return mail;
}

}  // namespace

MailText invoiceOrder(int invoiceId)
{
    return orderText(kInvoiceOrder, invoiceId, Receipts::None);
}

MailText bookingOrder(int bookingId)
{
    return orderText(kBookingOrder, bookingId, Receipts::None);
}

MailText purchaseOrder(int purchaseOrderId)
{
    return orderText(kPurchaseOrder, purchaseOrderId, Receipts::None);
}

MailText invoiceOrderWithReceipts(int invoiceId)
{
    return orderText(kInvoiceOrder, invoiceId, Receipts::Invoice);
}

MailText bookingOrderWithReceipts(int bookingId)
{
    return orderText(kBookingOrder, bookingId, Receipts::Booking);
}

// ---- receipt acknowledgments --------------------------------------------------------------------

namespace {

struct ReceiptMember {
    const char* countSql;
    const char* headerSql;
    const char* prefix;
    const char* subject;
    const char* title;
    bool withComments;
    const char* tag;
};

const ReceiptMember kInvoiceReceipts{
    "select count(*) counter from sales_invoice_master where Sales_Inv_Id = ?1",
    "select Customer_Code from sales_invoice_master where Sales_Inv_Id = ?1 order by rowid limit 1",
    "INV",
    " Invoice Receipt Acknowledgment (",
    "Invoice: INV",
    false,
    "modDBE.setSendEmailForm_Receipt_Invoice()",
};

const ReceiptMember kBookingReceipts{
    "select count(*) counter from booking_master where Booking_Id = ?1",
    "select Customer_Code from booking_master where Booking_Id = ?1 order by rowid limit 1",
    "BKG",
    " Booking Order Acknowledgment (",
    "Booking: BKG",
    true,
    "modDBE.setSendEmailForm_Receipt_Booking()",
};

MailText receiptText(const ReceiptMember& m, int id)
{
    MailText mail;
    MailReader read(QString::fromLatin1(m.tag));
    if (read.count(QString::fromLatin1(m.countSql), {id}) <= 0)
        return mail;
    const QString number = QString::number(id);
    DocumentRow head, company, customer;
    QList<DocumentRow> receipts;
    if (!read.readFirst(QString::fromLatin1(m.headerSql), {id}, head) || !read.readCompany(company) ||
        !read.readFirst(kCustomerSql, {head.text(QStringLiteral("Customer_Code"))}, customer) ||
        !read.readRows(QStringLiteral("select * from receipt_master where receipt_to_code = ?1 order by rowid"),
                       {QString::fromLatin1(m.prefix) + number}, receipts))
        return mail;

    mail.subject = company.text(QStringLiteral("company_name")) + QString::fromLatin1(m.subject) + number +
                   QLatin1Char(')');
    QString body = header(company, QString::fromLatin1(m.title) + number);
    if (!customer.isEmpty())
        body += customerAddressBlock(customer);
    for (const DocumentRow& r : receipts)
        body += receiptLine(r, m.withComments);
    mail.body = body;
    mail.to = customerAddress(customer);
    mail.write = true;
    mail.writesTo = true;
    mail.result = 1;
    return mail;
}

}  // namespace

MailText invoiceReceipts(int invoiceId)
{
    return receiptText(kInvoiceReceipts, invoiceId);
}

MailText bookingReceipts(int bookingId)
{
    return receiptText(kBookingReceipts, bookingId);
}

// ---- credit/debit memos -------------------------------------------------------------------------

namespace {

struct MemoMember {
    const char* countSql;
    const char* prefix;
    const char* subject;
    const char* title;
    int (*receiptIds)(int, std::vector<int>&);
    const char* tag;
};

const MemoMember kInvoiceMemos{
    "select count(*) counter from sales_invoice_master where Sales_Inv_Id = ?1",
    "INV",
    " Invoice Credit And Debit (",
    "Invoice: INV",
    &modDBE::getSales_Invoice_Master_ReceiptID,
    "modDBE.setSendEmailForm_CRDR_Invoice()",
};

const MemoMember kBookingMemos{
    "select count(*) counter from booking_master where Booking_Id = ?1",
    "BKG",
    " Booking Credit And Debit (",
    "Booking: BKG",
    &modDBE::getBooking_Master_ReceiptID,
    "modDBE.setSendEmailForm_CRDR_Booking()",
};

const QString kArRowsSql =
    QStringLiteral("select * from AR_Adjustment_master where adj_document_no = ?1 order by rowid");

MailText memoText(const MemoMember& m, int id)
{
    MailText mail;
    MailReader read(QString::fromLatin1(m.tag), true);
    const qint64 n = read.count(QString::fromLatin1(m.countSql), {id});
    if (n < 0)
        return mail;
    mail.write = true;
    if (n == 0) {
        mail.body = line(QString()) + line(QString()) + statusLegend();
        return mail;
    }
    const QString number = QString::number(id);
    DocumentRow company;
    if (!read.readCompany(company))
        return MailText();
    QString lines;
    std::vector<int> receiptIds;
    if (m.receiptIds(id, receiptIds) == 1) {
        for (int receiptId : receiptIds) {
            DocumentRow row;
            if (!read.readFirst(kArRowsSql, {QStringLiteral("REC") + QString::number(receiptId)}, row))
                return MailText();
            if (!row.isEmpty())
                lines += adjustmentLine(row, true);
        }
    }
    QList<DocumentRow> memos;
    if (!read.readRows(kArRowsSql, {QString::fromLatin1(m.prefix) + number}, memos))
        return MailText();
    for (const DocumentRow& row : memos)
        lines += adjustmentLine(row, true);

    mail.subject = company.text(QStringLiteral("company_name")) + QString::fromLatin1(m.subject) + number +
                   QLatin1Char(')');
    mail.body = header(company, QString::fromLatin1(m.title) + number) + lines + line(QString()) + line(QString()) +
                statusLegend();
    return mail;
}

}  // namespace

MailText invoiceMemos(int invoiceId)
{
    return memoText(kInvoiceMemos, invoiceId);
}

MailText bookingMemos(int bookingId)
{
    return memoText(kBookingMemos, bookingId);
}

MailText purchaseOrderMemos(int purchaseOrderId)
{
    MailText mail;
    MailReader read(QStringLiteral("modDBE.setSendEmailForm_CRDR_PO()"), true);
    const qint64 n =
        read.count(QStringLiteral("select count(*) counter from LPO_master where LPO_identity = ?1"), {purchaseOrderId});
    if (n < 0)
        return mail;
    mail.write = true;
    if (n == 0)
        return mail;  // both fields emptied
    const QString number = QString::number(purchaseOrderId);
    DocumentRow company;
    QList<DocumentRow> memos;
    if (!read.readCompany(company) ||
        !read.readRows(QStringLiteral("select * from AP_Adjustment_master where adj_document_no = ?1 order by rowid"),
                       {QStringLiteral("LPO") + number}, memos))
        return MailText();
    mail.subject = company.text(QStringLiteral("company_name")) + QStringLiteral(" Purchase Order Credit And Debit (") +
                   number + QLatin1Char(')');
    QString body = header(company, QStringLiteral("PO: LPO") + number);
    for (const DocumentRow& row : memos)
        body += adjustmentLine(row, false);
    mail.body = body;
    return mail;
}

// ---- the lists ---------------------------------------------------------------------------------

namespace {

// The frame of a list: company row, subject, header, then a body row per row of the set. A row
// builder that returns false has met a database error (logged) and the text is dropped.
template <typename RowText>
MailText listText(SqlStatement& set, const char* title, const char* tag, RowText rowText)
{
    MailText mail;
    MailReader read(QString::fromLatin1(tag));
    DocumentRow company;
    QList<DocumentRow> rows;
    if (!read.readCompany(company) || !read.readSet(set, rows))
        return mail;
    const QString heading = QString::fromLatin1(title);
    QString body = header(company, heading);
    for (const DocumentRow& row : rows) {
        if (!rowText(row, read, body))
            return mail;
    }
    mail.subject = company.text(QStringLiteral("company_name")) + QLatin1Char(' ') + heading;
    mail.body = body;
    mail.write = true;
    return mail;
}

QString wholeText(const DocumentRow& row, const char* column)
{
    return QString::number(row.whole(QString::fromLatin1(column)));
}

QString textOf(const DocumentRow& row, const char* column)
{
    return row.text(QString::fromLatin1(column));
}

QString dateTimeOf(const DocumentRow& row, const char* column)
{
    return DocumentBlocks::sqlDateTime(textOf(row, column));
}

QString withoutPrefix(const DocumentRow& row, const char* column)
{
    return DocumentBlocks::codeWithoutPrefix(textOf(row, column));
}

MailText itemListText(SqlStatement& items, bool first)
{
    return listText(items, first ? "Item List 1" : "Item List 2",
                    first ? "modDBE.setSendEmailForm_Item_List_1()" : "modDBE.setSendEmailForm_Item_List_2()",
                    [first](const DocumentRow& r, MailReader&, QString& body) {
                        QStringList fields{
                            QStringLiteral("ID: ") + wholeText(r, "Item_ID"),
                            QStringLiteral("Name: ") + textOf(r, "item_name"),
                            QStringLiteral("Family: ") + modDBE::getFamily_Name(r.whole(QStringLiteral("family_code"))),
                            QStringLiteral("Category: ") +
                                modDBE::getCategory_Name(r.whole(QStringLiteral("category_code"))),
                        };
                        if (first) {
                            fields << QStringLiteral("Color: ") +
                                          modDBE::getColor_Name(r.whole(QStringLiteral("color_code")))
                                   << QStringLiteral("Size: ") +
                                          modDBE::getSize_Name(r.whole(QStringLiteral("size_code")));
                        } else {
                            fields << QStringLiteral("Serial: ") + textOf(r, "item_serial")
                                   << QStringLiteral("Barcode: ") + textOf(r, "item_Barcode");
                        }
                        fields << QStringLiteral("In Qty: ") + wholeText(r, "stock_in_hand")
                               << QStringLiteral("Booked: ") + wholeText(r, "Booked_Qty")
                               << QStringLiteral("Part No: ") + textOf(r, "part_no");
                        body += fieldRow(fields);
                        return true;
                    });
}

}  // namespace

MailText itemList1(SqlStatement& items)
{
    return itemListText(items, true);
}

MailText itemList2(SqlStatement& items)
{
    return itemListText(items, false);
}

MailText customerList(SqlStatement& customers)
{
    return listText(customers, "Customer List", "modDBE.setSendEmailForm_Customer_List()",
                    [](const DocumentRow& r, MailReader&, QString& body) {
                        body += fieldRow({QStringLiteral("ID: ") + wholeText(r, "Customer_ID"),
                                          QStringLiteral("Company Name: ") + textOf(r, "customer_company"),
                                          QStringLiteral("Contact Name: ") + textOf(r, "Customer_Name"),
                                          QStringLiteral("Phone: ") + textOf(r, "Customer_Phone"),
                                          QStringLiteral("Fax: ") + textOf(r, "Customer_Fax"),
                                          QStringLiteral("Email: ") + textOf(r, "Customer_Email")});
                        return true;
                    });
}

MailText itemReserveList(SqlStatement& items)
{
    return listText(items, "Item Reserve List", "modDBE.setSendEmailForm_Item_Reserve_List()",
                    [](const DocumentRow& r, MailReader& read, QString& body) {
                        const int id = r.whole(QStringLiteral("Item_ID"));
                        QList<modDBE::ReservedLine> lines;
                        if (!modDBE::openRentalsOfItem(id, read.tag(), lines))
                            return false;
                        for (const modDBE::ReservedLine& l : lines)
                            body += fieldRow({QStringLiteral("ID: ") + QString::number(id),
                                              QStringLiteral("Name: ") + textOf(r, "item_name"),
                                              QStringLiteral("Document No: ") + l.documentNo,
                                              QStringLiteral("Start Date: ") + DocumentBlocks::sqlDateTime(l.rentStart),
                                              QStringLiteral("End Date: ") + DocumentBlocks::sqlDateTime(l.rentEnd)});
                        return true;
                    });
}

MailText rentReturnList(SqlStatement& returns)
{
    return listText(returns, "Rent Return Report", "modDBE.setSendEmailForm_DeDelivery()",
                    [](const DocumentRow& r, MailReader&, QString& body) {
                        body += fieldRow({QStringLiteral("ID: ") + withoutPrefix(r, "Item_No"),
                                          QStringLiteral("Item Name: ") + textOf(r, "item_name"),
                                          QStringLiteral("Rent Date Range: From : ") + dateTimeOf(r, "Rent_Start_Date") +
                                              QStringLiteral(" To : ") + dateTimeOf(r, "Rent_End_Date"),
                                          QStringLiteral("Return Date: ") + dateTimeOf(r, "DeDelivery_Date"),
                                          QStringLiteral("Invoice No: ") + withoutPrefix(r, "Sales_Inv_No"),
                                          QStringLiteral("Remark: ") + textOf(r, "dedelivery_dtl_remark")});
                        return true;
                    });
}

MailText goodsReceiveList(SqlStatement& received)
{
    return listText(received, "Purchase Receive Report", "modDBE.setSendEmailForm_Goods_Receive_Detail()",
                    [](const DocumentRow& r, MailReader&, QString& body) {
                        body += fieldRow({QStringLiteral("ID: ") + withoutPrefix(r, "item_code"),
                                          QStringLiteral("Item Desc.: ") + textOf(r, "item_desc") +
                                              QStringLiteral(" (Arrive: ") + dateTimeOf(r, "last_update") +
                                              QLatin1Char(')'),
                                          QStringLiteral("Qty: ") + wholeText(r, "grn_qty"),
                                          QStringLiteral("Po No.: ") + withoutPrefix(r, "lpo_no"),
                                          QStringLiteral("Delivery Code: ") + textOf(r, "vendor_delivery_no"),
                                          QStringLiteral("Remarks: ") + textOf(r, "grn_remark")});
                        return true;
                    });
}

// ---- the period reports and statistics -----------------------------------------------------------

namespace {

// Subject and header of a report text: the company name, then the title.
MailText reportText(const DocumentRow& company, const QString& title, const QString& rows)
{
    MailText mail;
    mail.subject = company.text(QStringLiteral("company_name")) + QLatin1Char(' ') + title;
    mail.body = header(company, title) + rows;
    mail.write = true;
    return mail;
}

QString periodTitle(const char* title, double from, double to)
{
    return QString::fromLatin1(title) + modGlobal::toSqlDate(from) + QStringLiteral(" - ") + modGlobal::toSqlDate(to);
}

QList<DocumentRow> statisticRows(const QList<modDBE::SalesStatisticRow>& rows)
{
    QList<DocumentRow> out;
    for (const modDBE::SalesStatisticRow& r : rows) {
        DocumentRow row;
        row.set(QStringLiteral("Item_No"), r.itemNo);
        row.set(QStringLiteral("Item_Name"), r.itemName);
        row.set(QStringLiteral("Sales_Quality"), r.quantity);
        out.append(row);
    }
    return out;
}

QString statisticText(const modDBE::SalesStatistic& s)
{
    return statisticBlock(statisticRows(s.nonRental), statisticRows(s.rental));
}

}  // namespace

MailText endOfDay(double day)
{
    MailReader read(QStringLiteral("modDBE.setSendEmailForm_EndOfDay()"));
    DocumentRow company;
    modDBE::EndOfDay data;
    if (!read.readCompany(company) || !modDBE::readEndOfDay(modGlobal::dateOfSeconds(day), read.tag(), data))
        return MailText();
    QString rows;
    for (const modDBE::EndOfDayLine& l : data.lines)
        rows += fieldRow({QStringLiteral("Date: ") + l.when, QStringLiteral("Description: ") + l.itemName,
                          QStringLiteral("Qty: ") + QString::number(l.quantity),
                          QStringLiteral("Unit Price: ") + maskUnsigned(l.unitPrice),
                          QStringLiteral("Disc. Amt.: ") + maskUnsigned(l.discount),
                          QStringLiteral("Total: ") + maskSigned(l.amount)});
    rows += line(QString());
    rows += line(QStringLiteral("Grant Sales Total: ") + maskSigned(data.itemSales));
    rows += line(QStringLiteral("Total Invoice Discount Amount: ") + maskSigned(data.invoiceDiscount));
    rows += line(QStringLiteral("Total Tax Amount: ") + maskSigned(data.tax));
    rows += line(QStringLiteral("Net Invoice Amount: ") + maskSigned(data.netInvoice));
    return reportText(company, QStringLiteral("End Of Day"), rows);
}

MailText incomeStatement(double from, double to)
{
    MailReader read(QStringLiteral("modDBE.setSendEmailForm_Income_Statement()"));
    DocumentRow company;
    modDBE::IncomeStatementFigures f;
    if (!read.readCompany(company) || !modDBE::readIncomeStatementFigures(from, to, read.tag(), f))
        return MailText();
    const QString rows = line(QStringLiteral("Gross Sale : ") + money(f.GrossSale)) +
                         line(QStringLiteral("Less Return : ") + money(f.LessReturn)) +
                         line(QStringLiteral("Net Sales : ") + money(f.NetSales)) +
                         line(QStringLiteral("Merchandise Inventory : ") + money(f.Merchandise_Inventory)) +
                         line(QStringLiteral("Other Charge : ") + money(f.TaxAmount)) +
                         line(QStringLiteral("Total Merchandise Handed : ") + money(f.TotalMerchandiseHanded)) +
                         line(QStringLiteral("Cost of Goods Sold : ") + money(f.CostOfGoodsSold)) +
                         line(QStringLiteral("Gross Profit : ") + money(f.GrossProfit)) + line(QString());
    return reportText(company, periodTitle("Income Statement : ", from, to), rows);
}

MailText endOfShift(SqlStatement& staffSums, double from, double to)
{
    MailReader read(QStringLiteral("modDBE.setSendEmailForm_EndOfShift()"));
    DocumentRow company;
    QList<DocumentRow> staff;
    if (!read.readCompany(company) || !read.readSet(staffSums, staff))
        return MailText();
    QString rows;
    for (const DocumentRow& r : staff)
        rows += fieldRow({QStringLiteral("Shift Staff : ") +
                              modDBE::getUserMaster_User_Name(r.whole(QStringLiteral("employee_ID"))),
                          QStringLiteral("Subtotal : ") + money(r.number(QStringLiteral("SumSubTotal"))),
                          QStringLiteral("Discount : ") + money(r.number(QStringLiteral("SumDiscount"))),
                          QStringLiteral("Tax : ") + money(r.number(QStringLiteral("SumTax"))),
                          QStringLiteral("Total : ") + money(r.number(QStringLiteral("SumTotal"))),
                          QStringLiteral("Net Sale : ") + money(r.number(QStringLiteral("SumNetSale")))});
    return reportText(company, periodTitle("End Of Shift : ", from, to), rows);
}

MailText salesStatistic(double from, double to)
{
    MailReader read(QStringLiteral("modDBE.setSendEmailForm_Sales_Statistic_Report()"));
    DocumentRow company;
    modDBE::SalesStatistic data;
    if (!read.readCompany(company) ||
        !modDBE::readItemSalesStatistic(modGlobal::dateOfSeconds(from), modGlobal::dateOfSeconds(to), read.tag(), data))
        return MailText();
    return reportText(company, QStringLiteral("Sales Statistic Report"), statisticText(data));
}

MailText clientSalesStatistic(double from, double to, int customerId)
{
    MailReader read(QStringLiteral("modDBE.setSendEmailForm_Sales_Statistic_Client_Report()"));
    DocumentRow company;
    modDBE::SalesStatistic data;
    if (!read.readCompany(company) ||
        !modDBE::readClientSalesStatistic(modGlobal::dateOfSeconds(from), modGlobal::dateOfSeconds(to), customerId,
                                          read.tag(), data))
        return MailText();
    // A failed name lookup (logged by the lookup) would put its failure text "0" where the name goes.
    SqlConnection& db = App::RSysDB();
    db.clearError();
    const QString name = modDBE::getCustomerName(customerId);
    if (db.lastErrorCode() != 0)
        return MailText();
    return reportText(company, QStringLiteral("Client Sales Statistic Report"),
                      line(QStringLiteral("Customer Name: ") + name) + statisticText(data));
}

}  // namespace MailTexts
