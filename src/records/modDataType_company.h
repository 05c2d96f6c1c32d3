#pragma once
// Company settings and user records.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// The company settings row (company_master, key 100). The logo is passed beside the record.
struct Company_Master_Structure {
    qint32 company_ID = 0;                 // always 100
    FixedText<30> Company_Prefix;
    FixedText<200> Company_Name;
    FixedText<300> Company_Address;
    FixedText<100> Company_Postal;
    FixedText<100> Company_City;
    FixedText<100> Company_State;
    FixedText<100> Company_Phone;
    FixedText<100> Company_Fax;
    qint32 country_id = 0;
    FixedText<100> System_Password;        // always written empty; never holds a secret
    FixedText<100> Admin_Password;         // always written empty; never holds a secret
    FixedText<100> Company_Email;          // CC address of queued acknowledgment mails
    FixedText<100> WeekEnd;
    qint32 weekendOverTimeID = 0;
    qint32 OTCalculationMinutes = 0;
    FixedText<100> Company_WebSite;
    qint32 prefixID = 0;                   // 1 = ask a staff password at checkout
    qint32 initalSetup = 0;                // 1 = quick-sale mode
    qint32 qtyDigits = 0;                  // 1 = queue acknowledgment mails with a copy to Company_Email
    qint32 pricingDigits = 0;
    qint32 amountDigits = 0;               // 1 = queue acknowledgment mails to the customer
    double last_update = 0;                // not read: the insert and update stamp their own time
    FixedText<100> Currency_Symbol;
    FixedText<100> Company_Country;
    FixedText<100> DefaultPaperType;       // "A4", "A5", "72mm" or "60mm"
};

// One user account (user_master).
struct User_Master_Structure {
    qint32 user_identity = 0;              // key; 1000 is the owner
    FixedText<50> User_No;                 // "EMP" + user_identity
    FixedText<50> Company_Prefix;
    FixedText<50> Branch_Prefix;
    FixedText<50> Document_Prefix;
    FixedText<50> User_ID;                 // log-in id, matched ignoring letter case
    FixedText<100> User_Name;
    FixedText<100> User_Password;          // the password as typed, on its way in; only its hash is stored
    FixedText<500> User_Desc;
    FixedText<100> User_Email;
    qint32 cashierflag = 0;                // 1 = cashier, 0 = administrator
    double last_update = 0;                // not read: the insert and update stamp their own time
    qint32 default_flag = 0;
    qint32 void_flag = 0;                  // 1 = log-in refused
};

}  // namespace modDataType
