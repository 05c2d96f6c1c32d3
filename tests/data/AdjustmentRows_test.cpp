// Customer (AR) and vendor (AP) adjustment rows: next ids, inserts, audit line.
#include "LogWatch.h"
#include "ReceiptTestData.h"
#include "support/TestEnv.h"

using namespace testdata;
using namespace receipttest;

namespace {

modDataType::AP_Adjustment_Master_Structure vendorMemo(int id)
{
    modDataType::AP_Adjustment_Master_Structure a;
    a.adjustment_Id = id;
    a.Adj_Document_Type = "Debit";
    a.Company_Prefix = "CP";
    a.Branch_Prefix = "BP";
    a.adj_document_identity = 1003;
    a.Adj_Document_No = "LPO1003";
    a.Adj_Document_Prefix = "LPO";
    a.adj_document_amount = 200;
    a.adj_document_fc_amount = 200;
    a.adj_document_adjusted_amount = -25;
    a.adj_document_adjusted_fc_amount = -25;
    a.adj_document_bal_amount = 225;
    a.adj_document_bal_fc_amount = 225;
    a.Currency_Symbol = "$";
    a.Vendor_Code = "VEN1000";
    a.Vendor_Name = "Supplier Ltd";
    a.adj_document_date = at(2001, 1, 1);
    a.last_update = at(2002, 1, 1);
    return a;
}

QVariant apColumn(int id, const char* column)
{
    return value(QStringLiteral("SELECT %1 FROM AP_Adjustment_master WHERE adjustment_Id = ?1").arg(QLatin1String(column)),
                 id);
}

}  // namespace

TEST(AdjustmentRows, NextIdsCountEachTableApart)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLastAR_Adjustment_Master_ID(), 1000);
    const auto r = receipt(1000, "INV1000", 10, 100);
    for (int id : {1000, 1017})
        ASSERT_EQ(modDBE::Insert_AR_Adjustment_Master(creditRow(id, r)), 1);
    EXPECT_EQ(modDBE::getTheLastAR_Adjustment_Master_ID(), 1018);
    EXPECT_EQ(modDBE::getTheLastAP_Adjustment_Master_ID(), 1000);  // the AR rows do not count
    ASSERT_EQ(modDBE::Insert_AP_Adjustment_Master(vendorMemo(1003)), 1);
    EXPECT_EQ(modDBE::getTheLastAP_Adjustment_Master_ID(), 1004);
    EXPECT_EQ(modDBE::getTheLastAR_Adjustment_Master_ID(), 1018);
}

TEST(AdjustmentRows, NextIdsAreZeroAfterADatabaseError)
{
    TempInstall install;
    dropTable("AR_Adjustment_master");
    dropTable("AP_Adjustment_master");
    LogWatch log(install);
    EXPECT_EQ(modDBE::getTheLastAR_Adjustment_Master_ID(), 0);
    EXPECT_EQ(modDBE::getTheLastAP_Adjustment_Master_ID(), 0);
    EXPECT_EQ(log.entries().size(), 2);
    EXPECT_TRUE(loggedError(log.text(), "modDBE.getTheLastAR_Adjustment_Master_ID()", 1));
    EXPECT_TRUE(loggedError(log.text(), "modDBE.getTheLastAP_Adjustment_Master_ID()", 1));
}

TEST(AdjustmentRows, CustomerRowIsStoredWithInsertTimeAndAuditLineOfTheForeignCurrencyTwins)
{
    TempInstall install;
    auto a = creditRow(1000, receipt(1004, "INV1000", 40, 100));
    a.adj_document_date = at(2001, 1, 1);
    a.last_update = at(2002, 1, 1);
    a.adj_document_FC_Amount = 101;  // the audit line shows the twins
    a.adj_document_adjusted_FC_amount = 41;
    a.adj_document_bal_fc_amount = 60.5;
    LogWatch log(install);
    const QString before = modGlobal::nowSqlDateTime();
    ASSERT_EQ(modDBE::Insert_AR_Adjustment_Master(a), 1);

    EXPECT_EQ(adjustmentColumn("REC1004", "adjustment_id").toInt(), 1000);
    EXPECT_EQ(adjustmentColumn("REC1004", "adj_document_type").toString(), "Credit");
    EXPECT_EQ(adjustmentColumn("REC1004", "adj_document_identity").toInt(), 1004);
    EXPECT_DOUBLE_EQ(adjustmentColumn("REC1004", "adj_document_amount").toDouble(), 100);
    EXPECT_DOUBLE_EQ(adjustmentColumn("REC1004", "adj_document_adjusted_amount").toDouble(), 40);
    EXPECT_DOUBLE_EQ(adjustmentColumn("REC1004", "exchange_rate").toDouble(), 1.0);
    EXPECT_EQ(adjustmentColumn("REC1004", "fc_revaluation_flag").toInt(), 0);
    const QString stamped = adjustmentColumn("REC1004", "adj_document_date").toString();
    EXPECT_GE(stamped, before);
    EXPECT_EQ(adjustmentColumn("REC1004", "last_update").toString(), stamped);

    EXPECT_EQ(logged(log.text(), "modDBE.Insert_AR_Adjustment_Master:"),
              QStringList{"Adj Type:Credit, Adj_Doc_No:REC1004, Adj_Doc_Amt:101, Adj_Doc_Adjusted_Amt:41, "
                          "Adj_Doc_Bal_Amt:60.5, FC_Rev_Flag:0"});
}

TEST(AdjustmentRows, AFailedCustomerInsertKeepsItsAuditLineThenTheError)
{
    TempInstall install;
    blockWrites("AR_Adjustment_master");
    LogWatch log(install);
    EXPECT_EQ(modDBE::Insert_AR_Adjustment_Master(creditRow(1000, receipt(1000, "INV1000", 10, 100))), 0);
    EXPECT_EQ(count("SELECT count(*) FROM AR_Adjustment_master"), 0);
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.Insert_AR_Adjustment_Master: : Adj Type:Credit"));
    EXPECT_TRUE(entries[1].contains("\tmodDBE.Insert_AR_Adjustment_Master() : Database Error: "));
}

TEST(AdjustmentRows, VendorRowIsStoredWithoutAnAuditLine)
{
    TempInstall install;
    LogWatch log(install);
    const QString before = modGlobal::nowSqlDateTime();
    ASSERT_EQ(modDBE::Insert_AP_Adjustment_Master(vendorMemo(1000)), 1);
    EXPECT_TRUE(log.text().isEmpty());
    EXPECT_EQ(apColumn(1000, "adj_document_no").toString(), "LPO1003");
    EXPECT_EQ(apColumn(1000, "vendor_name").toString(), "Supplier Ltd");
    EXPECT_DOUBLE_EQ(apColumn(1000, "adj_document_adjusted_fc_amount").toDouble(), -25);
    EXPECT_EQ(apColumn(1000, "exchange_rate").toDouble(), 0.0);
    const QString stamped = apColumn(1000, "adj_document_date").toString();
    EXPECT_GE(stamped, before);
    EXPECT_EQ(apColumn(1000, "last_update").toString(), stamped);
}

TEST(AdjustmentRows, FailedOrZeroIdVendorInsertsStoreNothingAndLogOneError)
{
    TempInstall install;
    {
        LogWatch log(install);
        EXPECT_EQ(modDBE::Insert_AP_Adjustment_Master(vendorMemo(0)), 0);
        EXPECT_EQ(log.entries().size(), 1);
    }
    blockWrites("AP_Adjustment_master");
    LogWatch log(install);
    EXPECT_EQ(modDBE::Insert_AP_Adjustment_Master(vendorMemo(1000)), 0);
    EXPECT_EQ(count("SELECT count(*) FROM AP_Adjustment_master"), 0);
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_TRUE(loggedError(log.text(), "modDBE.Insert_AP_Adjustment_Master()", 19));
}
