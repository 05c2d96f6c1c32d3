// Reading a stored purchase order for the sales screen, and filling the purchase-order line dialog
// from an item.
#include "BookingTestData.h"
#include "app/widgets/ImageWell.h"
#include "pos/modDBE_purchase_ui.h"
#include "pos/frmPOAddItem.h"
#include "app/widgets/TextField.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>

using namespace bookingtest;

namespace {

void addVendor(int id, const QString& name)
{
    SqlStatement q = db().prepare("INSERT INTO vendor_master (vendor_id, vendor_name) VALUES (?1, ?2)");
    q.bindAll(id, name);
    ASSERT_TRUE(q.exec()) << db().errorText().toStdString();
}

void addOrder(int id, double tax, double balance)
{
    modDataType::LPO_Master_Structure r;
    r.LPO_No = QStringLiteral("LPO%1").arg(id);
    r.LPO_identity = id;
    r.Vendor_Code = "VEC1000";
    r.Vendor_Name = "Old name";
    r.LPO_total_amount = 1;
    r.LPO_fc_total_Amount = 110;
    r.lpo_subtotal = 2;
    r.lpo_fc_subtotal = 100;
    r.lpo_discount_amount = 3;
    r.lpo_fc_discount_amount = 4.5;
    r.lpo_discount_percent = 4.5;
    r.LPO_taxRate = 10;
    r.LPO_TaxAmount = tax;
    r.balance_amount = balance;
    r.Currency_Symbol = "$";
    r.TaxCode = "1000";
    r.TaxDescription = "Vat";
    r.LPO_PaymentTerm_Code = "3";
    r.LPO_PaymentTerm_Name = "30 days";
    r.LPO_Comments = "Rush";
    ASSERT_EQ(modDBE::Insert_LPO_Master(r), 1);
}

void addPOLine(int id, int orderId, const QString& flag)
{
    modDataType::LPO_Detail_Structure d;
    d.lpo_detail_id = id;
    d.LPO_No = QStringLiteral("LPO%1").arg(orderId);
    d.Item_Code = "ITE1005";
    d.Item_Name = "Shirt";
    d.Item_Part_No = "P-1";
    d.Item_Desc = "Shirt - blue";
    d.lpo_qty = 4;
    d.LPO_unit_price = 2.5;
    d.LPO_fc_item_amount = 10;
    d.TaxType = "TAXABLE";
    d.Item_Type = flag;
    ASSERT_EQ(modDBE::Insert_LPO_Detail(d), 1);
}

QByteArray jpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

void setItem(int id, const QString& taxType, const QByteArray& picture)
{
    SqlStatement q = db().prepare(
        "UPDATE item_master SET item_desc = 'Cotton', part_no = 'P-9', PO_cost = 4.5, stock_in_hand = 7, "
        "Booked_Qty = 2, taxtype = ?1, item_picture = ?2 WHERE Item_ID = ?3");
    q.bindAll(taxType, picture, id);
    ASSERT_TRUE(q.exec()) << db().errorText().toStdString();
}

}  // namespace

TEST(PurchaseLoad, HeaderTextsWithTheVendorsCurrentName)
{
    TempInstall install;
    addVendor(1000, "Acme Ltd");
    addOrder(1000, 12.5, -3);
    exec("UPDATE LPO_master SET last_update = '2024-05-06 08:30:00';");

    modDBE::POScreenHeader h;
    ASSERT_EQ(modDBE::readPOScreenHeader(1000, h), 1);
    EXPECT_EQ(h.lbPO_No, "1000");
    EXPECT_EQ(h.lbVendor_No, "1000");
    EXPECT_EQ(h.lbVendor_Name, "Acme Ltd");
    EXPECT_EQ(h.lbPaymentTermID, "3");
    EXPECT_EQ(h.lbPaymentTermName, "30 days");
    EXPECT_EQ(h.lbInv_Date, "2024-05-06 08:30:00");
    EXPECT_EQ(h.txtComment, "Rush");
    EXPECT_EQ(h.lbTaxID, "1000");
    EXPECT_EQ(h.lbTaxDesc, "Vat");
    EXPECT_EQ(h.lbTaxRate, "10.00");
    EXPECT_EQ(h.lbTaxAmt, "12.50");
    EXPECT_EQ(h.lbSubTotal, "100.00");
    EXPECT_EQ(h.lbDiscRate, "4.50");
    EXPECT_EQ(h.lbDiscAmt, "4.50");
    EXPECT_EQ(h.lbTotalAmt, "110.00");
    EXPECT_EQ(h.lbBalanceAmt, "-3.00");
    EXPECT_EQ(h.lbCurrency, "$");

    // A vendor without a row shows no name.
    exec("DELETE FROM vendor_master;");
    ASSERT_EQ(modDBE::readPOScreenHeader(1000, h), 1);
    EXPECT_EQ(h.lbVendor_Name, "");

    EXPECT_EQ(modDBE::readPOScreenHeader(4711, h), 0);
    dropTable("LPO_master");
    EXPECT_EQ(modDBE::readPOScreenHeader(1000, h), -1);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setPO_Form_Master()", 1));
}

TEST(PurchaseLoad, LinesAsListCellsVoidedOnesIncluded)
{
    TempInstall install;
    addOrder(1000, 0, 0);
    addPOLine(1007, 1000, "REFUND_STOCK_SALES");
    addPOLine(1008, 1000, "STOCK_SALES");
    addPOLine(1009, 10001, "STOCK_SALES");

    std::vector<QStringList> rows;
    ASSERT_EQ(modDBE::readPOLines(1000, rows), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"1007", "LPO1000", "1005", "P-1", "Shirt", "Shirt - blue", "4", "2.5", "10.0",
                                    "TAXABLE", "REFUND_STOCK_SALES"}));
    EXPECT_EQ(rows[1].last(), "STOCK_SALES");

    EXPECT_EQ(modDBE::readPOLines(4711, rows), 0);
    EXPECT_TRUE(rows.empty());
    dropTable("LPO_Detail");
    EXPECT_EQ(modDBE::readPOLines(1000, rows), -1);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setPO_Form_Detail()", 1));
}

TEST(PurchaseLoad, LineDialogFillFromAnItem)
{
    TempInstall install;
    addItem(1005, "1");
    addItem(1006, "1");
    addItem(1007, "1");
    setItem(1005, "taxable", jpeg(400, 100));
    setItem(1006, "EXEMPTED", QByteArray("no picture"));
    setItem(1007, "", QByteArray());

    frmPOAddItem* w = frmPOAddItem::instance();
    w->txtOrderQty->setText("3");
    w->show();
    EXPECT_EQ(modDBE::setAdd_PO_Item_Form(1005, 0), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtItemID->text(), "1005");
    EXPECT_EQ(w->txtItemName->text(), "Item 1005");
    EXPECT_EQ(w->txtItemDesc->text(), "Cotton");
    EXPECT_EQ(w->txtPartNo->text(), "P-9");
    EXPECT_EQ(w->txtPurchasePrice->text(), "4.50");
    EXPECT_EQ(w->txtTotalAmount->text(), "4.50");
    EXPECT_EQ(w->txtInHandQty->text(), "7");
    EXPECT_EQ(w->txtBookedQty->text(), "2");
    EXPECT_EQ(w->txtOrderQty->text(), "3");
    EXPECT_TRUE(w->chbTaxable->isChecked());
    EXPECT_EQ(w->imgItem->Image().size(), QSize(200, 50));

    // An unreadable picture clears the well; "EXEMPTED" clears the box; hide flag 1 hides first.
    EXPECT_EQ(modDBE::setAdd_PO_Item_Form(1006, 1), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->chbTaxable->isChecked());
    EXPECT_FALSE(w->imgItem->hasImage());

    // Any other tax type leaves the box as it was.
    w->chbTaxable->setChecked(true);
    EXPECT_EQ(modDBE::setAdd_PO_Item_Form(1007, 0), 1);
    EXPECT_TRUE(w->chbTaxable->isChecked());
    EXPECT_EQ(w->txtItemID->text(), "1007");

    // No such item: the dialog keeps what it shows.
    EXPECT_EQ(modDBE::setAdd_PO_Item_Form(4711, 1), 1);
    EXPECT_EQ(w->txtItemID->text(), "1007");

    dropTable("item_master");
    EXPECT_EQ(modDBE::setAdd_PO_Item_Form(1005, 0), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setAdd_PO_Item_Form()", 1));
    delete w;
}
