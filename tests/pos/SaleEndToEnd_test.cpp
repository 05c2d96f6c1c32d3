// A sale as a user makes it on the shown sales screen: log in, find an item, add it through the
// add-line dialog ("Add", "Cancel", Esc), check out, pay cash and answer the print question, all
// through input events, checking after each step what is visible, what is modal and where the focus is.
#include "EndToEndFixture.h"

#include <QPushButton>

namespace {

class SaleEndToEnd : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        for (int id : {2001, 2002}) {
            itemtest::addItem(id, "1", "FIFO");
            itemtest::receive(id, 5, 4.0, "2024-01-01 10:00:00");
            ASSERT_EQ(modDBE::refreshItemStockFigures(id), 1);
        }
    }

    // Types the item's name into the search box; the list then shows that item alone.
    void findItem(int itemId)
    {
        QTest::mouseClick(screen->txtProdSearch, Qt::LeftButton);
        screen->txtProdSearch->selectAll();
        QTest::keyClicks(screen->txtProdSearch, QStringLiteral("Item %1").arg(itemId));
        ASSERT_TRUE(waitFor([&] {
            return screen->lbPoductList->ListCount() == 1 && screen->lbPoductList->Cell(0, 0) == QString::number(itemId);
        }));
    }

    // Double-clicks the first product: the add-line dialog opens over the screen, modal to it.
    frmInvAddItem* openAddLine()
    {
        ListBox* list = screen->lbPoductList;
        const QRect row = list->visualRect(list->model()->index(0, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCoreApplication::processEvents();
        frmInvAddItem* d = frmInvAddItem::existing();
        EXPECT_NE(d, nullptr);
        if (!d)
            return nullptr;
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), d);
        EXPECT_EQ(visibleWindows(), (QStringList{"frmInvAddItem", "frmSalesInvoice"}));
        EXPECT_TRUE(d->isAncestorOf(QApplication::focusWidget()));
        return d;
    }

    void expectAddLineClosed(const QPointer<frmInvAddItem>& d)
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.isNull() || !d->isVisible());
        EXPECT_EQ(frmInvAddItem::existing(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << modalName().toStdString();
        EXPECT_EQ(visibleWindows(), QStringList{"frmSalesInvoice"});
    }
};

}  // namespace

TEST_F(SaleEndToEnd, AnItemIsAddedThroughTheDialogCheckedOutPaidInCashAndThePrintQuestionCloses)
{
    logIn();
    findItem(2001);

    // "Add": the line is listed, the dialog closes and the search box has the focus.
    QPointer<frmInvAddItem> d = openAddLine();
    ASSERT_TRUE(d);
    click(d->cmdAdd);
    expectAddLineClosed(d);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtProdSearch);

    // "Cancel": nothing added, the focus back where it was. (A listed stock item would only get one
    // more unit, so another item.)
    findItem(2002);
    d = openAddLine();
    ASSERT_TRUE(d);
    click(d->cmdCancel);
    expectAddLineClosed(d);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_TRUE(screen->isAncestorOf(QApplication::focusWidget()));

    // Esc in the dialog.
    d = openAddLine();
    ASSERT_TRUE(d);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    expectAddLineClosed(d);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_TRUE(screen->isAncestorOf(QApplication::focusWidget()));

    // Check out: confirm, pay the balance in cash, no print.
    const QString balance = modGlobal::plainNumberText(modGlobal::leadingNumber(screen->lbBalanceAmt->text()));
    QStringList seen;
    runWithModals(
        {
            {messageSaying("Do you confirm to create this invoice now ?"),
             [&](QWidget* box) { click(buttonCaptioned(box, "Confirm")); }},
            {named("frmPayment"),
             [&](QWidget* w) {
                 auto* pay = static_cast<frmPayment*>(w);
                 seen << visibleWindows().join(',') << pay->txtPaymentAmount->text();
                 QWidget* focus = QApplication::focusWidget();
                 seen << (focus ? focus->objectName() : QStringLiteral("no focus"));
                 click(pay->lbCash);
                 click(pay->lbPay);
             }},
            {messageSaying("Do you want to print the invoice with receipt now ?"),
             [&](QWidget* box) {
                 seen << visibleWindows().join(',');
                 click(buttonCaptioned(box, "Cancel"));
             }},
        },
        [&] { click(screen->cmdCheckOut); });

    EXPECT_EQ(seen.join('|').toStdString(),
              (QStringList{"frmPayment,frmSalesInvoice", balance, "txtPaymentAmount", "QMessageBox,frmSalesInvoice"})
                  .join('|')
                  .toStdString());
    QCoreApplication::processEvents();
    EXPECT_EQ(frmPayment::existing(), nullptr);
    EXPECT_EQ(itemtest::value("select balance_amount from sales_invoice_master where sales_inv_no = 'INV1000'")
                  .toDouble(),
              0.0);
    EXPECT_EQ(itemtest::count("select count(*) from receipt_master where receipt_to_code = 'INV1000' and "
                              "receipt_type = 'Cash'"),
              1);
}
