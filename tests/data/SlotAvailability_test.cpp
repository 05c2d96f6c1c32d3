// Rental slots: writing them, availability of a rent item, handing them to an invoice line,
// freeing them, the booked quantity, and a randomized run that must never double-book an item.
#include "BookingTestData.h"
#include "data/modDBE_booking_internal.h"
#include "support/ProcessTimeZone.h"
#include "support/TestEnv.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <random>

using namespace bookingtest;
using testsupport::TimeZone;

namespace {

// Slots for an invoice line sold directly (no booking line).
void rentOnInvoice(int itemId, double start, double end, int invoiceLineId)
{
    ASSERT_EQ(modDBE::InsertBookedSlot(itemId, start, end, 1, 0, invoiceLineId), 0);
}

}  // namespace

TEST(SlotWriter, OneRowPerHalfHourBothEndsIncluded)
{
    TempInstall install;
    ASSERT_EQ(modDBE::InsertBookedSlot(1234, t(10), t(12), 1, 1000, 0), 0);
    EXPECT_EQ(slotTimes("Booking_DTL_ID = 1000", {}),
              (QStringList{"2024-05-06 10:00:00", "2024-05-06 10:30:00", "2024-05-06 11:00:00", "2024-05-06 11:30:00",
                           "2024-05-06 12:00:00"}));
    EXPECT_EQ(count("SELECT count(DISTINCT BookedDate) FROM BookedSlot"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE BookedDateTime = BookedTime AND SlotID = 1 "
                    "AND ProdID = 1234 AND Sales_Inv_Dtl_ID = 0"),
              5);
    EXPECT_DOUBLE_EQ(value("SELECT min(BookedSecond) FROM BookedSlot").toDouble(), t(10));

    // Start equal to end: one slot. End before start: none, the period still logged.
    ASSERT_EQ(modDBE::InsertBookedSlot(1234, t(15), t(15), 1, 1001, 0), 0);
    ASSERT_EQ(modDBE::InsertBookedSlot(1234, t(18), t(17), 1, 1002, 0), 0);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE Booking_DTL_ID = 1001"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE Booking_DTL_ID = 1002"), 0);
    const QString log = install.logText();
    EXPECT_TRUE(logged(log, "modDBE.insertBookedSlot() StartDate").contains("2024-05-06 18:00:00"));
    EXPECT_TRUE(logged(log, "modDBE.insertBookedSlot() EndDate").contains("2024-05-06 17:00:00"));
    EXPECT_EQ(logged(log, "modDBE.insertBookedSlot() BookedDate=").size(), 6);

    // A rental of one slot is a moment: it may touch another rental, never sit inside one.
    EXPECT_EQ(modDBE::InsertBookedSlot(1234, t(12), t(12, 20), 1, 1003, 0), 0);
    EXPECT_EQ(modDBE::InsertBookedSlot(1234, t(11), t(11), 1, 1004, 0), -1);
    EXPECT_EQ(modDBE::InsertBookedSlot(1234, t(11, 10), t(11, 10), 1, 1005, 0), -1);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE Booking_DTL_ID IN (1003, 1004, 1005)"), 1);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.insertBookedSlot()", 19));
}

TEST(SlotWriter, HalfHoursAreWallClockOnDaylightSavingDays)
{
    TimeZone berlin("Europe/Berlin");
    TempInstall install;
    // Spring forward: 02:00 to 03:00 does not exist locally, yet every half hour is a slot.
    ASSERT_EQ(modDBE::InsertBookedSlot(1, at(2024, 3, 31, 1, 0), at(2024, 3, 31, 4, 0), 1, 1000, 0), 0);
    EXPECT_EQ(slotTimes("Booking_DTL_ID = 1000", {}),
              (QStringList{"2024-03-31 01:00:00", "2024-03-31 01:30:00", "2024-03-31 02:00:00", "2024-03-31 02:30:00",
                           "2024-03-31 03:00:00", "2024-03-31 03:30:00", "2024-03-31 04:00:00"}));
    // Fall back: the repeated hour is counted once.
    ASSERT_EQ(modDBE::InsertBookedSlot(1, at(2024, 10, 27, 2, 0), at(2024, 10, 27, 3, 0), 1, 1001, 0), 0);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE Booking_DTL_ID = 1001"), 3);
    EXPECT_EQ(modDBE::checkRentItemAvailable(at(2024, 3, 31, 2, 0), at(2024, 3, 31, 2, 30), 1), 0);
    EXPECT_EQ(modDBE::checkRentItemAvailable(at(2024, 3, 31, 4, 0), at(2024, 3, 31, 5, 0), 1), 1);

    // A line without dates stores the one zero text and reads back 0 in any zone.
    addBookingLine(bookingLine(1000, 1000));
    EXPECT_EQ(value("SELECT Invoiced_Date FROM booking_detail").toString(), "1904-01-01 00:00:00");
    TimeZone saoPaulo("America/Sao_Paulo");
    std::vector<modDataType::Bkg_Detail> lines;
    ASSERT_EQ(modDBE::readBookingLines(1000, lines), 1);
    EXPECT_EQ(lines.at(0).Invoiced_Date, 0);
    EXPECT_EQ(lines.at(0).Booking_Rent_Start_Date, 0);
}

TEST(SlotAvailability, BusyWhenAnyRentalOverlapsFreeWhenItOnlyTouches)
{
    TempInstall install;
    ASSERT_EQ(modDBE::InsertBookedSlot(1, t(10), t(12), 1, 1000, 0), 0);   // booking line
    rentOnInvoice(2, t(8), t(10), 2000);                                    // invoice line
    rentOnInvoice(2, t(12), t(14), 2001);

    struct Case {
        int item;
        double start, end;
        int expected;
    };
    const std::vector<Case> cases = {
        {1, t(12), t(14), 1},         // begins where the rental ends
        {1, t(8), t(10), 1},          // ends where the rental begins
        {1, t(11), t(13), 0},
        {1, t(10), t(12), 0},
        {1, t(8), t(14), 0},
        {1, t(11), t(11, 30), 0},     // inside a longer rental
        {1, t(11, 10), t(11, 20), 0}, // between two of its slots
        {1, t(9), t(10, 15), 0},
        {1, t(11, 45), t(12), 0},
        {1, t(12), t(12), 0},         // an empty period is never offered
        {1, t(13), t(12), 0},
        {2, t(10), t(12), 1},         // exactly between two rentals
        {2, t(10), t(12, 30), 0},
        {2, t(9, 30), t(12), 0},
        {3, t(0), t(23, 30), 1},      // another item's rentals do not count
    };
    for (const Case& c : cases)
        EXPECT_EQ(modDBE::checkRentItemAvailable(c.start, c.end, c.item), c.expected)
            << c.item << " " << modGlobal::toSqlDateTime(c.start).toStdString() << " - "
            << modGlobal::toSqlDateTime(c.end).toStdString();

    // Invoiced booking rentals keep blocking the item.
    ASSERT_EQ(modDBE::Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID(1000, 3000), 1);
    EXPECT_EQ(modDBE::checkRentItemAvailable(t(11), t(11, 30), 1), 0);
    EXPECT_EQ(modDBE::checkRentItemAvailable(t(12), t(13), 1), 1);
}

TEST(SlotAvailability, LookupsReadTheirIndexes)
{
    TempInstall install;
    const QString plan = queryPlan(QString::fromLatin1(modDBE::bookingrows::kRentalOverlapSql));
    EXPECT_EQ(plan.count("idx_bookedslot_item_time"), 3) << plan.toStdString();
    EXPECT_FALSE(plan.contains("SCAN TABLE")) << plan.toStdString();

    // The other lookups of bookings, slots and orders by their document or line.
    const std::pair<const char*, const char*> lookups[] = {
        {"select count(*) from BookedSlot where Booking_DTL_ID = 1", "idx_bookedslot_booking_line"},
        {"select * from booking_detail where Booking_No = 'BKG1' and Invoiced_Id = 0", "idx_booking_detail_"},
        {"select * from booking_master where Booking_No = 'BKG1'", "idx_booking_master_no"},
        {"select * from LPO_Detail where lpo_no = 'LPO1'", "idx_lpo_detail_no"},
        {"select sum(lpo_qty) from LPO_Detail where item_code = 'ITE1' and received_qty < lpo_qty",
         "idx_lpo_detail_item"},
    };
    for (const auto& [sql, index] : lookups) {
        const QString p = queryPlan(QString::fromLatin1(sql));
        EXPECT_TRUE(p.contains(QLatin1String(index))) << sql << "\n" << p.toStdString();
    }

    dropTable("BookedSlot");
    EXPECT_EQ(modDBE::checkRentItemAvailable(t(10), t(11), 1), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.checkRentItemAvailable()", 1));
}

TEST(SlotHandover, MovingKeepsTheBookingLineAndFreeingDeletesOnlyItsSlots)
{
    TempInstall install;
    ASSERT_EQ(modDBE::InsertBookedSlot(1, t(10), t(11), 1, 1000, 0), 0);
    ASSERT_EQ(modDBE::InsertBookedSlot(1, t(13), t(14), 1, 1001, 0), 0);
    rentOnInvoice(1, t(16), t(17), 2000);

    // A line without slots: nothing to move, nothing to free.
    EXPECT_EQ(modDBE::Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID(4711, 9), 1);
    EXPECT_EQ(modDBE::Remove_BookedSlot_From_Booking(4711), 0);

    EXPECT_EQ(modDBE::Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID(1000, 2500), 1);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE Booking_DTL_ID = 1000 AND Sales_Inv_Dtl_ID = 2500"), 3);

    EXPECT_EQ(modDBE::Remove_BookedSlot_From_Booking(1001), 1);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE Booking_DTL_ID = 1001"), 0);
    EXPECT_EQ(modDBE::checkRentItemAvailable(t(13), t(14), 1), 1);

    // Booking line 0 is the mark of invoice lines sold directly: neither call touches their slots.
    EXPECT_EQ(modDBE::Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID(0, 7), 1);
    EXPECT_EQ(modDBE::Remove_BookedSlot_From_Booking(0), 0);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE Sales_Inv_Dtl_ID = 2000"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot"), 6);
}

TEST(SlotHandover, DatabaseErrorsAreLoggedAndLeaveTheSlots)
{
    TempInstall install;
    ASSERT_EQ(modDBE::InsertBookedSlot(1, t(10), t(11), 1, 1000, 0), 0);
    blockWrites("BookedSlot");
    EXPECT_EQ(modDBE::Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID(1000, 2500), 0);
    EXPECT_EQ(modDBE::Remove_BookedSlot_From_Booking(1000), -1);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot WHERE Booking_DTL_ID = 1000 AND Sales_Inv_Dtl_ID = 0"), 3);
    QString log = install.logText();
    EXPECT_TRUE(loggedError(log, "Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID()", 19));
    EXPECT_EQ(logged(log, "Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID() SQL: "),
              (QStringList{"update BookedSlot set Sales_Inv_Dtl_ID = 2500 where Booking_DTL_ID = 1000"}));
    EXPECT_TRUE(loggedError(log, "modDBE.Rmove_BookedSlot_From_Booking()", 19));
    EXPECT_EQ(logged(log, "modDBE.Rmove_BookedSlot_From_Booking() SQL: "),
              (QStringList{"delete from BookedSlot where Booking_DTL_ID = 1000"}));

    exec("DROP TRIGGER block_update_BookedSlot; DROP TRIGGER block_insert_BookedSlot; DROP TRIGGER block_delete_BookedSlot;");
    dropTable("BookedSlot");
    EXPECT_EQ(modDBE::Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID(1000, 2500), 0);
    EXPECT_EQ(modDBE::Remove_BookedSlot_From_Booking(1000), -1);
    log = install.logText();
    EXPECT_TRUE(loggedError(log, "Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.Rmove_BookedSlot_From_Booking()", 1));
}

TEST(BookedQty, AddsSignedChangesWithoutBound)
{
    TempInstall install;
    addItem(1005, "1");
    EXPECT_EQ(modDBE::Update_Item_Master_Booked_Qty(1005, -2), 1);
    EXPECT_EQ(value("SELECT Booked_Qty FROM item_master WHERE Item_ID = 1005").toInt(), -2);
    EXPECT_EQ(modDBE::Update_Item_Master_Booked_Qty(1005, 5), 1);
    EXPECT_EQ(value("SELECT Booked_Qty FROM item_master WHERE Item_ID = 1005").toInt(), 3);

    EXPECT_EQ(modDBE::Update_Item_Master_Booked_Qty(4711, 1), 0);
    EXPECT_EQ(count("SELECT count(*) FROM item_master"), 1);

    blockWrites("item_master");
    EXPECT_EQ(modDBE::Update_Item_Master_Booked_Qty(1005, 1), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Update_Item_Master_Booked_Qty()", 19));
}

// Many rentals of a few items, booked through the program's own check and writers, with some of
// them invoiced or voided along the way and some written although the check said no: the check
// must agree with a model of the rentals, the writers must refuse what it refuses, and no two
// rentals of one item may overlap in the end.
TEST(SlotAvailability, RandomizedBookingNeverDoubleBooksAnItem)
{
    TempInstall install;
    const unsigned seed = 20240506;
    std::mt19937 rng(seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const int items[] = {11, 12, 13};
    for (const int item : items)
        addItem(item, "3", 1);

    struct Rental {
        int item;
        double start, end;  // first and last slot
    };
    std::map<int, Rental> bookingRentals;  // by booking line
    std::map<int, Rental> invoiceRentals;  // by invoice line, sold directly
    const double base = at(2024, 3, 29, 0, 0);  // spans the spring daylight-saving change
    int nextLine = 1000;
    int nextInvoiceLine = 5000;
    int booked = 0;
    int refusedWrites = 0;

    for (int round = 0; round < 600; ++round) {
        const int item = items[rng() % 3];
        // Mostly half-hour periods; every fifth request is off the half hour.
        double start = base + 1800.0 * (rng() % 240);
        double end = start + 1800.0 * (1 + rng() % 12);
        if (round % 5 == 0) {
            start += 60.0 * (1 + rng() % 29);
            end += 60.0 * (rng() % 30);
        }
        bool modelFree = true;
        for (const auto* rentals : {&bookingRentals, &invoiceRentals})
            for (const auto& [line, r] : *rentals)
                if (r.item == item && r.start < end && r.end > start)
                    modelFree = false;
        const int answer = modDBE::checkRentItemAvailable(start, end, item);
        ASSERT_EQ(answer, modelFree ? 1 : 0)
            << "round " << round << " item " << item << " " << modGlobal::toSqlDateTime(start).toStdString() << " - "
            << modGlobal::toSqlDateTime(end).toStdString();
        // The slots run from the start to the last whole half hour before the end.
        const double last = start + 1800.0 * std::trunc((end - start) / 1800.0);
        bool slotsTaken = false;
        for (const auto* rentals : {&bookingRentals, &invoiceRentals})
            for (const auto& [line, r] : *rentals)
                if (r.item == item && r.start < last && r.end > start)
                    slotsTaken = true;
        if (slotsTaken && rng() % 2 == 0) {
            // Written anyway, as a stale check or a second line of one document would: refused.
            ASSERT_EQ(modDBE::storeBookingLine(rentLine(nextLine, 1000 + round, item, start, end)), 0);
            ASSERT_EQ(modDBE::InsertBookedSlot(item, start, end, 1, 0, nextInvoiceLine), -1);
            ++refusedWrites;
        }
        if (answer == 1) {
            if (rng() % 4 == 0) {
                const int invoiceLine = nextInvoiceLine++;
                ASSERT_EQ(modDBE::InsertBookedSlot(item, start, end, 1, 0, invoiceLine), 0);
                invoiceRentals[invoiceLine] = {item, start, last};
            } else {
                const int line = nextLine++;
                ASSERT_EQ(modDBE::storeBookingLine(rentLine(line, 1000 + round, item, start, end)), 1);
                bookingRentals[line] = {item, start, last};
                ++booked;
            }
        }
        // Now and then a booking line is invoiced (its slots stay) or voided (its slots go).
        if (!bookingRentals.empty() && rng() % 10 == 0) {
            auto it = bookingRentals.begin();
            std::advance(it, rng() % bookingRentals.size());
            if (rng() % 2 == 0) {
                ASSERT_EQ(modDBE::Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID(it->first, 9000 + round), 1);
            } else {
                ASSERT_EQ(modDBE::Remove_BookedSlot_From_Booking(it->first), 1);
                bookingRentals.erase(it);
            }
        }
    }
    EXPECT_GT(booked, 50);
    EXPECT_GT(refusedWrites, 50);

    // The stored rentals, each a booking line's or an invoice line's run of slots.
    SqlStatement q = db().prepare(
        "SELECT ProdID, min(BookedSecond), max(BookedSecond), count(*) FROM BookedSlot "
        "GROUP BY ProdID, Booking_DTL_ID, Sales_Inv_Dtl_ID ORDER BY ProdID, min(BookedSecond)");
    std::vector<Rental> stored;
    while (q.next()) {
        stored.push_back({q.intAt(0), q.doubleAt(1), q.doubleAt(2)});
        EXPECT_EQ(q.intAt(3), static_cast<int>((q.doubleAt(2) - q.doubleAt(1)) / 1800.0) + 1);  // no gaps
    }
    EXPECT_EQ(stored.size(), bookingRentals.size() + invoiceRentals.size());
    for (std::size_t i = 0; i + 1 < stored.size(); ++i) {
        if (stored[i].item == stored[i + 1].item) {
            EXPECT_LE(stored[i].end, stored[i + 1].start)
                << "item " << stored[i].item << " rented twice at "
                << modGlobal::toSqlDateTime(stored[i + 1].start).toStdString();
        }
    }
}
