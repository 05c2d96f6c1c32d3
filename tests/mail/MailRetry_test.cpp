// When the background sender tries again: the decisions alone, step by step.
#include "mail/MailRetry.h"

#include <gtest/gtest.h>

TEST(MailRetry, ARepeatedFailureIsReportedOnceAndWaitsDoubleUpToTenMinutes)
{
    MailRetry retry;
    EXPECT_EQ(retry.nextWaitMs(), 10'000);
    EXPECT_TRUE(retry.failed("no connection"));
    EXPECT_TRUE(retry.failing());
    std::vector<int> waits{retry.nextWaitMs()};
    for (int i = 0; i < 40; ++i) {  // far beyond the cap: no overflow, no line
        EXPECT_FALSE(retry.failed("no connection"));
        waits.push_back(retry.nextWaitMs());
    }
    EXPECT_EQ(std::vector<int>(waits.begin(), waits.begin() + 9),
              (std::vector<int>{10'000, 20'000, 40'000, 80'000, 160'000, 320'000, 600'000, 600'000, 600'000}));
    EXPECT_EQ(waits.back(), 600'000);

    // Another failure is new: reported, and the waits start over.
    EXPECT_TRUE(retry.failed("deferred"));
    EXPECT_EQ(retry.nextWaitMs(), 10'000);

    // A pass that neither fails nor delivers (a row removed, an empty queue) keeps the failure
    // known but waits the normal time.
    EXPECT_FALSE(retry.failed("deferred"));
    retry.passed();
    EXPECT_EQ(retry.nextWaitMs(), 10'000);
    EXPECT_FALSE(retry.failed("deferred"));

    // The first delivery ends the run once.
    EXPECT_TRUE(retry.delivered());
    EXPECT_FALSE(retry.failing());
    EXPECT_EQ(retry.nextWaitMs(), 10'000);
    EXPECT_FALSE(retry.delivered());
    EXPECT_TRUE(retry.failed("deferred"));  // it may start again
}

TEST(MailRetry, ASavedAccountIsTriedAtOnceAndItsFailureIsNew)
{
    MailRetry retry;
    retry.failed("no connection");
    retry.failed("no connection");
    retry.failed("no connection");
    EXPECT_EQ(retry.nextWaitMs(), 40'000);

    retry.accountChanged();
    EXPECT_EQ(retry.nextWaitMs(), 0);
    EXPECT_FALSE(retry.failing());  // the next try writes its lines again
    // A try still under way with the old account ends first: the saved one goes right after.
    EXPECT_TRUE(retry.failed("no connection"));
    EXPECT_EQ(retry.nextWaitMs(), 0);
    retry.tryStarts();
    EXPECT_FALSE(retry.failed("no connection"));
    EXPECT_EQ(retry.nextWaitMs(), 20'000);

    // A delivery with the saved account still ends the run that began with the old one.
    retry.accountChanged();
    retry.tryStarts();
    EXPECT_TRUE(retry.delivered());
}
