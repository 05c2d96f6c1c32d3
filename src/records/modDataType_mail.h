#pragma once
// Mail records: the SMTP account and one queued acknowledgment mail.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// The SMTP account (Email_Account_Config); only account 1000 is read.
struct Email_Account_Config_Structure {
    qint32 EAC_ID = 0;                     // key
    FixedText<100> Server_Name;
    qint32 server_port = 0;
    qint32 authenticate_flag = 0;          // 1 = log in with User_Name and User_Password
    FixedText<200> User_Name;
    FixedText<200> User_Password;          // used as typed; never logged or shown
    FixedText<200> From_Email;
};

// One acknowledgment mail waiting to be sent (Email_Query_Pool).
struct Email_Query_Pool_Structure {
    qint32 EQP_ID = 0;                     // key
    double trantime = 0;                   // the insert stamps its own time; reading fills it from the row
    qint32 document_type = 0;              // 1 = sales invoice, 2 = booking
    FixedText<100> Document_Code;          // "INV" or "BKG" + document number
    qint32 customer_id = 0;
    FixedText<100> Customer_Code;          // "CUC" + customer_id
    qint32 Pool_Status = 0;
    qint32 document_id = 0;
    FixedText<500> To_Email;               // addresses separated by ","; empty = none
    FixedText<300> Customer_Name;
    FixedText<500> CC_Email;               // addresses separated by ","; empty = none
};

}  // namespace modDataType
