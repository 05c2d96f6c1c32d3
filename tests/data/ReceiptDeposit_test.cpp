// Booking deposits: the open deposits of a booking and their states.
#include "LogWatch.h"
#include "ReceiptTestData.h"
#include "support/TestEnv.h"

#include <QRegularExpression>

using namespace testdata;
using namespace receipttest;

TEST(ReceiptDeposit, OpenDepositsFollowTheirStates)
{
    TempInstall install;
    // Taken out of id order on purpose: the ids come back in receipt-id order.
    addReceiptWithCredit(1003, "BKG10", 30);
    addReceiptWithCredit(1001, "BKG10", 50);
    addReceiptWithCredit(1002, "BKG100", 70);  // another booking
    addReceiptWithCredit(1004, "INV10", 90);   // a payment on an invoice

    std::vector<int> ids;
    EXPECT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(10), 80);
    ASSERT_EQ(modDBE::getBooking_Remain_Deposit_ReceiptID(10, ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{1001, 1003}));

    // The 50.00 deposit carried over to invoice receipt 1010.
    EXPECT_EQ(modDBE::Update_AR_Adjustment_Master_FC_Revaluation_Flag(1001, 1010), 1);
    EXPECT_EQ(adjustmentColumn("REC1001", "fc_revaluation_flag").toInt(), 1010);
    EXPECT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(10), 30);
    ASSERT_EQ(modDBE::getBooking_Remain_Deposit_ReceiptID(10, ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{1003}));

    // The other refunded.
    EXPECT_EQ(modDBE::Update_AR_Adjustment_Master_FC_Revaluation_Flag(1003, -1), 1);
    EXPECT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(10), 0);
    EXPECT_EQ(modDBE::getBooking_Remain_Deposit_ReceiptID(10, ids), 0);
    EXPECT_EQ(ids, (std::vector<int>{1003}));  // untouched when there is none

    EXPECT_DOUBLE_EQ(modDBE::getBooking_Remain_Deposit(100), 70);
}

TEST(ReceiptDeposit, BookingZeroAndUnknownReceiptsChangeNothing)
{
    TempInstall install;
    addReceiptWithCredit(1000, "BKG7", 30);
    LogWatch log(install);
    std::vector<int> ids{5, 6};
    EXPECT_EQ(modDBE::getBooking_Remain_Deposit_ReceiptID(0, ids), 0);
    EXPECT_EQ(modDBE::getBooking_Remain_Deposit(0), 0.0);
    EXPECT_EQ(ids, (std::vector<int>{5, 6}));
    EXPECT_EQ(modDBE::Update_AR_Adjustment_Master_FC_Revaluation_Flag(999, -1), 0);
    EXPECT_TRUE(log.text().isEmpty());
}

TEST(ReceiptDeposit, FlagUpdateLogsItsAuditLine)
{
    TempInstall install;
    addReceiptWithCredit(1000, "BKG7", 30);
    LogWatch log(install);
    ASSERT_EQ(modDBE::Update_AR_Adjustment_Master_FC_Revaluation_Flag(1000, -1), 1);
    EXPECT_EQ(logged(log.text(), "modDBE.Update_AR_Adjustment_Master_FC_Revaluation_Flag:"),
              QStringList{"Rec ID:1000, FC_Rev_Flag:-1"});
}

TEST(ReceiptDeposit, RefundedAndCarriedOverDepositsKeepTheirReceiptStates)
{
    TempInstall install;
    addReceiptWithCredit(1000, "BKG7", 30);
    addReceiptWithCredit(1001, "BKG7", 20);
    // Refund: flag -1, status "Refunded", cancel flag 1.
    ASSERT_EQ(modDBE::Update_AR_Adjustment_Master_FC_Revaluation_Flag(1000, -1), 1);
    ASSERT_EQ(modDBE::Update_ReceiptMaster_Receipt_Status(1000, "Refunded"), 1);
    ASSERT_EQ(modDBE::Update_ReceiptMaster_Cancel_Flag(1000, 1), 1);
    // Carry-over: flag = the new receipt's id, the receipt keeps its status.
    ASSERT_EQ(modDBE::Update_AR_Adjustment_Master_FC_Revaluation_Flag(1001, 1005), 1);

    EXPECT_EQ(receiptColumn(1000, "receipt_status").toString(), "Refunded");
    EXPECT_EQ(receiptColumn(1000, "cancel_flag").toInt(), 1);
    EXPECT_EQ(receiptColumn(1001, "receipt_status").toString(), "Processed");
    EXPECT_EQ(receiptColumn(1001, "cancel_flag").toInt(), 0);
    EXPECT_EQ(adjustmentColumn("REC1001", "fc_revaluation_flag").toInt(), 1005);
    // Both stay in the booking's receipt list.
    std::vector<int> ids;
    ASSERT_EQ(modDBE::getBooking_Master_ReceiptID(7, ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{1000, 1001}));
}

TEST(ReceiptDeposit, ADatabaseErrorGivesTheFailureValueAndOneLogLine)
{
    TempInstall install;
    dropTable("AR_Adjustment_master");
    LogWatch log(install);
    std::vector<int> ids{5};
    EXPECT_EQ(modDBE::getBooking_Remain_Deposit_ReceiptID(7, ids), 0);
    EXPECT_EQ(modDBE::getBooking_Remain_Deposit(7), 0.0);
    EXPECT_EQ(modDBE::Update_AR_Adjustment_Master_FC_Revaluation_Flag(1000, -1), 0);
    EXPECT_EQ(ids, std::vector<int>{5});
    EXPECT_EQ(log.entries().size(), 3);
    EXPECT_TRUE(loggedError(log.text(), "modDBE.getBooking_Remain_Deposit_ReceiptID()", 1));
    EXPECT_TRUE(loggedError(log.text(), "modDBE.getBooking_Remain_Deposit()", 1));
    EXPECT_TRUE(loggedError(log.text(), "modDBE.Update_AR_Adjustment_Master_FC_Revaluation_Flag()", 1));
}

TEST(ReceiptDeposit, TheOpenDepositLookupsGoThroughIndexes)
{
    TempInstall install;
    SqlStatement q = App::RSysDB().prepare(
        "EXPLAIN QUERY PLAN select RM.receipt_identity from receipt_master RM, ar_adjustment_master AR "
        "where RM.receipt_to_code = ?1 and RM.receipt_no = AR.adj_document_no and AR.fc_revaluation_flag = 0 "
        "order by RM.receipt_identity");
    QStringList plan;
    while (q.next())
        plan << q.textAt(q.columnCount() - 1);
    const QString text = plan.join('\n');
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_FALSE(text.contains(QRegularExpression("SCAN TABLE \\w+( AS \\w+)?$", QRegularExpression::MultilineOption)))
        << text.toStdString();
}
