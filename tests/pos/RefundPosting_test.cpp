// The refund posting: the refund line, the invoice totals and balance, stock and item figures, the
// refunded line marked; one transaction that keeps nothing when a step fails.
#include "data/LogWatch.h"
#include "RefundFixture.h"

#include "app/widgets/ListBox.h"

using testdata::count;

namespace {

class RefundPosting : public RefundTest {
protected:
    int listRows() { return screen->lbInv_Detail->ListCount(); }
};

}  // namespace

TEST_F(RefundPosting, HalfOfAStockLineGoesBackToStockAndTheBalanceTurnsNegative)
{
    addItems();
    sellLine(1000, 1005, "STOCK_SALES", 4, 10, 2);  // total 38.00, paid in full
    storeAndShow();
    ASSERT_EQ(unsold(1005), 2);
    EXPECT_EQ(refund(1000, "2"), nullptr);

    // The refund line.
    const int r = 1001;
    EXPECT_EQ(lineColumn(r, "Sales_Inv_No").toString(), "INV1000");
    EXPECT_EQ(lineColumn(r, "Item_No").toString(), "ITE1005");
    EXPECT_EQ(lineColumn(r, "Item_Name").toString(), "Item 1005 (Refund)");
    EXPECT_EQ(lineColumn(r, "Delivery_Flag").toString(), "REFUND_STOCK");
    EXPECT_EQ(lineColumn(r, "Sales_Inv_Qty").toInt(), 2);
    EXPECT_EQ(lineColumn(r, "Return_Qty").toInt(), 2);
    EXPECT_DOUBLE_EQ(lineColumn(r, "Sales_Inv_FC_Unit_Price").toDouble(), 10);
    EXPECT_DOUBLE_EQ(lineColumn(r, "Sales_Inv_Dtl_FC_Disc_Amount").toDouble(), 1);
    EXPECT_DOUBLE_EQ(lineColumn(r, "Sales_Inv_FC_Item_Amount").toDouble(), -19);
    EXPECT_EQ(lineColumn(r, "item_Rent_Flag").toInt(), 0);
    EXPECT_EQ(lineColumn(r, "Unit_Qty").toInt(), 1);
    // The screen and the stored header.
    EXPECT_EQ(screen->lbSubTotal->text(), "19.00");
    EXPECT_EQ(screen->lbTotalAmt->text(), "19.00");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "-19.00");
    ASSERT_EQ(listRows(), 2);
    EXPECT_EQ(screen->lbInv_Detail->Cell(1, 0), "1001");
    EXPECT_EQ(screen->lbInv_Detail->Cell(1, 11), "-19.00");
    EXPECT_DOUBLE_EQ(invoiceColumn("Sales_Inv_FC_Total_Amount"), 19);
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), -19);
    // Stock and the refunded line.
    EXPECT_EQ(lineColumn(1000, "Return_Qty").toInt(), 2);
    EXPECT_EQ(unsold(1005), 4);
    EXPECT_EQ(itemColumn(1005, "stock_in_hand").toInt(), 4);
    EXPECT_EQ(itemColumn(1005, "sold_qty").toInt(), 2);
    EXPECT_EQ(count("SELECT count(*) FROM stock_movement WHERE Stock_Movement_Ref = 'SID1000' AND Document_type = 'OUT'"), 2);
}

TEST_F(RefundPosting, TwoPartialRefundsAddUpAndTheLineCannotGoBeyondWhatWasSold)
{
    addItems();
    sellLine(1000, 1005, "STOCK_SALES", 3, 10, 0);
    storeAndShow();
    EXPECT_EQ(refund(1000, "1"), nullptr);
    flushDeletes();
    EXPECT_EQ(refund(1000, "2"), nullptr);
    flushDeletes();
    EXPECT_EQ(lineColumn(1000, "Return_Qty").toInt(), 3);
    EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_detail WHERE Delivery_Flag = 'REFUND_STOCK'"), 2);
    EXPECT_EQ(listRows(), 3);
    EXPECT_EQ(unsold(1005), 6);
    // Nothing is left to refund.
    frmRefundItem* w = refund(1000, "1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_detail WHERE Delivery_Flag = 'REFUND_STOCK'"), 2);
    w->cmdCancel_Action();
}

TEST_F(RefundPosting, NonStockServiceAndUnknownLinesRemoveTheirSaleUnitsAndRecordTheQuantity)
{
    addItems();
    sellLine(1000, 1006, "NON_STOCK_SALES", 3, 5, 0);
    sellLine(1001, 1008, "SERVICE_SALES", 2, 7, 0);
    sellLine(1002, 1008, "ODD_FLAG", 1, 9, 0);
    storeAndShow();
    struct Case {
        int line;
        int item;
        const char* quantity;
        const char* flag;
    };
    const Case cases[] = {
        {1000, 1006, "3", "REFUND_NON_STOCK"},
        {1001, 1008, "2", "REFUND_SERVICE"},
        {1002, 1008, "1", "REFUND_UNKNOWN"},
    };
    int refundLine = 1003;
    for (const Case& c : cases) {
        EXPECT_EQ(refund(c.line, c.quantity), nullptr) << c.flag;
        flushDeletes();
        EXPECT_EQ(lineColumn(refundLine, "Delivery_Flag").toString(), c.flag);
        EXPECT_EQ(lineColumn(c.line, "Return_Qty").toInt(), QString(c.quantity).toInt()) << c.flag;
        EXPECT_EQ(count("SELECT count(*) FROM non_stock_movement WHERE non_stock_Movement_ref = ?1",
                        QStringLiteral("SID%1").arg(c.line)),
                  0)
            << c.flag;
        ++refundLine;
    }
    EXPECT_EQ(itemColumn(1006, "sold_qty").toInt(), 0);
    EXPECT_EQ(itemColumn(1008, "sold_qty").toInt(), 0);
    EXPECT_DOUBLE_EQ(invoiceColumn("Sales_Inv_FC_Total_Amount"), 0);
}

TEST_F(RefundPosting, ARentLineIsMarkedAndMovesNoStock)
{
    addItems();
    sellLine(1000, 1007, "RENT_SALES", 3, 20, 0);
    storeAndShow();
    const qint64 movements = count("SELECT count(*) FROM stock_movement");
    EXPECT_EQ(refund(1000, "3"), nullptr);
    EXPECT_EQ(lineColumn(1001, "Delivery_Flag").toString(), "REFUND_RENT");
    EXPECT_EQ(lineColumn(1001, "item_Rent_Flag").toInt(), 0);
    EXPECT_EQ(lineColumn(1001, "Sales_Inv_Rent_Start_Date").toString(), "2024-06-01 09:00:00");
    EXPECT_EQ(lineColumn(1001, "Sales_Inv_Rent_End_Date").toString(), "2024-06-03 09:00:00");
    EXPECT_DOUBLE_EQ(lineColumn(1001, "Sales_Inv_FC_Item_Amount").toDouble(), -60);
    EXPECT_EQ(lineColumn(1000, "FOC_Flag").toInt(), 1);
    EXPECT_EQ(lineColumn(1000, "Return_Qty").toInt(), 0);
    EXPECT_EQ(count("SELECT count(*) FROM stock_movement"), movements);
    // The refund line books no slot of its own.
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE Sales_Inv_DTL_ID = 1001"), 0);
}

TEST_F(RefundPosting, ALineFromABookingKeepsItsBookingReference)
{
    addItems();
    modDataType::Sales_Inv_Detail d = testdata::line(1000, kInvoice);
    d.Delivery_Id = 1042;
    d.Delivery_Ref_No = "BKG7";
    d.Item_No = "ITE1006";
    d.Delivery_Flag = "NON_STOCK_SALES";
    d.Sales_Inv_Dtl_Disc_Amount = d.Sales_Inv_Dtl_FC_Disc_Amount = 1;  // a third per unit
    d.Sales_Inv_Item_Amount = d.Sales_Inv_FC_Item_Amount = 29;
    testdata::addLine(d);
    total_ = 29;
    storeAndShow();
    EXPECT_EQ(refund(1000, "1"), nullptr);
    EXPECT_EQ(lineColumn(1001, "Delivery_Id").toInt(), 1042);
    EXPECT_EQ(lineColumn(1001, "Delivery_Ref_No").toString(), "BKG7");
    EXPECT_DOUBLE_EQ(lineColumn(1001, "Sales_Inv_FC_Item_Amount").toDouble(), -9.67);
    EXPECT_EQ(lineColumn(1001, "Sales_Inv_Dtl_FC_Disc_Amount").toDouble(), 0.33);  // a third, stored to the cent
}

TEST_F(RefundPosting, TheInvoiceDiscountIsRecomputedOnTheLoweredSubtotal)
{
    addItems();
    sellLine(1000, 1006, "NON_STOCK_SALES", 4, 25, 0);  // 100, discount rate 10: total 90
    storeAndShow(10, 90);
    EXPECT_EQ(refund(1000, "2"), nullptr);
    EXPECT_EQ(screen->lbSubTotal->text(), "50.00");
    EXPECT_EQ(screen->lbDiscAmt->text(), "5.00");
    EXPECT_EQ(screen->lbTotalAmt->text(), "45.00");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "-45.00");
    EXPECT_DOUBLE_EQ(invoiceColumn("Sales_Inv_FC_Disc_Amount"), 5);
    EXPECT_DOUBLE_EQ(invoiceColumn("Sales_Inv_Disc_Percent"), 10);
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), -45);
}

TEST_F(RefundPosting, AFailedStepKeepsNothingShowsNoRefundRowAndLeavesTheWindowOpen)
{
    struct Case {
        const char* name;
        const char* blocked;
    };
    const Case cases[] = {
        {"line insert", "sales_invoice_detail"},
        {"item figures", "item_master"},
        {"stock ledger", "stock_movement"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        total_ = 0;
        addItems();
        sellLine(1000, 1005, "STOCK_SALES", 4, 10, 2);
        storeAndShow();
        const QString balanceBefore = screen->lbBalanceAmt->text();
        testdata::blockWrites(c.blocked);
        LogWatch log(*install);
        frmRefundItem* w = refund(1000, "2");
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(messages.dialogMessages(), QStringList{frmRefundItem::failureMessage()}) << c.name;
        EXPECT_TRUE(log.text().contains("\tfrmRefundItem.cmdRefund_Action() : Refund of line 1000 on INV1000 not saved"))
            << c.name;
        EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_detail"), 1) << c.name;
        EXPECT_EQ(lineColumn(1000, "Return_Qty").toInt(), 0) << c.name;
        EXPECT_DOUBLE_EQ(invoiceColumn("Sales_Inv_FC_Total_Amount"), 38) << c.name;
        EXPECT_EQ(unsold(1005), 2) << c.name;
        EXPECT_EQ(listRows(), 1) << c.name;
        EXPECT_EQ(screen->lbTotalAmt->text(), "38.00") << c.name;
        EXPECT_EQ(screen->lbBalanceAmt->text(), balanceBefore) << c.name;
        w->cmdCancel_Action();
        messages.clear();
    }
}

TEST_F(RefundPosting, ASecondPostingOfARefundedLineIsRefusedAndWritesNothing)
{
    // The window was opened on the line before another posting refunded it; a rent line is reopened
    // without the sales screen's check. The posting itself must see what is left.
    struct Case {
        const char* name;
        const char* flag;
        int item;
        int refundedMeanwhile;  // Return_Qty stored behind the open window (stock and non-stock)
        const char* quantity;
        const char* message;
        const char* left;
    };
    const Case cases[] = {
        {"stock, all refunded", "STOCK_SALES", 1005, 4, "2", "All Items are already refunded", "0"},
        {"stock, one left", "STOCK_SALES", 1005, 3, "2", "Wrong return qty. input", "1"},
        {"non-stock, all refunded", "NON_STOCK_SALES", 1006, 4, "1", "All Items are already refunded", "0"},
        {"rent, refunded before", "RENT_SALES", 1007, 0, "3", "This transaction is already refunded", "0"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        total_ = 0;
        addItems();
        sellLine(1000, c.item, c.flag, 4, 10, 0);
        storeAndShow();
        if (QString(c.flag) == "RENT_SALES") {
            ASSERT_EQ(refund(1000, "4"), nullptr) << c.name;
            flushDeletes();
        }
        frmRefundItem* w = openRefund(1000);
        ASSERT_NE(w, nullptr) << c.name;
        if (c.refundedMeanwhile > 0)
            testdata::exec(QStringLiteral("UPDATE sales_invoice_detail SET Return_Qty = %1 WHERE Sales_Inv_Dtl_ID = 1000")
                               .arg(c.refundedMeanwhile));
        const qint64 lines = count("SELECT count(*) FROM sales_invoice_detail");
        const qint64 stock = count("SELECT count(*) FROM stock_movement");
        const qint64 nonStock = count("SELECT count(*) FROM non_stock_movement");
        const qint64 receipts = count("SELECT count(*) FROM receipt_master");
        const double total = invoiceColumn("Sales_Inv_FC_Total_Amount");
        const double balance = invoiceColumn("balance_amount");
        const int soldQty = itemColumn(c.item, "sold_qty").toInt();
        const int rows = listRows();
        LogWatch log(*install);

        w->txtReturnQty->setText(c.quantity);
        w->cmdRefund_Action();

        ASSERT_EQ(frmRefundItem::existing(), w) << c.name;
        EXPECT_EQ(messages.dialogMessages(), QStringList{c.message}) << c.name;
        EXPECT_EQ(w->lbInvoicedQty->text(), c.left) << c.name;
        EXPECT_TRUE(w->lbAlertMessage->isVisibleTo(w)) << c.name;
        EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_detail"), lines) << c.name;
        EXPECT_EQ(count("SELECT count(*) FROM stock_movement"), stock) << c.name;
        EXPECT_EQ(count("SELECT count(*) FROM non_stock_movement"), nonStock) << c.name;
        EXPECT_EQ(count("SELECT count(*) FROM receipt_master"), receipts) << c.name;
        EXPECT_EQ(lineColumn(1000, "Return_Qty").toInt(), c.refundedMeanwhile) << c.name;
        EXPECT_EQ(lineColumn(1000, "FOC_Flag").toInt(), QString(c.flag) == "RENT_SALES" ? 1 : 0) << c.name;
        EXPECT_DOUBLE_EQ(invoiceColumn("Sales_Inv_FC_Total_Amount"), total) << c.name;
        EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), balance) << c.name;
        EXPECT_EQ(itemColumn(c.item, "sold_qty").toInt(), soldQty) << c.name;
        EXPECT_EQ(listRows(), rows) << c.name;
        EXPECT_EQ(log.text(), QString()) << c.name;  // not even an audit line of a line insert
        w->cmdCancel_Action();
        messages.clear();
    }
}
