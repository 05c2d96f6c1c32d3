#include "reports/window/ReportMails_ui.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/SqlConnection.h"
#include "mail/frmSendMail.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace ReportMails {

namespace {

const QString kBlanks = QStringLiteral("     ");

QString companyName()
{
    SqlStatement q = App::RSysDB().prepare(QStringLiteral("select company_name from company_master order by rowid limit 1"));
    return q.isValid() && q.next() ? q.textAt(0) : QString();
}

// Writes into the send-mail window only while it is open (it closes itself without an account).
int write(const QString* to, const QString& subject, const QString& body)
{
    frmSendMail* mail = frmSendMail::existing();
    if (!mail || !mail->isOpen())
        return 0;
    if (to)
        mail->toAddressFld->setPlainText(*to);
    mail->subjectFld->setText(subject);
    mail->bodyFld->setPlainText(body);
    return 0;
}

QString heading(const QString& company)
{
    return company + QStringLiteral("\n") + QString(88, QLatin1Char('-')) + QStringLiteral("\n\n");
}

// One line per row from the set's first row: each column as "name: value".
QString rowLines(SqlStatement& rows)
{
    QString out;
    while (rows.next()) {
        QStringList fields;
        for (int c = 0; c < rows.columnCount(); ++c)
            fields << rows.columnName(c) + QStringLiteral(": ") + rows.textAt(c);
        out += fields.join(kBlanks) + QLatin1Char('\n');
    }
    return out;
}

RowsMail rowsMail(const char* title)
{
    return [title](SqlStatement& rows) {
        const QString company = companyName();
        return write(nullptr, company + QLatin1Char(' ') + QLatin1String(title), heading(company) + rowLines(rows));
    };
}

QString dayText(double seconds)
{
    return modGlobal::toSqlDate(seconds);
}

// A document with a recipient: nothing is written when the document is missing.
DocumentMail addressedMail(const char* partySql, const char* title)
{
    return [partySql, title](int id) {
        SqlStatement q = App::RSysDB().prepare(QString::fromLatin1(partySql));
        if (!q.isValid())
            return 0;
        q.bind(1, id);
        if (!q.next())
            return 0;
        const QString to = q.textAt(0);
        const QString company = companyName();
        const QString subject = company + QLatin1String(title) + QString::number(id) + QLatin1Char(')');
        return write(&to, subject, heading(company) + QLatin1String(title).trimmed() + QString::number(id) +
                                       QStringLiteral(")\n") + q.textAt(1) + QLatin1Char('\n'));
    };
}

// A memo: subject and body only, written also for a missing document.
DocumentMail memoMail(const char* title)
{
    return [title](int id) {
        const QString company = companyName();
        const QString subject = company + QLatin1String(title) + QString::number(id) + QLatin1Char(')');
        return write(nullptr, subject, heading(company) + QLatin1String(title).trimmed() + QString::number(id) + QLatin1Char(')'));
    };
}

const char* const kInvoiceParty =
    "select c.customer_email, m.customer_name from sales_invoice_master m left join customer_master c "
    "on c.Customer_Code=m.Customer_Code where m.sales_inv_id=?1";
const char* const kBookingParty =
    "select c.customer_email, m.customer_name from booking_master m left join customer_master c "
    "on c.Customer_Code=m.Customer_Code where m.booking_id=?1";
const char* const kOrderParty =
    "select v.vendor_email, m.vendor_name from LPO_master m left join vendor_master v "
    "on v.vendor_id=cast(substr(m.Vendor_code,4) as integer) where m.lpo_identity=?1";

Table leastMails()
{
    Table t;
    t.invoice = addressedMail(kInvoiceParty, " Invoice Order Acknowledgment (");
    t.invoiceWithReceipt = addressedMail(kInvoiceParty, " Invoice Order Acknowledgment (");
    t.booking = addressedMail(kBookingParty, " Booking Order Acknowledgment (");
    t.bookingWithReceipt = addressedMail(kBookingParty, " Booking Order Acknowledgment (");
    t.purchaseOrder = addressedMail(kOrderParty, " Purchase Order Acknowledgment (");
    t.receiptInvoice = addressedMail(kInvoiceParty, " Invoice Receipt Acknowledgment (");
    t.receiptBooking = addressedMail(kBookingParty, " Booking Receipt Acknowledgment (");
    t.memoInvoice = memoMail(" Invoice Credit/Debit Memo (");
    t.memoBooking = memoMail(" Booking Credit/Debit Memo (");
    t.memoPurchaseOrder = memoMail(" Purchase Order Credit/Debit Memo (");
    t.itemList1 = rowsMail("Item List 1");
    t.itemList2 = rowsMail("Item List 2");
    t.itemReserveList = rowsMail("Item Reserve List");
    t.customerList = rowsMail("Customer List");
    t.rentReturn = rowsMail("Rent Return Report");
    t.purchaseReceive = rowsMail("Purchase Receive Report");
    t.endOfDay = [](double day) {
        const QString company = companyName();
        return write(nullptr, company + QStringLiteral(" End Of Day"),
                     heading(company) + QStringLiteral("Date : ") + dayText(day) + QLatin1Char('\n'));
    };
    t.incomeStatement = [](double from, double to) {
        const QString company = companyName();
        const QString period = dayText(from) + QStringLiteral(" - ") + dayText(to);
        return write(nullptr, company + QStringLiteral(" Income Statement : ") + period,
                     heading(company) + QStringLiteral("Income Statement : ") + period + QLatin1Char('\n'));
    };
    t.endOfShift = [](SqlStatement& rows, double from, double to) {
        const QString company = companyName();
        const QString period = dayText(from) + QStringLiteral(" - ") + dayText(to);
        return write(nullptr, company + QStringLiteral(" End Of Shift : ") + period,
                     heading(company) + QStringLiteral("End Of Shift : ") + period + QStringLiteral("\n\n") +
                         rowLines(rows));
    };
    t.salesStatistic = [](double from, double to) {
        const QString company = companyName();
        const QString period = dayText(from) + QStringLiteral(" - ") + dayText(to);
        return write(nullptr, company + QStringLiteral(" Sales Statistic Report : ") + period,
                     heading(company) + QStringLiteral("Sales Statistic Report : ") + period + QLatin1Char('\n'));
    };
    t.clientSalesStatistic = [](double from, double to, int customerId) {
        const QString company = companyName();
        const QString period = dayText(from) + QStringLiteral(" - ") + dayText(to);
        return write(nullptr, company + QStringLiteral(" Client Sales Statistic Report : ") + period,
                     heading(company) + QStringLiteral("Client Sales Statistic Report : ") + period +
                         QStringLiteral("\nCustomer ID: ") + QString::number(customerId) + QLatin1Char('\n'));
    };
    return t;
}

}  // namespace

Table& table()
{
    static Table t = leastMails();
    return t;
}

void reset()
{
    table() = leastMails();
}

}  // namespace ReportMails
