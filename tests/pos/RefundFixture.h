#pragma once
// A saved invoice with sold lines of every kind, loaded on the sales screen, for the refund tests.
#include "SettlementFixture.h"
#include "pos/modDBE_invoice_ui.h"
#include "pos/SalesScreenLink.h"
#include "pos/frmRefundItem.h"

#include <QLineEdit>

class RefundTest : public SettlementTest {
protected:
    // The invoice is 1000; items are 1005 (stock), 1006 (non-stock), 1007 (rent), 1008 (service).
    static constexpr int kInvoice = 1000;

    // A sold line. Stock and non-stock lines also get their movements, as checkout writes them.
    void sellLine(int lineId, int itemId, const char* flag, int qty, double price, double discount, int returned = 0)
    {
        modDataType::Sales_Inv_Detail d = testdata::line(lineId, kInvoice);
        d.Item_No = QStringLiteral("ITE%1").arg(itemId);
        d.Item_Name = QStringLiteral("Item %1").arg(itemId);
        d.Delivery_Flag = flag;
        d.Sales_Inv_Qty = qty;
        d.Sales_Inv_Unit_Price = d.Sales_Inv_FC_Unit_Price = price;
        d.Sales_Inv_Dtl_Disc_Amount = d.Sales_Inv_Dtl_FC_Disc_Amount = discount;
        d.Sales_Inv_Item_Amount = d.Sales_Inv_FC_Item_Amount = qty * price - discount;
        d.Return_Qty = returned;
        d.TaxType = "EXEMPTED";
        if (QString(flag) == "RENT_SALES") {
            d.item_Rent_Flag = 1;
            d.Sales_Inv_Rent_Start_Date = testdata::at(2024, 6, 1, 9);
            d.Sales_Inv_Rent_End_Date = testdata::at(2024, 6, 3, 9);
        }
        testdata::addLine(d);
        const QString ref = QStringLiteral("SID%1").arg(lineId);
        if (QString(flag) == "STOCK_SALES") {
            ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(qty, itemId, price, "INV1000", ref), 1);
        } else if (QString(flag) != "RENT_SALES") {
            ASSERT_EQ(modDBE::Insert_Non_Stock_Movement_SoldOut(qty, itemId, price, 4, "INV1000", ref), 1);
        }
        total_ += qty * price - discount;
    }

    void addItems()
    {
        itemtest::addItem(1005, "1", "FIFO");
        itemtest::receive(1005, 6, 4, "2024-01-01 10:00:00");
        itemtest::addItem(1006, "2");
        itemtest::addItem(1007, "3");
        itemtest::addItem(1008, "4");
    }

    // Stores the header (paid in full unless told otherwise) and loads the invoice on the screen.
    void storeAndShow(double discountRate = 0, double paid = -1)
    {
        if (paid < 0)
            paid = total_;
        modDataType::Sales_Inv r = testdata::invoice(kInvoice);
        r.Sales_Inv_SubTotal = r.Sales_Inv_FC_SubTotal = total_;
        r.Sales_Inv_Disc_Percent = discountRate;
        r.Sales_Inv_Disc_Amount = r.Sales_Inv_FC_Disc_Amount = total_ * discountRate / 100;
        r.Sales_Inv_Tax_Amount = r.Sales_Inv_FC_Tax_Amount = 0;
        r.Sales_Inv_Tax_Percent = 0;
        r.Sales_Inv_Total_Amount = r.Sales_Inv_FC_Total_Amount = total_ - r.Sales_Inv_Disc_Amount;
        r.Paid_Amount = r.Paid_FC_Amount = paid;
        r.Balance_Amount = r.Sales_Inv_FC_Total_Amount - paid;
        r.Tax_Code = "";
        testdata::addInvoice(r);
        screen->lbInv_Detail->DeleteAllRows();
        modDBE::setSalesInvoiceForm_Master(kInvoice);
        modDBE::setSalesInvoiceForm_Detail(kInvoice);
    }

    // Opens the refund window on a stored line, as the sales screen does.
    frmRefundItem* openRefund(int lineId)
    {
        frmRefundItem::instance()->setAddRefundItemCallerType("SalesInvoiceForm");
        modDBE::setRefundItemForm(lineId);
        return frmRefundItem::existing();
    }

    frmRefundItem* refund(int lineId, const QString& quantity)
    {
        frmRefundItem* w = openRefund(lineId);
        w->txtReturnQty->setText(quantity);
        w->cmdRefund_Action();
        return frmRefundItem::existing();  // null once posted
    }

    QVariant lineColumn(int lineId, const char* column)
    {
        return testdata::value(
            QStringLiteral("SELECT %1 FROM sales_invoice_detail WHERE Sales_Inv_Dtl_ID = ?1").arg(QLatin1String(column)),
            lineId);
    }

    QVariant itemColumn(int itemId, const char* column)
    {
        return testdata::value(
            QStringLiteral("SELECT %1 FROM item_master WHERE Item_ID = ?1").arg(QLatin1String(column)), itemId);
    }

    int unsold(int itemId) { return modDBE::getProduct_Remain_Qty(itemId); }

    double total_ = 0;
};
