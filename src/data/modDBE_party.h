#pragma once
// Customers and vendors: next ids, inserts, updates, what the cards show and lookups.
#include "records/modDataType_party.h"

#include <QString>

namespace modDBE {

// ---- customers (customer_master) ----------------------------------------------------------

// Highest Customer_ID + 1; 1000 on an empty table; 0 on a database error (logged).
int getTheLastCustomerMasterID();
// Inserts the record as a new row under its own Customer_ID. 1 inserted, 0 refused or failed
// (logged). An id of 0 and an e-mail address holding a line break are refused.
int Insert_Customer_Master(modDataType::Customer_Master_Structure customer);
// Rewrites the columns the customer card edits. 1 written, 0 when no row has the id, the e-mail
// address holds a line break or the database fails (logged).
int Update_Customer_Master(modDataType::Customer_Master_Structure customer);
// Customer_Name of the customer; "" when none; "0" on a database error.
QString getCustomerName(int customerId);
// Customer_ID of the first customer whose name matches, letter case folded on both sides
// (fold()); the name is otherwise used as given (not trimmed). 0 when none matches or on a
// database error (logged under "modDBE.getCustomerID()").
int getCustomerID(const QString& customerName);
// 1 when a row has the id, 0 when none, -1 on a database error.
int CheckCustomerMasterExist(int customerId);

// What the customer card shows of one row.
struct CustomerCardRow {
    int Customer_ID = 0;
    QString Customer_Name, Customer_Address, Customer_City, Customer_State, Customer_Country, Customer_Postal,
        Customer_Phone, Customer_Fax, Customer_Email, Customer_Barcode, Customer_Contact_Name,
        Customer_Contact_Phone;
    double customer_Discount = 0;
    double customer_credit_Limit = 0;
    double customer_FC_Balance = 0;  // the card's balance field shows this one, not customer_Balance
    QString customer_comments, currency_symbol, customer_company, customer_shipping_company,
        customer_shipping_name, customer_shipping_address, customer_shipping_postal, customer_shipping_city,
        customer_shipping_country, customer_shipping_state;
    QString last_update;  // "YYYY-MM-DD HH:MM:SS" as stored
};

// Reads the row for the card. 1 with *found telling whether a row has the id; 0 on a database
// error (logged under the card fill's tag).
int readCustomer_Master_Form(int customerId, CustomerCardRow& row, bool* found);
// The card fills are in backoffice/modDBE_party_ui.h.

// ---- vendors (vendor_master) --------------------------------------------------------------

// Highest vendor_id + 1; 1000 on an empty table; 0 on a database error (logged).
int getTheLast_Vendor_Master_ID();
// Inserts the record under the next vendor id (the record's id is ignored). 1 inserted, 0 refused
// or failed (logged). No row is written when the next id cannot be read. `newId`, when given,
// receives the id taken.
int Insert_Vendor_Master(modDataType::Vendor_Master_Structure vendor, int* newId = nullptr);
// Rewrites the columns the vendor card edits (name, address, city, state, postal, country,
// phones, fax, e-mail, contact, comments), the payment term's name and id, the currency symbol
// and last_update; every other column keeps its value. 1 written, 0 when no row has the id, the
// e-mail address holds a line break or the database fails (logged).
int Update_Vendor_Master(modDataType::Vendor_Master_Structure vendor);
// vendor_name; "" when no row has the id or on a database error.
QString getVendorMaster_CompanyName(int vendorId);
// payment_terms_id; 0 when no row has the id or on a database error.
int getVendorMaster_Payment_Terms_ID(int vendorId);

// What the vendor card and the purchase-order panel show of one row.
struct VendorCardRow {
    int vendor_id = 0;
    QString vendor_name, vendor_address, vendor_city, vendor_state, vendor_country, vendor_postal,
        vendor_phone, vendor_Fax, vendor_email, vendor_comments, vendor_contact_name, vendor_contact_phone;
    int payment_terms_id = 0;
};

// Reads the row. 1 with *found telling whether a row has the id; 0 on a database error, logged
// under `tag`.
int readVendorMaster_Form(int vendorId, VendorCardRow& row, bool* found, const QString& tag);

// True when an e-mail address would be stored with a line break in it (refused).
bool emailHoldsLineBreak(const QString& address);

}  // namespace modDBE
