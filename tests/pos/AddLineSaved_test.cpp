// A line added while the sales screen shows a saved invoice or booking: stored at once with its
// stock, slot and header effects, or - when any write fails - nothing kept at all.
#include "AddLineFixture.h"
#include "data/BookingTestData.h"
#include "pos/modDBE_booking_ui.h"
#include "pos/modDBE_invoice_ui.h"

using namespace addline;

namespace {

constexpr int kInvoice = 1005;
constexpr int kBooking = 1500;

}  // namespace

class AddLineSavedTest : public AddLineTest {
protected:
    // Invoice 1005: one stored line of 100.00, no discount or tax, 60.00 paid, balance 40.00; shown
    // on the sales screen.
    void showSavedInvoice()
    {
        addItem(1200, "2", 100);
        modDataType::Sales_Inv h;
        h.Sales_Inv_No = QStringLiteral("INV%1").arg(kInvoice);
        h.Sales_Inv_Id = kInvoice;
        h.Customer_Code = "CUC1000";
        h.Customer_Name = "CASH";
        h.Sales_Inv_SubTotal = h.Sales_Inv_FC_SubTotal = 100;
        h.Sales_Inv_Total_Amount = h.Sales_Inv_FC_Total_Amount = 100;
        h.Paid_Amount = h.Paid_FC_Amount = 60;
        h.Balance_Amount = 40;
        h.Employee_ID = "1000";
        h.Employee_Name = "Owner";
        ASSERT_EQ(modDBE::Insert_Sale_Inv_Master(h), 1) << db().errorText().toStdString();
        modDataType::Sales_Inv_Detail l;
        l.Sales_Inv_Dtl_ID = 1000;
        l.Sales_Inv_No = h.Sales_Inv_No.Get();
        l.Item_No = "ITE1200";
        l.Item_Name = "Item 1200";
        l.Unit_Qty = 1;
        l.Sales_Inv_Qty = 1;
        l.Sales_Inv_Unit_Price = l.Sales_Inv_FC_Unit_Price = 100;
        l.Sales_Inv_Item_Amount = l.Sales_Inv_FC_Item_Amount = 100;
        l.Delivery_Flag = "NON_STOCK_SALES";
        l.TaxType = "Taxable";
        ASSERT_EQ(modDBE::Insert_Sale_Inv_Detail(l), 0) << db().errorText().toStdString();

        screen->lbInv_No->setText(QString::number(kInvoice));
        ASSERT_EQ(modDBE::setSalesInvoiceForm_Detail(kInvoice), 1);
        modGlobal::setSaleInvAllAmtAndRate();
        screen->lbBalanceAmt->setText("40.00");
    }

    // A product list row of the item with the stock and booked cells.
    void listProduct(int itemId, int stock, int booked = 0)
    {
        screen->lbPoductList->AddRow({QString::number(itemId), "Item", "STOCK", QString::number(stock),
                                      QString::number(booked)});
    }

    double itemColumn(const char* column, int itemId)
    {
        return value(QStringLiteral("select %1 from item_master where item_id = ?1").arg(QLatin1String(column)), {itemId})
            .toDouble();
    }

    double invoiceColumn(const char* column)
    {
        return value(QStringLiteral("select %1 from sales_invoice_master where Sales_Inv_Id = ?1").arg(QLatin1String(column)),
                     {kInvoice})
            .toDouble();
    }

    // What a failed posting must leave as it was.
    struct Ledger {
        int lines, movements, nonStock, slots;
        double inHand, total, balance;
        QString screenTotal, screenBalance;
        int screenRows;
        bool operator==(const Ledger&) const = default;
    };
    Ledger ledger(int itemId)
    {
        return {count("select count(*) from sales_invoice_detail"), count("select count(*) from stock_movement"),
                count("select count(*) from non_stock_movement"), count("select count(*) from BookedSlot"),
                itemColumn("stock_in_hand", itemId), invoiceColumn("Sales_Inv_FC_Total_Amount"),
                invoiceColumn("Balance_Amount"), screen->lbTotalAmt->text(), screen->lbBalanceAmt->text(),
                screen->lbInv_Detail->ListCount()};
    }
};

// Three units of a FIFO item at 10.00 less 1.00 a unit: the three oldest units are sold at the net
// unit price, the header and balance follow, and the item's figures and product list drop by 3.
TEST_F(AddLineSavedTest, StockLineOnASavedInvoiceIsStoredWithItsStockEffects)
{
    showSavedInvoice();
    addItem(1201, "1", 10);
    receive(1201, 1, 2, "2026-01-01");
    receive(1201, 1, 3, "2026-01-02");
    receive(1201, 1, 4, "2026-01-03");
    receive(1201, 1, 5, "2026-01-04");
    listProduct(1201, 4);

    frmInvAddItem* d = openDialog(1201);
    d->txtInv_Qty->setText("3");
    d->txtTrade_Disc_Amt_Per_Qty->setText("1");
    d->cmdAdd_Click();
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(messages.dialogs().empty());

    const QString line = "select %1 from sales_invoice_detail where Sales_Inv_Dtl_ID = 1001";
    EXPECT_EQ(value(QString(line).arg("Sales_Inv_No")).toString(), "INV1005");
    EXPECT_EQ(value(QString(line).arg("Item_No")).toString(), "ITE1201");
    EXPECT_EQ(value(QString(line).arg("Sales_Inv_Qty")).toInt(), 3);
    EXPECT_EQ(value(QString(line).arg("Sales_Inv_FC_Unit_Price")).toDouble(), 10);
    EXPECT_EQ(value(QString(line).arg("Sales_Inv_Dtl_FC_Disc_Amount")).toDouble(), 3);
    EXPECT_EQ(value(QString(line).arg("Sales_Inv_FC_Item_Amount")).toDouble(), 27);
    EXPECT_EQ(value(QString(line).arg("Delivery_Flag")).toString(), "STOCK_SALES");
    EXPECT_EQ(value(QString(line).arg("TaxType")).toString(), "Taxable");
    EXPECT_EQ(value(QString(line).arg("item_Rent_Flag")).toInt(), 0);

    // The three oldest units, sold at the net unit price under the line's reference.
    const QString sold = "select group_concat(in_price) from (select in_price from stock_movement where item_code = "
                         "'ITE1201' and Document_type = '%1' and Document_no = 'INV1005' and Stock_Movement_Ref = "
                         "'SID1001' and sold_flag = 1 order by in_price)";
    EXPECT_EQ(value(sold.arg("IN")).toString(), "2.0,3.0,4.0");
    EXPECT_EQ(value(sold.arg("OUT")).toString(), "2.0,3.0,4.0");
    EXPECT_EQ(count("select count(*) from stock_movement where Document_type = 'OUT' and out_price = 9"), 3);
    EXPECT_EQ(itemColumn("stock_in_hand", 1201), 1);
    EXPECT_EQ(itemColumn("stock_amount", 1201), 5);
    EXPECT_EQ(itemColumn("sold_qty", 1201), 3);
    EXPECT_EQ(screen->lbPoductList->Cell(0, 3), "1");

    // Header: new total 127, stored balance 40 + 27; the screen owes the total less the 60 paid.
    EXPECT_EQ(invoiceColumn("Sales_Inv_FC_Total_Amount"), 127);
    EXPECT_EQ(invoiceColumn("Balance_Amount"), 67);
    EXPECT_EQ(screen->lbTotalAmt->text(), "127.00");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "67.00");
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 2);
    EXPECT_EQ(screen->lbInv_Detail->Cell(1, 11), "27.00");
}

TEST_F(AddLineSavedTest, LifoItemGivesItsNewestUnits)
{
    showSavedInvoice();
    addItem(1202, "1", 10, QString(), "LIFO");
    receive(1202, 1, 2, "2026-01-01");
    receive(1202, 1, 3, "2026-01-02");
    receive(1202, 1, 4, "2026-01-03");
    frmInvAddItem* d = openDialog(1202);
    d->txtInv_Qty->setText("2");
    d->cmdAdd_Click();
    EXPECT_EQ(value("select group_concat(in_price) from (select in_price from stock_movement where sold_flag = 1 and "
                    "Document_type = 'IN' order by in_price)")
                  .toString(),
              "3.0,4.0");
}

// A rent line keeps the dialog's quantity; its amount is the period count times the rent price less
// the discount, its slots are booked, and its one unit leaves stock at the line amount.
TEST_F(AddLineSavedTest, RentLineOnASavedInvoiceBooksItsSlotsAndTakesItsUnit)
{
    showSavedInvoice();
    addItem(1203, "3", 8, "Chair");
    receive(1203, 1, 50);
    listProduct(1203, 1);
    frmInvAddItem* d = openDialog(1203);
    setPeriod(d, at(2026, 5, 4, 10), at(2026, 5, 4, 12, 30));
    d->pmTimeRule_Change();
    EXPECT_EQ(d->txtPeriodQty->text(), "5");
    d->txtTrade_Disc_Amt_Per_Qty->setText("2");
    d->cmdAdd_Click();
    ASSERT_FALSE(dialogOpen()) << messages.boxes().join("|").toStdString();

    const QString line = "select %1 from sales_invoice_detail where Sales_Inv_Dtl_ID = 1001";
    EXPECT_EQ(value(QString(line).arg("Sales_Inv_Qty")).toInt(), 1);
    EXPECT_EQ(value(QString(line).arg("item_Rent_Flag")).toInt(), 1);
    EXPECT_EQ(value(QString(line).arg("Sales_Inv_FC_Item_Amount")).toDouble(), 38);  // 5 x 8 - 2
    EXPECT_EQ(value(QString(line).arg("Item_Name")).toString(),
              "Chair (Rent Date: 2026-05-04 10:00:00 - 2026-05-04 12:30:00)");
    EXPECT_EQ(value(QString(line).arg("Sales_Inv_Rent_Start_Date")).toString(), "2026-05-04 10:00:00");
    EXPECT_EQ(count("select count(*) from BookedSlot where ProdID = 1203 and Sales_Inv_Dtl_ID = 1001"), 6);
    EXPECT_EQ(count("select count(*) from stock_movement where Document_type = 'OUT' and out_price = 38"), 1);
    EXPECT_EQ(itemColumn("stock_in_hand", 1203), 0);
    EXPECT_EQ(screen->lbPoductList->Cell(0, 3), "0");
    EXPECT_EQ(invoiceColumn("Sales_Inv_FC_Total_Amount"), 138);
}

TEST_F(AddLineSavedTest, NonStockLineWritesOneNonStockRowPerUnit)
{
    showSavedInvoice();
    addItem(1204, "5", 12.5);
    frmInvAddItem* d = openDialog(1204);
    d->txtInv_Qty->setText("2");
    d->chbTaxable->setChecked(false);
    d->cmdAdd_Click();
    EXPECT_EQ(count("select count(*) from non_stock_movement where item_code = 'ITE1204' and in_price = 4 and "
                    "out_price = 12.5 and non_Stock_Movement_Ref = 'SID1001'"),
              2);
    EXPECT_EQ(value("select TaxType from sales_invoice_detail where Sales_Inv_Dtl_ID = 1001").toString(), "Exempted");
    EXPECT_EQ(itemColumn("sold_qty", 1204), 2);
    EXPECT_EQ(count("select count(*) from stock_movement"), 0);
}

// Any failed write keeps nothing of the line: no stock, slot, header or screen change; the failure
// is shown and the dialog stays open for another try.
TEST_F(AddLineSavedTest, FailedPostingKeepsNothing)
{
    struct Case {
        const char* name;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"line insert", [] { blockWrites("sales_invoice_detail"); }},
        {"stock take-out", [] { blockWrites("stock_movement"); }},
        {"header update", [] { blockWrites("sales_invoice_master"); }},
        {"next line id", [] { script("ALTER TABLE sales_invoice_detail RENAME TO sales_invoice_detail_gone;"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        showSavedInvoice();
        addItem(1205, "1", 10);
        receive(1205, 3, 4);
        listProduct(1205, 3);
        const Ledger before = ledger(1205);
        c.breakIt();
        frmInvAddItem* d = openDialog(1205);
        d->txtInv_Qty->setText("2");
        messages.clear();
        d->cmdAdd_Click();
        EXPECT_TRUE(dialogOpen());
        EXPECT_EQ(messages.dialogMessages(), QStringList{frmInvAddItem::failureMessage()});
        if (std::string(c.name) != "next line id") {
            EXPECT_EQ(ledger(1205), before);
        }
        EXPECT_EQ(count("select count(*) from stock_movement where sold_flag = 1"), 0);
        EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
        EXPECT_EQ(screen->lbTotalAmt->text(), "100.00");
        EXPECT_EQ(screen->lbBalanceAmt->text(), "40.00");
        EXPECT_EQ(screen->lbPoductList->Cell(0, 3), "3");
        EXPECT_EQ(invoiceColumn("Sales_Inv_FC_Total_Amount"), 100);
    }
}

// ---- saved booking ----

class AddLineBookingTest : public AddLineSavedTest {
protected:
    // Booking 1500 with one stored line of 100.00, 40.00 paid; shown on the sales screen.
    void showSavedBooking()
    {
        addItem(1300, "2", 100);
        modDataType::Bkg_Master b = bookingtest::booking(kBooking);
        b.Booking_SubTotal = b.Booking_FC_SubTotal = 100;
        b.Booking_Disc_Amount = b.booking_FC_Disc_Amount = 0;
        b.Booking_Disc_Percent = 0;
        b.Booking_Tax_Amount = b.Booking_FC_Tax_Amount = 0;
        b.Booking_Tax_Percent = 0;
        b.Booking_Total_Amount = b.Booking_FC_Total_Amount = 100;
        b.Paid_Amount = b.Paid_FC_Amount = 40;
        b.Balance_Amount = 60;
        b.Employee_ID = "1007";
        b.Employee_Name = "Mia";
        b.Tax_Code = "";
        bookingtest::addBooking(b);
        modDataType::Bkg_Detail l = bookingtest::bookingLine(2000, kBooking, 1300);
        l.Booking_Qty = 1;
        l.Booking_Unit_Price = l.Booking_FC_Unit_Price = 100;
        l.Booking_Item_Amount = l.Booking_FC_Item_Amount = 100;
        l.Booking_Dtl_Disc_Amount = l.Booking_Dtl_FC_Disc_Amount = 0;
        bookingtest::addBookingLine(l);
        resetScreen("BOOKING");
        screen->lbBkg_No->setText(QString::number(kBooking));
        ASSERT_EQ(modDBE::setBookingForm_Master(kBooking), 1);
        ASSERT_EQ(modDBE::setBookingForm_Detail(kBooking, modDataType::Bkg_Detail()), 1);
        modGlobal::setBookingAllAmtAndRate();
    }

    double bookingColumn(const char* column)
    {
        return value(QStringLiteral("select %1 from booking_master where Booking_Id = ?1").arg(QLatin1String(column)),
                     {kBooking})
            .toDouble();
    }
};

TEST_F(AddLineBookingTest, RentLineOnASavedBookingIsStoredWithSlotsBookedQuantityAndBalance)
{
    showSavedBooking();
    const QString employee = value("select Employee_ID || '/' || Employee_Name from booking_master").toString();
    addItem(1301, "3", 10, "Tent");
    listProduct(1301, 1, 0);
    frmInvAddItem* d = openDialog(1301, "BOOKING");
    setPeriod(d, at(2026, 5, 4, 10), at(2026, 5, 4, 12, 30));
    d->pmTimeRule_Change();
    d->cmdAdd_Click();
    ASSERT_FALSE(dialogOpen()) << messages.boxes().join("|").toStdString();

    const QString line = "select %1 from booking_detail where Booking_Dtl_ID = 2001";
    EXPECT_EQ(value(QString(line).arg("Booking_No")).toString(), "BKG1500");
    EXPECT_EQ(value(QString(line).arg("Booking_Flag")).toString(), "RENT_SALES");
    EXPECT_EQ(value(QString(line).arg("item_Rent_Flag")).toInt(), 1);
    EXPECT_EQ(value(QString(line).arg("Unit_Name")).toString(), "Each");
    EXPECT_EQ(value(QString(line).arg("Booking_FC_Item_Amount")).toDouble(), 50);
    EXPECT_EQ(value(QString(line).arg("FOC_Flag")).toInt(), 0);
    EXPECT_EQ(count("select count(*) from BookedSlot where ProdID = 1301 and Booking_DTL_ID = 2001"), 6);
    EXPECT_EQ(itemColumn("Booked_Qty", 1301), 1);
    EXPECT_EQ(screen->lbPoductList->Cell(0, 4), "1");
    EXPECT_EQ(bookingColumn("Booking_FC_Total_Amount"), 150);
    EXPECT_EQ(bookingColumn("Balance_Amount"), 110);
    EXPECT_EQ(screen->lbBalanceAmt->text(), "110.00");
    EXPECT_TRUE(employee.startsWith("1007/"));
    EXPECT_EQ(value("select Employee_ID || '/' || Employee_Name from booking_master").toString(), employee);
    EXPECT_EQ(screen->lbBooking_Detail_List->ListCount(), 2);
}

TEST_F(AddLineBookingTest, PartlyInvoicedBookingRefusesNewLines)
{
    showSavedBooking();
    screen->lbBooking_Detail_List->setCell(0, 14, "INV1005");
    addItem(1302, "1", 10);
    frmInvAddItem* d = openDialog(1302, "BOOKING");
    d->txtInv_Qty->setText("3");
    d->cmdAdd_Click();
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs().front().message, "Cannot add item");
    EXPECT_EQ(messages.dialogs().front().explanation, "Partly or fully invoiced booking order cannot be modify");
    EXPECT_EQ(messages.dialogs().front().actionCaption, "OK");
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(d->txtInv_Qty->text(), "3");
    EXPECT_EQ(count("select count(*) from booking_detail"), 1);
    EXPECT_EQ(itemColumn("Booked_Qty", 1302), 0);
}

TEST_F(AddLineBookingTest, FailedBookingInsertKeepsNoBookedQuantity)
{
    showSavedBooking();
    addItem(1303, "1", 10);
    listProduct(1303, 0, 0);
    blockWrites("booking_detail");
    frmInvAddItem* d = openDialog(1303, "BOOKING");
    d->txtInv_Qty->setText("3");
    d->cmdAdd_Click();
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(messages.dialogMessages(), QStringList{frmInvAddItem::failureMessage()});
    EXPECT_EQ(itemColumn("Booked_Qty", 1303), 0);
    EXPECT_EQ(screen->lbPoductList->Cell(0, 4), "0");
    EXPECT_EQ(screen->lbBooking_Detail_List->ListCount(), 1);
    EXPECT_EQ(bookingColumn("Booking_FC_Total_Amount"), 100);
    EXPECT_EQ(screen->lbTotalAmt->text(), "100.00");
}
