// The return window as the cashier drives it: opened from "Rent Return", the three searches, and
// "Confirm return" with everything a return changes, or nothing when it cannot be done.
#include "ReturnFixture.h"

#include "app/widgets/ImageWell.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"

#include <QPainter>

namespace {

class RentedItemReturn : public ReturnTest {
protected:
    // Invoice 1000 of Ann Lee: two rentals (items 2001 and 2002) and a stock line; item 2001 is also
    // out on invoice 1001 of Bob Stone, whose slots must stay.
    void rentals()
    {
        addInvoice(1000, 1007, "Ann Lee");
        rentOut(1000, 3000, 2001, past());
        rentOut(1000, 3001, 2002, future());
        testdata::addLine(testdata::line(3002, 1000));
        addInvoice(1001, 1008, "Bob Stone");
        modDataType::Sales_Inv_Detail other = testdata::line(3005, 1001);
        testdata::addLine(other);
        SqlStatement q = App::RSysDB().prepare(
            "insert into BookedSlot (ProdID, BookedDate, SlotID, Booking_DTL_ID, BookedTime, BookedDateTime, "
            "BookedSecond, Sales_Inv_Dtl_ID) values (2001, '2024-07-01', 1, 0, '2024-07-01 10:00:00', "
            "'2024-07-01 10:00:00', 0, 3005)");
        ASSERT_TRUE(q.exec());
    }

    frmDeDelivery_RentedItem* open()
    {
        screen->show();
        QTest::mouseClick(screen->cmdDeDelivery, Qt::LeftButton);
        frmDeDelivery_RentedItem* w = frmDeDelivery_RentedItem::existing();
        EXPECT_NE(w, nullptr);
        return w;
    }

    void search(frmDeDelivery_RentedItem* w, const QString& mode, const QString& text)
    {
        w->pmSearchBy->setListIndex(w->pmSearchBy->findText(mode));
        pressReturn(w->txtSearch, text);
    }

    // Selects the row and presses "Confirm return", answering the question with `answer`.
    void confirm(frmDeDelivery_RentedItem* w, int row, int answer = 1, const QString& remark = QString())
    {
        clickRow(w->lbInv_Detail_List, row);
        if (!remark.isNull()) {
            w->txtDeDelivery_Remark->clear();
            QTest::keyClicks(w->txtDeDelivery_Remark, remark);
        }
        messages.answer(answer);
        QTest::mouseClick(w->cmdConfirm, Qt::LeftButton);
    }
};

}  // namespace

TEST_F(RentedItemReturn, OpensFromRentReturnEmptyWithBarcodeSearchAsTallAsTheScreen)
{
    frmDeDelivery_RentedItem* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w->windowTitle(), "Return Rented Item");
    EXPECT_EQ(w->StaticText6->text(), "Return Rented Item");
    EXPECT_EQ(w->pmSearchBy->Text(), "By Barcode");
    EXPECT_EQ(w->pmSearchBy->ListCount(), 3);
    EXPECT_TRUE(w->txtSearch->text().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->txtSearch);
    EXPECT_EQ(w->lbInv_Detail_List->ListCount(), 0);
    EXPECT_EQ(w->height(), std::max(520, screen->height()));
    EXPECT_EQ(w->width(), 854);
    EXPECT_EQ(w->cmdConfirm->text(), "Confirm return");
    EXPECT_EQ(w->cmdBatchReturn->text(), "Batch Return");

    // Asked for again while open: the same window, as it was.
    w->txtSearch->setText("abc");
    QTest::mouseClick(screen->cmdDeDelivery, Qt::LeftButton);
    EXPECT_EQ(frmDeDelivery_RentedItem::existing(), w);
    EXPECT_EQ(w->txtSearch->text(), "abc");

    // Esc closes it; the next opening is fresh.
    QTest::keyClick(w, Qt::Key_Escape);
    flushDeletes();
    EXPECT_EQ(frmDeDelivery_RentedItem::existing(), nullptr);
    w = open();
    EXPECT_TRUE(w->txtSearch->text().isEmpty());
}

TEST_F(RentedItemReturn, EachSearchModeListsTheRentalLinesOfTheInvoice)
{
    rentals();
    frmDeDelivery_RentedItem* w = open();
    const struct {
        const char* mode;
        const char* text;
    } cases[] = {{"By Barcode", "BC2001"}, {"By Invoice No", "1000"}, {"By Item ID", "2002"}};
    for (const auto& c : cases) {
        search(w, c.mode, c.text);
        ListBox* list = w->lbInv_Detail_List;
        ASSERT_EQ(list->ListCount(), 2) << c.mode;
        EXPECT_EQ(w->lbInv_No->text(), "1000") << c.mode;
        EXPECT_EQ(w->lbCustName->text(), "Ann Lee") << c.mode;
        EXPECT_EQ(list->RowCells(0), (QStringList{"3000", "INV1000", "2001", "Castle 2001", "1", "2024-06-01 09:00:00",
                                                  "2024-06-03 09:00:00", "Pending"}))
            << c.mode;
        EXPECT_EQ(list->ListIndex(), -1);
        EXPECT_TRUE(w->lbItem_Desc->text().isEmpty());
        EXPECT_TRUE(messages.dialogs().empty()) << c.mode;
    }

    // Picking a row shows its item; Return in an empty field clears everything, silently.
    clickRow(w->lbInv_Detail_List, 1);
    EXPECT_EQ(w->lbItem_Desc->text(), "Castle 2002");
    EXPECT_TRUE(w->lbDeDelivery_Date->text().isEmpty());
    pressReturn(w->txtSearch, "");
    EXPECT_EQ(w->lbInv_Detail_List->ListCount(), 0);
    EXPECT_TRUE(w->lbInv_No->text().isEmpty());
    EXPECT_TRUE(w->lbItem_Desc->text().isEmpty());
    EXPECT_TRUE(messages.dialogs().empty());
}

TEST_F(RentedItemReturn, SearchesThatFindNothing)
{
    rentals();
    frmDeDelivery_RentedItem* w = open();
    // Barcode or item without an open rental: cleared, no message.
    for (const auto& [mode, text] : {std::pair{"By Barcode", "NOPE"}, {"By Barcode", "BC2003"}, {"By Item ID", "2003"}}) {
        search(w, "By Invoice No", "1000");
        search(w, mode, text);
        EXPECT_EQ(w->lbInv_Detail_List->ListCount(), 0) << text;
        EXPECT_TRUE(w->lbInv_No->text().isEmpty()) << text;
        EXPECT_TRUE(messages.dialogs().empty()) << text;
    }
    // An invoice typed with its prefix, or one without rental lines: "No record found".
    for (const char* text : {"INV1000", "1001", "999"}) {
        messages.clear();
        search(w, "By Invoice No", text);
        EXPECT_EQ(messages.dialogMessages(), QStringList{"No record found"}) << text;
        EXPECT_EQ(messages.dialogs().front().explanation, "Please enter the search key word again");
        EXPECT_EQ(w->lbInv_Detail_List->ListCount(), 0);
        EXPECT_EQ(w->focusWidget(), w->txtSearch);
    }
    // The no-rental path of the lookup is logged.
    EXPECT_FALSE(dbtest::logged(install->logText(), "modDBE.getDeDelivery_SalesInvoiceNo_From_ItemID()  ").isEmpty());
}

TEST_F(RentedItemReturn, ConfirmReturnsTheLineToStockAndFreesOnlyItsSlots)
{
    rentals();
    frmDeDelivery_RentedItem* w = open();
    search(w, "By Barcode", "BC2001");
    const int held = slotsOf(3001);
    confirm(w, 0, 1, "  scratched 'door'  ");

    EXPECT_EQ(messages.dialogMessages(),
              (QStringList{"Are you confirm to return this item to the inventory ?", "Save Complete"}));
    EXPECT_EQ(messages.dialogs().front().actionCaption, "Confirm");
    // The stored return line.
    ASSERT_EQ(returnLines(), 1);
    EXPECT_EQ(returnLine(1000, "Dedelivery_DTL_No").toString(), "DDD1000");
    EXPECT_EQ(returnLine(1000, "Item_No").toString(), "ITE2001");
    EXPECT_EQ(returnLine(1000, "Item_Name").toString(), "Castle 2001");
    EXPECT_EQ(returnLine(1000, "Sales_Inv_Qty").toInt(), 1);
    EXPECT_EQ(returnLine(1000, "DeDelivery_Qty").toInt(), 1);
    EXPECT_EQ(returnLine(1000, "Expired_flag").toInt(), 1);  // the rental ended in 2024
    EXPECT_EQ(returnLine(1000, "Sales_Inv_DTL_ID").toInt(), 3000);
    EXPECT_EQ(returnLine(1000, "Sales_Inv_No").toString(), "INV1000");
    EXPECT_EQ(returnLine(1000, "Rent_End_Date").toString(), "2024-06-03 09:00:00");
    EXPECT_EQ(returnLine(1000, "DeDelivery_No").toString(), "");
    EXPECT_EQ(returnLine(1000, "dedelivery_dtl_remark").toString(), "scratched  door");
    // The invoice line, the stock, the slots of this line only, the ledger.
    EXPECT_EQ(returnQty(3000), 1);
    EXPECT_EQ(returnQty(3001), 0);
    EXPECT_EQ(stockInHand(2001), 1);
    EXPECT_EQ(slotsOf(3000), 0);
    EXPECT_EQ(slotsOf(3001), held);
    EXPECT_EQ(slotsOf(3005), 1);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(2001), 1);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(2002), 0);
    // The list again, and the panel of the returned line.
    EXPECT_EQ(w->lbInv_Detail_List->Cell(0, 7), "Returned");
    EXPECT_EQ(w->lbInv_Detail_List->Cell(1, 7), "Pending");
    EXPECT_EQ(w->lbItem_Desc->text(), "Castle 2001");
    EXPECT_FALSE(w->lbDeDelivery_Date->text().isEmpty());
    EXPECT_EQ(w->txtDeDelivery_Remark->toPlainText(), "scratched  door");

    // A rental that has not ended yet is not expired.
    confirm(w, 1);
    EXPECT_EQ(returnLine(1001, "Expired_flag").toInt(), 0);
    EXPECT_EQ(returnLine(1001, "Item_No").toString(), "ITE2002");
}

TEST_F(RentedItemReturn, CancelWritesNothingAndTheButtonAsksForARowFirst)
{
    rentals();
    frmDeDelivery_RentedItem* w = open();
    QTest::mouseClick(w->cmdConfirm, Qt::LeftButton);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"No item in the list"});
    EXPECT_EQ(w->focusWidget(), w->txtSearch);
    search(w, "By Invoice No", "1000");
    messages.clear();
    QTest::mouseClick(w->cmdConfirm, Qt::LeftButton);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"No item is selected in the list"});
    messages.clear();
    const int held = slotsOf(3000);
    confirm(w, 0, 2);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Are you confirm to return this item to the inventory ?"});
    EXPECT_EQ(returnLines(), 0);
    EXPECT_EQ(returnQty(3000), 0);
    EXPECT_EQ(slotsOf(3000), held);
}

TEST_F(RentedItemReturn, ASecondReturnIsRefusedAndTheRemarkOfAReturnedLineIsSaved)
{
    rentals();
    frmDeDelivery_RentedItem* w = open();
    search(w, "By Invoice No", "1000");
    confirm(w, 0);
    ASSERT_EQ(returnLines(), 1);

    // The returned line offers only the remark.
    messages.clear();
    confirm(w, 0, 1, "all fine");
    EXPECT_EQ(messages.dialogMessages(),
              (QStringList{"This item is returned, do you want to save the remark ?", "Save Complete"}));
    EXPECT_EQ(returnLine(1000, "dedelivery_dtl_remark").toString(), "all fine");
    EXPECT_EQ(returnLines(), 1);
    EXPECT_EQ(returnQty(3000), 1);

    // A list shown before the line was returned elsewhere: the return is refused and nothing moves.
    modDBE::Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(3001, 2002, 1);
    const int held = slotsOf(3001);
    messages.clear();
    confirm(w, 1);
    EXPECT_EQ(messages.dialogMessages(),
              (QStringList{"Are you confirm to return this item to the inventory ?", "Fail to return the rented item"}));
    EXPECT_EQ(returnLines(), 1);
    EXPECT_EQ(returnQty(3001), 1);
    EXPECT_EQ(stockInHand(2002), 0);
    EXPECT_EQ(slotsOf(3001), held);
    EXPECT_EQ(modDBE::getProduct_Remain_Qty(2002), 0);
}

TEST_F(RentedItemReturn, AFailedStepLeavesNothingOfTheReturn)
{
    for (const char* table : {"DeDelivery_Detail", "sales_invoice_detail", "item_master", "BookedSlot", "stock_movement"}) {
        SCOPED_TRACE(table);
        TearDown();
        SetUp();
        rentals();
        frmDeDelivery_RentedItem* w = open();
        search(w, "By Invoice No", "1000");
        const int held = slotsOf(3000);
        dbtest::blockWrites(table);
        confirm(w, 0);
        EXPECT_EQ(messages.dialogMessages().last(), "Fail to return the rented item");
        EXPECT_FALSE(messages.dialogMessages().contains("Save Complete"));
        EXPECT_EQ(returnLines(), 0);
        EXPECT_EQ(returnQty(3000), 0);
        EXPECT_EQ(stockInHand(2001), 0);
        EXPECT_EQ(slotsOf(3000), held);
        EXPECT_EQ(modDBE::getProduct_Remain_Qty(2001), 0);
        EXPECT_EQ(w->lbInv_Detail_List->Cell(0, 7), "Pending");
    }
}

TEST_F(RentedItemReturn, BatchReturnOpensTheBatchWindow)
{
    frmDeDelivery_RentedItem* w = open();
    QTest::mouseClick(w->cmdBatchReturn, Qt::LeftButton);
    frmDeDelivery* batch = frmDeDelivery::existing();
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(batch->isVisible());
    EXPECT_EQ(batch->windowTitle(), "DeDelivery From");
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(frmDeDelivery_RentedItem::existing(), nullptr);
}

TEST_F(RentedItemReturn, RowsAreStripedAndTheStatusHasItsBadge)
{
    rentals();
    frmDeDelivery_RentedItem* w = open();
    search(w, "By Invoice No", "1000");
    modDataType::DeDelivery_Detail_Structure returned;
    returned.Item_No = "ITE2002";
    returned.Sales_Inv_DTL_ID = 3001;
    QString reason;
    ASSERT_TRUE(modDBE::postRentalReturn(returned, reason)) << reason.toStdString();
    search(w, "By Invoice No", "1000");
    ListBox* list = w->lbInv_Detail_List;
    const QSize cell(100, 60);
    const auto paint = [&](int row, int column, bool text) {
        QImage img(cell, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter g(&img);
        if (text)
            w->lbInv_Detail_List_CellTextPaint(g, row, column, 4, 15, cell);
        else
            EXPECT_TRUE(w->lbInv_Detail_List_CellBackgroundPaint(g, row, column, cell));
        g.end();
        return img;
    };
    EXPECT_EQ(paint(0, 3, false).pixelColor(50, 30), QColor(0xF3, 0xF3, 0xF3));
    EXPECT_EQ(paint(1, 3, false).pixelColor(50, 30), QColor(0xFF, 0xFF, 0xFE));
    clickRow(list, 1);
    EXPECT_EQ(paint(1, 3, false).pixelColor(50, 30), list->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(list->Cell(0, 7), "Pending");
    EXPECT_EQ(list->Cell(1, 7), "Returned");
    EXPECT_EQ(paint(0, 7, true).pixelColor(30, 2), QColor(0xFF, 0xA4, 0x00));
    EXPECT_EQ(paint(1, 7, true).pixelColor(30, 2), QColor(0x61, 0xFF, 0x00));
    EXPECT_EQ(paint(1, 3, true).pixelColor(30, 2), QColor(Qt::white));  // no badge outside "Status"
    // A row of neither status stays blank.
    list->setCell(0, 7, "Lost");
    EXPECT_EQ(paint(0, 3, true), paint(5, 3, true));
}
