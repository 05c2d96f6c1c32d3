// Booking headers: next id, insert with its audit line, the whole-header rewrite.
#include "BookingTestData.h"
#include "support/TestEnv.h"

using namespace bookingtest;

namespace {

QStringList header(int id = 1000)
{
    return rowText("SELECT * FROM booking_master WHERE Booking_Id = ?1", {id});
}

QString text(const char* column, int id = 1000)
{
    return value(QStringLiteral("SELECT %1 FROM booking_master WHERE Booking_Id = ?1").arg(QLatin1String(column)), {id})
        .toString();
}

}  // namespace

TEST(BookingHeader, NextIdIsOneAboveTheHighestAndStartsAt1000)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLastBookingID(), 1000);

    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{1000, 1001, 1002, 1003, 1004}, 1005}, {{1000, 1007}, 1008}, {{5}, 6}};
    for (const auto& [ids, next] : cases) {
        exec("DELETE FROM booking_master;");
        for (const int id : ids)
            addBooking(booking(id));
        EXPECT_EQ(modDBE::getTheLastBookingID(), next);
    }

    dropTable("booking_master");
    EXPECT_EQ(modDBE::getTheLastBookingID(), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.getTheLastBookingID()", 1));
}

TEST(BookingHeader, InsertStoresTheRecordWithOneDateAndCleanedTexts)
{
    TempInstall install;
    modDataType::Bkg_Master r = booking(1000);
    r.Booking_Comments = "  Deliver to John's door ";
    r.Employee_Name = "anna";
    r.Tax_Desc = "vat o'clock";
    r.Customer_Name = "O'Brien ";
    r.Booking_Ref_No = "REF-7";
    r.Last_Update = at(2020, 1, 1);
    r.Booking_End_Date = at(2021, 1, 1);
    r.Paid_Amount = 3;
    r.Paid_FC_Amount = 4;
    addBooking(r);

    EXPECT_EQ(header(),
              (QStringList{"Booking_No=BKG1000", "Booking_Date=2024-05-06 09:15:30", "Company_Prefix=CP",
                           "Branch_Prefix=MA", "Documnet_Prefix=BKG", "Booking_Id=1000", "Customer_Code=CUC1000",
                           "Customer_Name=O'Brien ", "Payment_Terms=", "Payment_Type=", "Foreign_Currency_Flag=0",
                           "Currency_Code=0", "Currency_Symbol=$", "Booking_SubTotal=100.0",
                           "Booking_Disc_Amount=10.0", "Booking_Tax_Amount=4.5", "Booking_Total_Amount=94.5",
                           "Booking_FC_SubTotal=100.0", "Booking_Disc_Percent=10.0", "Booking_Tax_Percent=5.0",
                           "booking_FC_Disc_Amount=10.0", "Booking_FC_Tax_Amount=4.5",
                           "Booking_FC_Total_Amount=94.5", "Cancel_Flag=0", "Allow_Cancel_Flag=0", "Processed_Flag=1",
                           "Booking_Comments=Deliver to John s door", "Employee_ID=1000", "Employee_Name=ANNA",
                           "Year_End_Flag=0", "Paid_Amount=3.0", "Paid_FC_Amount=4.0", "Balance_Amount=94.5",
                           "Last_Update=2024-05-06 09:15:30", "Exchange_Rate=1.0", "Voucher_Amount=0.0",
                           "Voucher_FC_Amount=0.0", "Booking_Ref_No=REF-7", "Booking_End_Date=2024-05-06 09:15:30",
                           "TaxCode=1000", "TaxDesc=VAT O'CLOCK"}));

    r.Booking_Id = 1001;
    r.Booking_Comments = "   ";
    r.Booking_Tax_Percent = 12.5;
    r.Booking_FC_SubTotal = 100.125;
    addBooking(r);
    EXPECT_EQ(text("Booking_Comments", 1001), "");

    EXPECT_EQ(logged(install.logText(), "modDBE.Insert_Booking_Master:").last(),
              "Booking No:BKG1000, Customer code:CUC1000, Sub:100.125, Total:94.5, Balance:94.5, Dis Amt:10, "
              "Dis Rate:10, Tax Rate:12.5, Tax Amt:4.5");
}

TEST(BookingHeader, FailedInsertLeavesItsAuditLineAndNoRow)
{
    TempInstall install;
    addBooking(booking(1000));

    // A duplicate id and an id of 0 (a failed next-id lookup) are both refused.
    for (const int id : {1000, 0}) {
        modDataType::Bkg_Master r = booking(id);
        r.Customer_Code = "CUC77";
        EXPECT_EQ(modDBE::Insert_Booking_Master(r), 0);
    }
    EXPECT_EQ(count("SELECT count(*) FROM booking_master"), 1);
    EXPECT_EQ(text("Customer_Code"), "CUC1000");
    const QString log = install.logText();
    EXPECT_EQ(logged(log, "modDBE.Insert_Booking_Master:").size(), 3);
    EXPECT_TRUE(loggedError(log, "modDBE.Insert_Booking_Master()", 19));
    // The audit line stands before the error line.
    EXPECT_LT(log.lastIndexOf("modDBE.Insert_Booking_Master: : Booking No:BKG1000"),
              log.indexOf("modDBE.Insert_Booking_Master() : Database Error"));
}

TEST(BookingHeader, RewriteChangesTheListedColumnsOnly)
{
    TempInstall install;
    addBooking(booking(1000));
    exec("UPDATE booking_master SET Paid_Amount = 20, Paid_FC_Amount = 20, Booking_End_Date = '2000-01-01 00:00:00';");
    const QStringList before = header();

    modDataType::Bkg_Master r = booking(1000);
    r.Booking_No = "BKG9";
    r.Booking_Date = at(2030, 1, 1);
    r.Customer_Code = "CUC1001";
    r.Customer_Name = " O'Brien ";
    r.Booking_SubTotal = 200;
    r.Booking_FC_SubTotal = 200;
    r.Booking_Total_Amount = 210;
    r.Booking_FC_Total_Amount = 210;
    r.Booking_Comments = " late 'n' loud ";
    r.Employee_ID = "1001";
    r.Employee_Name = "anna";
    r.Balance_Amount = 190;
    r.Booking_Ref_No = "R2";
    r.Tax_Code = "1002";
    r.Tax_Desc = " vat o'clock";
    r.Paid_Amount = 99;
    const double before_s = modGlobal::nowSeconds();
    EXPECT_EQ(modDBE::Update_Booking_Master(r), 1);
    const double after_s = modGlobal::nowSeconds();

    const QStringList changed = {"Customer_Code", "Customer_Name", "Booking_SubTotal", "Booking_FC_SubTotal",
                                 "Booking_Total_Amount", "Booking_FC_Total_Amount", "Booking_Comments", "Employee_ID",
                                 "Employee_Name", "Balance_Amount", "Booking_Ref_No", "Booking_End_Date", "TaxCode",
                                 "TaxDesc"};
    EXPECT_EQ(without(header(), changed), without(before, changed));
    EXPECT_EQ(text("Customer_Name"), "O Brien");
    EXPECT_EQ(text("Booking_Comments"), "late  n  loud");
    EXPECT_EQ(text("Employee_Name"), "anna");
    EXPECT_EQ(text("TaxDesc"), "vat o clock");
    EXPECT_EQ(text("Booking_Ref_No"), "R2");
    const double end = modGlobal::ConvertSQLDateTimeToDouble(text("Booking_End_Date"));
    EXPECT_GE(end, std::floor(before_s));
    EXPECT_LE(end, after_s + 1);
    // Empty staff fields empty the columns.
    r.Employee_ID.clear();
    r.Employee_Name.clear();
    EXPECT_EQ(modDBE::Update_Booking_Master(r), 1);
    EXPECT_EQ(text("Employee_ID"), "");
    EXPECT_FALSE(logged(install.logText(), "modDBE.Insert_Booking_Master:").size() > 1);
}

TEST(BookingHeader, RewriteOfAMissingOrUnwritableBookingReportsFailure)
{
    TempInstall install;
    addBooking(booking(1000));
    const QStringList before = header();

    EXPECT_EQ(modDBE::Update_Booking_Master(booking(4711)), 0);
    EXPECT_EQ(count("SELECT count(*) FROM booking_master"), 1);

    blockWrites("booking_master");
    modDataType::Bkg_Master r = booking(1000);
    r.Customer_Code = "CUC5";
    EXPECT_EQ(modDBE::Update_Booking_Master(r), 0);
    EXPECT_EQ(header(), before);
    EXPECT_TRUE(loggedError(install.logText(), "moddbe.Update_Booking_Master()", 19));
}
