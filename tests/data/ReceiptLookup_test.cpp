// Receipt lookups, the receipts of a document, the copy and the one-column updates.
#include "LogWatch.h"
#include "ReceiptTestData.h"
#include "support/TestEnv.h"

using namespace testdata;
using namespace receipttest;

TEST(ReceiptLookup, MissingReceiptGivesFailureValuesWithoutLogging)
{
    TempInstall install;
    addReceipt(receipt(1000, "INV1000", 10, 100));
    LogWatch log(install);
    modDataType::Receipt_Master_Structure r;
    r.Receipt_Comments = "mine";
    for (int id : {0, 999}) {
        EXPECT_EQ(modDBE::getReceiptMaster_ReceiptAmount(id), 0.0);
        EXPECT_EQ(modDBE::getReceiptMaster_ReceiptToCode(id), "");
        EXPECT_EQ(modDBE::getReceiptMasterStructure_Copy(id, r), 0);
        EXPECT_EQ(modDBE::Update_ReceiptMaster_Adj_Ref_No(id, "REC1"), 0);
        EXPECT_EQ(modDBE::Update_ReceiptMaster_Receipt_Status(id, "Refunded"), 0);
        EXPECT_EQ(modDBE::Update_ReceiptMaster_Cancel_Flag(id, 1), 0);
    }
    EXPECT_EQ(r.Receipt_Comments.Get(), "mine");
    EXPECT_TRUE(log.text().isEmpty());
}

TEST(ReceiptLookup, AmountAndPaidDocumentOfAReceipt)
{
    TempInstall install;
    auto r = receipt(1000, "BKG7", 50, 200);
    r.receipt_amount = 1;  // lookups read the FC amount
    addReceipt(r);
    EXPECT_DOUBLE_EQ(modDBE::getReceiptMaster_ReceiptAmount(1000), 50);
    EXPECT_EQ(modDBE::getReceiptMaster_ReceiptToCode(1000), "BKG7");
}

TEST(ReceiptLookup, DocumentReceiptListsAreAscendingReplaceTheArrayAndMatchTheWholeCode)
{
    TempInstall install;
    for (int id : {1012, 1007, 1009})
        addReceipt(receipt(id, "INV10", 5, 100));
    addReceipt(receipt(1001, "INV100", 5, 100));
    addReceipt(receipt(1002, "INV1005", 5, 100));
    addReceipt(receipt(1003, "BKG10", 5, 100));

    std::vector<int> ids{1, 2, 3, 4, 5};
    ASSERT_EQ(modDBE::getSales_Invoice_Master_ReceiptID(10, ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{1007, 1009, 1012}));
    ASSERT_EQ(modDBE::getBooking_Master_ReceiptID(10, ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{1003}));

    std::vector<int> untouched{1, 2, 3, 4, 5};
    EXPECT_EQ(modDBE::getSales_Invoice_Master_ReceiptID(1, untouched), 0);
    EXPECT_EQ(modDBE::getBooking_Master_ReceiptID(100, untouched), 0);
    EXPECT_EQ(untouched, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ReceiptLookup, CopyReadsEveryStoredColumnButTheChequeBank)
{
    TempInstall install;
    auto stored = receipt(1004, "BKG7", 50, 80);
    stored.Company_Prefix = "CP";
    stored.Branch_Prefix = "BP";
    stored.Receipt_Comments = "(Deposit)first";
    stored.Receipt_Cheque_Bank = "Stored Bank";
    stored.CreditCard_Code = "VC";
    stored.CreditCard_No = "4111111111111234";
    stored.ADJ_Ref_No = "REC1010";
    addReceipt(stored);

    modDataType::Receipt_Master_Structure r;
    r.Receipt_Cheque_Bank = "Caller Bank";
    r.Document_Prefix = "XYZ";
    ASSERT_EQ(modDBE::getReceiptMasterStructure_Copy(1004, r), 1);
    EXPECT_EQ(r.Receipt_No.Get(), "REC1004");
    EXPECT_EQ(r.Receipt_Identity, 1004);
    EXPECT_EQ(r.Document_Prefix.Get(), "");  // never written by the insert
    EXPECT_EQ(r.Receipt_Cheque_Bank.Get(), "Caller Bank");
    EXPECT_EQ(r.Company_Prefix.Get(), "CP");
    EXPECT_EQ(r.Receipt_To_Code.Get(), "BKG7");
    EXPECT_EQ(r.Receipt_Comments.Get(), "(Deposit)first");
    EXPECT_EQ(r.CreditCard_No.Get(), "************1234");
    EXPECT_EQ(r.ADJ_Ref_No.Get(), "REC1010");
    EXPECT_EQ(r.Receipt_Status.Get(), "Processed");
    EXPECT_DOUBLE_EQ(r.receipt_FC_amount, 50);
    EXPECT_DOUBLE_EQ(r.adjusted_FC_amount, 80);
    EXPECT_DOUBLE_EQ(r.balance_fc_amount, 30);
    const double stamped = modGlobal::ConvertSQLDateTimeToDouble(receiptColumn(1004, "receipt_date").toString());
    EXPECT_GT(stamped, 0);
    EXPECT_EQ(r.receipt_date, stamped);
    EXPECT_EQ(r.receipt_cheque_date, stamped);
    EXPECT_EQ(r.last_update, stamped);
}

TEST(ReceiptLookup, OneColumnUpdatesStoreTheirValueAndLogTheirAuditLine)
{
    TempInstall install;
    addReceipt(receipt(1000, "BKG7", 50, 80));
    LogWatch log(install);
    EXPECT_EQ(modDBE::Update_ReceiptMaster_Adj_Ref_No(1000, " REC'1012 "), 1);
    EXPECT_EQ(modDBE::Update_ReceiptMaster_Receipt_Status(1000, "Re'funded "), 1);
    EXPECT_EQ(modDBE::Update_ReceiptMaster_Cancel_Flag(1000, 1), 1);

    EXPECT_EQ(receiptColumn(1000, "adj_ref_no").toString(), " REC'1012 ");  // as given
    EXPECT_EQ(receiptColumn(1000, "receipt_status").toString(), "Re funded");  // cleaned
    EXPECT_EQ(receiptColumn(1000, "cancel_flag").toInt(), 1);
    EXPECT_EQ(logged(log.text(), "modDBE.Update_ReceiptMaster_Adj_Ref_No:"),
              QStringList{"ReceiptID:1000, Ref No: REC'1012 "});
    EXPECT_EQ(logged(log.text(), "modDBE.Update_ReceiptMaster_Receipt_Status:"),
              QStringList{"Rec No:1000, Rec Status:Re'funded "});
    EXPECT_EQ(logged(log.text(), "modDBE.Update_ReceiptMaster_Cancel_Flag:"),
              QStringList{"Rec ID:1000, Cancel_Flag:1"});
}

TEST(ReceiptLookup, AFailedWriteIsReportedAndLoggedNotCountedAsDone)
{
    TempInstall install;
    addReceipt(receipt(1000, "BKG7", 50, 80));
    blockWrites("receipt_master");
    LogWatch log(install);
    EXPECT_EQ(modDBE::Update_ReceiptMaster_Receipt_Status(1000, "Refunded"), 0);
    EXPECT_EQ(receiptColumn(1000, "receipt_status").toString(), "Processed");
    EXPECT_TRUE(loggedError(log.text(), "modDBE.Update_ReceiptMaster_Receipt_Status()", 19));
    EXPECT_TRUE(logged(log.text(), "modDBE.Update_ReceiptMaster_Receipt_Status:").isEmpty());
}

TEST(ReceiptLookup, ADatabaseErrorIsLoggedUnderTheFunctionsTag)
{
    TempInstall install;
    dropTable("receipt_master");
    LogWatch log(install);
    std::vector<int> ids{7};
    EXPECT_EQ(modDBE::getReceiptMaster_ReceiptAmount(1000), 0.0);
    EXPECT_EQ(modDBE::getSales_Invoice_Master_ReceiptID(1000, ids), 0);
    EXPECT_EQ(ids, std::vector<int>{7});
    EXPECT_TRUE(loggedError(log.text(), "modDBE.getReceiptMaster_ReceiptAmount()", 1));
    EXPECT_TRUE(loggedError(log.text(), "modDBE.getSales_Invoice_Master_ReceiptID()", 1));
}
