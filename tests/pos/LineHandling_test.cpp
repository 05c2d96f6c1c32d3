// Keys and clicks on the sales screen's line lists and header: removing, refunding, voiding and
// editing listed lines, painting, the header pickers, recalling documents, payment and memo.
#include "LinesFixture.h"
#include "data/InvoiceTestData.h"
#include "data/ReceiptTestData.h"

#include "pos/modDBE_booking_ui.h"
#include "pos/modDBE_purchase_ui.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>

using itemtest::count;
using itemtest::value;

namespace {

class LineHandlingTest : public LinesTest {
protected:
    void press(ListBox* list, Qt::Key key, int row)
    {
        list->setListIndex(row);
        QTest::keyClick(list, key);
    }

    // A stored invoice line of the item with its flag, quantity, returned quantity and FOC flag.
    void storeInvoiceLine(int lineId, int itemId, const QString& flag, int qty, int returned = 0, int foc = 0)
    {
        modDataType::Sales_Inv_Detail d = testdata::line(lineId, 1004);
        d.Item_No = QStringLiteral("ITE%1").arg(itemId);
        d.Delivery_Flag = flag;
        d.Sales_Inv_Qty = qty;
        d.Return_Qty = returned;
        d.FOC_Flag = foc;
        testdata::addLine(d);
    }

    // A saved booking 1007 shown on the screen with its stored lines.
    void showSavedBooking(const std::vector<modDataType::Bkg_Detail>& lines, double paid = 0)
    {
        modDataType::Bkg_Master b = bookingtest::booking(1007);
        b.Paid_FC_Amount = paid;
        b.Paid_Amount = paid;
        b.Tax_Code = "";
        bookingtest::addBooking(b);
        for (const auto& d : lines)
            ASSERT_EQ(modDBE::storeBookingLine(d), 1) << App::RSysDB().errorText().toStdString();
        screen->Current_Form_Type = "BOOKING";
        screen->lbBkg_No->setText("1007");
        screen->lbDiscRate->setText("10.00");
        modDBE::setBookingForm_Detail(1007, modDataType::Bkg_Detail());
    }

    modDataType::LPO_Detail_Structure poLine(int id, int itemId, int qty, int received = 0)
    {
        modDataType::LPO_Detail_Structure d;
        d.lpo_detail_id = id;
        d.LPO_No = "LPO1003";
        d.Item_Code = QStringLiteral("ITE%1").arg(itemId);
        d.Item_Name = QStringLiteral("Item %1").arg(itemId);
        d.lpo_qty = qty;
        d.received_qty = received;
        d.LPO_unit_price = 2;
        d.LPO_fc_item_amount = 2.0 * qty;
        d.TaxType = "TAXABLE";
        d.Item_Type = "STOCK_SALES";
        return d;
    }

    void showSavedPO(const std::vector<modDataType::LPO_Detail_Structure>& lines)
    {
        modDataType::LPO_Master_Structure m;
        m.LPO_identity = 1003;
        m.LPO_No = "LPO1003";
        m.Vendor_Code = "VEC1000";
        m.Vendor_Name = "Supplier";
        ASSERT_EQ(modDBE::Insert_LPO_Master(m), 1);
        for (const auto& d : lines)
            ASSERT_EQ(modDBE::Insert_LPO_Detail(d), 1);
        screen->Current_Form_Type = "PO";
        screen->lbPO_No->setText("1003");
        modDBE::setPO_Form_Detail(1003);
    }
};

// ---- invoice lines -------------------------------------------------------------------------------

TEST_F(LineHandlingTest, NoSelectedLineMeansNoKeyDoesAnything)
{
    screen->lbInv_Detail->AddRow(lineRow(4001, "STOCK_SALES", 1, 10, 0, 10));
    screen->lbInv_Detail->setListIndex(-1);
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(screen->lbInv_Detail, key);
    screen->lbInv_No->setText("1004");
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete})
        QTest::keyClick(screen->lbInv_Detail, key);
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(frmEditItemList::existing(), nullptr);
}

TEST_F(LineHandlingTest, RemovingAnUnsavedInvoiceLineAsksFirst)
{
    screen->lbInv_Detail->AddRow(lineRow(4001, "STOCK_SALES", 1, 10, 0, 10));
    screen->lbInv_Detail->AddRow(lineRow(4002, "STOCK_SALES", 2, 10, 0, 20, "1015", "BKG1002"));
    modGlobal::setSaleInvAllAmtAndRate();

    messages.answer(2);
    press(screen->lbInv_Detail, Qt::Key_Delete, 0);
    EXPECT_EQ(dialogs(), QStringList{"Are you sure to remove this transaction from invoice item list ?"});
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 2);
    EXPECT_EQ(screen->lbSubTotal->text(), "30.00");

    messages.clear();
    messages.answer(1);
    press(screen->lbInv_Detail, Qt::Key_Backspace, 1);
    EXPECT_EQ(dialogs(), QStringList{"The Transaction is from the Booking with ID: 1015 which will not remove in "
                                     "booking record, do you want to remove it here ?"});
    EXPECT_EQ(messages.dialogs().front().defaultButton, 2);
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(screen->lbSubTotal->text(), "10.00");
    EXPECT_EQ(screen->lbBalanceAmt->text(), screen->lbTotalAmt->text());

    messages.answer(1);
    press(screen->lbInv_Detail, Qt::Key_Delete, 0);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
    EXPECT_EQ(screen->lbSubTotal->text(), "0.00");
}

TEST_F(LineHandlingTest, RemovingALineOfAnInvoiceFromABookingLeavesTheDepositOutOfTheBalance)
{
    receipttest::addReceiptWithCredit(1000, "BKG1005", 50);
    screen->lbInv_Ref_No->setText("1005");
    screen->lbInv_Detail->AddRow(lineRow(4003, "STOCK_SALES", 1, 30, 0, 30, "1020", "BKG1005"));
    screen->lbInv_Detail->AddRow(lineRow(4004, "STOCK_SALES", 1, 12, 0, 12, "1021", "BKG1005"));

    messages.answer(1);
    press(screen->lbInv_Detail, Qt::Key_Delete, 1);

    EXPECT_EQ(screen->lbTotalAmt->text(), "30.00");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "-20");
}

TEST_F(LineHandlingTest, ASavedInvoiceLineOpensTheRefundOnlyWhileSomethingIsLeft)
{
    itemtest::addItem(4010, "1");
    itemtest::addItem(4011, "3");
    storeInvoiceLine(1000, 4010, "STOCK_SALES", 2, 2);
    storeInvoiceLine(1001, 4010, "STOCK_SALES", 2, 1);
    storeInvoiceLine(1002, 4011, "RENT_SALES", 1, 1, 1);
    storeInvoiceLine(1003, 4011, "rent_sales", 1, 1, 0);
    screen->lbInv_No->setText("1004");
    screen->lbInv_Detail->AddRow(lineRow(4010, "STOCK_SALES", 2, 10, 0, 20, "0", "", "", "", "Taxable", "1000"));
    screen->lbInv_Detail->AddRow(lineRow(4010, "STOCK_SALES", 2, 10, 0, 20, "0", "", "", "", "Taxable", "1001"));
    screen->lbInv_Detail->AddRow(lineRow(4011, "RENT_SALES", 1, 10, 0, 10, "0", "", "", "", "Taxable", "1002"));
    screen->lbInv_Detail->AddRow(lineRow(4011, "rent_sales", 1, 10, 0, 10, "0", "", "", "", "Taxable", "1003"));
    screen->lbInv_Detail->AddRow(lineRow(4010, "refund_stock", 1, 10, 0, -10, "0", "", "", "", "Taxable", "1004"));

    press(screen->lbInv_Detail, Qt::Key_Return, 1);
    EXPECT_EQ(frmEditItemList::existing(), nullptr);
    EXPECT_EQ(frmRefundItem::existing(), nullptr);

    press(screen->lbInv_Detail, Qt::Key_Delete, 0);
    press(screen->lbInv_Detail, Qt::Key_Delete, 2);
    press(screen->lbInv_Detail, Qt::Key_Backspace, 4);
    EXPECT_EQ(dialogs(), (QStringList{"All Items are already refunded", "This transaction is already refunded",
                                      "This transaction is already refunded"}));
    EXPECT_EQ(frmRefundItem::existing(), nullptr);

    press(screen->lbInv_Detail, Qt::Key_Delete, 1);
    ASSERT_NE(frmRefundItem::existing(), nullptr);
    EXPECT_EQ(frmRefundItem::existing()->CallerTypeDesc, "SalesInvoiceForm");
    closeWindows();

    // A rent line not yet refunded opens it, whatever quantity came back.
    press(screen->lbInv_Detail, Qt::Key_Delete, 3);
    EXPECT_NE(frmRefundItem::existing(), nullptr);
}

// ---- editing a listed line -----------------------------------------------------------------------

TEST_F(LineHandlingTest, AnUnsavedInvoiceLineOpensInTheEditDialogWithItsDiscountPerUnit)
{
    itemtest::addItem(4020, "1");
    itemtest::receive(4020, 7, 4.0, "2024-01-01 10:00:00");
    screen->lbInv_Detail->AddRow(lineRow(4020, "STOCK_SALES", 3, 10, 1.5, 28.5, "0", "", "", "", "Exempted"));

    press(screen->lbInv_Detail, Qt::Key_Return, 0);

    frmEditItemList* dialog = frmEditItemList::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->callerType(), "INVOICE");
    EXPECT_EQ(dialog->txtInv_Qty->text(), "3");
    EXPECT_EQ(dialog->txtInv_Qty_Price->text(), "10.00");
    EXPECT_EQ(dialog->txtTrade_Disc_Amt_Per_Qty->text(), ".50");
    EXPECT_EQ(dialog->txtAvailableQty->text(), "7");
    EXPECT_FALSE(dialog->chbTaxable->isChecked());
    EXPECT_EQ(dialog->txtItemType->text(), "STOCK");
    EXPECT_EQ(dialog->txtAmt->text(), "28.50");

    // "Done" writes the edit back into the line and the totals follow.
    dialog->txtInv_Qty->setText("4");
    dialog->chbTaxable->setChecked(true);
    dialog->cmdAdd_Click();
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 8), "4");
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 10), "2.00");
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 11), "38.00");
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 6), "Taxable");
    EXPECT_EQ(screen->lbSubTotal->text(), "38.00");
}

TEST_F(LineHandlingTest, LinesThatMayNotBeEditedOpenNothing)
{
    itemtest::addItem(4021, "3");
    itemtest::addItem(4022, "1");
    screen->lbInv_Detail->AddRow(lineRow(4021, "RENT_SALES", 2, 10, 0, 20));
    screen->lbInv_Detail->AddRow(lineRow(4022, "STOCK_SALES", 1, 10, 0, 10, "1030", "BKG1009"));

    screen->lbInv_Detail->setListIndex(0);
    screen->lbInv_Detail_DoubleClick();
    EXPECT_TRUE(dialogs().isEmpty());
    press(screen->lbInv_Detail, Qt::Key_Enter, 1);
    EXPECT_EQ(dialogs(), QStringList{"Cannot modify this item which is from booking"});
    EXPECT_EQ(frmEditItemList::existing(), nullptr);

    screen->Current_Form_Type = "BOOKING";
    screen->lbBooking_Detail_List->AddRow(lineRow(4022, "STOCK_SALES", 1, 10, 0, 10, "1040", "INV1001"));
    messages.clear();
    press(screen->lbBooking_Detail_List, Qt::Key_Return, 0);
    EXPECT_EQ(dialogs(), QStringList{"Cannot modify this item which is invoiced"});

    screen->lbBkg_No->setText("1007");
    messages.clear();
    press(screen->lbBooking_Detail_List, Qt::Key_Return, 0);
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_EQ(frmEditItemList::existing(), nullptr);
}

TEST_F(LineHandlingTest, APurchaseOrderLineOpensWithoutDiscountAndTheNextDialogShowsItAgain)
{
    itemtest::addItem(4023, "1");
    itemtest::receive(4023, 2, 4.0, "2024-01-01 10:00:00");
    screen->Current_Form_Type = "PO";
    screen->lbPO_Detail_List->AddRow(poRow(4023, 5, 2.5));

    screen->lbPO_Detail_List->setListIndex(0);
    screen->lbPO_Detail_List_DoubleClick();
    frmEditItemList* dialog = frmEditItemList::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->callerType(), "PO");
    EXPECT_EQ(dialog->txtTrade_Disc_Amt_Per_Qty->text(), "0");
    EXPECT_EQ(dialog->txtAvailableQty->text(), "2");
    EXPECT_TRUE(dialog->chbTaxable->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{dialog->StaticText3, dialog->txtTrade_Disc_Amt_Per_Qty,
                                                      dialog->lbTrade_Disc_Amt, dialog->txtTrade_Disc_Amt,
                                                      dialog->lbDiscountRate, dialog->txtDiscountRate})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    dialog->close();
    flushDeletes();

    screen->Current_Form_Type = "INVOICE";
    screen->lbInv_Detail->AddRow(lineRow(4023, "STOCK_SALES", 1, 10, 0, 10));
    press(screen->lbInv_Detail, Qt::Key_Return, 0);
    ASSERT_NE(frmEditItemList::existing(), nullptr);
    EXPECT_FALSE(frmEditItemList::existing()->txtDiscountRate->isHidden());
}

// ---- booking lines ---------------------------------------------------------------------------------

TEST_F(LineHandlingTest, AnUnsavedBookingLineGoesWithoutAQuestion)
{
    screen->Current_Form_Type = "BOOKING";
    screen->lbBooking_Detail_List->AddRow(lineRow(4030, "STOCK_SALES", 1, 10, 0, 10));
    screen->lbBooking_Detail_List->AddRow(lineRow(4031, "STOCK_SALES", 1, 5, 0, 5));

    press(screen->lbBooking_Detail_List, Qt::Key_Backspace, 0);

    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_EQ(screen->lbBooking_Detail_List->ListCount(), 1);
    EXPECT_EQ(screen->lbSubTotal->text(), "5.00");
    EXPECT_EQ(screen->lbBalanceAmt->text(), screen->lbTotalAmt->text());
}

TEST_F(LineHandlingTest, VoidingSavedBookingLinesUndoesTheirReservationAndStoresTheNewAmounts)
{
    bookingtest::addItem(4032, "1");
    bookingtest::addItem(4033, "3");
    showSavedBooking({bookingtest::bookingLine(1000, 1007, 4032),
                      bookingtest::rentLine(1001, 1007, 4033, bookingtest::t(10), bookingtest::t(11))},
                     25);
    listProduct(4032, 0, 2);
    ASSERT_EQ(screen->lbBooking_Detail_List->ListCount(), 2);
    ASSERT_EQ(value("select booked_qty from item_master where item_id = 4032").toInt(), 2);

    messages.answer(2);
    press(screen->lbBooking_Detail_List, Qt::Key_Delete, 0);
    EXPECT_EQ(dialogs(), QStringList{"Are you sure to remove this transaction from booking item list ?"});
    EXPECT_EQ(value("select booking_flag from booking_detail where booking_dtl_id = 1000").toString(), "STOCK_SALES");

    messages.answer(1);
    press(screen->lbBooking_Detail_List, Qt::Key_Delete, 0);
    EXPECT_EQ(value("select booked_qty from item_master where item_id = 4032").toInt(), 0);
    EXPECT_EQ(screen->lbPoductList->Cell(0, 4), "0");
    EXPECT_EQ(value("select return_qty from booking_detail where booking_dtl_id = 1000").toInt(), 2);
    EXPECT_EQ(value("select booking_flag from booking_detail where booking_dtl_id = 1000").toString(),
              "REFUND_STOCK_SALES");
    ASSERT_EQ(screen->lbBooking_Detail_List->ListCount(), 2);
    EXPECT_EQ(screen->lbBooking_Detail_List->ListIndex(), -1);
    // Left: the rent line at 19, less 10 percent.
    EXPECT_EQ(screen->lbSubTotal->text(), "19.00");
    EXPECT_DOUBLE_EQ(value("select booking_subtotal from booking_master where booking_id = 1007").toDouble(), 19.0);
    EXPECT_DOUBLE_EQ(value("select booking_disc_amount from booking_master where booking_id = 1007").toDouble(), 1.9);
    EXPECT_DOUBLE_EQ(value("select booking_total_amount from booking_master where booking_id = 1007").toDouble(), 17.1);
    EXPECT_DOUBLE_EQ(value("select balance_amount from booking_master where booking_id = 1007").toDouble(), -7.9);
    EXPECT_EQ(screen->lbBalanceAmt->text(), "-7.90");

    // The rent line: its slots go, so the item is free again.
    messages.answer(1);
    press(screen->lbBooking_Detail_List, Qt::Key_Delete, 1);
    EXPECT_EQ(value("select booking_flag from booking_detail where booking_dtl_id = 1001").toString(),
              "REFUND_RENT_SALES");
    EXPECT_EQ(count("select count(*) from BookedSlot where Booking_DTL_ID = 1001"), 0);
    EXPECT_DOUBLE_EQ(value("select booking_total_amount from booking_master where booking_id = 1007").toDouble(), 0.0);

    // Voided and invoiced lines stay.
    messages.clear();
    press(screen->lbBooking_Detail_List, Qt::Key_Backspace, 0);
    EXPECT_EQ(messages.boxes(), QStringList{"This Transaction is already returned"});
}

TEST_F(LineHandlingTest, AnInvoicedBookingLineCannotBeTakenOff)
{
    screen->Current_Form_Type = "BOOKING";
    screen->lbBkg_No->setText("1007");
    screen->lbBooking_Detail_List->AddRow(lineRow(4034, "STOCK_SALES", 1, 10, 0, 10, "1042", "INV1001"));

    press(screen->lbBooking_Detail_List, Qt::Key_Delete, 0);

    EXPECT_EQ(messages.boxes(),
              QStringList{"The Transaction is confirmed in Invoice with ID: 1042 which cannot be removed in booking record"});
    EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(LineHandlingTest, AFailedVoidKeepsNothingAndShowsTheStoredBooking)
{
    bookingtest::addItem(4035, "1");
    showSavedBooking({bookingtest::bookingLine(1000, 1007, 4035)});
    bookingtest::blockWrites("booking_master");

    messages.answer(1);
    press(screen->lbBooking_Detail_List, Qt::Key_Delete, 0);

    EXPECT_EQ(value("select booked_qty from item_master where item_id = 4035").toInt(), 2);
    EXPECT_EQ(value("select booking_flag from booking_detail where booking_dtl_id = 1000").toString(), "STOCK_SALES");
    EXPECT_EQ(value("select return_qty from booking_detail where booking_dtl_id = 1000").toInt(), 0);
    EXPECT_EQ(screen->lbBooking_Detail_List->Cell(0, 7), "STOCK_SALES");
    ASSERT_EQ(dialogs().size(), 2);
    EXPECT_TRUE(dialogs().at(1).startsWith("Database Error: "));
}

// ---- purchase-order lines ----------------------------------------------------------------------------

TEST_F(LineHandlingTest, AnUnsavedPurchaseOrderLineIsRemovedAfterYes)
{
    screen->Current_Form_Type = "PO";
    screen->lbPO_Detail_List->AddRow(poRow(4040, 2, 5));
    screen->lbPO_Detail_List->AddRow(poRow(4041, 1, 3));
    modGlobal::setPO_AllAmtAndRate();

    messages.answer(2);
    press(screen->lbPO_Detail_List, Qt::Key_Delete, 0);
    EXPECT_EQ(screen->lbPO_Detail_List->ListCount(), 2);
    messages.answer(1);
    press(screen->lbPO_Detail_List, Qt::Key_Delete, 0);
    EXPECT_EQ(screen->lbPO_Detail_List->ListCount(), 1);
    EXPECT_EQ(screen->lbSubTotal->text(), "3.00");
    EXPECT_EQ(dialogs().last(), "Are you sure to remove this transaction from Purchase Order item list ?");
}

TEST_F(LineHandlingTest, VoidingASavedPurchaseOrderLine)
{
    bookingtest::addItem(4042, "1");
    showSavedPO({poLine(1000, 4042, 5), poLine(1001, 4042, 3, 2), poLine(1002, 4042, 4)});
    ASSERT_EQ(screen->lbPO_Detail_List->ListCount(), 3);

    // Goods came in against the second line: it stays.
    press(screen->lbPO_Detail_List, Qt::Key_Delete, 1);
    EXPECT_EQ(messages.boxes(), QStringList{"Cannot delete the settled PO transaction"});
    EXPECT_TRUE(dialogs().isEmpty());

    messages.answer(1);
    press(screen->lbPO_Detail_List, Qt::Key_Delete, 0);
    EXPECT_EQ(dialogs(), QStringList{"Are you sure to remove this saved transaction from Purchase Order item list ?"});
    EXPECT_EQ(value("select void_qty from LPO_Detail where lpo_detail_id = 1000").toInt(), 5);
    EXPECT_EQ(value("select item_type from LPO_Detail where lpo_detail_id = 1000").toString(), "REFUND_STOCK_SALES");
    // Still to come: 3 - 2 of the second line and the 4 of the third.
    EXPECT_EQ(value("select purchase_order_qty from item_master where item_id = 4042").toInt(), 5);
    ASSERT_EQ(screen->lbPO_Detail_List->ListCount(), 3);
    EXPECT_EQ(screen->lbSubTotal->text(), "14.00");
    EXPECT_DOUBLE_EQ(value("select lpo_subtotal from LPO_master where LPO_identity = 1003").toDouble(), 14.0);
    EXPECT_DOUBLE_EQ(value("select LPO_total_amount from LPO_master where LPO_identity = 1003").toDouble(), 14.0);

    // Voided already: nothing, no question.
    messages.clear();
    press(screen->lbPO_Detail_List, Qt::Key_Delete, 0);
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// ---- painting ----------------------------------------------------------------------------------------

TEST_F(LineHandlingTest, ARefundLineIsStruckThroughInItsColourOnTheSelectedGreen)
{
    screen->lbInv_Detail->AddRow(lineRow(4050, "refund_stock", 1, 10, 0, -10));
    screen->lbInv_Detail->AddRow(lineRow(4051, "STOCK_SALES", 1, 10, 0, 10));
    screen->lbInv_Detail->setListIndex(0);
    const QSize cell(120, 60);
    auto paint = [&](int row, bool text) {
        QImage image(cell, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        if (text)
            EXPECT_TRUE(screen->lbInv_Detail_CellTextPaint(g, row, 5, 2, 45, cell));
        else
            EXPECT_TRUE(screen->lbInv_Detail_CellBackgroundPaint(g, row, 5, cell));
        return image;
    };
    EXPECT_EQ(QColor(paint(0, false).pixel(60, 50)), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(QColor(paint(1, false).pixel(60, 50)), QColor(0x19, 0x19, 0x19));
    EXPECT_EQ(QColor(paint(0, true).pixel(118, 20)), QColor(0xFF, 0x0A, 0x06));  // the strike line at y - 25
    EXPECT_EQ(QColor(paint(1, true).pixel(118, 20)), QColor(Qt::white));
}

// ---- header pickers ------------------------------------------------------------------------------------

TEST_F(LineHandlingTest, APartlyInvoicedBookingKeepsItsTaxGroupAndDiscount)
{
    screen->Current_Form_Type = "BOOKING";
    screen->lbBooking_Detail_List->AddRow(lineRow(4060, "STOCK_SALES", 1, 10, 0, 10, "1050", "INV1002"));

    screen->cmdTaxChange_MouseDown(0, 0);
    screen->cmdApplyDiscount_MouseDown(0, 0);

    EXPECT_EQ(messages.boxes(), (QStringList{"Partly or fully invoiced booking cannot be modified",
                                             "Partly or fully invoiced booking cannot be modified"}));
    EXPECT_EQ(frmTaxGroupList::existing(), nullptr);
    EXPECT_TRUE(modal.empty());
    EXPECT_EQ(bookingtest::logged(install->logText(), "frmMain.cmdApplyDiscount:"),
              QStringList{"Partly or fully invoiced booking cannot be modified"});

    // Its notes and its customer still open.
    screen->cmdApplyNotes_MouseDown(0, 0);
    EXPECT_NE(frmApplyNotes::existing(), nullptr);
    screen->lbCust_Name_MouseDown(0, 0);
    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(frmCustomerCardList::existing()->callerType(), "Booking");
}

TEST_F(LineHandlingTest, TheDialogsOpenWithTheCallerTypeOfTheMode)
{
    screen->lbDiscRate->setText("10.00");
    screen->cmdApplyDiscount_MouseDown(0, 0);
    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(frmApplyDisc::existing()->callerType(), "SalesInvoice");
    EXPECT_EQ(frmApplyDisc::existing()->txtDiscountRate->text(), "10.00");

    screen->Current_Form_Type = "PO";
    screen->cmdTaxChange_MouseDown(0, 0);
    ASSERT_NE(frmTaxGroupList::existing(), nullptr);
    EXPECT_EQ(frmTaxGroupList::existing()->callerType(), "PO");
    EXPECT_TRUE(frmTaxGroupList::existing()->isVisible());

    screen->lbPaymentTermName_MouseDown(0, 0);
    ASSERT_EQ(modal.size(), 2u);
    EXPECT_EQ(frmPaymentTermSearchList::existing()->callerType(), "PO");

    screen->Current_Form_Type = "BOOKING";
    screen->cmdApplyNotes_MouseDown(0, 0);
    EXPECT_EQ(frmApplyNotes::existing()->callerType(), "BOOKING");
}

TEST_F(LineHandlingTest, ThePickedPartyOfASavedDocumentIsStored)
{
    testdata::addInvoice(testdata::invoice(1005));
    screen->lbInv_No->setText("1005");
    onModal = [this](QWidget*) {
        screen->lbCust_ID->setText("1012");
        screen->lbCust_Name->setText("Mary Poe");
    };
    screen->lbCust_Name_MouseDown(0, 0);
    EXPECT_EQ(frmCustomerCardList::existing()->callerType(), "Invoice");
    EXPECT_EQ(value("select customer_code from sales_invoice_master where sales_inv_id = 1005").toString(), "CUC1012");
    EXPECT_EQ(value("select customer_name from sales_invoice_master where sales_inv_id = 1005").toString(), "Mary Poe");

    // A vendor for a saved purchase order; its payment term stays unstored.
    modDataType::LPO_Master_Structure m;
    m.LPO_identity = 1003;
    m.LPO_No = "LPO1003";
    m.Vendor_Code = "VEC1000";
    ASSERT_EQ(modDBE::Insert_LPO_Master(m), 1);
    screen->Current_Form_Type = "PO";
    screen->lbPO_No->setText("1003");
    onModal = [this](QWidget*) {
        screen->lbVendor_No->setText("1009");
        screen->lbVendor_Name->setText("Acme");
    };
    screen->lbVendor_No_MouseDown(0, 0);
    EXPECT_EQ(frmVendorMasterList::existing()->callerType(), "PO");
    EXPECT_EQ(value("select vendor_code from LPO_master where LPO_identity = 1003").toString(), "VEC1009");
    EXPECT_EQ(value("select vendor_name from LPO_master where LPO_identity = 1003").toString(), "Acme");
}

TEST_F(LineHandlingTest, ACustomerPickedForAnUnsavedInvoiceChangesTheLabelsOnly)
{
    testdata::addInvoice(testdata::invoice(1005));
    onModal = [this](QWidget*) {
        screen->lbCust_ID->setText("1012");
        screen->lbCust_Name->setText("Mary Poe");
    };
    screen->lbCust_Name_MouseDown(0, 0);
    EXPECT_EQ(screen->lbCust_Name->text(), "Mary Poe");
    EXPECT_EQ(value("select customer_code from sales_invoice_master where sales_inv_id = 1005").toString(), "CUC1000");
}

// ---- recalling documents ---------------------------------------------------------------------------------

TEST_F(LineHandlingTest, ClosingTheSearchListWithoutAPickKeepsAnUnsavedInvoice)
{
    screen->lbInv_Detail->AddRow(lineRow(4070, "STOCK_SALES", 1, 10, 0, 10));
    screen->lbInv_Detail->AddRow(lineRow(4071, "STOCK_SALES", 1, 10, 0, 10));

    screen->lbInv_No_MouseDown(0, 0);

    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 2);
}

TEST_F(LineHandlingTest, APickedInvoiceIsListedFromTheDatabase)
{
    testdata::addInvoice(testdata::invoice(1004));
    itemtest::addItem(1005, "1");
    storeInvoiceLine(1000, 1005, "STOCK_SALES", 3);
    screen->lbInv_Detail->AddRow(lineRow(4072, "STOCK_SALES", 1, 10, 0, 10));
    onModal = [this](QWidget*) { screen->lbInv_No->setText("1004"); };

    screen->lbInv_No_MouseDown(0, 0);

    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 0), "1000");
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 4), "1005");
}

TEST_F(LineHandlingTest, TheBookingReferenceOpensThePendingListOnlyOnAFreshInvoice)
{
    screen->lbInv_Detail->AddRow(lineRow(4073, "STOCK_SALES", 1, 10, 0, 10));
    screen->lbInv_Ref_No_MouseDown(0, 0);
    EXPECT_EQ(messages.boxes(), QStringList{"Please Start Over the Invoice first"});
    EXPECT_EQ(frmPendingBookingMasterList::existing(), nullptr);

    screen->lbInv_Detail->DeleteAllRows();
    screen->lbInv_Ref_No_MouseDown(0, 0);
    ASSERT_NE(frmPendingBookingMasterList::existing(), nullptr);
    EXPECT_TRUE(frmPendingBookingMasterList::existing()->isVisible());
    EXPECT_TRUE(modal.empty());
}

// ---- payment and memo ------------------------------------------------------------------------------------

TEST_F(LineHandlingTest, TheMemoButtonByMode)
{
    screen->cmdDebitCredit_MouseDown(0, 0);
    EXPECT_EQ(dialogs(), QStringList{"Please select the invoice first"});
    EXPECT_EQ(frmCreditDebitMemo::existing(), nullptr);

    screen->lbInv_No->setText("1004");
    screen->lbBalanceAmt->setText("125.50");
    screen->cmdDebitCredit_MouseDown(0, 0);
    ASSERT_NE(frmCreditDebitMemo::existing(), nullptr);
    EXPECT_EQ(frmCreditDebitMemo::existing()->callerType(), "AR_Adjustment_Master");
    EXPECT_EQ(frmCreditDebitMemo::existing()->txtStatementID->text(), "1004");
    EXPECT_EQ(frmCreditDebitMemo::existing()->txtOrgBalanceAmount->text(), "125.50");
    closeWindows();

    messages.clear();
    screen->Current_Form_Type = "BOOKING";
    screen->cmdDebitCredit_MouseDown(0, 0);
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs().front().message, "Credit and debit memo is not allow in booking");
    EXPECT_EQ(messages.dialogs().front().explanation,
              "Please cancel all items in this booking then chdck out to refund the deposit");

    messages.clear();
    screen->Current_Form_Type = "PO";
    screen->cmdDebitCredit_MouseDown(0, 0);
    EXPECT_EQ(dialogs(), QStringList{"Please select the PO first"});
    screen->lbPO_No->setText("1003");
    screen->cmdDebitCredit_MouseDown(0, 0);
    ASSERT_NE(frmCreditDebitMemo::existing(), nullptr);
    EXPECT_EQ(frmCreditDebitMemo::existing()->callerType(), "AP_Adjustment_Master");
    EXPECT_EQ(frmCreditDebitMemo::existing()->txtStatementID->text(), "1003");
}

TEST_F(LineHandlingTest, ThePaymentButtonOffersTheShownBalanceAndMakePaymentTheStoredOne)
{
    modDataType::Sales_Inv inv = testdata::invoice(1006);
    inv.Balance_Amount = 80;
    testdata::addInvoice(inv);
    screen->lbInv_No->setText("1006");
    screen->lbBalanceAmt->setText("100.00");

    screen->cmdPayment_Action();
    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(frmPayment::existing()->txtReceiptToCode->text(), "INV1006");
    EXPECT_EQ(frmPayment::existing()->txtBalanceAmount->text(), "100");
    closeWindows();

    SalesScreenLinesTestPeer::makePayment(screen);
    ASSERT_EQ(modal.size(), 2u);
    EXPECT_EQ(frmPayment::existing()->txtBalanceAmount->text(), "80");
    closeWindows();

    for (const char* mode : {"BOOKING", "PO"}) {
        screen->Current_Form_Type = mode;
        screen->cmdPayment_Action();
        SalesScreenLinesTestPeer::makePayment(screen);
    }
    EXPECT_EQ(modal.size(), 2u);
}

}  // namespace
