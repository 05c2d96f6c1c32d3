// The batch return window as the shop uses it: a customer found by barcode, item or customer pick,
// lines moved between the two lists, "Process" storing one return in one go or nothing, and the
// list of stored returns.
#include "ReturnFixture.h"

#include "app/widgets/ClickableLabel.h"
#include "app/widgets/TextField.h"
#include "app/widgets/Timer.h"
#include "backoffice/frmCustomerCardList.h"
#include "backoffice/frmItemList.h"

namespace {

class BatchReturn : public ReturnTest {
protected:
    // Ann Lee (1007) has three rentals out on two invoices, Bob Stone (1008) one.
    void rentals()
    {
        addInvoice(1000, 1007, "Ann Lee");
        rentOut(1000, 3000, 2001, past());
        rentOut(1000, 3001, 2002, future());
        addInvoice(1001, 1007, "Ann Lee");
        rentOut(1001, 3002, 2003, past());
        addInvoice(1002, 1008, "Bob Stone");
        rentOut(1002, 3003, 2004, past());
    }

    frmDeDelivery* open()
    {
        screen->show();
        QTest::mouseClick(screen->cmdDeDelivery, Qt::LeftButton);
        QTest::mouseClick(frmDeDelivery_RentedItem::existing()->cmdBatchReturn, Qt::LeftButton);
        frmDeDelivery* w = frmDeDelivery::existing();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        return w;
    }

    // Ann's rentals listed by a barcode, then the lines of items 2001 and 2002 confirmed.
    frmDeDelivery* confirmTwo()
    {
        frmDeDelivery* w = open();
        pressReturn(w->txtItem_Barcode, "BC2001");
        EXPECT_EQ(w->lbDedeliveryList->ListCount(), 3);
        clickRow(w->lbDedeliveryList, 0, true);
        clickRow(w->lbDedeliveryList, 0, true);
        EXPECT_EQ(w->lbConfirmedDedeliveryList->ListCount(), 2);
        return w;
    }

    static QString header(const char* column, int id = 1000)
    {
        return itemtest::value(
                   QStringLiteral("select %1 from DeDelivery_Master where DeDelivery_ID = ?1").arg(QLatin1String(column)), id)
            .toString();
    }
};

}  // namespace

TEST_F(BatchReturn, ABarcodeShowsTheCustomerWithAllItsOpenRentals)
{
    rentals();
    frmDeDelivery* w = open();
    pressReturn(w->txtItem_Barcode, "BC2003");
    EXPECT_EQ(w->txtCust_No->text(), "CUC1007");
    EXPECT_EQ(w->txtCust_Name->text(), "Ann Lee");
    ListBox* list = w->lbDedeliveryList;
    ASSERT_EQ(list->ListCount(), 3);
    const QStringList first = list->RowCells(0);
    EXPECT_EQ(first.mid(0, 8), (QStringList{"ITE2001", "Castle 2001", "2024-06-01 09:00:00", "2024-06-03 09:00:00", "1",
                                           "3000", "INV1000", "CUC1007"}));
    EXPECT_EQ(first.at(9), "YES");
    EXPECT_EQ(list->Cell(1, 9), "NO");
    EXPECT_EQ(list->Cell(2, 6), "INV1001");
    EXPECT_EQ(w->txtItem_Barcode->text(), "BC2003");

    // Another customer's item while Ann is shown changes nothing, without a word.
    pressReturn(w->txtItem_Barcode, "BC2004");
    EXPECT_EQ(w->txtCust_No->text(), "CUC1007");
    EXPECT_EQ(list->ListCount(), 3);
    EXPECT_TRUE(messages.boxes().isEmpty());

    // A blank barcode looks nothing up.
    QTest::mouseClick(w->cmdStartOver, Qt::LeftButton);
    EXPECT_TRUE(w->isStartedOver());
    const QString tag = "modDBE.getDeDelivery_CustomerID_From_ItemBarcode()  ";
    const int logged = dbtest::logged(install->logText(), tag).size();
    pressReturn(w->txtItem_Barcode, "   ");
    QTest::keyClick(w->txtItem_Barcode, Qt::Key_Enter);
    EXPECT_TRUE(w->txtCust_No->text().isEmpty());
    EXPECT_EQ(dbtest::logged(install->logText(), tag).size(), logged);
    // An unknown barcode: nothing, silently.
    pressReturn(w->txtItem_Barcode, "NOPE");
    EXPECT_TRUE(w->txtCust_No->text().isEmpty());
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(BatchReturn, PlusLabelsOpenTheirListsOnlyOnAnEmptyWindowAndPicksListTheOpenRentals)
{
    rentals();
    addCustomer(1010, "Cy Moor");
    frmDeDelivery* w = open();
    for (ClickableLabel* plus : {w->lbSearchCustomer, w->lbSearchDeDelivery}) {
        w->txtComments->setPlainText(" ");
        messages.clear();
        QTest::mouseClick(plus, Qt::LeftButton);
        EXPECT_EQ(messages.boxes(), QStringList{"Please start over the form first"});
        EXPECT_TRUE(modal.empty());
        QTest::mouseClick(w->cmdStartOver, Qt::LeftButton);
    }

    QTest::mouseClick(w->lbSearchCustomer, Qt::LeftButton);
    ASSERT_EQ(modal.size(), 1u);
    auto* customers = qobject_cast<frmCustomerCardList*>(modal.back().data());
    ASSERT_NE(customers, nullptr);
    EXPECT_EQ(customers->callerType(), "DeDeliveryForm");
    customers->show();
    const int ann = rowOf(customers->lbCustomerListing, "1007");
    ASSERT_GE(ann, 0);
    // Return picks nothing for this window; the double click does.
    clickRow(customers->lbCustomerListing, ann);
    QTest::keyClick(customers->lbCustomerListing, Qt::Key_Return);
    EXPECT_TRUE(w->txtCust_No->text().isEmpty());
    clickRow(customers->lbCustomerListing, ann, true);
    flushDeletes();
    EXPECT_EQ(frmCustomerCardList::existing(), nullptr);
    EXPECT_EQ(w->txtCust_No->text(), "1007");
    EXPECT_EQ(w->txtCust_Name->text(), "Ann Lee");
    EXPECT_EQ(w->lbDedeliveryList->ListCount(), 3);

    // The item list: the customer of the picked item's open rental.
    QTest::mouseClick(w->cmdStartOver, Qt::LeftButton);
    QTest::mouseClick(w->lbSearchProduct, Qt::LeftButton);
    frmItemList* items = frmItemList::existing();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->callerType(), "DeDeliveryForm");
    const int castle = rowOf(items->lbItemList, "2004");
    ASSERT_GE(castle, 0);
    clickRow(items->lbItemList, castle, true);
    flushDeletes();
    EXPECT_EQ(frmItemList::existing(), nullptr);
    EXPECT_EQ(w->txtCust_No->text(), "CUC1008");
    EXPECT_EQ(w->txtCust_Name->text(), "Bob Stone");
    EXPECT_EQ(w->lbDedeliveryList->ListCount(), 1);

    // A customer without open rentals is shown with an empty list.
    QTest::mouseClick(w->cmdStartOver, Qt::LeftButton);
    EXPECT_TRUE(DeDeliveryPicks::customerPicked("dedeliveryform", 1010));
    EXPECT_EQ(w->txtCust_No->text(), "1010");
    EXPECT_EQ(w->txtCust_Name->text(), "Cy Moor");
    EXPECT_EQ(w->lbDedeliveryList->ListCount(), 0);

    // The item list's pick: the customer of the item's open rental.
    QTest::mouseClick(w->cmdStartOver, Qt::LeftButton);
    EXPECT_TRUE(DeDeliveryPicks::itemPicked("DeDeliveryForm", 2004));
    EXPECT_EQ(w->txtCust_No->text(), "CUC1008");
    EXPECT_EQ(w->txtCust_Name->text(), "Bob Stone");
    EXPECT_EQ(w->lbDedeliveryList->ListCount(), 1);
    // Other callers' picks are not taken here.
    EXPECT_FALSE(DeDeliveryPicks::itemPicked("ItemMaster", 2001));
    EXPECT_FALSE(DeDeliveryPicks::customerPicked("Invoice", 1007));
    EXPECT_EQ(w->txtCust_No->text(), "CUC1008");
}

TEST_F(BatchReturn, LinesMoveBetweenTheListsAndBack)
{
    rentals();
    frmDeDelivery* w = open();
    clickRow(w->lbDedeliveryList, 0, true);  // nothing listed: nothing happens
    pressReturn(w->txtItem_Barcode, "BC2001");
    const QStringList before = w->lbDedeliveryList->RowCells(1);
    clickRow(w->lbDedeliveryList, 1, true);
    ASSERT_EQ(w->lbConfirmedDedeliveryList->ListCount(), 1);
    EXPECT_EQ(w->lbDedeliveryList->ListCount(), 2);
    clickRow(w->lbConfirmedDedeliveryList, 0, true);
    ASSERT_EQ(w->lbDedeliveryList->ListCount(), 3);
    QStringList after = w->lbDedeliveryList->RowCells(2);
    EXPECT_EQ(after.at(7), "1007");  // the customer read back from its code
    after[7] = before.at(7);
    EXPECT_EQ(after, before);
}

TEST_F(BatchReturn, ProcessStoresTheReturnWithTheUserAndPostsEveryLine)
{
    rentals();
    frmDeDelivery* w = confirmTwo();
    QTest::keyClicks(w->txtComments, "two castles back");
    QTest::mouseClick(w->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{"Add New DeDelivery Records Success"});
    EXPECT_EQ(w->txtDeDelivery_No->text(), "1000");
    EXPECT_FALSE(w->txtDeDeliveryDate->text().isEmpty());
    EXPECT_EQ(w->lbConfirmedDedeliveryList->ListCount(), 2);

    EXPECT_EQ(header("DeDelivery_No"), "DDY1000");
    EXPECT_EQ(header("Customer_Code"), "CUC1007");
    EXPECT_EQ(header("Customer_Name"), "Ann Lee");
    EXPECT_EQ(header("Employee_ID"), "1000");
    EXPECT_EQ(header("Employee_Name"), "ADMIN");
    EXPECT_EQ(header("DeDelivery_Comments"), "two castles back");
    EXPECT_EQ(header("Last_Update"), header("DeDelivery_Date"));
    ASSERT_EQ(returnLines(), 2);
    EXPECT_EQ(returnLine(1000, "Dedelivery_DTL_No").toString(), "DDD1000");
    EXPECT_EQ(returnLine(1001, "Dedelivery_DTL_No").toString(), "DDD1001");
    EXPECT_EQ(returnLine(1000, "DeDelivery_No").toString(), "DDY1000");
    EXPECT_EQ(returnLine(1001, "DeDelivery_No").toString(), "DDY1000");
    EXPECT_EQ(returnLine(1000, "Sales_Inv_DTL_ID").toInt(), 3000);
    EXPECT_EQ(returnLine(1000, "Expired_flag").toInt(), 1);
    EXPECT_EQ(returnLine(1001, "Expired_flag").toInt(), 0);
    EXPECT_EQ(returnLine(1000, "Last_Update"), returnLine(1001, "Last_Update"));
    for (auto [line, item] : {std::pair{3000, 2001}, {3001, 2002}}) {
        EXPECT_EQ(returnQty(line), 1);
        EXPECT_EQ(stockInHand(item), 1);
        EXPECT_EQ(slotsOf(line), 0);
        EXPECT_EQ(modDBE::getProduct_Remain_Qty(item), 1);
    }
    EXPECT_EQ(returnQty(3002), 0);
    EXPECT_GT(slotsOf(3002), 0);

    // Stored: a second Process is refused.
    messages.clear();
    QTest::mouseClick(w->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{"Processed DeDelivery Records cannot be modified"});
    EXPECT_EQ(returnHeaders(), 1);

    // A customer taken from the customer list is stored as "CUC" + id all the same.
    QTest::mouseClick(w->cmdStartOver, Qt::LeftButton);
    DeDeliveryPicks::customerPicked("DeDeliveryForm", 1007);
    ASSERT_EQ(w->lbDedeliveryList->ListCount(), 1);
    clickRow(w->lbDedeliveryList, 0, true);
    QTest::mouseClick(w->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(header("Customer_Code", 1001), "CUC1007");
    EXPECT_EQ(returnQty(3002), 1);

    // Nothing confirmed: refused.
    QTest::mouseClick(w->cmdStartOver, Qt::LeftButton);
    messages.clear();
    QTest::mouseClick(w->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{"No Item selected for DeDelivery"});
}

TEST_F(BatchReturn, AFailedBatchLeavesNothingAndCanBeTriedAgain)
{
    rentals();
    frmDeDelivery* w = confirmTwo();
    const int held = slotsOf(3000);
    // The second line was returned at the counter meanwhile.
    ASSERT_EQ(modDBE::Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(3001, 2002, 1), 1);
    QTest::mouseClick(w->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{"Fail to update Sales_Inv_Detail Return Qty"});
    EXPECT_EQ(returnHeaders(), 0);
    EXPECT_EQ(returnLines(), 0);
    EXPECT_EQ(returnQty(3000), 0);
    EXPECT_EQ(stockInHand(2001), 0);
    EXPECT_EQ(slotsOf(3000), held);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(2001), 0);
    EXPECT_TRUE(w->txtDeDelivery_No->text().isEmpty());
    EXPECT_TRUE(w->txtDeDeliveryDate->text().isEmpty());

    // Without the stale line the same return goes through.
    clickRow(w->lbConfirmedDedeliveryList, 1, true);
    messages.clear();
    QTest::mouseClick(w->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{"Add New DeDelivery Records Success"});
    EXPECT_EQ(returnHeaders(), 1);
    EXPECT_EQ(returnLines(), 1);
    EXPECT_EQ(returnQty(3000), 1);
}

TEST_F(BatchReturn, AFailedHeaderOrLedgerStepStoresNothing)
{
    const struct {
        const char* table;
        const char* message;
    } cases[] = {{"DeDelivery_Master", "Fail To Add New DeDelivery Master Records"},
                 {"DeDelivery_Detail", "Fail To Add New DeDelivery Detail Records"},
                 {"item_master", "Fail to update item master stock in hand"},
                 {"stock_movement", "Fail to return the rented unit to the stock ledger"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        TearDown();
        SetUp();
        messages.clear();
        rentals();
        frmDeDelivery* w = confirmTwo();
        dbtest::blockWrites(c.table);
        QTest::mouseClick(w->cmdProcess, Qt::LeftButton);
        EXPECT_EQ(messages.boxes(), QStringList{c.message});
        EXPECT_EQ(returnHeaders(), 0);
        EXPECT_EQ(returnLines(), 0);
        EXPECT_EQ(returnQty(3000), 0);
        EXPECT_EQ(returnQty(3001), 0);
        EXPECT_TRUE(w->txtDeDelivery_No->text().isEmpty());
    }
}

TEST_F(BatchReturn, TheListOfStoredReturnsShowsOneAgain)
{
    rentals();
    frmDeDelivery* w = confirmTwo();
    QTest::mouseClick(w->cmdProcess, Qt::LeftButton);
    // An old header, outside the hundred days.
    itemtest::exec("insert into DeDelivery_Master (DeDelivery_ID, DeDelivery_No, Customer_Code, Customer_Name, "
                   "Last_Update, DeDelivery_Date) values (900, 'DDY900', 'CUC1008', 'Bob Stone', "
                   "'2020-01-01 10:00:00', '2020-01-01 10:00:00')");
    QTest::mouseClick(w->cmdStartOver, Qt::LeftButton);

    // Double click: header and lines.
    QTest::mouseClick(w->lbSearchDeDelivery, Qt::LeftButton);
    ASSERT_EQ(modal.size(), 1u);
    auto* list = qobject_cast<frmDeDeliveryMasterList*>(modal.back().data());
    ASSERT_NE(list, nullptr);
    list->show();
    EXPECT_EQ(list->windowTitle(), "DeDelivery List");
    EXPECT_EQ(list->focusWidget(), list->txtSearchDeDeliveryMaster);
    ASSERT_EQ(list->lbDeDeliveryMasterList->ListCount(), 1);
    EXPECT_EQ(list->lbDeDeliveryMasterList->Cell(0, 0), "1000");
    EXPECT_EQ(list->lbDeDeliveryMasterList->Cell(0, 2), "Ann Lee");
    clickRow(list->lbDeDeliveryMasterList, 0, true);
    flushDeletes();
    EXPECT_EQ(frmDeDeliveryMasterList::existing(), nullptr);
    EXPECT_EQ(w->txtDeDelivery_No->text(), "1000");
    EXPECT_EQ(w->txtCust_No->text(), "CUC1007");
    EXPECT_EQ(w->txtCust_Name->text(), "Ann Lee");
    ASSERT_EQ(w->lbConfirmedDedeliveryList->ListCount(), 2);
    EXPECT_EQ(w->lbConfirmedDedeliveryList->Cell(0, 0), "2001");
    EXPECT_EQ(w->lbConfirmedDedeliveryList->Cell(0, 7), "CUC1007");
    EXPECT_EQ(w->lbConfirmedDedeliveryList->Cell(0, 9), "YES");
    messages.clear();
    QTest::mouseClick(w->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{"Processed DeDelivery Records cannot be modified"});

    // Return on the list: the header only.
    QTest::mouseClick(w->cmdStartOver, Qt::LeftButton);
    QTest::mouseClick(w->lbSearchDeDelivery, Qt::LeftButton);
    list = frmDeDeliveryMasterList::existing();
    ASSERT_NE(list, nullptr);
    list->show();
    list->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list));
    list->lbDeDeliveryMasterList->setFocus();
    EXPECT_EQ(list->lbDeDeliveryMasterList->ListIndex(), 0);
    QTest::keyClick(list->lbDeDeliveryMasterList, Qt::Key_Return);
    flushDeletes();
    EXPECT_EQ(frmDeDeliveryMasterList::existing(), nullptr);
    EXPECT_EQ(w->txtDeDelivery_No->text(), "1000");
    EXPECT_EQ(w->lbConfirmedDedeliveryList->ListCount(), 0);

    // Exit: nothing picked.
    QTest::mouseClick(w->cmdStartOver, Qt::LeftButton);
    QTest::mouseClick(w->lbSearchDeDelivery, Qt::LeftButton);
    QTest::mouseClick(frmDeDeliveryMasterList::existing()->cmdExit, Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(frmDeDeliveryMasterList::existing(), nullptr);
    EXPECT_TRUE(w->isStartedOver());
}

TEST_F(BatchReturn, PlusLabelsBlinkWhileThePointerIsOnThem)
{
    frmDeDelivery* w = open();
    const struct {
        ClickableLabel* label;
        Timer* timer;
    } pairs[] = {{w->lbSearchDeDelivery, w->tmrlbSearchDeDelivery},
                 {w->lbSearchCustomer, w->tmrSearchCustomer},
                 {w->lbSearchProduct, w->tmrSeachProduct}};
    for (const auto& p : pairs) {
        EXPECT_EQ(p.timer->Mode(), Timer::Off);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(p.label, &enter);
        EXPECT_EQ(p.timer->Mode(), Timer::Multiple);
        EXPECT_EQ(p.timer->Period(), 300);
        EXPECT_FALSE(p.label->font().underline());
        p.timer->onAction();
        EXPECT_TRUE(p.label->font().underline());
        p.timer->onAction();
        EXPECT_FALSE(p.label->font().underline());
        p.timer->onAction();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(p.label, &leave);
        EXPECT_FALSE(p.label->font().underline());
        EXPECT_EQ(p.timer->Mode(), Timer::Off);
        EXPECT_TRUE(p.label->font().bold());
    }
}
