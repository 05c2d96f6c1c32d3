#pragma once
// Rows for the mail texts, written straight into the test database: a company, a customer, a
// vendor, a tax group, documents with lines, receipts and adjustments.
#include "app/App.h"
#include "data/DbeSupport.h"
#include "support/TestEnv.h"

#include <QVariantList>
#include <gtest/gtest.h>

namespace mailtexts_test {

inline void exec(const QString& sql, const QVariantList& values = {})
{
    SqlStatement q = App::RSysDB().prepare(sql);
    ASSERT_TRUE(q.isValid()) << sql.toStdString() << App::RSysDB().lastErrorMessage().toStdString();
    DbeSupport::bindValues(q, values);
    ASSERT_TRUE(q.exec()) << sql.toStdString() << App::RSysDB().lastErrorMessage().toStdString();
}

inline void company(const QString& name = QStringLiteral("Acme"))
{
    exec("delete from company_master");
    exec("insert into company_master (company_ID, company_name, company_Address, company_postal, company_city, "
         "company_state, company_country, company_email, company_phone, company_fax) "
         "values (100, ?1, '1 Main St', '8000', 'Zurich', 'ZH', 'CH', 'shop@acme.test', '044 1', '044 2')",
         {name});
}

inline void customer(int id, const QString& email = QStringLiteral("ann@example.com"))
{
    exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name, customer_company, Customer_Address, "
         "Customer_Postal, Customer_City, Customer_State, Customer_Country, customer_shipping_name, "
         "customer_shipping_company, customer_shipping_address, customer_shipping_postal, customer_shipping_city, "
         "customer_shipping_state, customer_shipping_country, Customer_Email) values (?1, ?2, 'Ann', 'Ann AG', "
         "'2 Lake Rd', '8001', 'Zurich', 'ZH', 'CH', 'Ann Ship', 'Ann Depot', '3 Dock', '8002', 'Baden', 'AG', 'CH', ?3)",
         {id, QStringLiteral("CUC%1").arg(id), email});
}

inline void taxGroup(int group, const QList<double>& rates)
{
    int id = group * 10;
    for (double rate : rates)
        exec("insert into TaxCodeDetails (TaxCodeDetails_ID, TaxCode, TaxAuthorityRate) values (?1, ?2, ?3)",
             {++id, QStringLiteral("TCM%1").arg(group), rate});
}

inline void invoice(int id, const QString& customerCode, const QString& taxCode = QStringLiteral("7"))
{
    exec("insert into sales_invoice_master (Sales_Inv_Id, Sales_Inv_No, Customer_Code, TaxCode, currency_symbol, "
         "Sales_Inv_FC_SubTotal, Sales_Inv_Disc_Percent, Sales_Inv_FC_Disc_Amount, Sales_Inv_FC_Tax_Amount, "
         "Sales_Inv_FC_Total_Amount) values (?1, ?2, ?3, ?4, 'US$', 120, 10, 12, 8.1, 116.1)",
         {id, QStringLiteral("INV%1").arg(id), customerCode, taxCode});
}

inline void invoiceLine(int invoiceId, const QString& item, const QString& name, int qty, double price, double disc,
                        double amount)
{
    exec("insert into sales_invoice_detail (Sales_Inv_No, Item_No, item_name, Sales_Inv_Qty, Sales_Inv_FC_Unit_Price, "
         "Sales_Inv_Dtl_FC_Disc_Amount, Sales_Inv_FC_Item_Amount) values (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
         {QStringLiteral("INV%1").arg(invoiceId), item, name, qty, price, disc, amount});
}

inline void booking(int id, const QString& customerCode)
{
    exec("insert into booking_master (Booking_Id, Booking_No, Customer_Code, TaxCode, currency_symbol, "
         "Booking_FC_SubTotal, Booking_Disc_Percent, Booking_FC_Disc_Amount, Booking_FC_Tax_Amount, "
         "Booking_FC_Total_Amount) values (?1, ?2, ?3, '0', '$', 50, 0, 0, 0, 50)",
         {id, QStringLiteral("BKG%1").arg(id), customerCode});
    exec("insert into booking_detail (Booking_No, Item_No, item_name, Booking_Qty, Booking_FC_Unit_Price, "
         "Booking_Dtl_FC_Disc_Amount, Booking_FC_Item_Amount) values (?1, 'ITE1003', 'Tent', 1, 50, 0, 50)",
         {QStringLiteral("BKG%1").arg(id)});
}

inline void vendor(int id, const QString& email = QStringLiteral("sales@supply.test"))
{
    exec("insert into vendor_master (vendor_id, vendor_name, vendor_address, vendor_postal, vendor_city, vendor_state, "
         "vendor_country, vendor_email) values (?1, 'Supply Ltd', '9 Mill Ln', '3000', 'Bern', 'BE', 'CH', ?2)",
         {id, email});
}

inline void purchaseOrder(int id, const QString& vendorCode)
{
    exec("insert into LPO_master (LPO_identity, LPO_NO, Vendor_code, taxcode, currency_symbol, lpo_fc_subtotal, "
         "lpo_discount_percent, lpo_fc_discount_amount, LPO_TaxAmount, LPO_fc_total_Amount) "
         "values (?1, ?2, ?3, '0', 'CHF', 40, 0, 0, 0, 40)",
         {id, QStringLiteral("LPO%1").arg(id), vendorCode});
    exec("insert into LPO_Detail (lpo_no, item_code, item_desc, lpo_qty, LPO_unit_price, LPO_FC_item_discount_amount, "
         "LPO_fc_item_amount) values (?1, 'ITE1005', 'Rope 10 m', 4, 10, 0, 40)",
         {QStringLiteral("LPO%1").arg(id)});
}

inline void receipt(int id, const QString& toCode, const QString& date, const QString& type, const QString& refNo,
                    const QString& comments, const QString& symbol, double amount)
{
    exec("insert into receipt_master (Receipt_Identity, Receipt_No, receipt_to_code, receipt_date, receipt_type, "
         "adj_ref_no, receipt_comments, currency_symbol, receipt_FC_amount) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
         {id, QStringLiteral("REC%1").arg(id), toCode, date, type, refNo, comments, symbol, amount});
}

inline void adjustment(const char* table, const QString& type, const QString& docNo, double before, double adjusted,
                       double after, int flag = 0)
{
    const bool ar = QLatin1String(table) == QLatin1String("AR_Adjustment_master");
    exec(QStringLiteral("insert into %1 (adj_document_type, adj_document_no, adj_document_fc_amount, "
                        "adj_document_adjusted_fc_amount, adj_document_bal_fc_amount%2) values (?1, ?2, ?3, ?4, ?5%3)")
             .arg(QLatin1String(table), ar ? QStringLiteral(", fc_revaluation_flag") : QString(),
                  ar ? QStringLiteral(", ?6") : QString()),
         ar ? QVariantList{type, docNo, before, adjusted, after, flag} : QVariantList{type, docNo, before, adjusted, after});
}

// The nine header lines of company "Acme" with a title.
inline QString acmeHeader(const QString& title, const QString& name = QStringLiteral("Acme"))
{
    return name + QString(16, ' ') + title +
           "\n1 Main St\n8000 Zurich\nZH CH\nEmail: shop@acme.test\nPhone: 044 1   Fax: 044 2\n\n" + QString(88, '-') +
           "\n\n";
}

inline const QString kAnnBlock = QStringLiteral(
    "Bill To:\nAnn\nAnn AG\n2 Lake Rd\n8001 Zurich\nZH CH\n\nShip To:\nAnn Ship\nAnn Depot\n3 Dock\n8002 Baden\nAG CH\n\n") +
                                 QString(88, '-') + QStringLiteral("\n\n");

}  // namespace mailtexts_test
