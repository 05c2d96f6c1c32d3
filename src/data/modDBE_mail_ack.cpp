// The order acknowledgments of invoices and bookings: plain-text mails composed from the stored
// document, the company settings row, the customer and the tax group's rates, then handed to the
// sales screen's SMTP socket.
#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_mail.h"
#include "data/modDBE_tax.h"
#include "mail/SMTPSocket.h"

namespace modDBE {

namespace {

using modDataType::Email_Account_Config_Structure;

// What differs between the invoice and the booking mail.
struct Twin {
    const char* countSql;
    const char* headerSql;
    const char* linesSql;
    const char* prefix;
    const char* subjectWords;
    const char* label;
    const char* tag;
};

const Twin kInvoice{
    "select count(*) counter from sales_invoice_master where Sales_Inv_Id = ?1",
    "select Customer_Code, TaxCode, currency_symbol, Sales_Inv_FC_SubTotal, Sales_Inv_Disc_Percent, "
    "Sales_Inv_FC_Disc_Amount, Sales_Inv_FC_Tax_Amount, Sales_Inv_FC_Total_Amount from sales_invoice_master "
    "where Sales_Inv_Id = ?1",
    "select Item_No, item_name, Sales_Inv_Qty, Sales_Inv_FC_Unit_Price, Sales_Inv_Dtl_FC_Disc_Amount, "
    "Sales_Inv_FC_Item_Amount from sales_invoice_detail where Sales_Inv_No = ?1 order by rowid",
    "INV",
    " Invoice Order Acknowledgment (",
    "Invoice: INV",
    "modDBE.setSendEmail_Invoice()",
};

const Twin kBooking{
    "select count(*) counter from booking_master where Booking_Id = ?1",
    "select Customer_Code, TaxCode, currency_symbol, Booking_FC_SubTotal, Booking_Disc_Percent, "
    "booking_FC_Disc_Amount, Booking_FC_Tax_Amount, Booking_FC_Total_Amount from booking_master "
    "where Booking_Id = ?1",
    "select Item_No, item_name, Booking_Qty, Booking_FC_Unit_Price, Booking_Dtl_FC_Disc_Amount, "
    "Booking_FC_Item_Amount from booking_detail where Booking_No = ?1 order by rowid",
    "BKG",
    " Booking Order Acknowledgment (",
    "Booking: BKG",
    "modDBE.setSendEmail_Booking()",
};

const char* const kCompanySql =
    "select company_name, company_Address, company_postal, company_city, company_state, company_country, "
    "company_email, company_phone, company_fax from company_master order by rowid limit 1";

const char* const kCustomerSql =
    "select Customer_Name, customer_company, Customer_Address, Customer_Postal, Customer_City, Customer_State, "
    "Customer_Country, customer_shipping_name, customer_shipping_company, customer_shipping_address, "
    "customer_shipping_postal, customer_shipping_city, customer_shipping_state, customer_shipping_country "
    "from customer_master where Customer_Code = ?1 order by rowid limit 1";

QString money(double value)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(value);
}

const QString kRule = QString(88, QLatin1Char('-'));

// The rates of the tax group's members joined by ","; "0.00" when it has none.
QString rateList(const QString& taxCode)
{
    std::vector<int> members;
    if (getTaxCodeDetail_TaxCodeDetail_ID(DbeSupport::wholeNumber(taxCode), members) != 1 || members.empty())
        return QStringLiteral("0.00");
    QStringList rates;
    for (int member : members)
        rates << money(getTaxCodeDetail_TaxAuthorityRate(member));
    return rates.join(QLatin1Char(','));
}

// Adds the usable addresses of a list; refused ones are reported, never sent to.
void addRecipients(const QString& list, bool cc, AcknowledgmentMail& mail)
{
    for (const QString& address : MailText::splitAddresses(list)) {
        const QString problem = MailText::addressProblem(address);
        if (!problem.isEmpty()) {
            QString shown = address;
            for (QChar& c : shown)
                if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                    c = QLatin1Char('?');
            mail.droppedRecipients << QStringLiteral("\"%1\": %2").arg(shown, problem);
        } else if (cc) {
            mail.message.AddCCRecipient(address);
        } else {
            mail.message.AddRecipient(address);
        }
    }
}

int compose(const Twin& twin, int id, const QString& toText, const QString& ccText,
            const Email_Account_Config_Structure& account, AcknowledgmentMail& mail)
{
    const QString tag = QString::fromLatin1(twin.tag);
    SqlConnection& db = App::RSysDB();
    const qint64 n = DbeSupport::countOf(db, QString::fromLatin1(twin.countSql), id);
    if (n < 0) {
        db.logError(tag);
        return -1;
    }
    if (n == 0)
        return 0;

    const QString code = QString::fromLatin1(twin.prefix) + QString::number(id);
    SqlStatement header = db.prepare(QString::fromLatin1(twin.headerSql));
    if (!header.isValid()) {
        db.logError(tag);
        return -1;
    }
    header.bind(1, id);
    if (!header.next()) {
        if (!header.failed())
            return 0;  // removed since the count
        db.logError(tag);
        return -1;
    }
    const QString customerCode = header.textAt(0);
    const QString taxCode = header.textAt(1);
    const QString currencySymbol = header.textAt(2);
    const double subtotal = header.doubleAt(3);
    const double discPercent = header.doubleAt(4);
    const double discAmount = header.doubleAt(5);
    const double taxAmount = header.doubleAt(6);
    const double total = header.doubleAt(7);

    QString body;
    auto line = [&body](const QString& text) {
        body += text;
        body += QLatin1Char('\n');
    };

    SqlStatement lines = db.prepare(QString::fromLatin1(twin.linesSql));
    if (!lines.isValid()) {
        db.logError(tag);
        return -1;
    }
    lines.bind(1, code);
    QString lineBlocks;
    while (lines.next()) {
        lineBlocks += lines.textAt(0) + QStringLiteral("     ") + lines.textAt(1) + QLatin1Char('\n');
        lineBlocks += QStringLiteral("Qty: ") + QString::number(lines.intAt(2)) + QStringLiteral("   Unit Price: ") +
                      money(lines.doubleAt(3)) + QStringLiteral("   Disc. Amt: ") + money(lines.doubleAt(4)) +
                      QStringLiteral("   Line Total: ") + money(lines.doubleAt(5)) + QLatin1Char('\n');
        lineBlocks += QLatin1Char('\n');
    }
    if (lines.failed()) {
        db.logError(tag);
        return -1;
    }

    SqlStatement company = db.prepare(QString::fromLatin1(kCompanySql));
    if (!company.isValid()) {
        db.logError(tag);
        return -1;
    }
    const bool haveCompany = company.next();
    if (company.failed()) {
        db.logError(tag);
        return -1;
    }
    auto companyText = [&](int column) { return haveCompany ? company.textAt(column) : QString(); };

    SqlStatement customer = db.prepare(QString::fromLatin1(kCustomerSql));
    if (!customer.isValid()) {
        db.logError(tag);
        return -1;
    }
    customer.bind(1, customerCode);
    const bool haveCustomer = customer.next();
    if (customer.failed()) {
        db.logError(tag);
        return -1;
    }

    // Company block.
    const QString companyName = companyText(0);
    line(companyName + QString(16, QLatin1Char(' ')) + QString::fromLatin1(twin.label) + QString::number(id));
    line(companyText(1));
    line(companyText(2) + QLatin1Char(' ') + companyText(3));
    line(companyText(4) + QLatin1Char(' ') + companyText(5));
    line(QStringLiteral("Email: ") + companyText(6));
    line(QStringLiteral("Phone: ") + companyText(7) + QStringLiteral("   Fax: ") + companyText(8));
    line(QString());
    line(kRule);
    line(QString());

    // Party block.
    if (haveCustomer) {
        auto c = [&customer](int column) { return customer.textAt(column); };
        line(QStringLiteral("Bill To:"));
        line(c(0));
        line(c(1));
        line(c(2));
        line(c(3) + QLatin1Char(' ') + c(4));
        line(c(5) + QLatin1Char(' ') + c(6));
        line(QString());
        line(QStringLiteral("Ship To:"));
        line(c(7));
        line(c(8));
        line(c(9));
        line(c(10) + QLatin1Char(' ') + c(11));
        line(c(12) + QLatin1Char(' ') + c(13));
        line(QString());
        line(kRule);
        line(QString());
    }

    body += lineBlocks;

    // Totals block.
    line(QString());
    line(QStringLiteral("Subtotal: ") + money(subtotal));
    line(QStringLiteral("Discount % (") + money(discPercent) + QStringLiteral("): ") + money(discAmount));
    line(QStringLiteral("Tax % (") + rateList(taxCode) + QStringLiteral("): ") + money(taxAmount));
    line(QStringLiteral("Total: ") + currencySymbol + money(total));

    mail.message = EmailMessage();
    mail.droppedRecipients.clear();
    mail.message.fromAddress = account.From_Email.Get();
    mail.message.subject = companyName + QString::fromLatin1(twin.subjectWords) + QString::number(id) + QLatin1Char(')');
    mail.message.bodyPlainText = body;
    mail.message.AppendHeader(QStringLiteral("X-Mailer"), QStringLiteral("Tavlora POS X-Mailer"));
    addRecipients(toText, false, mail);
    addRecipients(ccText, true, mail);
    return 1;
}

}  // namespace

int composeSendEmail_Invoice(int invoiceId, const QString& toText, const QString& ccText,
                             const Email_Account_Config_Structure& account, AcknowledgmentMail& mail)
{
    return compose(kInvoice, invoiceId, toText, ccText, account, mail);
}

int composeSendEmail_Booking(int bookingId, const QString& toText, const QString& ccText,
                             const Email_Account_Config_Structure& account, AcknowledgmentMail& mail)
{
    return compose(kBooking, bookingId, toText, ccText, account, mail);
}

void handToSocket(SMTPSocket& socket, const Email_Account_Config_Structure& account, const EmailMessage& message)
{
    socket.Address = account.Server_Name.Get();
    socket.Port = account.server_port;
    // Log in exactly when the account says so: a stored user name alone does not.
    if (account.authenticate_flag == 1) {
        socket.Username = account.User_Name.Get();
        socket.Password = account.User_Password.Get();
    } else {
        socket.Username.clear();
        socket.Password.clear();
    }
    socket.Messages.append(message);
    socket.SendMail();
}

int setSendEmail_Invoice(int invoiceId, const QString& toText, const QString& ccText,
                         Email_Account_Config_Structure account, SMTPSocket& socket)
{
    AcknowledgmentMail mail;
    if (composeSendEmail_Invoice(invoiceId, toText, ccText, account, mail) != 1)
        return 0;
    handToSocket(socket, account, mail.message);
    return 1;
}

int setSendEmail_Booking(int bookingId, const QString& toText, const QString& ccText,
                         Email_Account_Config_Structure account, SMTPSocket& socket)
{
    AcknowledgmentMail mail;
    if (composeSendEmail_Booking(bookingId, toText, ccText, account, mail) != 1)
        return 0;
    handToSocket(socket, account, mail.message);
    return 1;
}

}  // namespace modDBE
