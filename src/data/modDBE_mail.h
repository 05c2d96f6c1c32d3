#pragma once
// Mail tables: the SMTP account (Email_Account_Config) and the acknowledgment queue
// (Email_Query_Pool).
#include "records/modDataType_mail.h"

#include <QString>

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

}  // namespace modDBE
