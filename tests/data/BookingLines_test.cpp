// Booking lines: next id, insert (and an open rent line's slots), the flag rewrite, and the store
// of one line with its booked quantity in one transaction.
#include "BookingTestData.h"
#include "support/TestEnv.h"

using namespace bookingtest;

namespace {

QStringList line(int id)
{
    return rowText("SELECT * FROM booking_detail WHERE Booking_Dtl_ID = ?1", {id});
}

QVariant column(const char* name, int id)
{
    return value(QStringLiteral("SELECT %1 FROM booking_detail WHERE Booking_Dtl_ID = ?1").arg(QLatin1String(name)), {id});
}

qint64 slotsOf(int bookingLineId)
{
    return count("SELECT count(*) FROM BookedSlot WHERE Booking_DTL_ID = ?1", {bookingLineId});
}

int bookedQty(int itemId)
{
    return value("SELECT Booked_Qty FROM item_master WHERE Item_ID = ?1", {itemId}).toInt();
}

}  // namespace

TEST(BookingLines, NextIdCountsEveryInsertedLine)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLast_Booking_DTL_ID(), 1000);
    EXPECT_EQ(modDBE::getTheLast_Booking_DTL_ID(), 1000);  // nothing is reserved
    addBookingLine(bookingLine(1000, 1000));
    EXPECT_EQ(modDBE::getTheLast_Booking_DTL_ID(), 1001);
    addBookingLine(bookingLine(1007, 1000));
    EXPECT_EQ(modDBE::getTheLast_Booking_DTL_ID(), 1008);

    // Lines inserted inside a transaction that is still open count as well.
    {
        SqlTransaction tx(db());
        addBookingLine(bookingLine(1008, 1000));
        EXPECT_EQ(modDBE::getTheLast_Booking_DTL_ID(), 1009);
    }
    EXPECT_EQ(modDBE::getTheLast_Booking_DTL_ID(), 1008);

    dropTable("booking_detail");
    EXPECT_EQ(modDBE::getTheLast_Booking_DTL_ID(), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.getTheLast_Booking_DTL_ID()", 1));
}

TEST(BookingLines, InsertStoresAnOpenLineWithZeroDatesAndCleanedTexts)
{
    TempInstall install;
    modDataType::Bkg_Detail d = bookingLine(1000, 1000);
    d.Item_Name = "Kid's chair ";
    d.Unit_Name = " Each'";
    d.Booking_Dtl_FC_Disc_Amount = 99;  // the insert stores the line discount in both columns
    d.Booking_FC_Unit_Price = 10.25;
    addBookingLine(d);

    EXPECT_EQ(line(1000),
              (QStringList{"Booking_Dtl_ID=1000", "Booking_No=BKG1000", "Item_No=ITE1005", "Item_Name=Kid s chair",
                           "item_Rent_Flag=0", "Unit_Code=1", "Unit_Name=Each", "Unit_Qty=1", "Booking_Qty=2",
                           "Booking_Rent_Start_Date=1904-01-01 00:00:00", "Booking_Rent_End_Date=1904-01-01 00:00:00",
                           "Invoiced_Qty=0", "SL_No=0", "Sales_Inv_Dtl_SL_No=0", "Booking_Unit_Price=10.0",
                           "Booking_FC_Unit_Price=10.25", "Booking_Item_Amount=19.0", "Booking_FC_Item_Amount=19.0",
                           "Booking_Dtl_Disc_Amount=1.0", "Booking_Dtl_FC_Disc_Amount=1.0",
                           "Sales_Ord_Overall_Disc_Amount=0.0", "Sales_ord_Overall_FC_Disc_Amount=0.0", "Proj_No=",
                           "Invoiced_Date=1904-01-01 00:00:00", "Booking_Flag=STOCK_SALES", "Invoiced_Id=0",
                           "Last_Update=2024-05-06 09:15:30", "Address_Code=", "Invoice_Ref_No=", "Return_Qty=0",
                           "FOC_Flag=0", "Invoiced_Dtl_FC_Unit_Price=0.0", "ParentBooking_AllItemReturned=0",
                           "TaxType=Taxable"}));
    // The zero dates read back as 0.
    std::vector<modDataType::Bkg_Detail> lines;
    ASSERT_EQ(modDBE::readBookingLines(1000, lines), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Booking_Rent_Start_Date, 0);
    EXPECT_EQ(lines[0].Booking_Rent_End_Date, 0);
    EXPECT_EQ(lines[0].Invoiced_Date, 0);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot"), 0);

    EXPECT_EQ(logged(install.logText(), "modDBE.Insert_Booking_Detail:"),
              (QStringList{"Booking No:BKG1000, Booking Qty:2, Unit Price:10.25, Item Amt:19, Dis Amt:1, "
                           "Booking Flag:STOCK_SALES, Tax Type:Taxable"}));
}

TEST(BookingLines, OpenRentLineBooksItsSlotsAndOthersDoNot)
{
    TempInstall install;
    // Flag in capitals and in small letters.
    addBookingLine(rentLine(1000, 1000, 1234, t(10), t(12)));
    modDataType::Bkg_Detail lower = rentLine(1001, 1000, 1234, t(14), t(15));
    lower.Booking_Flag = "rent_sales";
    addBookingLine(lower);
    EXPECT_EQ(slotTimes("Booking_DTL_ID = ?1", {1000}),
              (QStringList{"2024-05-06 10:00:00", "2024-05-06 10:30:00", "2024-05-06 11:00:00", "2024-05-06 11:30:00",
                           "2024-05-06 12:00:00"}));
    EXPECT_EQ(slotsOf(1001), 3);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE ProdID = 1234 AND SlotID = 1 AND Sales_Inv_Dtl_ID = 0"), 8);
    EXPECT_EQ(column("item_Rent_Flag", 1000).toInt(), 1);

    // An invoiced rent line logs its period but books nothing.
    modDataType::Bkg_Detail invoiced = rentLine(1002, 1000, 1234, t(16), t(17));
    invoiced.Invoiced_Id = 5;
    addBookingLine(invoiced);
    EXPECT_EQ(slotsOf(1002), 0);
    EXPECT_EQ(logged(install.logText(), "modDBE.Insert_Booking_Detail:").filter("Insert_BookedSlot:"),
              (QStringList{"Insert_BookedSlot: Item No:ITE1234, Start:2024-05-06 10:00:00, To:2024-05-06 12:00:00",
                           "Insert_BookedSlot: Item No:ITE1234, Start:2024-05-06 14:00:00, To:2024-05-06 15:00:00",
                           "Insert_BookedSlot: Item No:ITE1234, Start:2024-05-06 16:00:00, To:2024-05-06 17:00:00"}));

    // A service line keeps its period but is no rental.
    modDataType::Bkg_Detail service = bookingLine(1003, 1000, 1300);
    service.Booking_Flag = "SERVICE_SALES";
    service.Booking_Rent_Start_Date = t(9);
    service.Booking_Rent_End_Date = t(10);
    addBookingLine(service);
    EXPECT_EQ(column("Booking_Rent_Start_Date", 1003).toString(), "2024-05-06 09:00:00");
    EXPECT_EQ(column("item_Rent_Flag", 1003).toInt(), 0);
    EXPECT_EQ(slotsOf(1003), 0);
}

TEST(BookingLines, FailedInsertStoresNeitherLineNorSlots)
{
    TempInstall install;
    addBookingLine(rentLine(1000, 1000, 1234, t(10), t(12)));

    // A duplicate id, then an id of 0: refused with their audit lines written first.
    EXPECT_EQ(modDBE::Insert_Booking_Detail(rentLine(1000, 1000, 1234, t(14), t(16))), 0);
    EXPECT_EQ(modDBE::Insert_Booking_Detail(rentLine(0, 1000, 1234, t(14), t(16))), 0);
    EXPECT_EQ(count("SELECT count(*) FROM booking_detail"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot"), 5);
    const QString log = install.logText();
    EXPECT_EQ(logged(log, "modDBE.Insert_Booking_Detail:").filter("Booking No:").size(), 3);
    EXPECT_TRUE(loggedError(log, "modDBE.Insert_Booking_Detail()", 19));

    // A slot that cannot be written takes its line back with it, and says so.
    exec("CREATE TRIGGER no_late_slot BEFORE INSERT ON BookedSlot WHEN NEW.BookedTime > '2024-05-06 20:00:00' "
         "BEGIN SELECT RAISE(ABORT, 'no slot'); END;");
    EXPECT_EQ(modDBE::Insert_Booking_Detail(rentLine(1001, 1000, 1234, t(19), t(21))), 0);
    EXPECT_EQ(count("SELECT count(*) FROM booking_detail WHERE Booking_Dtl_ID = 1001"), 0);
    EXPECT_EQ(slotsOf(1001), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.insertBookedSlot()", 19));
}

TEST(BookingLines, FlagRewrite)
{
    TempInstall install;
    addBookingLine(bookingLine(1000, 1000));
    const QString logBefore = install.logText();
    EXPECT_EQ(modDBE::Update_Booking_Detail_Booking_Flag(4711, "REFUND_STOCK_SALES"), 0);
    EXPECT_EQ(install.logText(), logBefore);

    EXPECT_EQ(modDBE::Update_Booking_Detail_Booking_Flag(1000, " REFUND_STOCK_SALES'"), 1);
    EXPECT_EQ(column("Booking_Flag", 1000).toString(), " REFUND_STOCK_SALES'");

    blockWrites("booking_detail");
    EXPECT_EQ(modDBE::Update_Booking_Detail_Booking_Flag(1000, "X"), -1);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Update_Booking_Detail_Booking_Flag()", 19));

    exec("DROP TRIGGER block_update_booking_detail; DROP TRIGGER block_insert_booking_detail; "
         "DROP TRIGGER block_delete_booking_detail;");
    dropTable("booking_detail");
    EXPECT_EQ(modDBE::Update_Booking_Detail_Booking_Flag(1000, "X"), -1);
    EXPECT_EQ(logged(install.logText(), "modDBE.Update_Booking_Detail_Booking_Flag() SQL: "),
              (QStringList{"select count(*) as counter from booking_detail where Booking_Dtl_ID = 1000"}));
}

TEST(BookingLines, StoreWritesBookedQuantityLineAndSlotsTogether)
{
    TempInstall install;
    addItem(1234, "3", 1);
    addItem(1005, "1", 10);

    EXPECT_EQ(modDBE::storeBookingLine(rentLine(1000, 1000, 1234, t(10), t(12))), 1);
    EXPECT_EQ(modDBE::storeBookingLine(bookingLine(1001, 1000, 1005)), 1);
    EXPECT_EQ(bookedQty(1234), 1);
    EXPECT_EQ(bookedQty(1005), 2);
    EXPECT_EQ(slotsOf(1000), 5);

    // A failing slot rolls back the line and the booked quantity.
    exec("CREATE TRIGGER no_late_slot BEFORE INSERT ON BookedSlot WHEN NEW.BookedTime > '2024-05-06 20:00:00' "
         "BEGIN SELECT RAISE(ABORT, 'no slot'); END;");
    EXPECT_EQ(modDBE::storeBookingLine(rentLine(1002, 1000, 1234, t(19), t(21))), 0);
    EXPECT_EQ(bookedQty(1234), 1);
    EXPECT_EQ(count("SELECT count(*) FROM booking_detail"), 2);
    EXPECT_EQ(slotsOf(1002), 0);

    // Inside the caller's transaction it commits nothing on its own.
    {
        SqlTransaction tx(db());
        EXPECT_EQ(modDBE::storeBookingLine(rentLine(1003, 1000, 1234, t(14), t(15))), 1);
        EXPECT_EQ(slotsOf(1003), 3);
    }
    EXPECT_EQ(slotsOf(1003), 0);
    EXPECT_EQ(bookedQty(1234), 1);
    EXPECT_EQ(count("SELECT count(*) FROM booking_detail WHERE Booking_Dtl_ID = 1003"), 0);

    // A second line over the same item and a period that overlaps is refused, whatever was
    // checked before; a rental that only touches it is not.
    EXPECT_EQ(modDBE::storeBookingLine(rentLine(1005, 1000, 1234, t(11), t(13))), 0);
    EXPECT_EQ(count("SELECT count(*) FROM booking_detail WHERE Booking_Dtl_ID = 1005"), 0);
    EXPECT_EQ(bookedQty(1234), 1);
    EXPECT_TRUE(install.logText().contains("Item 1234 is booked already between 2024-05-06 11:00:00 and "
                                           "2024-05-06 13:00:00"));
    EXPECT_EQ(modDBE::storeBookingLine(rentLine(1006, 1000, 1234, t(12), t(13))), 1);

    // A failed booked-quantity write stops the line.
    blockWrites("item_master");
    EXPECT_EQ(modDBE::storeBookingLine(bookingLine(1004, 1000, 1005)), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Update_Item_Master_Booked_Qty()", 19));
    EXPECT_EQ(count("SELECT count(*) FROM booking_detail WHERE Booking_Dtl_ID = 1004"), 0);
}
