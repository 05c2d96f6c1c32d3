// Pictures at the cursor and at a position, and the shrink that keeps proportions.
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace {
const QImage kNoPicture;
}

TEST(ReportEngineImage, ResizeKeepsProportionsAndOnlyShrinks)
{
    struct Case {
        QSize picture;
        int maxHeight, maxWidth;
        QSize expected;
    };
    const Case cases[] = {
        {{2000, 1000}, 300, 1000, {600, 300}},
        {{1500, 100}, 10000, 964, {964, 64}},
        {{100, 50}, 300, 1000, {100, 50}},    // never enlarged
        {{100, 800}, 400, 1000, {50, 400}},
    };
    for (const Case& c : cases) {
        const QImage out = VedozAzuzov::resizeImage(solidPicture(c.picture.width(), c.picture.height()), c.maxHeight,
                                                    c.maxWidth);
        EXPECT_EQ(out.size(), c.expected) << c.picture.width() << "x" << c.picture.height();
    }
    EXPECT_TRUE(VedozAzuzov::resizeImage(solidPicture(100, 10), 10, 0).isNull());  // shrunk to nothing
    EXPECT_EQ(VedozAzuzov::internScaleImage(solidPicture(10, 10), 30, 20).size(), QSize(20, 30));
}

TEST(ReportEngineImage, PictureAtTheCursorIsAlignedAndMovesTheCursor)
{
    VedozAzuzov e;
    createA4(e, solidPicture(10, 50), kNoPicture);
    const QImage logo = solidPicture(301, 80);
    e.writeImageMM(logo, "center", 0);
    e.writeImageMM(logo, "Right", 0);
    e.writeImageMM(logo, "left", 0);
    const auto pictures = e.page(0).pictures();
    ASSERT_EQ(pictures.size(), 4u);  // the header, then the three
    EXPECT_EQ(pictures[1].topLeft, QPoint(113 + 332, 56 + 50));
    EXPECT_EQ(pictures[2].topLeft, QPoint(113 + 964 - 301, 56 + 130));
    EXPECT_EQ(pictures[3].topLeft, QPoint(113, 56 + 210));
    EXPECT_EQ(e.state().PosY1, 210);
    EXPECT_EQ(e.state().PosY2, 290);

    // Wider than the band: shrunk to its width, at the left edge whatever the alignment.
    e.writeImageMM(solidPicture(1500, 100), "right", 0);
    const auto wide = e.page(0).pictures().back();
    EXPECT_EQ(wide.image.size(), QSize(964, 64));
    EXPECT_EQ(wide.topLeft.x(), 113);
}

TEST(ReportEngineImage, PufferAndSizeLimits)
{
    VedozAzuzov e;
    createA4(e);
    const QImage picture = solidPicture(100, 200);
    e.writeBreakMM(240, false);  // 1360 px: 211 px left on the page
    e.writeImageMM(picture, "left", 5);  // 200 + 28 does not fit
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(e.state().PagesCount, 2);
    EXPECT_EQ(e.state().PosY1, 0);
    EXPECT_EQ(e.state().CurrentHeight, 200);  // the puffer takes no room

    struct Case {
        QImage picture;
        const char* align;
        double puffer;
        int code;
    };
    const Case cases[] = {
        {QImage(), "left", 0, 305},
        {picture, "justify", 0, 306},
        {picture, "left", -0.1, 307},
        {solidPicture(10, 1572), "left", 0, 304},  // one pixel taller than the band
        {solidPicture(10, 1500), "left", 20, 304},  // fits, its puffer does not
    };
    for (const Case& c : cases) {
        const int cursor = e.state().CurrentHeight;
        const qsizetype drawn = e.page(e.state().CurrentPageID).items.size();
        e.writeImageMM(c.picture, c.align, c.puffer);
        EXPECT_EQ(e.getErrorCodeMM(), c.code);
        EXPECT_EQ(e.state().CurrentHeight, cursor);
        EXPECT_EQ(e.page(e.state().CurrentPageID).items.size(), drawn);
    }

    // Exactly the band's height with no puffer: drawn, on a new page as the cursor is low.
    e.writeImageMM(solidPicture(10, 1571), "left", 0);
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(e.state().PagesCount, 3);

    VedozAzuzov inch, mm;
    createA4(inch);
    createA4(mm);
    inch.writeBreakMM(240, false);
    mm.writeBreakMM(240, false);
    inch.writeImageINCH(picture, "left", 1);
    mm.writeImageMM(picture, "left", 25.4);
    EXPECT_EQ(inch.state().PagesCount, mm.state().PagesCount);
    EXPECT_EQ(inch.state().CurrentHeight, mm.state().CurrentHeight);
}

TEST(ReportEngineImage, PositionedPicturesRecordTheirBottoms)
{
    VedozAzuzov e;
    createA4(e);
    e.writeImageXYMM(solidPicture(50, 300), 0, 0);
    e.writeImageXYMM(solidPicture(50, 200), 10, 0);
    EXPECT_EQ(e.state().PosY2XY, 200);
    EXPECT_EQ(e.state().PosY2HighestXY, 300);
    EXPECT_EQ(e.state().CurrentHeight, 0);
    EXPECT_EQ(e.page(0).pictures()[1].topLeft, QPoint(113 + e.mm2px(10), 56));

    // Shrunk so that it ends at the band's right edge.
    e.writeImageXYMM(solidPicture(400, 100), 150, 20);
    const auto placed = e.page(0).pictures().back();
    EXPECT_EQ(placed.rect().right() + 1, 113 + 964);
    EXPECT_EQ(placed.image.height(), 100 * (964 - e.mm2px(150)) / 400);

    for (auto [x, y] : {std::pair{-0.2, 0.0}, {0.0, -0.2}, {171.0, 0.0}, {0.0, 278.0}}) {
        e.writeImageXYMM(solidPicture(10, 10), x, y);
        EXPECT_EQ(e.getErrorCodeMM(), 308);
    }
    e.writeImageXYMM(QImage(), 0, 0);
    EXPECT_EQ(e.getErrorCodeMM(), 305);
    // At the very edge nothing is left to draw: refused, never a zero-sized picture.
    const qsizetype drawn = e.page(0).items.size();
    e.writeImageXYMM(solidPicture(10, 10), e.px2mm(964) + 0.001, 0);
    EXPECT_EQ(e.page(0).items.size(), drawn);
}
