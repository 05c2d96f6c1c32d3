// The background sender: every time tmrCallMailThread runs out, one pass on MailThread reads the
// oldest queued acknowledgment and the mail account on the thread's own connection and composes
// the mail; the main thread then hands it to SMTPSck. The end of the SMTP connection decides the
// row: sent or refused for good (5xx) removes it, no connection or a 4xx keeps it for a later pass.
// Every pass that sends nothing arms the timer again, so the queue is never left unwatched.
// MailRetries decides the wait: a failure that repeats is retried ever more slowly and logged
// once, so a wrong account does not fill the log; a saved account is tried at once.
#include "pos/frmSalesInvoice.h"

#include "app/modGlobal.h"
#include "data/modDBE_mail.h"
#include "mail/MailRetry.h"
#include "mail/SMTPSocket.h"
#include "mail/modDBE_mailtexts_ui.h"

#include <QCryptographicHash>
#include <QStringList>

namespace {

const QString kMailTag = QStringLiteral("frmSalesInvoice.MailThread()");
constexpr int kMailAccountId = 1000;

void mailLog(const QString& message)
{
    modGlobal::WriteLog(kMailTag, message);
}

// The account as far as it decides whether a mail can go; a failure with another account is
// another failure. The password is only hashed.
QString accountKey(const modDataType::Email_Account_Config_Structure& a)
{
    const QByteArray password =
        QCryptographicHash::hash(a.User_Password.Get().toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringList{a.Server_Name.Get(), QString::number(a.server_port), QString::number(a.authenticate_flag),
                       a.User_Name.Get(), a.From_Email.Get(), QString::fromLatin1(password)}
        .join(QLatin1Char('\x1f'));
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
    const QString line = QStringLiteral("%1 (SMTP %2)").arg(what, reply);
    if (outcome.endsQueuedMail()) {
        mailLog(line);
        modDBE::Remove_EmailQueryPool(EmailQueryPool.EQP_ID);
        if (outcome.kind == SmtpOutcome::Delivered) {
            if (MailRetries.delivered())
                mailLog(QStringLiteral("sending works again"));
        } else {
            MailRetries.passed();
        }
    } else {
        // The reply text of a failed connection may vary from try to try; its kind and code do not.
        const QString failure = QStringLiteral("SMTP %1 %2 ").arg(int(outcome.kind)).arg(outcome.replyCode)
            + accountKey(EmailAccountConfig);
        mailTryFailed(failure, line);
    }
    armMailTimer();
}

void frmSalesInvoice::mailTryFailed(const QString& failure, const QString& line)
{
    if (MailRetries.failed(failure))
        mailLog(line);
}

void frmSalesInvoice::armMailTimer()
{
    tmrCallMailThread->setPeriod(MailRetries.nextWaitMs());
    tmrCallMailThread->setMode(Timer::Single);
}

void frmSalesInvoice::mailAccountSaved()
{
    MailRetries.accountChanged();
    // Only a waiting sender is woken; a pass under way arms the timer at once when it ends.
    if (tmrCallMailThread->isCounting())
        armMailTimer();
}

WorkerThread::Finish frmSalesInvoice::MailThread_Run(const WorkerThread::Run&, bool quiet)
{
    // Runs on the mail thread: reads only, on that thread's connection; every write, the retry
    // decisions and the socket belong to the main thread's finishing step. While a failure repeats
    // (quiet), the lines of a pass that will most likely fail again are not written.
    const auto nextPass = [this] {
        MailRetries.passed();
        armMailTimer();
    };
    const auto dropRow = [nextPass](int rowId) {
        return [nextPass, rowId] {
            modDBE::Remove_EmailQueryPool(rowId);
            nextPass();
        };
    };
    const auto progress = [quiet](const QString& message) {
        if (!quiet)
            mailLog(message);
    };

    modDataType::Email_Query_Pool_Structure row;
    if (modDBE::getEmail_Query_Pool(row) != 1)
        return nextPass;
    progress(QStringLiteral("Email Query Pool found"));

    modDataType::Email_Account_Config_Structure account;
    if (modDBE::getEmail_Account_Config(kMailAccountId, account) != 1) {
        mailLog(QStringLiteral("No Email config found, remove the query"));
        return dropRow(row.EQP_ID);
    }
    progress(QStringLiteral("Email config found"));
    progress(QStringLiteral("Document Type=") + QString::number(row.document_type));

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
        return [this, failure = QStringLiteral("Database error ") + accountKey(account)] {
            mailTryFailed(failure, QStringLiteral("Database error, keep the query"));
            armMailTimer();
        };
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
    MailRetries.tryStarts();
    const bool quiet = MailRetries.failing();
    MailThread->Start([this, quiet](const WorkerThread::Run& run) { return MailThread_Run(run, quiet); });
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
