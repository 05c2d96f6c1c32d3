// Page flow: breaks, rules, new pages, the page-fit rule and the positions read back.
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace {
const QImage kNoPicture;
}

TEST(ReportEngineFlow, BreakEndingAtTheFooterStaysAndTheNextElementStartsAPage)
{
    VedozAzuzov probe;
    createA4(probe);
    const int inch = probe.mm2px(25.4);
    ASSERT_EQ(inch, 144);
    const int footer = probe.state().PageHeight - 10 * inch;  // ten 1-inch breaks end at the footer

    VedozAzuzov e;
    createA4(e, kNoPicture, solidPicture(50, footer));
    for (int i = 0; i < 10; ++i)
        e.writeBreakMM(25.4, false);
    EXPECT_EQ(e.state().PagesCount, 1);
    EXPECT_EQ(e.state().CurrentHeight, 10 * inch);

    // One pixel more does not fit: the carry of a break goes on below the new page's header.
    e.writeBreakMM(0.2, false);
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(e.state().PagesCount, 2);
    EXPECT_EQ(e.state().CurrentPageID, 1);
    EXPECT_EQ(e.state().CurrentHeight, 1);
    EXPECT_EQ(e.state().PosY1, 0);
    EXPECT_EQ(e.state().PosY2, 1);
    // The footer is drawn on the new page too.
    ASSERT_EQ(e.page(1).pictures().size(), 1u);
    EXPECT_EQ(e.page(1).pictures()[0].topLeft.y(), 1683 - footer - 56);
}

TEST(ReportEngineFlow, OverflowingBreakDropsOrCarriesItsRest)
{
    const QImage header = solidPicture(200, 131);
    for (bool drop : {true, false}) {
        VedozAzuzov e;
        createA4(e, header, kNoPicture);
        const int step = e.mm2px(200);
        const int big = e.mm2px(100);
        e.writeBreakMM(200, false);
        ASSERT_EQ(e.state().CurrentHeight, 131 + step);
        e.writeBreakMM(100, drop);
        EXPECT_EQ(e.state().PagesCount, 2);
        EXPECT_EQ(e.state().PosY1, 131);
        const int carry = 131 + step + big - e.state().PageHeight;
        const int expected = drop ? 131 : 131 + carry;
        EXPECT_EQ(e.state().CurrentHeight, expected) << "drop " << drop;
        EXPECT_EQ(e.state().PosY2, expected);
        // The header stands on the new page.
        ASSERT_EQ(e.page(1).pictures().size(), 1u);
        EXPECT_EQ(e.page(1).pictures()[0].topLeft, QPoint(113, 56));
    }
}

TEST(ReportEngineFlow, BreakAndRuleLimits)
{
    // A header 131 px high leaves a content band of exactly 254 mm (1440 px).
    VedozAzuzov e;
    createA4(e, solidPicture(10, 131), kNoPicture);
    ASSERT_EQ(e.state().MaxHeight, e.mm2px(254));

    e.writeBreakMM(0.1, false);  // 0 pixels
    EXPECT_EQ(e.getErrorCodeMM(), 304);
    e.writeBreakMM(-1, false);
    EXPECT_EQ(e.getErrorCodeMM(), 304);
    e.writeBreakMM(254, false);  // a break of the whole band
    EXPECT_EQ(e.getErrorCodeMM(), 304);
    EXPECT_EQ(e.state().CurrentHeight, 131);

    e.writeLineMM(Qt::black, 0.1);  // accepted, draws nothing
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(e.state().CurrentHeight, 131);
    EXPECT_TRUE(e.page(0).rects().empty());

    // A negative rule is refused and never drawn.
    e.writeLineMM(Qt::black, -0.5);
    EXPECT_EQ(e.getErrorCodeMM(), 304);
    EXPECT_EQ(e.state().CurrentHeight, 131);
    EXPECT_TRUE(e.page(0).rects().empty());

    e.writeLineMM(Qt::red, 254);  // a rule of the whole band is accepted
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(e.state().PagesCount, 1);
    EXPECT_EQ(e.state().CurrentHeight, 131 + 1440);
    e.writeLineMM(Qt::red, 254.2);
    EXPECT_EQ(e.getErrorCodeMM(), 304);
}

TEST(ReportEngineFlow, RuleIsAFullWidthBarAndMovesToANewPageWhenItDoesNotFit)
{
    VedozAzuzov e;
    createA4(e, solidPicture(10, 100), kNoPicture);
    e.writeLineMM(Qt::black, 1);
    ASSERT_EQ(e.page(0).rects().size(), 1u);
    const ReportRectItem rule = e.page(0).rects()[0];
    EXPECT_EQ(rule.rect, QRect(113, 56 + 100, 964, 5));
    EXPECT_EQ(rule.color, QColor(Qt::black));
    EXPECT_EQ(e.state().PosY1, 100);
    EXPECT_EQ(e.state().PosY2, 105);

    e.writeBreakMM(250, false);  // cursor close to the bottom
    ASSERT_EQ(e.state().PagesCount, 1);
    e.writeLineMM(Qt::blue, 10);
    EXPECT_EQ(e.state().PagesCount, 2);
    ASSERT_EQ(e.page(1).rects().size(), 1u);
    EXPECT_EQ(e.page(1).rects()[0].rect.top(), 56 + 100);
    EXPECT_EQ(e.page(1).rects()[0].color, QColor(Qt::blue));
    EXPECT_EQ(e.state().PosY1, 100);
    EXPECT_EQ(e.state().PosY2, 100 + e.mm2px(10));
}

TEST(ReportEngineFlow, NextPageFollowAndGetters)
{
    VedozAzuzov e;
    createA4(e);
    e.writeBreakMM(10, false);
    e.writeNextpageMM();
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(e.state().CurrentHeight, 0);
    EXPECT_EQ(e.state().Pages.size(), 2);

    e.writeTextXYMM("Positioned", Qt::black, 10, "Arial", "left", false, false, false, 10, 50, 60);
    const int bottom = e.state().PosY2XY;
    EXPECT_GT(bottom, e.mm2px(50));
    e.followXYMM("LAST");
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(e.state().CurrentHeight, bottom);
    e.writeTextXYMM("Higher", Qt::black, 10, "Arial", "left", false, false, false, 10, 5, 60);
    e.followXYINCH("Highest");
    EXPECT_EQ(e.state().CurrentHeight, bottom);
    e.followXYMM("last");
    EXPECT_LT(e.state().CurrentHeight, bottom);
    const int before = e.state().CurrentHeight;
    e.followXYMM("lowest");
    EXPECT_EQ(e.getErrorCodeMM(), 300);
    EXPECT_EQ(e.state().CurrentHeight, before);

    e.writeBreakMM(2, false);
    EXPECT_EQ(e.state().PosY2 - e.state().PosY1, 11);
    EXPECT_NEAR(e.getY2MM() - e.getY1MM(), 11 * 25.4 / 144, 1e-9);
    EXPECT_NEAR(e.getY2INCH() - e.getY1INCH(), 11 / 144.0, 1e-9);
    EXPECT_NEAR(e.getMaxWidthMM(), 964 * 25.4 / 144, 1e-9);
    EXPECT_NEAR(e.getMaxHeightINCH(), 1571 / 144.0, 1e-9);
    EXPECT_NEAR(e.getY2XYMM(), e.px2mm(e.state().PosY2XY), 1e-9);

    VedozAzuzov inch;
    createA4(inch);
    inch.writeBreakINCH(1, false);
    EXPECT_EQ(inch.state().CurrentHeight, inch.mm2px(25.4));

    // With a header, a fresh page reads back the header's height.
    VedozAzuzov headed;
    createA4(headed, solidPicture(10, 144), kNoPicture);
    headed.writeNextpageINCH();
    EXPECT_NEAR(headed.getY1MM(), 25.4, 1e-9);
}
