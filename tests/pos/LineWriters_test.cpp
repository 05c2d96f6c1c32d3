// The line writers of checkout: invoice, booking and purchase-order lines with their stock,
// booked-quantity, slot and quantity-on-order effects, and a failure that keeps nothing.
#include "LinesFixture.h"

using itemtest::count;
using itemtest::value;

namespace {

class LineWritersTest : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        screen->lbInv_No->setText("1000");
        screen->lbBkg_No->setText("1000");
        screen->lbPO_No->setText("1000");
    }

    bool writeInvoice() { return SalesScreenLinesTestPeer::writeInvoiceLines(screen); }
    bool writeBooking() { return SalesScreenLinesTestPeer::writeBookingLines(screen); }
    bool writePO() { return SalesScreenLinesTestPeer::writePOLines(screen); }

    static double at(int hour, int minute = 0) { return bookingtest::t(hour, minute); }
    static QString sqlAt(int hour, int minute = 0) { return modGlobal::toSqlDateTime(at(hour, minute)); }
};

TEST_F(LineWritersTest, InvoiceLinesGetConsecutiveIdsOneDateAndTheirStockTakenOut)
{
    itemtest::addItem(2001, "1", "FIFO");
    itemtest::receive(2001, 2, 4.0, "2024-01-01 10:00:00");
    itemtest::receive(2001, 3, 6.0, "2024-02-01 10:00:00");
    itemtest::addItem(2002, "2");
    itemtest::addItem(2003, "4");
    listProduct(2001, 5);
    screen->lbInv_Detail->AddRow(lineRow(2001, "STOCK_SALES", 3, 10, 0, 30));
    screen->lbInv_Detail->AddRow(lineRow(2002, "NON_STOCK_SALES", 3, 10, 0, 30, "0", "", "", "", "Exempted"));
    screen->lbInv_Detail->AddRow(lineRow(2003, "SERVICE_SALES", 3, 10, 0, 30, "0", "", sqlAt(10), sqlAt(11)));

    ASSERT_TRUE(writeInvoice()) << App::RSysDB().errorText().toStdString();

    EXPECT_EQ(count("select count(*) from sales_invoice_detail where sales_inv_no = 'INV1000'"), 3);
    EXPECT_EQ(value("select group_concat(sales_inv_dtl_id) from (select sales_inv_dtl_id from sales_invoice_detail "
                    "order by sales_inv_dtl_id)").toString(),
              "1000,1001,1002");
    EXPECT_EQ(count("select count(distinct last_update) from sales_invoice_detail"), 1);
    EXPECT_EQ(count("select count(distinct delivery_date) from sales_invoice_detail"), 1);
    EXPECT_EQ(value("select TaxType from sales_invoice_detail where sales_inv_dtl_id = 1001").toString(), "Exempted");

    // Stock: three units by FIFO (the two oldest at 4, one at 6), each sold at 30 / 3.
    EXPECT_EQ(itemtest::costs(2001, "document_type = 'OUT'"), (std::vector<double>{4, 4, 6}));
    EXPECT_EQ(count("select count(*) from stock_movement where document_type = 'OUT' and out_price = 10 "
                    "and stock_movement_ref = 'SID1000' and document_no = 'INV1000'"),
              3);
    EXPECT_EQ(value("select stock_in_hand from item_master where item_id = 2001").toInt(), 2);
    EXPECT_EQ(value("select sold_qty from item_master where item_id = 2001").toInt(), 3);
    EXPECT_DOUBLE_EQ(value("select stock_amount from item_master where item_id = 2001").toDouble(), 12.0);
    EXPECT_EQ(screen->lbPoductList->Cell(0, 3), "2");

    // Non-stock at 30 / 3 a unit, service at the whole 30 with the item's purchase cost.
    EXPECT_EQ(count("select count(*) from non_stock_movement where non_stock_movement_ref = 'SID1001' and out_price = 10"), 3);
    EXPECT_EQ(count("select count(*) from non_stock_movement where non_stock_movement_ref = 'SID1002' "
                    "and out_price = 30 and in_price = 4"),
              3);
    EXPECT_EQ(value("select sold_qty from item_master where item_id = 2003").toInt(), 3);
    EXPECT_EQ(value("select item_Rent_Flag from sales_invoice_detail where sales_inv_dtl_id = 1002").toInt(), 0);
    EXPECT_EQ(value("select Sales_Inv_Rent_Start_Date from sales_invoice_detail where sales_inv_dtl_id = 1002")
                  .toString()
                  .left(19),
              sqlAt(10));
}

TEST_F(LineWritersTest, InvoiceLineFreeOfChargeAndRentLineBooksItsSlots)
{
    itemtest::addItem(2010, "3");
    itemtest::receive(2010, 1, 50.0, "2024-01-01 10:00:00");
    itemtest::addItem(2011, "2");
    screen->lbInv_Detail->AddRow(lineRow(2010, "RENT_SALES", 4, 30, 0, 120, "0", "", sqlAt(10), sqlAt(11, 30)));
    screen->lbInv_Detail->AddRow(lineRow(2011, "NON_STOCK_SALES", 1, 0, 0, 0));

    // A rent item holds one unit while its line counts the period: not a failure.
    ASSERT_TRUE(writeInvoice()) << App::RSysDB().errorText().toStdString();

    EXPECT_EQ(value("select item_Rent_Flag from sales_invoice_detail where sales_inv_dtl_id = 1000").toInt(), 1);
    EXPECT_EQ(count("select count(*) from BookedSlot where ProdID = 2010 and Sales_Inv_Dtl_ID = 1000"), 4);
    EXPECT_EQ(count("select count(*) from stock_movement where document_type = 'OUT' and out_price = 120"), 1);
    EXPECT_EQ(value("select stock_in_hand from item_master where item_id = 2010").toInt(), 0);
    EXPECT_EQ(value("select FOC_Flag from sales_invoice_detail where sales_inv_dtl_id = 1001").toInt(), 1);
    EXPECT_EQ(value("select Delivery_Dtl_FC_Unit_Price from sales_invoice_detail where sales_inv_dtl_id = 1001")
                  .toDouble(),
              0.0);
}

TEST_F(LineWritersTest, InvoiceLineFromABookingTakesTheBookingLineAndItsSlotsOver)
{
    itemtest::addItem(2020, "3");
    itemtest::receive(2020, 1, 50.0, "2024-01-01 10:00:00");
    modDataType::Bkg_Detail b;
    b.Booking_Dtl_ID = 1000;
    b.Booking_No = "BKG1005";
    b.Item_No = "ITE2020";
    b.Item_Name = "Item 2020";
    b.item_Rent_Flag = 1;
    b.Booking_Qty = 3;
    b.Booking_Rent_Start_Date = at(10);
    b.Booking_Rent_End_Date = at(11);
    b.Booking_Flag = "RENT_SALES";
    ASSERT_EQ(modDBE::storeBookingLine(b), 1);
    ASSERT_EQ(value("select booked_qty from item_master where item_id = 2020").toInt(), 3);
    listProduct(2020, 1, 3);
    screen->lbInv_Detail->AddRow(lineRow(2020, "RENT_SALES", 3, 10, 0, 30, "1000", "BKG1005", sqlAt(10), sqlAt(11)));

    ASSERT_TRUE(writeInvoice()) << App::RSysDB().errorText().toStdString();

    // No new slots: the booking's three now also carry the invoice line.
    EXPECT_EQ(count("select count(*) from BookedSlot where ProdID = 2020"), 3);
    EXPECT_EQ(count("select count(*) from BookedSlot where Booking_DTL_ID = 1000 and Sales_Inv_Dtl_ID = 1000"), 3);
    EXPECT_EQ(value("select invoiced_qty from booking_detail where booking_dtl_id = 1000").toInt(), 3);
    EXPECT_EQ(value("select invoiced_ID from booking_detail where booking_dtl_id = 1000").toInt(), 1000);
    EXPECT_EQ(value("select invoice_ref_no from booking_detail where booking_dtl_id = 1000").toString(), "INV1000");
    EXPECT_EQ(value("select booked_qty from item_master where item_id = 2020").toInt(), 0);
    EXPECT_EQ(screen->lbPoductList->Cell(0, 4), "0");
}

TEST_F(LineWritersTest, AFailedInvoiceLineKeepsNothingOfTheDocumentsLines)
{
    itemtest::addItem(2030, "2");
    itemtest::addItem(2031, "1");
    itemtest::receive(2031, 2, 4.0, "2024-01-01 10:00:00");
    listProduct(2031, 2);
    screen->lbInv_Detail->AddRow(lineRow(2030, "NON_STOCK_SALES", 1, 5, 0, 5));
    screen->lbInv_Detail->AddRow(lineRow(2031, "STOCK_SALES", 1, 8, 0, 8));
    bookingtest::blockWrites("stock_movement");

    {
        // Inside checkout's transaction, as checkout runs it.
        SqlTransaction checkout(App::RSysDB());
        EXPECT_FALSE(writeInvoice());
    }
    EXPECT_EQ(count("select count(*) from sales_invoice_detail"), 0);
    EXPECT_EQ(count("select count(*) from non_stock_movement"), 0);
    EXPECT_EQ(value("select sold_qty from item_master where item_id = 2030").toInt(), 0);
    EXPECT_EQ(screen->lbPoductList->Cell(0, 3), "2");  // the screen follows only a written document
}

TEST_F(LineWritersTest, ANextIdOfZeroStopsTheWriters)
{
    itemtest::addItem(2035, "2");
    screen->lbInv_Detail->AddRow(lineRow(2035, "NON_STOCK_SALES", 1, 5, 0, 5));
    screen->lbBooking_Detail_List->AddRow(lineRow(2035, "NON_STOCK_SALES", 1, 5, 0, 5));
    bookingtest::exec("ALTER TABLE sales_invoice_detail RENAME TO sid_away; ALTER TABLE booking_detail RENAME TO bd_away;");

    EXPECT_FALSE(writeInvoice());
    EXPECT_FALSE(writeBooking());
    EXPECT_EQ(count("select count(*) from sid_away"), 0);
    EXPECT_EQ(count("select count(*) from non_stock_movement"), 0);
    EXPECT_EQ(value("select booked_qty from item_master where item_id = 2035").toInt(), 0);
}

TEST_F(LineWritersTest, BookingLinesReserveTheirItemsAndRentLinesBookHalfHours)
{
    itemtest::addItem(2040, "3");
    itemtest::addItem(2041, "1");
    itemtest::addItem(2042, "4");
    listProduct(2041, 0, 1);
    screen->lbBooking_Detail_List->AddRow(lineRow(2040, "RENT_SALES", 5, 10, 0, 50, "0", "", sqlAt(10), sqlAt(12)));
    screen->lbBooking_Detail_List->AddRow(lineRow(2041, "STOCK_SALES", 2, 10, 1, 19));
    screen->lbBooking_Detail_List->AddRow(lineRow(2041, "stock_sales", 3, 0, 0, 0));
    screen->lbBooking_Detail_List->AddRow(lineRow(2042, "SERVICE_SALES", 1, 10, 0, 10, "0", "", sqlAt(14), sqlAt(15)));

    ASSERT_TRUE(writeBooking()) << App::RSysDB().errorText().toStdString();

    EXPECT_EQ(value("select group_concat(booking_dtl_id) from (select booking_dtl_id from booking_detail "
                    "order by booking_dtl_id)").toString(),
              "1000,1001,1002,1003");
    EXPECT_EQ(count("select count(distinct last_update) from booking_detail"), 1);
    EXPECT_EQ(value("select group_concat(t) from (select substr(BookedTime, 12, 5) t from BookedSlot "
                    "where Booking_DTL_ID = 1000 order by BookedSecond)").toString(),
              "10:00,10:30,11:00,11:30,12:00");
    EXPECT_EQ(count("select count(*) from BookedSlot where Booking_DTL_ID = 1003"), 0);
    EXPECT_EQ(value("select item_Rent_Flag from booking_detail where booking_dtl_id = 1003").toInt(), 0);
    EXPECT_EQ(value("select booking_rent_start_date from booking_detail where booking_dtl_id = 1001")
                  .toString()
                  .left(4),
              "1904");
    EXPECT_EQ(value("select booked_qty from item_master where item_id = 2041").toInt(), 5);
    EXPECT_EQ(value("select booked_qty from item_master where item_id = 2040").toInt(), 5);
    EXPECT_EQ(screen->lbPoductList->Cell(0, 4), "6");
    EXPECT_EQ(value("select FOC_Flag from booking_detail where booking_dtl_id = 1002").toInt(), 1);
    EXPECT_EQ(value("select FOC_Flag from booking_detail where booking_dtl_id = 1001").toInt(), 0);
    EXPECT_EQ(value("select booking_flag from booking_detail where booking_dtl_id = 1002").toString(), "stock_sales");
}

TEST_F(LineWritersTest, ABookingLineThatCannotBookItsSlotsKeepsNothing)
{
    itemtest::addItem(2045, "3");
    itemtest::addItem(2046, "1");
    // The item is rented out already over 10:00 - 12:00.
    ASSERT_EQ(modDBE::InsertBookedSlot(2045, at(10), at(12), 1, 999, 0), 0);
    screen->lbBooking_Detail_List->AddRow(lineRow(2046, "STOCK_SALES", 2, 10, 0, 20));
    screen->lbBooking_Detail_List->AddRow(lineRow(2045, "RENT_SALES", 2, 10, 0, 20, "0", "", sqlAt(11), sqlAt(11, 30)));

    EXPECT_FALSE(writeBooking());
    EXPECT_EQ(count("select count(*) from booking_detail"), 0);
    EXPECT_EQ(value("select booked_qty from item_master where item_id = 2046").toInt(), 0);
}

TEST_F(LineWritersTest, PurchaseOrderLinesTakeTheItemsFlagAndRecountTheQuantityOnOrder)
{
    itemtest::addItem(2050, "3");
    itemtest::addItem(2051, "2");
    screen->lbPO_Detail_List->AddRow(poRow(2050, 2, 12.5, "STOCK_SALES"));
    screen->lbPO_Detail_List->AddRow(poRow(2051, 4, 2.5, "NON_STOCK_SALES", "0", "Exempted"));
    screen->lbPO_Detail_List->AddRow(poRow(2051, 0, 2.5, "NON_STOCK_SALES"));

    ASSERT_TRUE(writePO()) << App::RSysDB().errorText().toStdString();

    EXPECT_EQ(value("select group_concat(lpo_detail_id) from (select lpo_detail_id from LPO_Detail "
                    "order by lpo_detail_id)").toString(),
              "1000,1001,1002");
    EXPECT_EQ(value("select item_type from LPO_Detail where lpo_detail_id = 1000").toString(), "RENT_SALES");
    EXPECT_EQ(value("select LPO_No from LPO_Detail where lpo_detail_id = 1000").toString(), "LPO1000");
    EXPECT_EQ(value("select Unit_Code || '|' || unit_name || '|' || unit_qty from LPO_Detail where lpo_detail_id = 1001")
                  .toString(),
              "0||1");
    EXPECT_EQ(value("select LPO_item_discount_amount from LPO_Detail where lpo_detail_id = 1001").toDouble(), 0.0);
    EXPECT_EQ(value("select TaxType from LPO_Detail where lpo_detail_id = 1001").toString(), "Exempted");
    EXPECT_EQ(value("select purchase_order_qty from item_master where item_id = 2050").toInt(), 2);
    EXPECT_EQ(value("select purchase_order_qty from item_master where item_id = 2051").toInt(), 4);
}

TEST_F(LineWritersTest, PurchaseOrderLinesAreTheAdministratorsOnly)
{
    itemtest::addItem(2055, "1");
    modDataType::User_Master_Structure cashier;
    cashier.user_identity = 1001;
    cashier.User_Name = "CASHIER";
    cashier.User_ID = "cashier";
    cashier.User_Password = "pw";
    cashier.cashierflag = 1;
    ASSERT_EQ(modDBE::Insert_User_Master(cashier), 1);
    Session::logIn(1001, "CASHIER");
    screen->lbPO_Detail_List->AddRow(poRow(2055, 1, 3));

    EXPECT_FALSE(writePO());
    EXPECT_EQ(count("select count(*) from LPO_Detail"), 0);
}

}  // namespace
