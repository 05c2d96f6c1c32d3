// The goods-receiving window as the storekeeper uses it: opened from the sales screen, an order
// searched by its number, a line picked and settled with or without stock.
#include "LinesFixture.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/TextField.h"
#include "backoffice/frmPurchaseReceive.h"
#include "data/GoodsReceiveTestData.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using grtest::addLine;
using grtest::intOf;

class GoodsReceivingWindow : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        grtest::addOrder(1005, "VEC1000", "Acme");
        grtest::addItem(2000, "1");
        grtest::addItem(2001, "3", "Tent");
        grtest::addItem(2002, "1");
        addLine({.id = 1000, .orderId = 1005, .itemId = 2000, .orderedQty = 3, .amount = 37.5});
        addLine({.id = 1001, .orderId = 1005, .itemId = 2001, .orderedQty = 3, .unitPrice = 20, .amount = 60,
                 .flag = "RENT_SALES", .desc = "Tent\nfour persons"});
        addLine({.id = 1002, .orderId = 1005, .itemId = 2002, .orderedQty = 2, .voidQty = 2, .unitPrice = 5,
                 .amount = 10, .flag = "REFUND_STOCK_SALES"});
    }
    void TearDown() override
    {
        delete frmPurchaseReceive::existing();
        LinesTest::TearDown();
    }

    frmPurchaseReceive* open()
    {
        screen->cmdPurchaseReceive_MouseDown(0, 0);
        return frmPurchaseReceive::existing();
    }

    void search(frmPurchaseReceive* w, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        w->txtSearchPO->selectAll();
        QTest::keyClick(w->txtSearchPO, Qt::Key_Backspace);
        QTest::keyClicks(w->txtSearchPO, text);
        QTest::keyClick(w->txtSearchPO, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }

    void clickRow(frmPurchaseReceive* w, int row)
    {
        ListBox* l = w->lbPOItemList;
        const QRect r = l->visualRect(l->model()->index(row, 5));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    void settle(frmPurchaseReceive* w, int answer)
    {
        messages.answer(answer);
        QTest::mouseClick(w->cmdSettle, Qt::LeftButton);
    }

    static int rows(const QString& sql, const QVariant& p1 = QVariant()) { return itemtest::count(sql, p1); }
};

}  // namespace

TEST_F(GoodsReceivingWindow, FindsAnOrderByItsBareNumberAndShowsThePickedLine)
{
    frmPurchaseReceive* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Purchase Receive");
    EXPECT_EQ(w->width(), 807);
    EXPECT_EQ(w->height(), std::max(600, screen->height()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w->lbVendorName->text(), "");
    EXPECT_EQ(w->lbPOItemList->ListCount(), 0);

    search(w, "LPO1005");
    EXPECT_EQ(dialogs(), QStringList{"No record found"});
    EXPECT_EQ(messages.dialogs().back().explanation, "Please enter the other Po No. to retry again");
    EXPECT_EQ(w->lbVendorName->text(), "N/A");

    search(w, "1005abc", Qt::Key_Enter);
    ListBox* list = w->lbPOItemList;
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(w->lbVendorName->text(), "Acme");
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->Cell(0, 11), "Pending");
    EXPECT_EQ(list->Cell(2, 11), "Void");

    w->txtVendorDeliveryCode->setText("DN-7");
    clickRow(w, 1);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(w->lbItem_ID->text(), "2001");
    EXPECT_EQ(w->lbItem_Type->text(), "RENT_SALES");
    EXPECT_EQ(w->lbItemDesc->text(), "Tent\nfour persons");
    EXPECT_EQ(w->lbLPO_DTL_ID->text(), "1001");
    EXPECT_FALSE(w->lbLPO_DTL_ID->isVisible());
    EXPECT_EQ(w->txtVendorDeliveryCode->text(), "DN-7");  // typed text stays

    // Row colours and the status badge.
    EXPECT_EQ(w->rowBackground(0), QColor(0xF3, 0xF3, 0xF3));
    EXPECT_EQ(w->rowBackground(2), QColor(0xF3, 0xF3, 0xF3));
    EXPECT_EQ(w->rowBackground(1), list->palette().color(QPalette::Active, QPalette::Highlight));
    list->setListIndex(0);
    EXPECT_EQ(w->rowBackground(1), QColor(0xFF, 0xFF, 0xFE));
    QImage cell(100, 60, QImage::Format_RGB32);
    cell.fill(Qt::white);
    {
        QPainter g(&cell);
        EXPECT_TRUE(w->lbPOItemList_CellTextPaint(g, 2, 11, 4, 15, cell.size()));
    }
    EXPECT_EQ(cell.pixelColor(25, 3), QColor(0xFF, 0x00, 0x08));
    EXPECT_EQ(cell.pixelColor(25, 40), QColor(Qt::white));

    // An order whose header has no lines: no record, yet its vendor shows.
    grtest::addOrder(1009, "VEC1001", "Bolt Co");
    messages.clear();
    search(w, "1009");
    EXPECT_EQ(dialogs(), QStringList{"No record found"});
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(w->lbVendorName->text(), "Bolt Co");
    EXPECT_EQ(w->lbItem_ID->text(), "");

    // Exit closes; the next opening is empty.
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(frmPurchaseReceive::existing(), nullptr);
    w = open();
    EXPECT_EQ(w->lbPOItemList->ListCount(), 0);
    QTest::keyClick(w, Qt::Key_Escape);
    flushDeletes();
    EXPECT_EQ(frmPurchaseReceive::existing(), nullptr);
}

TEST_F(GoodsReceivingWindow, SettlesAStockLineWithItsStockAndRefusesASecondSettle)
{
    frmPurchaseReceive* w = open();
    search(w, "1005");
    clickRow(w, 0);
    QTest::keyClicks(w->txtVendorDeliveryCode, "DN-7");
    QTest::keyClicks(w->txtGRN_Remark, " it's fine ");
    settle(w, 1);

    const auto& asked = messages.dialogs().back();
    EXPECT_EQ(asked.message, "Are you confirm to settle it ?");
    EXPECT_EQ(asked.explanation, "Settle the PO transaction when the items are well received");
    EXPECT_EQ(asked.actionCaption, "Settle");
    EXPECT_EQ(asked.cancelCaption, "Cancel");
    EXPECT_EQ(asked.alternateCaption, "Settle without stock maintain");

    const QString grn = QStringLiteral(" from goods_receive_detail where grn_dtl_id = 1000");
    EXPECT_EQ(itemtest::value("select grn_no" + grn).toString(), "GRN1000");
    EXPECT_EQ(intOf("select grn_qty" + grn), 3);
    EXPECT_DOUBLE_EQ(itemtest::value("select grn_unit_price" + grn).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(itemtest::value("select grn_fc_item_amount" + grn).toDouble(), 37.5);
    EXPECT_EQ(itemtest::value("select unit_name" + grn).toString(), "EACH");
    EXPECT_EQ(itemtest::value("select vendor_delivery_no" + grn).toString(), "DN-7");
    EXPECT_EQ(itemtest::value("select grn_remark" + grn).toString(), "it s fine");
    EXPECT_EQ(itemtest::value("select lpo_no" + grn).toString(), "LPO1005");
    EXPECT_EQ(intOf("select received_qty from LPO_Detail where lpo_detail_id = 1000"), 3);
    EXPECT_EQ(rows("select count(*) from stock_movement where item_code = 'ITE2000' and Document_no = 'GRN1000' "
                   "and Document_type = 'IN' and in_qty = 1 and in_price = 12.5"),
              3);
    EXPECT_EQ(intOf("select stock_in_hand from item_master where Item_ID = 2000"), 3);
    EXPECT_EQ(intOf("select purchase_order_qty from item_master where Item_ID = 2000"), 0);

    // Reloaded: the line settled, nothing picked, the panel and the vendor empty.
    ListBox* list = w->lbPOItemList;
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->Cell(0, 11), "Settled");
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(w->lbItem_ID->text(), "");
    EXPECT_EQ(w->txtVendorDeliveryCode->text(), "");
    EXPECT_EQ(w->txtGRN_Remark->toPlainText(), "");
    EXPECT_EQ(w->lbVendorName->text(), "");
    EXPECT_EQ(w->txtSearchPO->text(), "1005");

    // Settling it again is refused before any question.
    messages.clear();
    clickRow(w, 0);
    QTest::mouseClick(w->cmdSettle, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{"This transaction is already settled"});
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(rows("select count(*) from goods_receive_detail"), 1);
    EXPECT_EQ(rows("select count(*) from stock_movement where item_code = 'ITE2000'"), 3);
}

TEST_F(GoodsReceivingWindow, ARentLineBecomesUnitsAndAVoidedLineSettlesWithoutStock)
{
    frmPurchaseReceive* w = open();
    search(w, "1005");
    const int highest = intOf("select max(Item_ID) from item_master");
    clickRow(w, 1);
    settle(w, 1);
    // First receipt: the item takes one unit, the other two become items of their own.
    EXPECT_EQ(intOf("select stock_in_hand from item_master where Item_ID = 2001"), 1);
    EXPECT_EQ(rows("select count(*) from item_master where Item_ID > ?1", highest), 2);
    for (int id : {highest + 1, highest + 2}) {
        EXPECT_EQ(itemtest::value("select item_code from item_master where Item_ID = ?1", id).toString(),
                  QStringLiteral("ITE%1").arg(id));
        EXPECT_EQ(itemtest::value("select item_serial from item_master where Item_ID = ?1", id).toString(), "SER-2001");
        EXPECT_EQ(intOf("select stock_in_hand from item_master where Item_ID = ?1", id), 1);
        EXPECT_EQ(rows("select count(*) from stock_movement where item_code = ?1", QStringLiteral("ITE%1").arg(id)), 1);
    }
    EXPECT_EQ(w->lbPOItemList->Cell(1, 11), "Settled");

    // The voided line, without stock: received, nothing stocked, the window left as it was.
    clickRow(w, 2);
    settle(w, 3);
    EXPECT_EQ(intOf("select received_qty from LPO_Detail where lpo_detail_id = 1002"), 2);
    EXPECT_EQ(rows("select count(*) from goods_receive_detail where lpo_detail_id = 1002"), 1);
    EXPECT_EQ(rows("select count(*) from stock_movement where item_code = 'ITE2002'"), 0);
    EXPECT_EQ(intOf("select stock_in_hand from item_master where Item_ID = 2002"), 0);
    EXPECT_EQ(w->lbPOItemList->ListIndex(), 2);
    EXPECT_EQ(w->lbItem_ID->text(), "2002");
    EXPECT_EQ(w->lbPOItemList->Cell(2, 11), "Void");

    messages.clear();
    QTest::mouseClick(w->cmdSettle, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{"This transaction is already settled"});
}

TEST_F(GoodsReceivingWindow, NoSelectionCancelAndAFailedSettleWriteNothing)
{
    frmPurchaseReceive* w = open();
    QTest::mouseClick(w->cmdSettle, Qt::LeftButton);  // empty list
    search(w, "1005");
    messages.clear();
    QTest::mouseClick(w->cmdSettle, Qt::LeftButton);  // rows, none picked
    EXPECT_EQ(dialogs(), QStringList{"No item selected in the list"});
    EXPECT_EQ(messages.dialogs().back().explanation, "Please select item first");

    clickRow(w, 0);
    settle(w, 2);  // Cancel
    settle(w, 0);  // closed without a button
    EXPECT_EQ(rows("select count(*) from goods_receive_detail"), 0);
    EXPECT_EQ(w->lbItem_ID->text(), "2000");

    itemtest::exec("create trigger no_stock before insert on stock_movement begin select raise(abort, 'disk full'); end;");
    messages.clear();
    settle(w, 1);
    ASSERT_EQ(dialogs().size(), 2);
    EXPECT_EQ(dialogs()[1], "Settle fail");
    EXPECT_EQ(rows("select count(*) from goods_receive_detail"), 0);
    EXPECT_EQ(intOf("select received_qty from LPO_Detail where lpo_detail_id = 1000"), 0);
    EXPECT_EQ(intOf("select stock_in_hand from item_master where Item_ID = 2000"), 0);
    EXPECT_EQ(w->lbPOItemList->Cell(0, 11), "Pending");
}
