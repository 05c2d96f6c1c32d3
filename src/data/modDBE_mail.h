#pragma once
// Mail tables: the SMTP account (Email_Account_Config) and the acknowledgment queue
// (Email_Query_Pool).
namespace modDBE {

// Schema upgrade steps: create the table as the schema declares it, in one transaction. 1 created;
// 0 on a database error (logged), also when the table exists already (nothing changes then).
int CreateTable_Email_Account_Config();
int CreateTable_Email_Query_Pool();

}  // namespace modDBE
