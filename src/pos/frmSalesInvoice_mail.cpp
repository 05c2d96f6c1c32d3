// The background mail sender: its timer, thread and SMTP socket. Bound to their members; the
// bodies left empty here are still to be written.
#include "pos/frmSalesInvoice.h"

#include "mail/SMTPSocket.h"

void frmSalesInvoice::SMTPSck_ServerError(int, const QString&, const EmailMessage&)
{
    // An error reply changes nothing: the connection's end (SMTPSck_Error) follows anyway.
}

void frmSalesInvoice::SMTPSck_MailSent()
{
    // Nothing to do before QUIT: the connection's end is handled in SMTPSck_Error.
}

void frmSalesInvoice::SMTPSck_Error()
{
}

WorkerThread::Finish frmSalesInvoice::MailThread_Run(const WorkerThread::Run&)
{
    return {};
}

void frmSalesInvoice::tmrCallMailThread_Action()
{
}

void frmSalesInvoice::PushButton1_Action()
{
}
