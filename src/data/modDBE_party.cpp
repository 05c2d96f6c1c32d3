#include "data/modDBE_party.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"

namespace modDBE {

using modDataType::Customer_Master_Structure;
using modDataType::Vendor_Master_Structure;

namespace {

QString trimmed(const QString& text)
{
    return text.trimmed();
}

QString cleaned(const QString& text)
{
    return modGlobal::EscapeSQLDataWithTrim(text);
}

// The company and shipping columns, the last ones both customer writers set.
void appendCompanyAndShipping(RowWriter::Values& values, const Customer_Master_Structure& c)
{
    values.insert(values.end(), {
        {"customer_company", trimmed(c.Customer_Company)},
        {"customer_shipping_company", trimmed(c.Customer_Shipping_Company)},
        {"customer_shipping_name", trimmed(c.Customer_Shipping_Name)},
        {"customer_shipping_address", trimmed(c.Customer_Shipping_Address)},
        {"customer_shipping_postal", trimmed(c.Customer_Shipping_Postal)},
        {"customer_shipping_city", trimmed(c.Customer_Shipping_City)},
        {"customer_shipping_country", trimmed(c.Customer_Shipping_Country)},
        {"customer_shipping_state", trimmed(c.Customer_Shipping_State)},
    });
}

}  // namespace

bool emailHoldsLineBreak(const QString& address)
{
    return address.contains(QLatin1Char('\r')) || address.contains(QLatin1Char('\n'));
}

// ---- customers ----------------------------------------------------------------------------

int getTheLastCustomerMasterID()
{
    return DbeSupport::nextKey("customer_master", "Customer_ID", QStringLiteral("modDBE.getTheLastCustomerMasterID()"),
                               DbeSupport::WhenEmptied::StartOver);
}

int Insert_Customer_Master(Customer_Master_Structure c)
{
    const QString tag = QStringLiteral("modDBE.Insert_Customer_Master()");
    SqlConnection& db = App::RSysDB();
    if (c.Customer_ID == 0)
        return RowWriter::refuse(db, tag, QStringLiteral("no customer id"));
    const QString email = trimmed(c.Customer_Email);
    if (emailHoldsLineBreak(email))
        return RowWriter::refuse(db, tag, QStringLiteral("the e-mail address holds a line break"));

    RowWriter::Values values = {
        {"Customer_ID", c.Customer_ID},
        {"Customer_Code", c.Customer_Code.Get()},
        {"Customer_Barcode", cleaned(c.Customer_Barcode)},
        {"Customer_Name", trimmed(c.Customer_Name)},
        {"Customer_Address", trimmed(c.Customer_Address)},
        {"Customer_City", trimmed(c.Customer_City)},
        {"Customer_State", trimmed(c.Customer_State)},
        {"Customer_Postal", trimmed(c.Customer_Postal)},
        {"Customer_Country", trimmed(c.Customer_Counttry)},
        {"Country_ID", c.Country_ID},
        {"Customer_Phone", trimmed(c.Customer_Phone)},
        {"Customer_Fax", trimmed(c.Customer_Fax)},
        {"Customer_Email", email},
        {"Customer_Contact_Name", trimmed(c.Customer_Contact_Name)},
        {"Customer_Contact_Phone", trimmed(c.Customer_Contact_Phone)},
        {"Customer_Payment_Type", c.Customer_Payment_Type.Get()},
        {"Customer_Payment_Terms", c.Customer_Payment_Term.Get()},
        {"Payment_Term_ID", c.Payment_Term_ID},
        {"customer_Discount", c.customer_Discount},
        {"customer_credit_Limit", c.customer_credit_Limit},
        {"customer_Balance", c.customer_Balance},
        {"customer_FC_Balance", c.customer_FC_Balance},
        {"customer_currency_code", c.Customer_Currency_Code.Get()},
        {"currency_code", c.Currency_Code.Get()},
        {"currency_symbol", c.Currency_Symbol.Get()},
        {"Currency_name", c.Currency_Name.Get()},
        {"foreign_currency_flag", c.foreign_currency_flag},
        {"customer_inactive_flag", c.customer_inactive_flag},
        {"customer_comments", trimmed(c.Customer_Comments)},
        {"employee_ID", c.Employee_ID.Get()},
        {"sales_person_name", trimmed(c.Sales_Person_Name)},
        {"AR_Account_No", c.AR_Account_No.Get()},
        {"accrual_account_no", c.Accrual_Account_No.Get()},
        {"allow_delete_flag", c.allow_delete_flag},
        {"customer_OB_amount", c.customer_OB_amount},
        {"customer_OB_Ledger_no", c.Customer_OB_Ledger_No.Get()},
        {"customer_OB_type", c.Customer_OB_Type.Get()},
        {"customer_OB_document_no", c.Customer_OB_Documnet_No.Get()},
        {"customer_grade", c.Customer_Grade.Get()},
        {"company_prefix", c.Company_Prefix.Get()},
        {"last_update", modGlobal::nowSqlDateTime()},
        {"customer_FlatNo", trimmed(c.Customer_FlatNo)},
        {"customer_building", trimmed(c.Customer_Building)},
        {"Customer_block", trimmed(c.Customer_Block)},
        {"customer_Road", trimmed(c.Customer_Road)},
        {"customer_contact_Designation", trimmed(c.Customer_Contact_Designation)},
        {"customer_contact_site", trimmed(c.Customer_Contact_Site)},
        {"customer_contact_remarks", trimmed(c.Customer_Contact_Remarks)},
        {"customer_owner_name", trimmed(c.Customer_Owner_Name)},
        {"customer_owner_CPRNO", c.Customer_Owner_CPRNO.Get()},
        {"customer_addressFlag", c.customer_addressFlag},
        {"customer_CPRFlag", c.customer_CPRFlag},
    };
    appendCompanyAndShipping(values, c);
    return RowWriter::insertRow(db, "customer_master", values, tag);
}

int Update_Customer_Master(Customer_Master_Structure c)
{
    const QString tag = QStringLiteral("moddbe.Update_Customer_Master()");
    SqlConnection& db = App::RSysDB();
    const QString email = trimmed(c.Customer_Email);
    if (emailHoldsLineBreak(email))
        return RowWriter::refuse(db, tag, QStringLiteral("the e-mail address holds a line break"));

    // Only the columns the card edits; balances, flags and bookkeeping columns stay.
    RowWriter::Values values = {
        {"Customer_Name", trimmed(c.Customer_Name)},
        {"Customer_Address", trimmed(c.Customer_Address)},
        {"Customer_City", trimmed(c.Customer_City)},
        {"Customer_State", trimmed(c.Customer_State)},
        {"Customer_Country", trimmed(c.Customer_Counttry)},
        {"Customer_Postal", trimmed(c.Customer_Postal)},
        {"Customer_Phone", trimmed(c.Customer_Phone)},
        {"Customer_Fax", trimmed(c.Customer_Fax)},
        {"Customer_Email", email},
        {"Customer_Barcode", trimmed(c.Customer_Barcode)},
        {"Customer_Contact_Name", trimmed(c.Customer_Contact_Name)},
        {"Customer_Contact_Phone", trimmed(c.Customer_Contact_Phone)},
        {"customer_Discount", c.customer_Discount},
        {"customer_credit_Limit", c.customer_credit_Limit},
        {"customer_comments", trimmed(c.Customer_Comments)},
        {"customer_currency_code", c.Customer_Currency_Code.Get()},
        {"currency_code", c.Currency_Code.Get()},
        {"Currency_name", c.Currency_Name.Get()},
        {"currency_symbol", c.Currency_Symbol.Get()},
        {"last_update", modGlobal::nowSqlDateTime()},
    };
    appendCompanyAndShipping(values, c);
    return RowWriter::updateByKey(db, "customer_master", values, "Customer_ID", c.Customer_ID, tag);
}

QString getCustomerName(int customerId)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select Customer_Name from customer_master where Customer_ID = ?1 order by rowid limit 1"));
    q.bind(1, customerId);
    if (q.next())
        return q.textAt(0);
    if (q.failed()) {
        db.logError(QStringLiteral("modDBE.getCustomerName()"));
        return QStringLiteral("0");
    }
    return QString();
}

int getCustomerID(const QString& customerName)
{
    const QString tag = QStringLiteral("modDBE.getCustomerID()");
    const QString folded = modGlobal::foldCase(customerName);
    bool ascii = true;
    for (const QChar c : customerName)
        ascii = ascii && c.unicode() < 0x80;
    // ASCII names narrow through the NOCASE index first; fold() on both sides decides.
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(
        ascii ? QStringLiteral("select Customer_ID from customer_master where Customer_Name = ?2 COLLATE NOCASE "
                               "and fold(Customer_Name) = ?1 order by Customer_ID limit 1")
              : QStringLiteral("select Customer_ID from customer_master where fold(Customer_Name) = ?1 "
                               "order by Customer_ID limit 1"));
    q.bind(1, folded);
    if (ascii)
        q.bind(2, customerName);
    if (q.next())
        return q.intAt(0);
    if (!q.isValid() || q.failed())
        db.logError(tag);
    return 0;
}

int CheckCustomerMasterExist(int customerId)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select count(*) counter from customer_master where Customer_ID = ?1"));
    q.bind(1, customerId);
    if (!q.next()) {
        db.logError(QStringLiteral("modDBE.CheckCustmerMasterExist()"));
        return -1;
    }
    return q.intAt(QStringLiteral("counter")) == 0 ? 0 : 1;
}

int readCustomer_Master_Form(int customerId, CustomerCardRow& row, bool* found)
{
    const QString tag = QStringLiteral("modDBE.setCustomer_Master_Form()");
    if (found)
        *found = false;
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from customer_master where Customer_ID = ?1"));
    count.bind(1, customerId);
    if (!count.next())
        return RowWriter::fail(db, tag);
    if (count.intAt(QStringLiteral("counter")) <= 0)
        return 1;
    SqlStatement q = db.prepare(QStringLiteral("select * from customer_master where Customer_ID = ?1 order by rowid limit 1"));
    q.bind(1, customerId);
    if (!q.next()) {
        if (q.failed())
            return RowWriter::fail(db, tag);
        return 1;  // gone between the two statements
    }
    row = CustomerCardRow();
    row.Customer_ID = q.intAt(QStringLiteral("Customer_ID"));
    row.Customer_Name = q.textAt(QStringLiteral("Customer_Name"));
    row.Customer_Address = q.textAt(QStringLiteral("Customer_Address"));
    row.Customer_City = q.textAt(QStringLiteral("Customer_City"));
    row.Customer_State = q.textAt(QStringLiteral("Customer_State"));
    row.Customer_Country = q.textAt(QStringLiteral("Customer_Country"));
    row.Customer_Postal = q.textAt(QStringLiteral("Customer_Postal"));
    row.Customer_Phone = q.textAt(QStringLiteral("Customer_Phone"));
    row.Customer_Fax = q.textAt(QStringLiteral("Customer_Fax"));
    row.Customer_Email = q.textAt(QStringLiteral("Customer_Email"));
    row.Customer_Barcode = q.textAt(QStringLiteral("Customer_Barcode"));
    row.Customer_Contact_Name = q.textAt(QStringLiteral("Customer_Contact_Name"));
    row.Customer_Contact_Phone = q.textAt(QStringLiteral("Customer_Contact_Phone"));
    row.customer_Discount = q.doubleAt(QStringLiteral("customer_Discount"));
    row.customer_credit_Limit = q.doubleAt(QStringLiteral("customer_credit_Limit"));
    row.customer_FC_Balance = q.doubleAt(QStringLiteral("customer_FC_Balance"));
    row.customer_comments = q.textAt(QStringLiteral("customer_comments"));
    row.currency_symbol = q.textAt(QStringLiteral("currency_symbol"));
    row.customer_company = q.textAt(QStringLiteral("customer_company"));
    row.customer_shipping_company = q.textAt(QStringLiteral("customer_shipping_company"));
    row.customer_shipping_name = q.textAt(QStringLiteral("customer_shipping_name"));
    row.customer_shipping_address = q.textAt(QStringLiteral("customer_shipping_address"));
    row.customer_shipping_postal = q.textAt(QStringLiteral("customer_shipping_postal"));
    row.customer_shipping_city = q.textAt(QStringLiteral("customer_shipping_city"));
    row.customer_shipping_country = q.textAt(QStringLiteral("customer_shipping_country"));
    row.customer_shipping_state = q.textAt(QStringLiteral("customer_shipping_state"));
    row.last_update = q.textAt(QStringLiteral("last_update"));
    if (found)
        *found = true;
    return 1;
}

// ---- vendors ------------------------------------------------------------------------------

int getTheLast_Vendor_Master_ID()
{
    return DbeSupport::nextKey("vendor_master", "vendor_id", QStringLiteral("modDBE.getTheLast_Vendor_Master_ID()"),
                               DbeSupport::WhenEmptied::StartOver);
}

namespace {
// Columns 2..35 of vendor_master, as both writers set them.
RowWriter::Values vendorValues(const Vendor_Master_Structure& v, const QString& email)
{
    return {
        {"vendor_name", cleaned(v.Vendor_Name)},
        {"vendor_address", cleaned(v.Vendor_Address)},
        {"vendor_city", cleaned(v.Vendor_City)},
        {"vendor_state", cleaned(v.Vendor_State)},
        {"vendor_postal", cleaned(v.Vendor_Postal)},
        {"vendor_country", cleaned(v.Vendor_Country)},
        {"country_ID", v.country_ID},
        {"vendor_phone", cleaned(v.Vendor_Phone)},
        {"vendor_Fax", cleaned(v.Vendor_Fax)},
        {"vendor_email", email},
        {"vendor_contact_name", cleaned(v.Vendor_Contact_Name)},
        {"vendor_contact_phone", cleaned(v.Vendor_Contact_Phone)},
        {"vendor_payment_type", v.Vendor_Payment_Type.Get()},
        {"vendor_payment_terms", cleaned(v.Vendor_Payment_Terms)},
        {"payment_terms_id", v.payment_terms_id},
        {"vendor_discount", v.vendor_discount},
        {"vendor_credit_limit", v.vendor_credit_limit},
        {"vendor_balance", v.vendor_balance},
        {"vendor_fc_balance", v.vendor_fc_balance},
        {"vendor_currency_code", v.Vendor_Currency_Code.Get()},
        {"currency_code", v.Currency_Code.Get()},
        {"currency_symbol", cleaned(v.Currency_Symbol)},
        {"currency_name", v.Currency_Name.Get()},
        {"foreign_currency_flag", v.foreign_currency_flag},
        {"vendor_inactive_flag", v.vendor_inactive_flag},
        {"vendor_comments", cleaned(v.Vendor_Comments)},
        {"ap_account_no", v.AP_Account_No.Get()},
        {"allow_delete_flag", v.allow_delete_flag},
        {"vendor_OB_ledger_no", v.Vendor_OB_Ledger_No.Get()},
        {"vendor_ob_amount", v.vendor_ob_amount},
        {"vendor_ob_type", v.Vendor_OB_Type.Get()},
        {"vendor_ob_document_no", v.Vendor_OB_Document_No.Get()},
        {"company_prefix", v.Company_Prefix.Get()},
        {"last_update", modGlobal::nowSqlDateTime()},
    };
}
}  // namespace

int Insert_Vendor_Master(Vendor_Master_Structure v, int* newId)
{
    const QString tag = QStringLiteral("modDBE.Insert_Vendor_Master()");
    SqlConnection& db = App::RSysDB();
    const QString email = cleaned(v.Vendor_Email);
    if (emailHoldsLineBreak(email))
        return RowWriter::refuse(db, tag, QStringLiteral("the e-mail address holds a line break"));
    const int id = getTheLast_Vendor_Master_ID();
    if (id == 0)
        return 0;  // the next-id function has logged why; no row goes in under id 0
    RowWriter::Values values = vendorValues(v, email);
    values.insert(values.begin(), {"vendor_id", id});
    if (!RowWriter::insert(db, "vendor_master", values))
        return RowWriter::fail(db, tag);
    if (newId)
        *newId = id;
    return 1;
}

int Update_Vendor_Master(Vendor_Master_Structure v)
{
    const QString tag = QStringLiteral("moddbe.Update_Vendor_Master()");
    SqlConnection& db = App::RSysDB();
    const QString email = cleaned(v.Vendor_Email);
    if (emailHoldsLineBreak(email))
        return RowWriter::refuse(db, tag, QStringLiteral("the e-mail address holds a line break"));
    // Only what the vendor card shows and sets: balances, credit limit, opening balance, accounts
    // and currency codes are kept by no window, so a save must not reset them.
    const RowWriter::Values values = {
        {"vendor_name", cleaned(v.Vendor_Name)},
        {"vendor_address", cleaned(v.Vendor_Address)},
        {"vendor_city", cleaned(v.Vendor_City)},
        {"vendor_state", cleaned(v.Vendor_State)},
        {"vendor_postal", cleaned(v.Vendor_Postal)},
        {"vendor_country", cleaned(v.Vendor_Country)},
        {"vendor_phone", cleaned(v.Vendor_Phone)},
        {"vendor_Fax", cleaned(v.Vendor_Fax)},
        {"vendor_email", email},
        {"vendor_contact_name", cleaned(v.Vendor_Contact_Name)},
        {"vendor_contact_phone", cleaned(v.Vendor_Contact_Phone)},
        {"vendor_payment_terms", cleaned(v.Vendor_Payment_Terms)},
        {"payment_terms_id", v.payment_terms_id},
        {"currency_symbol", cleaned(v.Currency_Symbol)},
        {"vendor_comments", cleaned(v.Vendor_Comments)},
        {"last_update", modGlobal::nowSqlDateTime()},
    };
    return RowWriter::updateByKey(db, "vendor_master", values, "vendor_id", v.vendor_id, tag);
}

QString getVendorMaster_CompanyName(int vendorId)
{
    QVariant value;
    if (DbeSupport::readCounted(
            QStringLiteral("select count(*) counter from vendor_master where vendor_id = ?1"),
            QStringLiteral("select vendor_name from vendor_master where vendor_id = ?1 order by rowid limit 1"), vendorId,
            QStringLiteral("modDBE.getVendorMaster_CompanyName()"), value) != 1)
        return QString();
    return value.toString();
}

int getVendorMaster_Payment_Terms_ID(int vendorId)
{
    QVariant value;
    if (DbeSupport::readCounted(
            QStringLiteral("select count(*) counter from vendor_master where vendor_id = ?1"),
            QStringLiteral("select payment_terms_id from vendor_master where vendor_id = ?1 order by rowid limit 1"),
            vendorId, QStringLiteral("modDBE.getVendorMaster_Payment_Terms_ID()"), value) != 1)
        return 0;
    return value.toInt();
}

int readVendorMaster_Form(int vendorId, VendorCardRow& row, bool* found, const QString& tag)
{
    if (found)
        *found = false;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select * from vendor_master where vendor_id = ?1 order by rowid limit 1"));
    q.bind(1, vendorId);
    if (!q.next()) {
        if (q.failed())
            return RowWriter::fail(db, tag);
        return 1;
    }
    row = VendorCardRow();
    row.vendor_id = q.intAt(QStringLiteral("vendor_id"));
    row.vendor_name = q.textAt(QStringLiteral("vendor_name"));
    row.vendor_address = q.textAt(QStringLiteral("vendor_address"));
    row.vendor_city = q.textAt(QStringLiteral("vendor_city"));
    row.vendor_state = q.textAt(QStringLiteral("vendor_state"));
    row.vendor_country = q.textAt(QStringLiteral("vendor_country"));
    row.vendor_postal = q.textAt(QStringLiteral("vendor_postal"));
    row.vendor_phone = q.textAt(QStringLiteral("vendor_phone"));
    row.vendor_Fax = q.textAt(QStringLiteral("vendor_Fax"));
    row.vendor_email = q.textAt(QStringLiteral("vendor_email"));
    row.vendor_comments = q.textAt(QStringLiteral("vendor_comments"));
    row.vendor_contact_name = q.textAt(QStringLiteral("vendor_contact_name"));
    row.vendor_contact_phone = q.textAt(QStringLiteral("vendor_contact_phone"));
    row.payment_terms_id = q.intAt(QStringLiteral("payment_terms_id"));
    if (found)
        *found = true;
    return 1;
}

}  // namespace modDBE
