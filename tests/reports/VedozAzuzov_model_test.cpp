// Report creation, units, lifecycle and result codes.
#include "ReportTestSupport.h"

#include "reports/engine/ReportPaper.h"

#include <gtest/gtest.h>

TEST(ReportEngineModel, NewControlRefusesEverythingButCreate)
{
    VedozAzuzov e;
    EXPECT_EQ(e.getErrorCodeMM(), 0);
    EXPECT_EQ(e.getErrorDescMM(), "");
    EXPECT_EQ(e.state().PagesCount, 1);

    e.writeLineMM(Qt::black, 1);
    EXPECT_EQ(e.getErrorCodeMM(), 101);
    EXPECT_EQ(e.getErrorDescMM(), "make no sense");
    EXPECT_EQ(e.getY2MM(), 0.0);
    EXPECT_EQ(e.getErrorCodeMM(), 101);
    e.finishReportMM();
    EXPECT_EQ(e.getErrorCodeMM(), 200);
    EXPECT_EQ(e.getErrorDescMM(), "report not created yet");
    EXPECT_FALSE(e.state().finished);
    for (auto op : {&VedozAzuzov::printReportMM, &VedozAzuzov::printReportDialogMM, &VedozAzuzov::openPDFMM}) {
        (e.*op)();
        EXPECT_EQ(e.getErrorCodeINCH(), 201);
        EXPECT_EQ(e.getErrorDescINCH(), "report not finished yet");
    }
    e.showReportMM(50);
    EXPECT_EQ(e.getErrorCodeMM(), 201);
}

TEST(ReportEngineModel, CreateChecksResolutionThenPaperThenMargins)
{
    struct Case {
        int dpi;
        double w, h, top, left, right, bottom;
        int code;
    };
    const Case cases[] = {
        {71, 210, 297, 10, 20, 20, 10, 301},
        {72, 210, 297, 10, 20, 20, 10, 100},
        {50, 3, 3, -1, 0, 0, 0, 301},     // the first failing check wins
        {144, 4.99, 297, 0, 0, 0, 0, 302},
        {144, 210, 4.99, 0, 0, 0, 0, 302},
        {144, 5, 5, 0, 0, 0, 0, 100},
        {144, 210, 297, -0.1, 0, 0, 0, 303},
        {144, 210, 297, 0, 0, 0, -0.1, 303},
        {144, 210, 297, 0, 0, 0, 0, 100},
        {144, qQNaN(), 297, 0, 0, 0, 0, 302},
        {144, 210, 297, 0, qQNaN(), 0, 0, 303},
        // Beyond what a page picture can hold, or a margin wider than the sheet.
        {100000, 210, 297, 0, 0, 0, 0, 302},
        {144, 210, 297, 0, 211, 0, 0, 303},
    };
    for (const Case& c : cases) {
        VedozAzuzov e;
        e.createReportMM(c.dpi, c.w, c.h, c.top, c.left, c.right, c.bottom);
        EXPECT_EQ(e.getErrorCodeMM(), c.code) << c.dpi << " " << c.w << " " << c.h << " " << c.top;
        EXPECT_EQ(e.state().created, c.code == 100);
    }
}

TEST(ReportEngineModel, PaperPresetsGiveTheWorkedGeometry)
{
    const QImage header = solidPicture(300, 120);
    const QImage footer = solidPicture(964, 40);
    VedozAzuzov a4;
    createA4(a4, header, footer);
    const auto& s = a4.state();
    EXPECT_EQ(a4.getErrorCodeMM(), 100);
    EXPECT_EQ(s.PaperWidth, 1190);
    EXPECT_EQ(s.PaperHeight, 1683);
    EXPECT_EQ(s.MarginTop, 56);
    EXPECT_EQ(s.MarginLeft, 113);
    EXPECT_EQ(s.MarginRight, 113);
    EXPECT_EQ(s.MarginBottom, 56);
    EXPECT_EQ(s.PageHeight, 1571);
    EXPECT_EQ(s.PageWidth, 964);
    EXPECT_EQ(s.MaxWidth, 964);
    EXPECT_EQ(s.HeaderHeight, 120);
    EXPECT_EQ(s.FooterHeight, 40);
    EXPECT_EQ(s.MaxHeight, 1571 - 120 - 40);
    EXPECT_EQ(s.PagesCount, 1);
    EXPECT_EQ(s.CurrentPageID, 0);
    EXPECT_EQ(s.CurrentHeight, 120);
    EXPECT_EQ(s.PosY1, 120);
    EXPECT_EQ(s.PosY2, 120);

    // Header at the margins' corner; footer on the bottom margin.
    const auto pictures = a4.page(0).pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].topLeft, QPoint(113, 56));
    EXPECT_EQ(pictures[1].topLeft, QPoint(113, 1683 - 40 - 56));

    VedozAzuzov a4at72;
    a4at72.createReportMM(72, 210, 297, 10, 20, 20, 10, QImage(), QImage());
    EXPECT_EQ(a4at72.state().PaperWidth, 595);
    EXPECT_EQ(a4at72.state().PaperHeight, 841);
    EXPECT_EQ(a4at72.state().MarginTop, 28);
    EXPECT_EQ(a4at72.state().MarginLeft, 56);
    EXPECT_EQ(a4at72.state().MarginRight, 56);
    EXPECT_EQ(a4at72.state().MarginBottom, 28);

    VedozAzuzov a5;
    a5.createReportMM(144, 210, 148, 5, 20, 20, 5);
    EXPECT_EQ(a5.state().PaperWidth, 1190);
    EXPECT_EQ(a5.state().PaperHeight, 839);
    EXPECT_EQ(a5.state().MarginTop, 28);
    EXPECT_EQ(a5.state().MarginBottom, 28);
    EXPECT_EQ(a5.state().PageHeight, 783);

    VedozAzuzov roll;
    roll.createReportMM(144, 80, 200, 2, 4.5, 0.3, 2);
    EXPECT_EQ(roll.state().PaperWidth, 453);
    EXPECT_EQ(roll.state().PaperHeight, 1133);
    EXPECT_EQ(roll.state().MarginTop, 11);
    EXPECT_EQ(roll.state().MarginLeft, 25);
    EXPECT_EQ(roll.state().MarginRight, 1);
    EXPECT_EQ(roll.state().MarginBottom, 11);
    EXPECT_EQ(roll.state().PageWidth, 427);

    VedozAzuzov letter;
    letter.createReportINCH(144, 8.5, 11, 0.5, 0.5, 0.5, 0.5);
    EXPECT_EQ(letter.state().PaperWidth, 1224);
    EXPECT_EQ(letter.state().PaperHeight, 1584);
    EXPECT_EQ(letter.state().MarginTop, 72);
    EXPECT_EQ(letter.state().MarginLeft, 72);
    VedozAzuzov tiny;
    tiny.createReportINCH(144, 4.9 / 25.4, 11, 0, 0, 0, 0);
    EXPECT_EQ(tiny.getErrorCodeMM(), 302);
}

TEST(ReportEngineModel, NewReportReplacesTheOldOneAndForgetsItsHeader)
{
    VedozAzuzov e;
    createA4(e, solidPicture(100, 200), solidPicture(100, 50));
    e.writeNextpageMM();
    e.writeNextpageMM();
    EXPECT_EQ(e.state().PagesCount, 3);
    e.finishReportMM();

    createA4(e);
    EXPECT_EQ(e.state().PagesCount, 1);
    EXPECT_EQ(e.state().Pages.size(), 1);
    EXPECT_EQ(e.state().HeaderHeight, 0);
    EXPECT_EQ(e.state().FooterHeight, 0);
    EXPECT_EQ(e.state().MaxHeight, e.state().PageHeight);
    EXPECT_EQ(e.state().CurrentHeight, 0);
    EXPECT_FALSE(e.state().finished);
    EXPECT_TRUE(e.page(0).items.isEmpty());

    // A failing create leaves the report as it was.
    e.writeBreakMM(10, false);
    e.createReportMM(144, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(e.getErrorCodeMM(), 302);
    EXPECT_EQ(e.state().CurrentHeight, 56);
    EXPECT_TRUE(e.state().created);
}

TEST(ReportEngineModel, UnitsRoundDownToWholePixels)
{
    VedozAzuzov e;
    EXPECT_EQ(e.px2mm(0), 0.0);  // before any report, when the resolution is still 0
    e.createReportMM(144, 210, 297, 0, 0, 0, 0);
    EXPECT_EQ(e.mm2px(25.4), 144);
    EXPECT_EQ(e.mm2px(0.1), 0);
    EXPECT_EQ(e.mm2px(0.2), 1);
    EXPECT_EQ(e.mm2px(-0.1), -1);
    EXPECT_EQ(e.mm2px(0.5), 2);
    EXPECT_EQ(e.mm2px(1), 5);
    EXPECT_EQ(e.mm2px(2), 11);
    EXPECT_EQ(e.mm2px(20), 113);
    EXPECT_EQ(e.inch2px(1.0), 144);
    EXPECT_DOUBLE_EQ(e.px2mm(144), 25.4);
    EXPECT_DOUBLE_EQ(e.px2inch(72), 0.5);
    EXPECT_EQ(e.internScaleFont(8), 16);
    EXPECT_EQ(e.internScaleFont(10), 20);

    e.createReportMM(96, 210, 297, 0, 0, 0, 0);
    EXPECT_EQ(e.internScaleFont(9), 12);
    EXPECT_EQ(e.internScaleFont(10), 13);
    e.createReportMM(72, 210, 297, 0, 0, 0, 0);
    EXPECT_EQ(e.internScaleFont(10), 10);
}

TEST(ReportEngineModel, SuccessResetsTheCodeButTextLeavesItInPlace)
{
    VedozAzuzov e;
    createA4(e);
    e.followXYMM("sideways");
    EXPECT_EQ(e.getErrorCodeMM(), 300);
    EXPECT_EQ(e.getErrorDescMM(), "unknown type");
    e.writeTextMM("Hello", Qt::black, 10, "Arial", "left", false, false, false);
    EXPECT_EQ(e.getErrorCodeMM(), 300);
    e.writeTextXYMM("Hello", Qt::black, 10, "Arial", "left", false, false, false, 0, 0, 50);
    EXPECT_EQ(e.getErrorCodeMM(), 300);
    e.writeBreakMM(1, false);
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(e.getErrorDescMM(), "no error");
}

TEST(ReportEngineModel, FinishedReportRefusesLayoutButCanBeFinishedAgain)
{
    VedozAzuzov e;
    createA4(e);
    e.writeBreakMM(5, false);
    e.finishReportMM();
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_TRUE(e.state().finished);

    e.writeBreakMM(2, false);
    EXPECT_EQ(e.getErrorCodeMM(), 101);
    EXPECT_EQ(e.getY2MM(), 0.0);
    EXPECT_EQ(e.getErrorCodeMM(), 101);
    e.TableEndMM();
    EXPECT_EQ(e.getErrorCodeMM(), 101);
    e.writeTextMM("late", Qt::black, 10, "Arial", "left", false, false, false);
    EXPECT_EQ(e.getErrorCodeMM(), 101);
    EXPECT_TRUE(e.page(0).texts().empty());

    e.finishReportMM();
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    e.showReportMM(100);
    EXPECT_EQ(e.getErrorCodeMM(), 100);
}

TEST(ReportEngineModel, PaperPresetsByCode)
{
    struct Case {
        const char* code;
        QSize pixels;
        int zoom;
    };
    const Case cases[] = {{"A4", {1190, 1683}, 50}, {"a5", {1190, 839}, 50}, {"72mm", {453, 1133}, 100},
                          {"60MM", {323, 1133}, 100}};
    for (const Case& c : cases) {
        const auto paper = ReportPaper::byCode(c.code);
        ASSERT_TRUE(paper.has_value()) << c.code;
        VedozAzuzov e;
        paper->start(e);
        EXPECT_EQ(e.getErrorCodeMM(), 100);
        EXPECT_EQ(QSize(e.state().PaperWidth, e.state().PaperHeight), c.pixels) << c.code;
        EXPECT_EQ(paper->zoom, c.zoom);
    }
    EXPECT_FALSE(ReportPaper::byCode("Letter").has_value());
    EXPECT_DOUBLE_EQ(ReportPaper::Roll57().tablePadding, 0.1);
    EXPECT_DOUBLE_EQ(ReportPaper::A5().tableBorder, 0.5);
}
