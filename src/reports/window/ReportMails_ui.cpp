#include "reports/window/ReportMails_ui.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/SqlConnection.h"
#include "mail/frmSendMail.h"
#include "mail/modDBE_mailtexts_ui.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace ReportMails {

namespace {

QString companyName()
{
    SqlStatement q = App::RSysDB().prepare(QStringLiteral("select company_name from company_master order by rowid limit 1"));
    return q.isValid() && q.next() ? q.textAt(0) : QString();
}

// Writes into the send-mail window only while it is open (it closes itself without an account).
int write(const QString& subject, const QString& body)
{
    frmSendMail* mail = frmSendMail::existing();
    if (!mail || !mail->isOpen())
        return 0;
    mail->subjectFld->setText(subject);
    mail->bodyFld->setPlainText(body);
    return 0;
}

QString heading(const QString& company)
{
    return company + QStringLiteral("\n") + QString(88, QLatin1Char('-')) + QStringLiteral("\n\n");
}

// One line per row from the set's first row: each column as "name: value", five blanks between.
QString rowLines(SqlStatement& rows)
{
    QString out;
    while (rows.next()) {
        QStringList fields;
        for (int c = 0; c < rows.columnCount(); ++c)
            fields << rows.columnName(c) + QStringLiteral(": ") + rows.textAt(c);
        out += fields.join(QStringLiteral("     ")) + QLatin1Char('\n');
    }
    return out;
}

QString dayText(double seconds)
{
    return modGlobal::toSqlDate(seconds);
}

Table leastMails()
{
    Table t;
    t.invoice = &modDBE::setSendEmailForm_Invoice;
    t.invoiceWithReceipt = &modDBE::setSendEmailForm_Invoice_With_Receipt;
    t.booking = &modDBE::setSendEmailForm_Booking;
    t.bookingWithReceipt = &modDBE::setSendEmailForm_Booking_With_Receipt;
    t.purchaseOrder = &modDBE::setSendEmailForm_PO;
    t.receiptInvoice = &modDBE::setSendEmailForm_Receipt_Invoice;
    t.receiptBooking = &modDBE::setSendEmailForm_Receipt_Booking;
    t.memoInvoice = &modDBE::setSendEmailForm_CRDR_Invoice;
    t.memoBooking = &modDBE::setSendEmailForm_CRDR_Booking;
    t.memoPurchaseOrder = &modDBE::setSendEmailForm_CRDR_PO;
    t.itemList1 = &modDBE::setSendEmailForm_Item_List_1;
    t.itemList2 = &modDBE::setSendEmailForm_Item_List_2;
    t.itemReserveList = &modDBE::setSendEmailForm_Item_Reserve_List;
    t.customerList = &modDBE::setSendEmailForm_Customer_List;
    t.rentReturn = &modDBE::setSendEmailForm_DeDelivery;
    t.purchaseReceive = &modDBE::setSendEmailForm_Goods_Receive_Detail;
    t.endOfDay = [](double day) {
        const QString company = companyName();
        return write(company + QStringLiteral(" End Of Day"),
                     heading(company) + QStringLiteral("Date : ") + dayText(day) + QLatin1Char('\n'));
    };
    t.incomeStatement = [](double from, double to) {
        const QString company = companyName();
        const QString period = dayText(from) + QStringLiteral(" - ") + dayText(to);
        return write(company + QStringLiteral(" Income Statement : ") + period,
                     heading(company) + QStringLiteral("Income Statement : ") + period + QLatin1Char('\n'));
    };
    t.endOfShift = [](SqlStatement& rows, double from, double to) {
        const QString company = companyName();
        const QString period = dayText(from) + QStringLiteral(" - ") + dayText(to);
        return write(company + QStringLiteral(" End Of Shift : ") + period,
                     heading(company) + QStringLiteral("End Of Shift : ") + period + QStringLiteral("\n\n") +
                         rowLines(rows));
    };
    t.salesStatistic = [](double from, double to) {
        const QString company = companyName();
        const QString period = dayText(from) + QStringLiteral(" - ") + dayText(to);
        return write(company + QStringLiteral(" Sales Statistic Report : ") + period,
                     heading(company) + QStringLiteral("Sales Statistic Report : ") + period + QLatin1Char('\n'));
    };
    t.clientSalesStatistic = [](double from, double to, int customerId) {
        const QString company = companyName();
        const QString period = dayText(from) + QStringLiteral(" - ") + dayText(to);
        return write(company + QStringLiteral(" Client Sales Statistic Report : ") + period,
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
