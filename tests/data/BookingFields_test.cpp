// One-field updates of a stored booking header, the paid and balance adjusters and the two reads.
#include "BookingTestData.h"
#include "support/TestEnv.h"

#include <functional>

using namespace bookingtest;

namespace {

QStringList header(int id = 1000)
{
    return rowText("SELECT * FROM booking_master WHERE Booking_Id = ?1", {id});
}

QVariant column(const char* name, int id = 1000)
{
    return value(QStringLiteral("SELECT %1 FROM booking_master WHERE Booking_Id = ?1").arg(QLatin1String(name)), {id});
}

struct Setter {
    const char* name;
    std::function<int(int)> call;
    QStringList columns;  // the columns it may change
    QStringList expected;  // their "column=value" cells afterwards
};

std::vector<Setter> setters()
{
    using namespace modDBE;
    return {
        {"SubTotal", [](int id) { return Update_Booking_Master_SubTotal(id, 7.5); },
         {"Booking_SubTotal", "Booking_FC_SubTotal"}, {"Booking_SubTotal=7.5", "Booking_FC_SubTotal=7.5"}},
        {"Disc_Amount", [](int id) { return Update_Booking_Master_Disc_Amount(id, 7.5); },
         {"Booking_Disc_Amount", "booking_FC_Disc_Amount"}, {"Booking_Disc_Amount=7.5", "booking_FC_Disc_Amount=7.5"}},
        {"Tax_Amount", [](int id) { return Update_Booking_Master_Tax_Amount(id, 7.5); },
         {"Booking_Tax_Amount", "Booking_FC_Tax_Amount"}, {"Booking_Tax_Amount=7.5", "Booking_FC_Tax_Amount=7.5"}},
        {"Total_Amount", [](int id) { return Update_Booking_Master_Total_Amount(id, 7.5); },
         {"Booking_Total_Amount", "Booking_FC_Total_Amount"},
         {"Booking_Total_Amount=7.5", "Booking_FC_Total_Amount=7.5"}},
        {"Disc_Percent", [](int id) { return Update_Booking_Master_Disc_Percent(id, 12.5); }, {"Booking_Disc_Percent"},
         {"Booking_Disc_Percent=12.5"}},
        {"Tax_Percent", [](int id) { return Update_Booking_Master_Tax_Percent(id, 12.5); }, {"Booking_Tax_Percent"},
         {"Booking_Tax_Percent=12.5"}},
        {"Balance_Amount", [](int id) { return Update_Booking_Master_Balance_Amount(id, -3); }, {"Balance_Amount"},
         {"Balance_Amount=-3.0"}},
        {"TaxCode", [](int id) { return Update_Booking_Master_TaxCode(id, " 1002"); }, {"TaxCode"}, {"TaxCode= 1002"}},
        {"TaxDesc", [](int id) { return Update_Booking_Master_TaxDesc(id, "vat o'clock "); }, {"TaxDesc"},
         {"TaxDesc=vat o'clock "}},
        {"Comments", [](int id) { return Update_Booking_Master_Comments(id, "  John's party  "); }, {"Booking_Comments"},
         {"Booking_Comments=John s party"}},
        {"Customer_Code_And_Name",
         [](int id) { return Update_Booking_Master_Customer_Code_And_Name(id, 1000, " O'Brien "); },
         {"Customer_Code", "Customer_Name"}, {"Customer_Code=CUC1000", "Customer_Name= O'Brien "}},
    };
}

QStringList cellsOf(const QStringList& row, const QStringList& columns)
{
    QStringList out;
    for (const QString& c : row)
        if (columns.contains(c.section('=', 0, 0)))
            out << c;
    return out;
}

}  // namespace

TEST(BookingFields, EachSetterWritesItsColumnsOnly)
{
    TempInstall install;
    for (const Setter& s : setters()) {
        SCOPED_TRACE(s.name);
        exec("DELETE FROM booking_master;");
        addBooking(booking(1000));
        addBooking(booking(1001));
        const QStringList before = header();
        const QStringList other = header(1001);
        EXPECT_EQ(s.call(1000), 1);
        EXPECT_EQ(without(header(), s.columns), without(before, s.columns));
        EXPECT_EQ(cellsOf(header(), s.columns), s.expected);
        EXPECT_EQ(header(1001), other);
    }
    // Notes of blanks only are stored empty.
    EXPECT_EQ(modDBE::Update_Booking_Master_Comments(1000, "   "), 1);
    EXPECT_EQ(column("Booking_Comments").toString(), "");
    EXPECT_EQ(modDBE::getBooking_Master_Comments(1000), "");
}

TEST(BookingFields, AdjustersAddToEachStoredValueAndLogAfterTheWrite)
{
    TempInstall install;
    addBooking(booking(1000));
    exec("UPDATE booking_master SET Paid_Amount = 100, Paid_FC_Amount = 100, Balance_Amount = 50;");

    EXPECT_EQ(modDBE::Update_Booking_Master_Adjust_Paid_Amount(1000, -30), 1);
    EXPECT_DOUBLE_EQ(column("Paid_Amount").toDouble(), 70);
    EXPECT_DOUBLE_EQ(column("Paid_FC_Amount").toDouble(), 70);

    exec("UPDATE booking_master SET Paid_Amount = 100, Paid_FC_Amount = 90;");
    EXPECT_EQ(modDBE::Update_Booking_Master_Adjust_Paid_Amount(1000, 30), 1);
    EXPECT_DOUBLE_EQ(column("Paid_Amount").toDouble(), 130);
    EXPECT_DOUBLE_EQ(column("Paid_FC_Amount").toDouble(), 120);
    // The paid read is the twin column.
    EXPECT_DOUBLE_EQ(modDBE::getBooking_Master_Paid_Amount(1000), 120);

    EXPECT_EQ(modDBE::Update_Booking_Master_Adjust_BalanceAmount(1000, -12.25), 1);
    EXPECT_DOUBLE_EQ(column("Balance_Amount").toDouble(), 37.75);

    const QString log = install.logText();
    EXPECT_EQ(logged(log, "modDBE.Update_Booking_Master_Adjust_Paid_Amount:"),
              (QStringList{"Booking_Master_ID:1000, PaidAmountAdjust:-30", "Booking_Master_ID:1000, PaidAmountAdjust:30"}));
    EXPECT_EQ(logged(log, "modDBE.Update_Booking_Master_Adjust_BalanceAmount:"),
              (QStringList{"Booking_Master_ID:1000, BalanceAmountAdjust:-12.25"}));
}

TEST(BookingFields, MissingBookingChangesNothingAndLogsNothing)
{
    TempInstall install;
    addBooking(booking(1000));
    const QStringList before = header();
    const QString logBefore = install.logText();
    for (const Setter& s : setters())
        EXPECT_EQ(s.call(4711), 0) << s.name;
    EXPECT_EQ(modDBE::Update_Booking_Master_Adjust_BalanceAmount(4711, 5), 0);
    EXPECT_EQ(modDBE::Update_Booking_Master_Adjust_Paid_Amount(4711, 5), 0);
    EXPECT_EQ(modDBE::getBooking_Master_Paid_Amount(4711), 0);
    EXPECT_EQ(modDBE::getBooking_Master_Comments(4711), "");
    EXPECT_EQ(header(), before);
    EXPECT_EQ(install.logText(), logBefore);
}

TEST(BookingFields, FailedWritesAreReportedWithoutAuditLines)
{
    TempInstall install;
    addBooking(booking(1000));
    const QStringList before = header();
    blockWrites("booking_master");
    for (const Setter& s : setters())
        EXPECT_EQ(s.call(1000), -1) << s.name;
    EXPECT_EQ(modDBE::Update_Booking_Master_Adjust_BalanceAmount(1000, 5), -1);
    EXPECT_EQ(modDBE::Update_Booking_Master_Adjust_Paid_Amount(1000, 5), -1);
    EXPECT_EQ(header(), before);
    const QString log = install.logText();
    EXPECT_TRUE(logged(log, "modDBE.Update_Booking_Master_Adjust_Paid_Amount:").isEmpty());
    EXPECT_TRUE(logged(log, "modDBE.Update_Booking_Master_Adjust_BalanceAmount:").isEmpty());
    EXPECT_TRUE(loggedError(log, "modDBE.Update_Booking_Master_SubTotal()", 19));
    EXPECT_EQ(logged(log, "modDBE.Update_Booking_Master_SubTotal() SQL: "),
              (QStringList{"update booking_master set Booking_SubTotal = 7.5, Booking_FC_SubTotal = 7.5 "
                           "where Booking_Id = 1000"}));
}

TEST(BookingFields, CountErrorGivesMinusOneForWritersAndTheDefaultForReads)
{
    TempInstall install;
    dropTable("booking_master");
    EXPECT_EQ(modDBE::Update_Booking_Master_Tax_Amount(1000, 7.5), -1);
    EXPECT_EQ(modDBE::Update_Booking_Master_Adjust_Paid_Amount(1000, 7.5), -1);
    EXPECT_EQ(modDBE::getBooking_Master_Paid_Amount(1000), 0);
    EXPECT_EQ(modDBE::getBooking_Master_Comments(1000), "");

    const QString log = install.logText();
    EXPECT_TRUE(loggedError(log, "modDBE.Update_Booking_Master_Tax_Amount()", 1));
    EXPECT_EQ(logged(log, "modDBE.Update_Booking_Master_Tax_Amount() SQL: "),
              (QStringList{"select count(*) as counter from booking_master where Booking_Id = 1000"}));
    EXPECT_TRUE(logged(log, "modDBE.Update_Booking_Master_Adjust_Paid_Amount:").isEmpty());
    // A read writes the error line only.
    EXPECT_TRUE(loggedError(log, "modDBE.getBooking_Master_Paid_Amount()", 1));
    EXPECT_TRUE(logged(log, "modDBE.getBooking_Master_Paid_Amount() SQL: ").isEmpty());
    EXPECT_TRUE(loggedError(log, "modDBE.getBooking_Master_Comments()", 1));
}
