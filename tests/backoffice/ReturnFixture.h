#pragma once
// Rented items out with customers, for the return windows and the booking lists: the sales screen's
// test ground, customers 1007 and 1008, rent items 2001-2004 with one unit each in the ledger, and
// rentals sold as checkout writes them (the line, its ledger unit taken out, its booked slots).
#include "support/ListClicks.h"
#include "backoffice/DeDeliveryPicks.h"
#include "backoffice/frmDeDelivery.h"
#include "backoffice/frmDeDeliveryMasterList.h"
#include "backoffice/frmDeDelivery_RentedItem.h"
#include "backoffice/frmItemList.h"
#include "data/InvoiceTestData.h"
#include "data/modDBE_return.h"
#include "pos/LinesFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTest>

class ReturnTest : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        addCustomer(1007, "Ann Lee");
        addCustomer(1008, "Bob Stone");
        for (int id = 2001; id <= 2004; ++id) {
            itemtest::addItem(id, "3", "FIFO");
            itemtest::receive(id, 1, 4, "2024-01-01 10:00:00");
        }
        SqlStatement q = App::RSysDB().prepare("update item_master set last_update = ?1");
        q.bind(1, modGlobal::nowSqlDateTime());
        ASSERT_TRUE(q.exec());
    }

    void TearDown() override
    {
        delete frmItemList::existing();
        delete frmDeDeliveryMasterList::existing();
        delete frmDeDelivery::existing();
        delete frmDeDelivery_RentedItem::existing();
        flushDeletes();
        LinesTest::TearDown();
    }

    static void addCustomer(int id, const char* name)
    {
        modDataType::Customer_Master_Structure c;
        c.Customer_ID = id;
        c.Customer_Code = QStringLiteral("CUC%1").arg(id);
        c.Customer_Name = name;
        c.last_update = modGlobal::nowSeconds();
        ASSERT_EQ(modDBE::Insert_Customer_Master(c), 1);
    }

    static void addInvoice(int id, int customerId, const char* name)
    {
        modDataType::Sales_Inv r = testdata::invoice(id);
        r.Customer_Code = QStringLiteral("CUC%1").arg(customerId);
        r.Customer_Name = name;
        testdata::addInvoice(r);
    }

    // A rental of one unit ending at `end`, sold as checkout sells it; the line's insert books its
    // half-hour slots.
    static void rentOut(int invoiceId, int lineId, int itemId, double end)
    {
        modDataType::Sales_Inv_Detail d = testdata::line(lineId, invoiceId);
        d.Item_No = QStringLiteral("ITE%1").arg(itemId);
        d.Item_Name = QStringLiteral("Castle %1").arg(itemId);
        d.Delivery_Flag = "RENT_SALES";
        d.item_Rent_Flag = 1;
        d.Sales_Inv_Qty = d.Delivery_Qty = 1;
        d.Sales_Inv_Rent_Start_Date = end - 2 * 86400;
        d.Sales_Inv_Rent_End_Date = end;
        testdata::addLine(d);
        ASSERT_EQ(modDBE::Update_Stock_Movement_INStock_Sold(1, itemId, 30, QStringLiteral("INV%1").arg(invoiceId),
                                                              QStringLiteral("SID%1").arg(lineId)),
                  1);
        ASSERT_GT(slotsOf(lineId), 0);
        itemtest::exec(QStringLiteral("update item_master set stock_in_hand = 0 where item_id = %1").arg(itemId));
    }

    static double past() { return testdata::at(2024, 6, 3, 9); }
    static double future() { return modGlobal::nowSeconds() + 3 * 86400; }

    static int slotsOf(int lineId)
    {
        return itemtest::count("select count(*) from BookedSlot where Sales_Inv_Dtl_ID = ?1", lineId);
    }
    static int returnQty(int lineId)
    {
        return itemtest::count("select Return_Qty from sales_invoice_detail where Sales_Inv_Dtl_ID = ?1", lineId);
    }
    static int stockInHand(int itemId)
    {
        return itemtest::count("select stock_in_hand from item_master where item_id = ?1", itemId);
    }
    static int returnLines() { return itemtest::count("select count(*) from DeDelivery_Detail"); }
    static int returnHeaders() { return itemtest::count("select count(*) from DeDelivery_Master"); }
    static QVariant returnLine(int id, const char* column)
    {
        return itemtest::value(
            QStringLiteral("select %1 from DeDelivery_Detail where DeDelivery_DTL_ID = ?1").arg(QLatin1String(column)),
            id);
    }

    static void clickRow(ListBox* list, int row, bool twice = false) { listclicks::clickRow(list, row, twice); }

    // The row whose column 0 reads `id`; -1 when none does.
    static int rowOf(const ListBox* list, const QString& id)
    {
        for (int r = 0; r < list->ListCount(); ++r)
            if (list->Cell(r, 0) == id)
                return r;
        return -1;
    }

    static void pressReturn(QWidget* w, const QString& typed)
    {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        QTest::keyClicks(w, typed);
        QTest::keyClick(w, Qt::Key_Return);
    }
};
