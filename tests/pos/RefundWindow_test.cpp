// The refund window: filling, the quantity check, the return amount, leaving without a refund.
#include "RefundFixture.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

class RefundWindow : public RefundTest {
protected:
    qint64 refundLines() { return testdata::count("SELECT count(*) FROM sales_invoice_detail WHERE Delivery_Flag LIKE 'REFUND%'"); }
};

}  // namespace

TEST_F(RefundWindow, OpensOnTheLineWithOneToReturnOfWhatIsLeft)
{
    addItems();
    sellLine(1000, 1005, "STOCK_SALES", 5, 10, 0, 2);
    storeAndShow();
    frmRefundItem* w = openRefund(1000);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Refund Item");
    EXPECT_EQ(w->txtReturnQty->text(), "1");
    EXPECT_EQ(w->lbInvoicedQty->text(), "3");
    EXPECT_EQ(w->lbInv_No->text(), "INV1000");
    EXPECT_EQ(w->lbItemType->text(), "STOCK_SALES");
    EXPECT_FALSE(w->lbAlertMessage->isVisible());
    EXPECT_EQ(w->findChild<QLineEdit*>("txtReturnQty"), w->txtReturnQty);
}

TEST_F(RefundWindow, RefusedQuantitiesShowTheAlertAndPostNothing)
{
    addItems();
    sellLine(1000, 1005, "STOCK_SALES", 3, 10, 0);
    storeAndShow();
    frmRefundItem* w = openRefund(1000);
    for (const char* quantity : {"0", "-1", "abc", "", "4", "1.5"}) {
        for (int way = 0; way < 3; ++way) {
            w->lbAlertMessage->hide();
            w->txtReturnQty->setText(quantity);
            if (way == 0)
                QTest::keyClick(w->txtReturnQty, Qt::Key_Return);
            else if (way == 1)
                QTest::keyClick(w->txtReturnQty, Qt::Key_Enter);
            else
                w->cmdRefund_Action();
            EXPECT_TRUE(w->lbAlertMessage->isVisibleTo(w)) << quantity << " way " << way;
            EXPECT_EQ(frmRefundItem::existing(), w);
        }
    }
    EXPECT_EQ(refundLines(), 0);
    // An accepted quantity on Return hides the alert and posts nothing.
    w->txtReturnQty->setText("3");
    QTest::keyClick(w->txtReturnQty, Qt::Key_Return);
    EXPECT_FALSE(w->lbAlertMessage->isVisibleTo(w));
    EXPECT_EQ(refundLines(), 0);
    EXPECT_EQ(w->txtReturnAmount->text(), "30.00");
}

TEST_F(RefundWindow, ReturnAmountIsPriceLessDiscountPerUnitTimesQuantity)
{
    addItems();
    sellLine(1000, 1005, "STOCK_SALES", 4, 10, 10);  // 2.5 per unit
    sellLine(1001, 1006, "NON_STOCK_SALES", 0, 10, 5);  // quantity 0: no division by zero
    storeAndShow();
    frmRefundItem* w = openRefund(1000);
    EXPECT_DOUBLE_EQ(modGlobal::leadingNumber(w->txtDiscAmtPerUnit->text()), 2.5);
    w->txtReturnQty->setText("3");
    QTest::keyClick(w->txtReturnQty, Qt::Key_Return);
    EXPECT_EQ(w->txtReturnAmount->text(), "22.50");
    w->cmdCancel_Action();
    flushDeletes();

    w = openRefund(1001);
    EXPECT_EQ(w->txtDiscAmtPerUnit->text(), "0");
    EXPECT_EQ(w->lbInvoicedQty->text(), "0");
}

TEST_F(RefundWindow, ARentLineIsBoundedByItsQuantityEvenAfterTheItemCameBack)
{
    addItems();
    sellLine(1000, 1007, "RENT_SALES", 3, 20, 0, 1);  // three days, item returned
    storeAndShow();
    frmRefundItem* w = openRefund(1000);
    EXPECT_EQ(w->lbInvoicedQty->text(), "2");
    w->txtReturnQty->setText("4");
    w->cmdRefund_Action();
    EXPECT_TRUE(w->lbAlertMessage->isVisibleTo(w));
    EXPECT_EQ(frmRefundItem::existing(), w);
    w->txtReturnQty->setText("3");
    QTest::keyClick(w->txtReturnQty, Qt::Key_Return);
    EXPECT_FALSE(w->lbAlertMessage->isVisibleTo(w));
    w->cmdRefund_Action();
    EXPECT_EQ(frmRefundItem::existing(), nullptr);
    EXPECT_EQ(lineColumn(1000, "FOC_Flag").toInt(), 1);
}

TEST_F(RefundWindow, CancelEscAndOtherCallersLeaveWithoutARefund)
{
    addItems();
    sellLine(1000, 1005, "STOCK_SALES", 3, 10, 0);
    storeAndShow();
    frmRefundItem* w = openRefund(1000);
    w->txtReturnQty->setText("0");
    QTest::keyClick(w->txtReturnQty, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(frmRefundItem::existing(), nullptr);
    flushDeletes();

    w = openRefund(1000);
    EXPECT_EQ(w->txtReturnQty->text(), "1");
    EXPECT_FALSE(w->lbAlertMessage->isVisibleTo(w));
    w->setAddRefundItemCallerType("Other");
    w->cmdRefund_Action();
    EXPECT_EQ(frmRefundItem::existing(), w);
    w->cmdCancel->click();
    EXPECT_EQ(frmRefundItem::existing(), nullptr);
    EXPECT_EQ(refundLines(), 0);
    EXPECT_EQ(lineColumn(1000, "Return_Qty").toInt(), 0);
}

TEST_F(RefundWindow, ASecondRefundOfALineTypedAndClickedIsRefusedAndWritesNothing)
{
    addItems();
    sellLine(1000, 1007, "RENT_SALES", 3, 20, 0);
    storeAndShow();
    const auto typeQuantity = [](frmRefundItem* w, const char* quantity) {
        QTest::keyClick(w->txtReturnQty, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtReturnQty, quantity);
    };

    // The first refund: typed, clicked, stored; the window is gone and holds no modality.
    QPointer<frmRefundItem> w = openRefund(1000);
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), w.data());
    typeQuantity(w, "3");
    QTest::mouseClick(w->cmdRefund, Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(refundLines(), 1);
    EXPECT_EQ(lineColumn(1000, "FOC_Flag").toInt(), 1);

    // The same line again, on a path that does not check first.
    w = openRefund(1000);
    ASSERT_TRUE(w && w->isVisible());
    w->activateWindow();
    w->txtReturnQty->setFocus();
    const qint64 lines = testdata::count("SELECT count(*) FROM sales_invoice_detail");
    const double balance = invoiceColumn("balance_amount");
    const QString shownTotal = screen->lbTotalAmt->text();
    typeQuantity(w, "3");
    QTest::mouseClick(w->cmdRefund, Qt::LeftButton);

    EXPECT_EQ(messages.dialogMessages(), QStringList{"This transaction is already refunded"});
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), w.data());
    EXPECT_EQ(w->focusWidget(), w->txtReturnQty);
    EXPECT_TRUE(w->lbAlertMessage->isVisible());
    EXPECT_EQ(w->lbInvoicedQty->text(), "0");
    EXPECT_EQ(testdata::count("SELECT count(*) FROM sales_invoice_detail"), lines);
    EXPECT_EQ(refundLines(), 1);
    EXPECT_DOUBLE_EQ(invoiceColumn("balance_amount"), balance);
    EXPECT_EQ(screen->lbTotalAmt->text(), shownTotal);

    // Esc leaves it, and nothing stays modal.
    QTest::keyClick(w, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
