#pragma once
// Customer, vendor and payment-term records.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// One customer (customer_master).
struct Customer_Master_Structure {
    qint32 Customer_ID = 0;                // key; the update finds the row by it
    FixedText<30> Customer_Code;           // "CUC" + Customer_ID
    FixedText<30> Customer_Barcode;
    FixedText<50> Customer_Name;
    FixedText<250> Customer_Address;
    FixedText<60> Customer_City;
    FixedText<30> Customer_State;
    FixedText<30> Customer_Postal;
    FixedText<30> Customer_Counttry;       // column Customer_Country
    qint32 Country_ID = 0;
    FixedText<30> Customer_Phone;
    FixedText<30> Customer_Fax;
    FixedText<50> Customer_Email;
    FixedText<50> Customer_Contact_Name;
    FixedText<30> Customer_Contact_Phone;
    FixedText<30> Customer_Payment_Type;
    FixedText<30> Customer_Payment_Term;   // column Customer_Payment_Terms
    qint32 Payment_Term_ID = 0;
    double customer_Discount = 0;
    double customer_credit_Limit = 0;
    double customer_Balance = 0;
    double customer_FC_Balance = 0;        // the card fills it with the same number as customer_Balance
    FixedText<30> Customer_Currency_Code;  // "CUR" + currency id
    FixedText<30> Currency_Code;
    FixedText<30> Currency_Symbol;
    FixedText<30> Currency_Name;
    qint32 foreign_currency_flag = 0;
    qint32 customer_inactive_flag = 0;
    FixedText<300> Customer_Comments;
    FixedText<30> Employee_ID;
    FixedText<50> Sales_Person_Name;
    FixedText<30> AR_Account_No;
    FixedText<30> Accrual_Account_No;
    qint32 allow_delete_flag = 0;
    double customer_OB_amount = 0;
    FixedText<30> Customer_OB_Ledger_No;
    FixedText<30> Customer_OB_Type;
    FixedText<30> Customer_OB_Documnet_No; // column customer_OB_document_no
    FixedText<30> Customer_Grade;
    FixedText<30> Company_Prefix;
    double last_update = 0;                // not read: the insert and update stamp their own time
    FixedText<30> Customer_FlatNo;
    FixedText<30> Customer_Building;
    FixedText<30> Customer_Block;
    FixedText<30> Customer_Road;
    FixedText<30> Customer_Contact_Designation;
    FixedText<30> Customer_Contact_Site;
    FixedText<60> Customer_Contact_Remarks;
    FixedText<50> Customer_Owner_Name;
    FixedText<30> Customer_Owner_CPRNO;
    FixedText<30> Customer_CRNO;           // no column: never stored
    qint32 customer_addressFlag = 0;
    qint32 customer_CPRFlag = 0;
    FixedText<200> Customer_Company;
    FixedText<200> Customer_Shipping_Company;
    FixedText<200> Customer_Shipping_Name;
    FixedText<250> Customer_Shipping_Address;
    FixedText<100> Customer_Shipping_Postal;
    FixedText<100> Customer_Shipping_City;
    FixedText<100> Customer_Shipping_Country;
    FixedText<100> Customer_Shipping_State;
};

// One vendor (vendor_master).
struct Vendor_Master_Structure {
    qint32 vendor_id = 0;                  // key for the update; the insert takes the next free id instead
    FixedText<100> Vendor_Name;
    FixedText<500> Vendor_Address;
    FixedText<50> Vendor_City;
    FixedText<50> Vendor_State;
    FixedText<50> Vendor_Postal;
    FixedText<50> Vendor_Country;
    qint32 country_ID = 0;
    FixedText<50> Vendor_Phone;
    FixedText<50> Vendor_Fax;
    FixedText<50> Vendor_Email;
    FixedText<50> Vendor_Contact_Name;
    FixedText<50> Vendor_Contact_Phone;
    FixedText<50> Vendor_Payment_Type;
    FixedText<50> Vendor_Payment_Terms;
    qint32 payment_terms_id = 0;
    double vendor_discount = 0;
    double vendor_credit_limit = 0;
    double vendor_balance = 0;
    double vendor_fc_balance = 0;
    FixedText<50> Vendor_Currency_Code;
    FixedText<50> Currency_Code;
    FixedText<50> Currency_Name;
    qint32 foreign_currency_flag = 0;
    qint32 vendor_inactive_flag = 0;
    FixedText<200> Vendor_Comments;
    FixedText<50> AP_Account_No;
    qint32 allow_delete_flag = 0;
    FixedText<50> Vendor_OB_Ledger_No;
    double vendor_ob_amount = 0;
    FixedText<50> Vendor_OB_Type;
    FixedText<50> Company_Prefix;
    double last_update = 0;                // not read: the insert and update stamp their own time
    FixedText<50> Currency_Symbol;         // out of table order: column currency_symbol comes earlier
    FixedText<50> Vendor_OB_Document_No;   // out of table order: column vendor_ob_document_no comes earlier
};

// One payment term (payment_terms).
struct Payment_Terms_Master_Structure {
    qint32 payment_terms_ID = 0;           // key
    FixedText<100> Payment_Terms_Name;
    qint32 payment_days = 0;
    double Last_Update = 0;                // not read: the insert and update stamp their own time
};

}  // namespace modDataType
