// Purchase order headers: next id, insert with its audit line, header rewrite, vendor change.
#include "BookingTestData.h"
#include "support/TestEnv.h"

using namespace bookingtest;

namespace {

// A header as the checkout fills it.
modDataType::LPO_Master_Structure order(int id)
{
    modDataType::LPO_Master_Structure r;
    r.LPO_No = QStringLiteral("LPO%1").arg(id);
    r.Company_Prefix = "CP";
    r.Branch_Prefix = "MA";
    r.Document_Prefix = "LPO";
    r.LPO_identity = id;
    r.Vendor_Code = "VEC1000";
    r.Vendor_Name = "Acme";
    r.LPO_total_amount = 110;
    r.LPO_fc_total_Amount = 110;
    r.lpo_subtotal = 100;
    r.lpo_fc_subtotal = 100;
    r.lpo_discount_percent = 0;
    r.LPO_taxRate = 10;
    r.LPO_TaxAmount = 10;
    r.balance_amount = 110;
    r.Currency_Code = "0";
    r.Currency_Symbol = "$";
    r.TaxCode = "1000";
    r.TaxDescription = "Vat";
    r.LPO_PaymentTerm_Code = "3";
    r.LPO_PaymentTerm_Name = "30 days";
    r.LPO_Date = at(2001, 1, 1);
    r.LPO_Due_Date = at(2001, 1, 2);
    r.last_update = at(2001, 1, 3);
    return r;
}

QStringList header(int id = 1000)
{
    return rowText("SELECT * FROM LPO_master WHERE LPO_identity = ?1", {id});
}

QString text(const char* column, int id = 1000)
{
    return value(QStringLiteral("SELECT %1 FROM LPO_master WHERE LPO_identity = ?1").arg(QLatin1String(column)), {id})
        .toString();
}

bool isNow(const QString& sqlDateTime, double from)
{
    const double s = modGlobal::ConvertSQLDateTimeToDouble(sqlDateTime);
    return s >= std::floor(from) && s <= modGlobal::nowSeconds() + 1;
}

}  // namespace

TEST(PurchaseHeader, NextIdIsOneAboveTheHighest)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLast_PO_Master_ID(), 1000);
    for (const int id : {1000, 1001, 1005})
        ASSERT_EQ(modDBE::Insert_LPO_Master(order(id)), 1);
    EXPECT_EQ(modDBE::getTheLast_PO_Master_ID(), 1006);
    dropTable("LPO_master");
    EXPECT_EQ(modDBE::getTheLast_PO_Master_ID(), 0);
    EXPECT_EQ(logged(install.logText(), "modDBE.getTheLast_PO_Master_ID()").size(), 1);
}

TEST(PurchaseHeader, InsertStampsItsOwnMomentAndCleansTheNotesOnly)
{
    TempInstall install;
    modDataType::LPO_Master_Structure r = order(1000);
    r.LPO_Comments = "  ship to Bob's yard ";
    r.Vendor_Name = "O'Hara ";
    r.TaxDescription = "vat o'clock";
    r.lpo_fc_subtotal = 100.125;
    r.LPO_TaxAmount = 10.5;
    const double before = modGlobal::nowSeconds();
    ASSERT_EQ(modDBE::Insert_LPO_Master(r), 1);

    const QStringList row = header();
    EXPECT_EQ(without(row, {"LPO_Date", "LPO_Due_Date", "last_update"}),
              (QStringList{"LPO_NO=LPO1000", "Company_Prefix=CP", "Branch_Prefix=MA", "document_prefix=LPO",
                           "LPO_identity=1000", "Vendor_code=VEC1000", "vendor_name=O'Hara ",
                           "LPO_total_amount=110.0", "LPO_comments=ship to Bob s yard", "cancel_flag=0", "rfq_no=",
                           "fulfilled_flag=0", "allow_cancel_flag=0", "lpo_discount_percent=0.0",
                           "lpo_discount_amount=0.0", "lpo_fc_discount_amount=0.0", "lpo_subtotal=100.0",
                           "lpo_fc_subtotal=100.13" /* money to the cent */, "foreign_currency_flag=0", "Currency_code=0",
                           "currency_symbol=$", "LPO_fc_total_Amount=110.0", "processed_flag=0", "year_end_flag=0",
                           "exchange_rate=0.0", "invoiced_flag=0", "purchase_type=", "taxcode=1000",
                           "taxDescription=vat o'clock", "LPO_taxRate=10.0", "LPO_TaxAmount=10.5",
                           "lpo_PaymentTerm_Code=3", "LPO_PaymentTerm_Name=30 days", "balance_amount=110.0",
                           "paid_To_Vendor_Amt=0.0"}));
    EXPECT_TRUE(isNow(text("LPO_Date"), before));
    EXPECT_EQ(text("LPO_Due_Date"), text("LPO_Date"));
    EXPECT_EQ(text("last_update"), text("LPO_Date"));
    EXPECT_EQ(logged(install.logText(), "modDBE.Insert_LPO_Master:"),
              (QStringList{"PO No:1000, Vendor_code:VEC1000, Sub:100.125, Total:110, Balance:110, Tax Rate:10, "
                           "Tax Amt:10.5"}));
}

TEST(PurchaseHeader, FailedInsertKeepsItsAuditLine)
{
    TempInstall install;
    ASSERT_EQ(modDBE::Insert_LPO_Master(order(1000)), 1);
    EXPECT_EQ(modDBE::Insert_LPO_Master(order(1000)), 0);
    EXPECT_EQ(modDBE::Insert_LPO_Master(order(0)), 0);
    EXPECT_EQ(count("SELECT count(*) FROM LPO_master"), 1);
    const QString log = install.logText();
    EXPECT_EQ(logged(log, "modDBE.Insert_LPO_Master:").size(), 3);
    EXPECT_TRUE(loggedError(log, "modDBE.Insert_LPO_Master()", 19));
}

TEST(PurchaseHeader, RewriteKeepsCodeCreationInvoicedFlagAndPaidAmount)
{
    TempInstall install;
    ASSERT_EQ(modDBE::Insert_LPO_Master(order(1000)), 1);
    exec("UPDATE LPO_master SET LPO_Date = '2000-01-01 00:00:00', LPO_Due_Date = '2000-01-01 00:00:00', "
         "last_update = '2000-01-01 00:00:00', invoiced_flag = 1, paid_To_Vendor_Amt = 40;");
    modDataType::LPO_Master_Structure r = order(1000);
    r.LPO_No = "LPO9";
    r.Vendor_Code = "VEC1001";
    r.Vendor_Name = " O'Hara ";
    r.TaxDescription = "vat o'clock ";
    r.LPO_Comments = " Bob's ";
    r.LPO_total_amount = 220;
    r.LPO_fc_total_Amount = 220;
    r.balance_amount = 180;
    r.invoiced_flag = 0;
    r.paid_To_Vendor_Amt = 0;
    const double before = modGlobal::nowSeconds();
    EXPECT_EQ(modDBE::Update_PO_Master(r), 1);

    EXPECT_EQ(text("LPO_NO"), "LPO1000");
    EXPECT_EQ(text("last_update"), "2000-01-01 00:00:00");
    EXPECT_EQ(text("invoiced_flag"), "1");
    EXPECT_EQ(text("paid_To_Vendor_Amt"), "40");
    EXPECT_TRUE(isNow(text("LPO_Date"), before));
    EXPECT_EQ(text("LPO_Due_Date"), text("LPO_Date"));
    EXPECT_EQ(text("Company_Prefix"), "");
    EXPECT_EQ(text("Branch_Prefix"), "");
    EXPECT_EQ(text("document_prefix"), "LPO");
    EXPECT_EQ(text("Vendor_code"), "VEC1001");
    EXPECT_EQ(text("vendor_name"), "O Hara");
    EXPECT_EQ(text("taxDescription"), "vat o clock");
    EXPECT_EQ(text("LPO_comments"), "Bob s");
    EXPECT_EQ(text("LPO_fc_total_Amount"), "220");
    EXPECT_EQ(text("balance_amount"), "180");

    EXPECT_EQ(modDBE::Update_PO_Master(order(4711)), 0);
    EXPECT_EQ(count("SELECT count(*) FROM LPO_master"), 1);

    const QStringList stored = header();
    blockWrites("LPO_master");
    EXPECT_EQ(modDBE::Update_PO_Master(r), 0);
    EXPECT_EQ(header(), stored);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Update_PO_Master()", 19));
}

TEST(PurchaseHeader, VendorChange)
{
    TempInstall install;
    ASSERT_EQ(modDBE::Insert_LPO_Master(order(1000)), 1);
    const QStringList before = header();
    const QString logBefore = install.logText();
    EXPECT_EQ(modDBE::Update_PO_Master_Vendor_Code_And_Name(4711, 1001, "X"), 0);
    EXPECT_EQ(install.logText(), logBefore);

    EXPECT_EQ(modDBE::Update_PO_Master_Vendor_Code_And_Name(1000, 1001, " O'Hara "), 1);
    EXPECT_EQ(without(header(), {"Vendor_code", "vendor_name"}), without(before, {"Vendor_code", "vendor_name"}));
    EXPECT_EQ(text("Vendor_code"), "VEC1001");
    EXPECT_EQ(text("vendor_name"), " O'Hara ");

    blockWrites("LPO_master");
    EXPECT_EQ(modDBE::Update_PO_Master_Vendor_Code_And_Name(1000, 1002, "Y"), -1);
    EXPECT_EQ(text("Vendor_code"), "VEC1001");

    exec("DROP TRIGGER block_update_LPO_master; DROP TRIGGER block_insert_LPO_master; DROP TRIGGER block_delete_LPO_master;");
    dropTable("LPO_master");
    EXPECT_EQ(modDBE::Update_PO_Master_Vendor_Code_And_Name(1000, 1002, "Y"), -1);
    const QString log = install.logText();
    EXPECT_TRUE(loggedError(log, "modDBE.Update_PO_Master_Vendor_Code_And_Name()", 1));
    EXPECT_EQ(logged(log, "modDBE.Update_PO_Master_Vendor_Code_And_Name() SQL: "),
              (QStringList{"select count(*) as counter from LPO_master where LPO_identity = 1000"}));
}
