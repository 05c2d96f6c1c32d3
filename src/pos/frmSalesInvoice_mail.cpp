// The background mail sender: every time tmrCallMailThread runs out, one pass on MailThread reads
// the oldest queued acknowledgment and the mail account on the thread's own connection and composes
// the mail; the main thread then hands it to SMTPSck. The end of the SMTP connection decides the
// row: sent or refused for good (5xx) removes it, no connection or a 4xx keeps it for the next
// pass. Every pass that sends nothing arms the timer again, so the queue is never left unwatched.
#include "pos/frmSalesInvoice.h"

#include "app/modGlobal.h"
#include "data/modDBE_mail.h"
#include "mail/SMTPSocket.h"
#include "mail/modDBE_mailtexts_ui.h"

namespace {

const QString kMailTag = QStringLiteral("frmSalesInvoice.MailThread()");
constexpr int kMailAccountId = 1000;

void mailLog(const QString& message)
{
    modGlobal::WriteLog(kMailTag, message);
}

}  // namespace

void frmSalesInvoice::SMTPSck_ServerError(int, const QString&, const EmailMessage&)
{
    // The refusal is logged with the outcome when the connection ends (SMTPSck_Error).
}

void frmSalesInvoice::SMTPSck_MailSent()
{
    // Delivery is logged with the outcome when the connection ends (SMTPSck_Error).
}

void frmSalesInvoice::SMTPSck_Error()
{
    const SmtpOutcome& outcome = SMTPSck->LastOutcome();
    QString what;
    switch (outcome.kind) {
    case SmtpOutcome::Delivered:
        what = QStringLiteral("Mail sent, remove the query");
        break;
    case SmtpOutcome::Refused:
        what = QStringLiteral("Mail refused, remove the query");
        break;
    case SmtpOutcome::NotSent:
        what = QStringLiteral("Mail not sendable, remove the query");
        break;
    case SmtpOutcome::Deferred:
        what = QStringLiteral("Mail deferred, keep the query");
        break;
    default:
        what = QStringLiteral("No connection, keep the query");
        break;
    }
    // The reply line starts with its code; without a reply the code is 0 and the text says why.
    const QString reply = outcome.replyCode > 0 ? outcome.replyText : QStringLiteral("0 ") + outcome.replyText;
    mailLog(QStringLiteral("%1 (SMTP %2)").arg(what, reply));
    if (outcome.endsQueuedMail())
        modDBE::Remove_EmailQueryPool(EmailQueryPool.EQP_ID);
    tmrCallMailThread->setMode(Timer::Single);
}

WorkerThread::Finish frmSalesInvoice::MailThread_Run(const WorkerThread::Run&)
{
    // Runs on the mail thread: reads only, on that thread's connection; every write and the socket
    // belong to the main thread's finishing step.
    const auto nextPass = [this] { tmrCallMailThread->setMode(Timer::Single); };
    const auto dropRow = [this](int rowId) {
        return [this, rowId] {
            modDBE::Remove_EmailQueryPool(rowId);
            tmrCallMailThread->setMode(Timer::Single);
        };
    };

    modDataType::Email_Query_Pool_Structure row;
    if (modDBE::getEmail_Query_Pool(row) != 1)
        return nextPass;
    mailLog(QStringLiteral("Email Query Pool found"));

    modDataType::Email_Account_Config_Structure account;
    if (modDBE::getEmail_Account_Config(kMailAccountId, account) != 1) {
        mailLog(QStringLiteral("No Email config found, remove the query"));
        return dropRow(row.EQP_ID);
    }
    mailLog(QStringLiteral("Email config found"));
    mailLog(QStringLiteral("Document Type=") + QString::number(row.document_type));

    modDBE::AcknowledgmentMail mail;
    int composed = 0;
    if (row.document_type == 1) {
        composed = modDBE::composeSendEmail_Invoice(row.document_id, row.To_Email.Get(), row.CC_Email.Get(), account, mail);
    } else if (row.document_type == 2) {
        composed = modDBE::composeSendEmail_Booking(row.document_id, row.To_Email.Get(), row.CC_Email.Get(), account, mail);
    } else {
        mailLog(QStringLiteral("Unknown document type, remove the query"));
        return dropRow(row.EQP_ID);
    }
    if (composed < 0) {
        mailLog(QStringLiteral("Database error, keep the query"));
        return nextPass;
    }
    if (composed == 0) {
        mailLog(QStringLiteral("Document %1 not found, remove the query").arg(row.Document_Code.Get()));
        return dropRow(row.EQP_ID);
    }
    for (const QString& dropped : mail.droppedRecipients)
        mailLog(QStringLiteral("Recipient dropped, ") + dropped);
    if (const QString problem = MailText::messageProblem(mail.message); !problem.isEmpty()) {
        mailLog(problem + QStringLiteral(" Remove the query"));
        return dropRow(row.EQP_ID);
    }
    return [this, row, account, message = mail.message] {
        EmailQueryPool = row;
        EmailAccountConfig = account;
        modDBE::handToSocket(*SMTPSck, EmailAccountConfig, message);
    };
}

void frmSalesInvoice::tmrCallMailThread_Action()
{
    MailThread->Start([this](const WorkerThread::Run& run) { return MailThread_Run(run); });
}

void frmSalesInvoice::PushButton1_Action()
{
    // The client statistic of the cash customer from this day of May up to today. Every day of the
    // month exists in May.
    const QDate today = modGlobal::dateOfSeconds(modGlobal::nowSeconds());
    const QDate from(today.year(), 5, today.day());
    modDBE::setSendEmailForm_Sales_Statistic_Client_Report(modGlobal::toSeconds(from), modGlobal::toSeconds(today),
                                                          1000);
}
