// Reading a saved invoice for the sales screen, and one line for the refund window.
#include "InvoiceTestData.h"
#include "app/widgets/ImageWell.h"
#include "pos/modDBE_invoice_ui.h"
#include "pos/frmRefundItem.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace testdata;

namespace {

void addUser(int identity, const QString& name)
{
    SqlStatement q = App::RSysDB().prepare("INSERT INTO user_master (user_identity, user_name) VALUES (?1, ?2)");
    q.bindAll(identity, name);
    ASSERT_TRUE(q.exec());
}

void addItem(const QString& code, const QString& desc, const QImage& picture = QImage())
{
    QByteArray jpeg;
    if (!picture.isNull()) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
    }
    SqlStatement q = App::RSysDB().prepare(
        "INSERT INTO item_master (Item_ID, item_code, item_desc, item_picture) VALUES (?1, ?2, ?3, ?4)");
    q.bindAll(static_cast<int>(modGlobal::leadingNumber(code.mid(3))), code, desc, jpeg);
    ASSERT_TRUE(q.exec()) << App::RSysDB().errorText().toStdString();
}

}  // namespace

TEST(InvoiceLoad, HeaderTextsAsTheSalesScreenShowsThem)
{
    TempInstall install;
    addUser(1000, "Mary Ann");
    modDataType::Sales_Inv r = invoice(1000);
    r.Invoice_Ref_No = "1002";
    r.Customer_Code = "CUC1042";
    r.Customer_Name = "O'Brien";
    r.Sales_Inv_Disc_Percent = 12.5;
    r.Sales_Inv_Comments = "Gift";
    r.Tax_Desc = "Vat";
    r.Sales_Inv_Tax_Percent = 7.5;
    addInvoice(r);
    exec("UPDATE sales_invoice_master SET Last_Update = '2024-04-01 09:15:00', Balance_Amount = -3.5, "
         "Sales_Inv_FC_Total_Amount = 1234.567, Sales_Inv_Total_Amount = 1 WHERE Sales_Inv_Id = 1000;");
    modDataType::Sales_Inv plain = invoice(1001);
    plain.Employee_ID = "4711";  // no such user
    addInvoice(plain);

    modDBE::SalesInvoiceScreenHeader h;
    ASSERT_EQ(modDBE::readSalesInvoiceScreenHeader(1000, h), 1);
    EXPECT_EQ(h.lbInv_No, "1000");
    EXPECT_EQ(h.lbInv_Ref_No, "1002");
    EXPECT_EQ(h.lbInv_Date, "2024-04-01 09:15:00");  // Last_Update, not the invoice date
    EXPECT_EQ(h.lbCust_ID, "1042");
    EXPECT_EQ(h.lbCust_Name, "O'Brien");
    EXPECT_EQ(h.lbTaxDesc, "VAT");
    EXPECT_EQ(h.lbTaxID, "1000");
    EXPECT_EQ(h.lbTaxRate, "7.50");
    EXPECT_EQ(h.txtComment, "Gift");
    EXPECT_EQ(h.lbDiscAmt, "10.00");
    EXPECT_EQ(h.lbSubTotal, "100.00");
    EXPECT_EQ(h.lbTotalAmt, "1234.57");  // the FC twin
    EXPECT_EQ(h.lbBalanceAmt, "-3.50");
    EXPECT_EQ(h.lbTaxAmt, "4.50");
    EXPECT_EQ(h.lbDiscRate, "12.50");
    EXPECT_EQ(h.lbInv_By_emplyee, "Mary Ann");
    EXPECT_EQ(h.lbCurrency, "$");

    modDBE::SalesInvoiceScreenHeader other;
    ASSERT_EQ(modDBE::readSalesInvoiceScreenHeader(1001, other), 1);
    EXPECT_EQ(other.lbInv_Ref_No, "");
    EXPECT_EQ(other.lbInv_By_emplyee, "");

    modDBE::SalesInvoiceScreenHeader missing;
    missing.lbInv_No = "keep";
    EXPECT_EQ(modDBE::readSalesInvoiceScreenHeader(4711, missing), 0);
    EXPECT_EQ(missing.lbInv_No, "keep");
    EXPECT_FALSE(install.logText().contains("setSalesInvoiceForm"));

    dropTable("sales_invoice_master");
    EXPECT_EQ(modDBE::readSalesInvoiceScreenHeader(1000, missing), -1);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setSalesInvoiceForm_Master()", 1));
}

TEST(InvoiceLoad, LinesComeInLineOrderWithTheBareItemId)
{
    TempInstall install;
    modDataType::Sales_Inv_Detail rent = line(1003, 1000);
    rent.Item_No = "ITE77";
    rent.Delivery_Flag = "RENT_SALES";
    rent.Delivery_Id = 1234;  // taken over from a booking: no slots here
    rent.Sales_Inv_Rent_Start_Date = at(2024, 3, 5, 10);
    rent.Sales_Inv_Rent_End_Date = at(2024, 3, 6, 10);
    addLine(rent);
    addLine(line(1001, 1000));
    modDataType::Sales_Inv_Detail refund = line(1002, 1000);
    refund.Delivery_Flag = "REFUND_STOCK";
    refund.Sales_Inv_Qty = -1;
    refund.Sales_Inv_FC_Item_Amount = -9.5;
    addLine(refund);
    addLine(line(1004, 1001));  // another invoice

    std::vector<modDataType::Sales_Inv_Detail> lines(5);  // leftovers are replaced
    ASSERT_EQ(modDBE::readSalesInvoiceLines(1000, lines), 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Sales_Inv_Dtl_ID, 1001);
    EXPECT_EQ(lines[1].Sales_Inv_Dtl_ID, 1002);
    EXPECT_EQ(lines[2].Sales_Inv_Dtl_ID, 1003);
    EXPECT_EQ(lines[0].Item_No.Get(), "1005");
    EXPECT_EQ(lines[0].Sales_Inv_No.Get(), "INV1000");
    EXPECT_EQ(lines[1].Sales_Inv_Qty, -1);
    EXPECT_DOUBLE_EQ(lines[1].Sales_Inv_FC_Item_Amount, -9.5);
    EXPECT_EQ(lines[2].Item_No.Get(), "77");
    EXPECT_DOUBLE_EQ(lines[2].Sales_Inv_Rent_Start_Date, at(2024, 3, 5, 10));
    EXPECT_DOUBLE_EQ(lines[2].Sales_Inv_Rent_End_Date, at(2024, 3, 6, 10));
    EXPECT_DOUBLE_EQ(lines[2].Last_Update, at(2024, 3, 5, 14, 30, 15));
    EXPECT_EQ(lines[2].Delivery_Id, 1234);
    EXPECT_EQ(lines[2].TaxType.Get(), "Taxable");

    std::vector<modDataType::Sales_Inv_Detail> none(5);
    EXPECT_EQ(modDBE::readSalesInvoiceLines(4711, none), 0);
    EXPECT_EQ(none.size(), 5u);
    dropTable("sales_invoice_detail");
    EXPECT_EQ(modDBE::readSalesInvoiceLines(1000, none), -1);
    EXPECT_EQ(none.size(), 5u);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setSalesInvoiceForm_Detail()", 1));
}

TEST(InvoiceLoad, CustomerNameForTheCustomerFill)
{
    TempInstall install;
    exec("INSERT INTO customer_master (Customer_ID, Customer_Code, Customer_Name) VALUES (1042, 'CUC1042', 'Jörg');");
    QString name = "old";
    EXPECT_TRUE(modDBE::readSalesInvoiceCustomerName(1042, name));
    EXPECT_EQ(name, "Jörg");
    EXPECT_TRUE(modDBE::readSalesInvoiceCustomerName(4711, name));
    EXPECT_EQ(name, "");
    dropTable("customer_master");
    EXPECT_FALSE(modDBE::readSalesInvoiceCustomerName(1042, name));
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setSalesInvoiceForm_Customer()", 1));
}

TEST(RefundItemForm, ValuesOfOneLineForTheRefundWindow)
{
    const struct {
        const char* name;
        const char* flag;
        int qty, returned;
        double price, amount, discount;
        const char* discPerUnit;
        const char* returnAmount;
    } kCases[] = {
        {"stock line with discount", "STOCK_SALES", 3, 0, 10, 28.5, 1.5, "0.5", "9.5"},
        {"no discount", "NON_STOCK_SALES", 5, 2, 12.25, 61.25, 0, "0", "12.25"},
        {"negative discount", "SERVICE_SALES", 1, 0, 12.25, 12.25, -1, "0", "12.25"},
        // The stored amount of a rent line already has its discount off: refunded as stored.
        {"rent line", "RENT_SALES", 4, 0, 25, 90, 10, "2.5", "90"},
        {"rent line, small letters", "rent_sales", 4, 0, 25, 90, 10, "2.5", "90"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TempInstall install;
        addItem("ITE123", "Long description");
        modDataType::Sales_Inv_Detail d = line(1000, 1000);
        d.Item_No = "ITE123";
        d.Item_Name = "Tent";
        d.Delivery_Flag = c.flag;
        d.Delivery_Id = 55;  // no slots: taken over from a booking
        d.Delivery_Ref_No = "BKG1001";
        d.Sales_Inv_Qty = c.qty;
        d.Return_Qty = c.returned;
        d.Sales_Inv_FC_Unit_Price = c.price;
        d.Sales_Inv_FC_Item_Amount = c.amount;
        d.Sales_Inv_Dtl_FC_Disc_Amount = c.discount;
        d.Sales_Inv_Rent_Start_Date = at(2024, 3, 5, 10);
        d.Sales_Inv_Rent_End_Date = at(2024, 3, 6, 10, 30);
        d.TaxType = "Exempted";
        addLine(d);

        modDBE::RefundItemFormData f;
        ASSERT_EQ(modDBE::readRefundItemForm(1000, f), 1);
        EXPECT_EQ(f.lbInv_No, "INV1000");
        EXPECT_EQ(f.lbTransactionID, "1000");
        EXPECT_EQ(f.txtBookingID, "55");
        EXPECT_EQ(f.lbItemType, c.flag);
        EXPECT_EQ(f.lbItemID, "123");
        EXPECT_EQ(f.lbItemName, "Tent");
        EXPECT_EQ(f.lbInvoicedQty, QString::number(c.qty - c.returned));
        EXPECT_EQ(f.txtReturnQty, "1");
        EXPECT_EQ(f.txtUnitPrice, modGlobal::plainNumberText(c.price));
        EXPECT_EQ(f.txtDiscAmtPerUnit, c.discPerUnit);
        EXPECT_EQ(f.txtReturnAmount, c.returnAmount);
        EXPECT_EQ(f.txtRentStartDate, "2024-03-05 10:00:00");
        EXPECT_EQ(f.txtRentEndDate, "2024-03-06 10:30:00");
        EXPECT_EQ(f.txtTaxable, "Exempted");
        EXPECT_EQ(f.txtBookingRef, "BKG1001");
        EXPECT_EQ(f.txtDesc, "Long description");
        EXPECT_TRUE(f.imgItem.isNull());  // the item has no picture
    }
}

TEST(RefundItemForm, PictureMissingItemMissingLineAndErrors)
{
    TempInstall install;
    addItem("ITE1005", "With picture", QImage(400, 200, QImage::Format_RGB32));
    addLine(line(1000, 1000));
    modDataType::Sales_Inv_Detail orphan = line(1001, 1000);
    orphan.Item_No = "ITE999";
    addLine(orphan);

    modDBE::RefundItemFormData f;
    ASSERT_EQ(modDBE::readRefundItemForm(1000, f), 1);
    EXPECT_EQ(f.imgItem.size(), QSize(180, 90));

    modDBE::RefundItemFormData noItem;
    EXPECT_EQ(modDBE::readRefundItemForm(1001, noItem), 0);
    EXPECT_TRUE(noItem.lineFound);
    EXPECT_FALSE(noItem.itemFound);
    EXPECT_EQ(noItem.lbItemID, "999");

    modDBE::RefundItemFormData noLine;
    EXPECT_EQ(modDBE::readRefundItemForm(4711, noLine), 0);
    EXPECT_FALSE(noLine.lineFound);
    EXPECT_FALSE(install.logText().contains("setRefundItemForm"));

    dropTable("item_master");
    EXPECT_EQ(modDBE::readRefundItemForm(1000, f), 0);
    EXPECT_TRUE(f.lineFound);
    dropTable("sales_invoice_detail");
    EXPECT_EQ(modDBE::readRefundItemForm(1000, f), 0);
    EXPECT_FALSE(f.lineFound);
    EXPECT_EQ(install.logText().count("\tmodDBE.setRefundItemForm() : Database Error: 1\n\n"), 2);
}

TEST(RefundItemForm, WindowFillLeavesWhatItDidNotFind)
{
    TempInstall install;
    addItem("ITE1005", "Blue shirt, long sleeves", QImage(100, 300, QImage::Format_RGB32));
    addLine(line(1000, 1000));
    modDataType::Sales_Inv_Detail orphan = line(1001, 1000);
    orphan.Item_No = "ITE999";
    addLine(orphan);
    frmRefundItem* w = frmRefundItem::instance();

    EXPECT_EQ(modDBE::setRefundItemForm(1000), 1);
    EXPECT_EQ(w->lbInv_No->text(), "INV1000");
    EXPECT_EQ(w->lbTransactionID->text(), "1000");
    EXPECT_EQ(w->lbInvoicedQty->text(), "3");
    EXPECT_EQ(w->txtReturnAmount->text(), "9.5");
    EXPECT_EQ(w->txtDesc->toPlainText(), "Blue shirt, long sleeves");
    EXPECT_EQ(w->imgItem->Image().size(), QSize(60, 180));

    // A line whose item is gone: the line's controls change, description and picture stay.
    EXPECT_EQ(modDBE::setRefundItemForm(1001), 0);
    EXPECT_EQ(w->lbTransactionID->text(), "1001");
    EXPECT_EQ(w->lbItemID->text(), "999");
    EXPECT_EQ(w->txtDesc->toPlainText(), "Blue shirt, long sleeves");
    EXPECT_TRUE(w->imgItem->hasImage());

    // No such line: nothing changes.
    EXPECT_EQ(modDBE::setRefundItemForm(4711), 0);
    EXPECT_EQ(w->lbTransactionID->text(), "1001");
    delete w;
}
