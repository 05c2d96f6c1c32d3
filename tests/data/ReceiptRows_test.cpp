// Receipt rows: next id, the receipt prepared from an invoice, the insert with its audit line.
#include "LogWatch.h"
#include "ReceiptTestData.h"
#include "support/TestEnv.h"

using namespace testdata;
using namespace receipttest;

TEST(ReceiptRows, NextIdStartsAt1000AndFollowsTheHighest)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLast_Receipt_Master_ID(), 1000);
    for (int id : {1000, 1003, 1011})  // gaps below the highest do not matter
        addReceipt(receipt(id, "INV1000", 10, 100));
    EXPECT_EQ(modDBE::getTheLast_Receipt_Master_ID(), 1012);
}

TEST(ReceiptRows, NextIdIsZeroAfterADatabaseError)
{
    TempInstall install;
    dropTable("receipt_master");
    LogWatch log(install);
    EXPECT_EQ(modDBE::getTheLast_Receipt_Master_ID(), 0);
    EXPECT_EQ(log.entries().size(), 1);
    EXPECT_TRUE(loggedError(log.text(), "modDBE.getTheLast_Receipt_Master_ID()", 1));
}

TEST(ReceiptRows, PreparedFromAnInvoiceSetsExactlyTheInvoiceFields)
{
    TempInstall install;
    modDataType::Sales_Inv inv = invoice(1004);
    inv.Customer_Code = "CUC1007";
    inv.Customer_Name = "Ann Lee";
    inv.Foreign_Currency_Flag = 1;
    inv.Currency_Code = "EUR";
    inv.Currency_Symbol = "E";
    inv.Year_End_Flag = 1;
    inv.Employee_ID = "1002";
    addInvoice(inv);

    modDataType::Receipt_Master_Structure r;
    r.Receipt_Comments = "kept";
    r.receipt_FC_amount = 12.5;
    r.Company_Prefix = "XX";
    EXPECT_EQ(modDBE::getReceiptMasterStructure_From_SalesInvMaster(999, r), 0);
    EXPECT_TRUE(r.Receipt_To_Code.empty());
    EXPECT_TRUE(r.Document_Prefix.empty());
    EXPECT_TRUE(r.Receipt_Status.empty());
    EXPECT_EQ(r.processed_flag, 0);

    ASSERT_EQ(modDBE::getReceiptMasterStructure_From_SalesInvMaster(1004, r), 1);
    EXPECT_EQ(r.Document_Prefix.Get(), "REC");
    EXPECT_EQ(r.Receipt_To_Code.Get(), "INV1004");
    EXPECT_EQ(r.Receipt_To_Name.Get(), "Ann Lee");
    EXPECT_EQ(r.Receipt_To_Name_Code.Get(), "CUC1007");
    EXPECT_EQ(r.Receipt_To.Get(), "Customer");
    EXPECT_EQ(r.foreign_currency_flag, 1);
    EXPECT_EQ(r.Currency_Code.Get(), "EUR");
    EXPECT_EQ(r.Currency_Symbol.Get(), "E");
    EXPECT_EQ(r.year_end_flag, 1);
    EXPECT_EQ(r.processed_flag, 1);
    EXPECT_EQ(r.Employee_Code.Get(), "1002");
    EXPECT_EQ(r.Receipt_Status.Get(), "Processed");
    // Everything else is the caller's.
    EXPECT_EQ(r.Receipt_Comments.Get(), "kept");
    EXPECT_EQ(r.receipt_FC_amount, 12.5);
    EXPECT_EQ(r.Company_Prefix.Get(), "XX");
    EXPECT_EQ(r.Receipt_Identity, 0);
}

TEST(ReceiptRows, InsertStoresTheRowAsSpecifiedAndLogsItsAuditLine)
{
    TempInstall install;
    modDataType::Receipt_Master_Structure r = receipt(1005, " INV'1000 ", 40, 100);
    r.Receipt_No = "something else";
    r.receipt_date = at(2001, 1, 1);
    r.receipt_cheque_date = at(2002, 2, 2);
    r.last_update = at(2003, 3, 3);
    r.Currency_Symbol = " $' ";
    r.Receipt_Comments = "  it's paid  ";
    r.Receipt_Type = "Visa'Card ";
    r.CreditCard_No = "4111 1111 1111 1234";
    r.ADJ_Ref_No = "";
    r.exchange_rate = 0;
    const QString before = modGlobal::nowSqlDateTime();
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_Receipt_Master(r), 1);
    const QString after = modGlobal::nowSqlDateTime();

    EXPECT_EQ(receiptColumn(1005, "Receipt_No").toString(), "REC1005");
    const QString stamped = receiptColumn(1005, "receipt_date").toString();
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, after);
    EXPECT_EQ(receiptColumn(1005, "receipt_cheque_date").toString(), stamped);
    EXPECT_EQ(receiptColumn(1005, "last_update").toString(), stamped);
    // Cleaned texts lose apostrophes and outer blanks; code and symbol are stored as given.
    EXPECT_EQ(receiptColumn(1005, "receipt_comments").toString(), "it s paid");
    EXPECT_EQ(receiptColumn(1005, "receipt_type").toString(), "Visa Card");
    EXPECT_EQ(receiptColumn(1005, "receipt_to_code").toString(), " INV'1000 ");
    EXPECT_EQ(receiptColumn(1005, "currency_symbol").toString(), " $' ");
    EXPECT_EQ(receiptColumn(1005, "creditcard_no").toString(), "**** **** **** 1234");
    EXPECT_EQ(receiptColumn(1005, "document_prefix").toString(), "");
    EXPECT_DOUBLE_EQ(receiptColumn(1005, "receipt_FC_amount").toDouble(), 40);
    EXPECT_DOUBLE_EQ(receiptColumn(1005, "balance_fc_amount").toDouble(), 60);

    EXPECT_EQ(logged(log.text(), "modDBE.Insert_Receipt_Master:"),
              QStringList{"Rec No:1005, Rec to Code: INV'1000 , Rec Type:Visa Card, Rec Amt:40, Invoice Before "
                          "Balance Amt:100, Invoice after Balance Amt:60, Adj Ref No:"});
}

TEST(ReceiptRows, AFailedInsertStoresNothingAndLeavesAuditThenErrorLine)
{
    TempInstall install;
    blockWrites("receipt_master");
    LogWatch log(install);
    EXPECT_EQ(modDBE::Insert_Receipt_Master(receipt(1000, "INV1000", 10, 100)), 0);
    EXPECT_EQ(count("SELECT count(*) FROM receipt_master"), 0);
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.Insert_Receipt_Master: : Rec No:1000"));
    EXPECT_TRUE(entries[1].contains("\tmodDBE.Insert_Receipt_Master() : Database Error: "));
}

TEST(ReceiptRows, AnIdOfZeroIsNeverStored)
{
    TempInstall install;
    LogWatch log(install);
    EXPECT_EQ(modDBE::Insert_Receipt_Master(receipt(0, "INV1000", 10, 100)), 0);
    EXPECT_EQ(count("SELECT count(*) FROM receipt_master"), 0);
    EXPECT_TRUE(log.text().contains("\tmodDBE.Insert_Receipt_Master() : Database Error: "));
}

TEST(ReceiptRows, CardNumbersKeepOnlyTheirLastFourDigits)
{
    const std::pair<const char*, const char*> cases[] = {
        {"4111111111111234", "************1234"},
        {"4111-1111-1111-1234", "****-****-****-1234"},
        {"************1234", "************1234"},  // masking twice changes nothing
        {"1234", "1234"},
        {"", ""},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(modDBE::maskCardNumber(QString::fromUtf8(typed)), QString::fromUtf8(shown)) << typed;
}
