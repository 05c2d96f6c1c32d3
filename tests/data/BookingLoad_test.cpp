// Reading a stored booking for the sales screen: header texts and lines.
#include "BookingTestData.h"
#include "support/TestEnv.h"

using namespace bookingtest;

TEST(BookingLoad, HeaderTextsAsTheScreenShowsThem)
{
    TempInstall install;
    exec("INSERT INTO user_master (user_identity, user_id, user_name, void_flag) VALUES (1000, 'ANNA', 'Anna', 0);");
    modDataType::Bkg_Master b = booking(1000);
    b.Booking_Ref_No = "Ref 7";
    b.Booking_Comments = "Garden party";
    b.Booking_FC_SubTotal = 100.005;
    b.Booking_SubTotal = 1;
    b.Booking_FC_Total_Amount = 120;
    b.Booking_FC_Tax_Amount = 12.5;
    b.booking_FC_Disc_Amount = 2;
    b.Booking_Disc_Percent = 2.5;
    b.Booking_Tax_Percent = 12.5;
    b.Balance_Amount = -3;
    addBooking(b);

    modDBE::BookingScreenHeader h;
    ASSERT_EQ(modDBE::readBookingScreenHeader(1000, h), 1);
    EXPECT_EQ(h.lbBkg_No, "1000");
    EXPECT_EQ(h.lbBkg_Ref_No, "Ref 7");
    EXPECT_EQ(h.lbInv_Date, "2024-05-06 09:15:30");
    EXPECT_EQ(h.lbCust_ID, "1000");
    EXPECT_EQ(h.lbCust_Name, "CASH");
    EXPECT_EQ(h.lbTaxDesc, "VAT");
    EXPECT_EQ(h.lbTaxID, "1000");
    EXPECT_EQ(h.lbTaxRate, "12.50");
    EXPECT_EQ(h.txtComment, "Garden party");
    EXPECT_EQ(h.lbDiscAmt, "2.00");
    EXPECT_EQ(h.lbSubTotal, modGlobal::getRoundedAndFormatedWith2DigitString(100.005));
    EXPECT_EQ(h.lbTotalAmt, "120.00");
    EXPECT_EQ(h.lbBalanceAmt, "-3.00");
    EXPECT_EQ(h.lbTaxAmt, "12.50");
    EXPECT_EQ(h.lbDiscRate, "2.50");
    EXPECT_EQ(h.lbInv_By_emplyee, "Anna");

    // A creator that names no user shows no name.
    b.Booking_Id = 1001;
    b.Employee_ID = "77";
    addBooking(b);
    ASSERT_EQ(modDBE::readBookingScreenHeader(1001, h), 1);
    EXPECT_EQ(h.lbInv_By_emplyee, "");
}

TEST(BookingLoad, MissingBookingAndDatabaseErrors)
{
    TempInstall install;
    modDBE::BookingScreenHeader h;
    h.lbBkg_No = "untouched";
    EXPECT_EQ(modDBE::readBookingScreenHeader(4711, h), 0);
    EXPECT_EQ(modDBE::readBookingScreenHeader(0, h), 0);
    EXPECT_EQ(h.lbBkg_No, "untouched");

    std::vector<modDataType::Bkg_Detail> lines(3);
    EXPECT_EQ(modDBE::readBookingLines(4711, lines), 1);
    EXPECT_TRUE(lines.empty());

    dropTable("booking_master");
    dropTable("booking_detail");
    EXPECT_EQ(modDBE::readBookingScreenHeader(1000, h), -1);
    EXPECT_EQ(modDBE::readBookingLines(1000, lines), -1);
    const QString log = install.logText();
    EXPECT_TRUE(loggedError(log, "modDBE.setBookingForm_Master()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.setBookingForm_Detail()", 1));
}

TEST(BookingLoad, LinesInEveryStateWithBareItemNumbers)
{
    TempInstall install;
    modDataType::Bkg_Detail open = rentLine(1000, 1000, 1005, t(10), t(12));
    open.Booking_Qty = 3;
    open.Booking_FC_Unit_Price = 12.5;
    open.Booking_FC_Item_Amount = 36.5;
    addBookingLine(open);
    modDataType::Bkg_Detail voided = bookingLine(1001, 1000, 1006);
    voided.Booking_Flag = "REFUND_RENT_SALES";
    voided.Return_Qty = 2;
    addBookingLine(voided);
    modDataType::Bkg_Detail invoiced = bookingLine(1002, 1000, 1007);
    invoiced.Invoiced_Id = 5000;
    invoiced.Invoice_Ref_No = "INV2000";
    invoiced.Invoiced_Date = at(2024, 5, 7, 8, 0);
    addBookingLine(invoiced);
    addBookingLine(bookingLine(1003, 10001, 1008));  // BKG10001 is not BKG1000
    // A row written from outside the program with an unreadable date.
    exec("UPDATE booking_detail SET Last_Update = 'soon' WHERE Booking_Dtl_ID = 1001;");

    std::vector<modDataType::Bkg_Detail> lines;
    ASSERT_EQ(modDBE::readBookingLines(1000, lines), 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Item_No.Get(), "1005");
    EXPECT_EQ(lines[0].Booking_No.Get(), "BKG1000");
    EXPECT_EQ(lines[0].Booking_Rent_Start_Date, t(10));
    EXPECT_EQ(lines[0].Booking_Rent_End_Date, t(12));
    EXPECT_EQ(lines[0].Booking_Qty, 3);
    EXPECT_EQ(lines[0].item_Rent_Flag, 1);
    EXPECT_EQ(lines[0].Booking_FC_Unit_Price, 12.5);
    EXPECT_EQ(lines[0].Booking_FC_Item_Amount, 36.5);
    EXPECT_EQ(lines[0].Last_Update, at(2024, 5, 6, 9, 15, 30));
    EXPECT_EQ(lines[1].Booking_Flag.Get(), "REFUND_RENT_SALES");
    EXPECT_EQ(lines[1].Return_Qty, 2);
    EXPECT_EQ(lines[1].Last_Update, 0);
    EXPECT_EQ(lines[1].Booking_Rent_Start_Date, 0);
    EXPECT_EQ(lines[2].Invoiced_Id, 5000);
    EXPECT_EQ(lines[2].Invoice_Ref_No.Get(), "INV2000");
    EXPECT_EQ(lines[2].Invoiced_Date, at(2024, 5, 7, 8, 0));
    EXPECT_EQ(lines[2].TaxType.Get(), "Taxable");
}
