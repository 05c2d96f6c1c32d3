// Two connections writing at once, each on a thread of its own as the program's threads are: a
// writer waits its turn for the write lock within the busy timeout instead of failing, whether it
// read first inside its transaction or writes one statement on its own.
#include "BookingTestData.h"
#include "support/TestEnv.h"

#include <array>
#include <barrier>
#include <chrono>
#include <thread>

using namespace bookingtest;

namespace {

struct Rental {
    int item;
    double start, end;
};

// Two clerks rent out items at the same moment, round after round, each through the program's own
// check and writer on its own connection: in even rounds as booking lines, in odd rounds as invoice
// lines sold directly (the slot writer alone). For each round and clerk: 1 stored, 0 refused by the
// writer, -1 refused by the check.
std::vector<std::array<int, 2>> rentInPairs(const std::vector<std::array<Rental, 2>>& rounds)
{
    std::vector<std::array<int, 2>> results(rounds.size(), {-2, -2});
    std::barrier together(2);
    const auto clerk = [&](int k) {
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            const Rental& want = rounds[r][size_t(k)];
            const int line = 1000 + 2 * int(r) + k;
            together.arrive_and_wait();
            int& result = results[r][size_t(k)];
            if (modDBE::checkRentItemAvailable(want.start, want.end, want.item) != 1)
                result = -1;
            else if (r % 2 == 0)
                result = modDBE::storeBookingLine(rentLine(line, 1000 + int(r), want.item, want.start, want.end));
            else
                result = modDBE::InsertBookedSlot(want.item, want.start, want.end, 1, 0, line) == 0 ? 1 : 0;
        }
    };
    std::thread first(clerk, 0);
    std::thread second(clerk, 1);
    first.join();
    second.join();
    return results;
}

// One-hour rentals on consecutive hours from 2024-06-03 08:00 on.
double hour(std::size_t round) { return at(2024, 6, 3, 8) + 3600.0 * double(round); }

constexpr std::size_t kRounds = 150;

}  // namespace

TEST(WriteLock, AWriterThatReadFirstWaitsForAnotherWriterAndBothAreStored)
{
    TempInstall install;
    exec("CREATE TABLE t (x INTEGER);");
    bool otherStored = false;
    std::thread other;
    {
        SqlTransaction tx(db());
        ASSERT_TRUE(tx.started());
        EXPECT_EQ(count("SELECT count(*) FROM t"), 0);  // the transaction reads first
        // A one-statement write on another connection meanwhile: it waits for the lock this
        // transaction holds, rather than slipping in between the read and the write.
        other = std::thread([&] { otherStored = App::RSysDB().prepare("INSERT INTO t VALUES (2)").exec(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        EXPECT_TRUE(db().prepare("INSERT INTO t VALUES (1)").exec()) << db().errorText().toStdString();
        EXPECT_TRUE(tx.commit()) << db().errorText().toStdString();
    }
    other.join();
    EXPECT_TRUE(otherStored);
    EXPECT_EQ(value("SELECT group_concat(x) FROM (SELECT x FROM t ORDER BY x)").toString().toStdString(), "1,2");
}

TEST(WriteLock, TwoClerksBookingDifferentRentItemsAtOnceAreBothStored)
{
    TempInstall install;
    addItem(11, "3");
    addItem(12, "3");
    std::vector<std::array<Rental, 2>> rounds;
    for (std::size_t r = 0; r < kRounds; ++r)
        rounds.push_back({Rental{11, hour(r), hour(r) + 3600}, Rental{12, hour(r), hour(r) + 3600}});

    const auto results = rentInPairs(rounds);
    QStringList lost;
    for (std::size_t r = 0; r < kRounds; ++r)
        if (results[r][0] != 1 || results[r][1] != 1)
            lost << QStringLiteral("round %1: %2, %3").arg(r).arg(results[r][0]).arg(results[r][1]);
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " rounds lost a rental: " << lost.join("; ").toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM booking_detail"), qint64(kRounds));  // the even rounds'
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot"), qint64(2 * 3 * kRounds));
    EXPECT_EQ(count("SELECT Booked_Qty FROM item_master WHERE Item_ID = 11"), qint64(kRounds / 2));
    EXPECT_EQ(count("SELECT Booked_Qty FROM item_master WHERE Item_ID = 12"), qint64(kRounds / 2));
    EXPECT_FALSE(install.logText().contains("Database Error: 5"));
}

TEST(WriteLock, TwoClerksBookingOneItemOverOverlappingPeriodsStoreExactlyOne)
{
    TempInstall install;
    addItem(11, "3");
    // 10:00-12:00 against 11:00-13:00 of one day, a day for each round; the clerks swap periods
    // every other round.
    std::vector<std::array<Rental, 2>> rounds;
    for (std::size_t r = 0; r < kRounds; ++r) {
        const double day = at(2024, 6, 3, 10) + 86400.0 * double(r);
        const Rental early{11, day, day + 7200};
        const Rental late{11, day + 3600, day + 10800};
        rounds.push_back(r % 2 == 0 ? std::array<Rental, 2>{early, late} : std::array<Rental, 2>{late, early});
    }

    const auto results = rentInPairs(rounds);
    QStringList wrong;
    for (std::size_t r = 0; r < kRounds; ++r)
        if ((results[r][0] == 1) + (results[r][1] == 1) != 1)
            wrong << QStringLiteral("round %1: %2, %3").arg(r).arg(results[r][0]).arg(results[r][1]);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " rounds did not store exactly one rental: "
                                 << wrong.join("; ").toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM booking_detail"), qint64(kRounds / 2));
    EXPECT_EQ(count("SELECT count(DISTINCT Booking_DTL_ID + Sales_Inv_Dtl_ID) FROM BookedSlot"), qint64(kRounds));
    EXPECT_EQ(count("SELECT count(*) FROM (SELECT BookedSecond FROM BookedSlot GROUP BY BookedSecond "
                    "HAVING count(*) > 1)"),
              0);
    EXPECT_EQ(count("SELECT Booked_Qty FROM item_master WHERE Item_ID = 11"), qint64(kRounds / 2));
    EXPECT_FALSE(install.logText().contains("Database Error: 5"));
}
