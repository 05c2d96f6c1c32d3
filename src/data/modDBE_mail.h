#pragma once
// Mail tables: the SMTP account (Email_Account_Config) and the acknowledgment queue
// (Email_Query_Pool).
#include "mail/EmailMessage.h"
#include "records/modDataType_mail.h"

#include <QString>
#include <QStringList>

class SMTPSocket;

namespace modDBE {

// Schema upgrade steps: create the table as the schema declares it, in one transaction. 1 created;
// 0 on a database error (logged), also when the table exists already (nothing changes then).
int CreateTable_Email_Account_Config();
int CreateTable_Email_Query_Pool();

// Next queue id: 1000 for an empty queue, else one above the highest; 0 on a database error (logged).
int getTheLast_Email_Query_Pool_ID();
// Queues one row; Trantime is the moment of writing. 1 stored (joins the caller's transaction when
// there is one, else commits); 0 on a database error (logged) or an id of 0 (never stored).
int Insert_Email_Query_Pool(const modDataType::Email_Query_Pool_Structure& row);
// The customer's address; "" when no such customer; "0" on a database error (logged): callers that
// put it into a mail test the connection's error, not the text.
QString getCustomerEmail(int customerId);
// The company's address; "" when missing or on a database error (logged).
QString getCompany_Master_Email(int companyId);

// ---- the SMTP account --------------------------------------------------------------------------
// Next account id: 1000 for an empty table, else one above the highest; 0 on a database error.
int getTheLast_Email_Account_Config_ID();
// Server name, user name and sender address are stored cleaned (apostrophes to blanks, trimmed);
// the password as typed. 1 stored; 0 on a database error or an id of 0 (logged).
int Insert_Email_Account_Config(const modDataType::Email_Account_Config_Structure& account);
// Rewrites every column but EAC_ID of the record's row. 1 written; 0 when no row has the id
// (nothing logged) or on a database error (logged under "moddbe.Update_Email_Account_Config()").
int Update_Email_Account_Config(const modDataType::Email_Account_Config_Structure& account);
// 1 the row was read into the record; 0 no such row or a database error (record untouched).
int getEmail_Account_Config(int id, modDataType::Email_Account_Config_Structure& account);
// The read of the account window's fill: 1 read, 0 no such row, -1 database error (logged under tag).
int loadEmail_Account_Config(int id, modDataType::Email_Account_Config_Structure& account, const QString& tag);

// ---- the queue -----------------------------------------------------------------------------------
// The oldest waiting row: 1 read into the record; 0 empty queue or a database error (record untouched).
int getEmail_Query_Pool(modDataType::Email_Query_Pool_Structure& row);
// 1 removed; 0 no such row; -1 database error (logged, with the statement).
int Remove_EmailQueryPool(int id);

// ---- the acknowledgment mails --------------------------------------------------------------------
// An acknowledgment as composed from the database, before it is handed to a socket.
struct AcknowledgmentMail {
    EmailMessage message;
    QStringList droppedRecipients;  // refused addresses, each with the reason
};
// Composes the invoice (booking) acknowledgment on the calling thread's connection. 1 composed;
// 0 no such document (nothing logged); -1 database error (logged under the function's tag).
int composeSendEmail_Invoice(int invoiceId, const QString& toText, const QString& ccText,
                             const modDataType::Email_Account_Config_Structure& account, AcknowledgmentMail& mail);
int composeSendEmail_Booking(int bookingId, const QString& toText, const QString& ccText,
                             const modDataType::Email_Account_Config_Structure& account, AcknowledgmentMail& mail);
// Sets the socket up from the account (it logs in exactly when Authenticate_flag is 1), lists the
// message and starts sending. Runs on the socket's thread.
void handToSocket(SMTPSocket& socket, const modDataType::Email_Account_Config_Structure& account,
                  const EmailMessage& message);
// Compose and hand over in one step: 1 when sending started, 0 otherwise (no such document,
// database error).
int setSendEmail_Invoice(int invoiceId, const QString& toText, const QString& ccText,
                         modDataType::Email_Account_Config_Structure account, SMTPSocket& socket);
int setSendEmail_Booking(int bookingId, const QString& toText, const QString& ccText,
                         modDataType::Email_Account_Config_Structure account, SMTPSocket& socket);

}  // namespace modDBE
