// The preview window: layout, height from the sales screen, buttons, Esc, and closing while
// printing.
#include "ReportTestSupport.h"

#include "app/App.h"
#include "pos/frmSalesInvoice.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/engine/frmShowReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closePreview()
{
    if (frmShowReport* w = frmShowReport::existing())
        w->close();
    flushDeletes();
}

class PreviewWindow : public ::testing::Test {
protected:
    void SetUp() override { closePreview(); }
    void TearDown() override { closePreview(); }
};

// What a builder does in the preview pattern: lay out, finish, show at the sheet zoom.
void buildInto(VedozAzuzov& e, int pages = 2)
{
    createA4(e);
    for (int i = 1; i < pages; ++i)
        e.writeNextpageMM();
    e.writeTextMM("Invoice", Qt::black, 10, "Arial", "left", true, false, false);
    e.finishReportMM();
    e.showReportMM(50);
}

}  // namespace

TEST_F(PreviewWindow, OpensWithItsControlsAndTheSalesScreensHeight)
{
    frmSalesInvoice::instance()->resize(1437, 734);
    frmShowReport* w = frmShowReport::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frmShowReport::instance(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Show Report");
    EXPECT_EQ(w->size(), QSize(746, 734));
    EXPECT_EQ(w->VedozAzuzov1->geometry(), QRect(20, 79, 706, 635));
    EXPECT_EQ(w->findChild<ReportPreview*>("VedozAzuzov1"), w->VedozAzuzov1);
    EXPECT_EQ(w->findChild<QPushButton*>("PushButton1")->text(), "Print");
    EXPECT_EQ(w->findChild<QPushButton*>("PushButton3")->text(), "Open as pdf");
    EXPECT_EQ(w->findChild<QPushButton*>("cmdExit")->text(), "Exit");
    QLabel* tip = w->findChild<QLabel*>("lbScaleTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), "(Remember to set the Scale to 50% on Page Setup Dialog)");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(w->report().state().PagesCount, 1);
    EXPECT_FALSE(w->report().state().created);

    // A second document replaces the first in the same window, at the same height.
    frmSalesInvoice::instance()->resize(1437, 600);
    buildInto(w->report(), 2);
    buildInto(frmShowReport::instance()->report(), 1);
    EXPECT_EQ(w->height(), 734);
    EXPECT_EQ(w->report().preview().pages.size(), 1);
    closePreview();

    frmSalesInvoice::instance()->resize(1437, 550);
    w = frmShowReport::instance();
    EXPECT_EQ(w->height(), 550);
    EXPECT_EQ(w->VedozAzuzov1->height(), 451);
}

TEST_F(PreviewWindow, ShownPreviewSetsTheScrollBarsAndCentresANarrowPicture)
{
    frmSalesInvoice::instance()->resize(1437, 550);
    frmShowReport* w = frmShowReport::instance();
    ReportPreview* area = w->VedozAzuzov1;
    EXPECT_EQ(area->MyCanvas->size(), QSize(689, 433));
    EXPECT_EQ(area->ScrollBarY->singleStep(), 20);
    EXPECT_EQ(area->ScrollBarY->pageStep(), 100);

    buildInto(w->report(), 2);  // 663 x 1785 at 50 %
    EXPECT_EQ(w->report().preview().size, QSize(663, 1785));
    EXPECT_EQ(area->ScrollBarY->maximum(), 1785 - 433);
    EXPECT_EQ(area->ScrollBarX->maximum(), 0);
    EXPECT_EQ(area->pictureLeft(), 13);
    area->ScrollBarY->setValue(900);
    EXPECT_FALSE(w->grab().isNull());  // draws the visible pages only

    w->report().showReportMM(100);
    EXPECT_EQ(area->ScrollBarY->value(), 0);
    EXPECT_EQ(area->ScrollBarX->maximum(), 1326 - 689);
    EXPECT_EQ(area->pictureLeft(), 0);
}

// One notch of the mouse wheel over the pages, as the window system delivers it.
void wheel(QWidget* over, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent event(at, over->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(over, &event);
}

TEST_F(PreviewWindow, TheWheelOverThePagesScrollsThem)
{
    frmSalesInvoice::instance()->resize(1437, 550);
    frmShowReport* w = frmShowReport::instance();
    ReportPreview* area = w->VedozAzuzov1;
    buildInto(w->report(), 3);
    ASSERT_GT(area->ScrollBarY->maximum(), 0);

    wheel(area->MyCanvas, QPoint(0, -120));  // a notch towards the person: further down the pages
    const int down = area->ScrollBarY->value();
    EXPECT_GT(down, 0);
    wheel(area->MyCanvas, QPoint(0, 120));
    EXPECT_LT(area->ScrollBarY->value(), down);

    // Sideways only when the picture is wider than the canvas.
    wheel(area->MyCanvas, QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_EQ(area->ScrollBarX->value(), 0);
    w->report().showReportMM(100);
    ASSERT_GT(area->ScrollBarX->maximum(), 0);
    wheel(area->MyCanvas, QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_GT(area->ScrollBarX->value(), 0);
    EXPECT_EQ(area->ScrollBarY->value(), 0);
}

TEST_F(PreviewWindow, EscClosesAndTheNextUseMeetsAFreshWindow)
{
    frmShowReport* w = frmShowReport::instance();
    buildInto(w->report());
    QTest::keyClick(w, Qt::Key_A);
    EXPECT_EQ(frmShowReport::existing(), w);
    QPointer<frmShowReport> watch(w);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    flushDeletes();
    EXPECT_TRUE(watch.isNull());
    frmShowReport* fresh = frmShowReport::instance();
    EXPECT_FALSE(fresh->report().state().created);
    EXPECT_FALSE(fresh->report().preview().exists);

    QTest::mouseClick(fresh->cmdExit, Qt::LeftButton);
    EXPECT_EQ(frmShowReport::existing(), nullptr);
}

TEST_F(PreviewWindow, ButtonsPrintAndExportTheFinishedReport)
{
    QTemporaryDir dir;
    const QString oldFolder = App::programFolder();
    App::setProgramFolder(dir.path());
    RecordingOutput output;

    frmShowReport* w = frmShowReport::instance();
    // The builder stopped early: nothing happens and the engine says why.
    createA4(w->report());
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    EXPECT_EQ(w->report().getErrorCodeMM(), 201);
    QTest::mouseClick(w->PushButton3, Qt::LeftButton);
    EXPECT_EQ(w->report().getErrorCodeMM(), 201);
    EXPECT_TRUE(output.printed.empty());
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("report.pdf")));

    buildInto(w->report(), 2);
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_TRUE(output.printed[0].job.pageSetupFirst);
    EXPECT_EQ(output.printed[0].sheets.size(), 2u);

    QTest::mouseClick(w->PushButton3, Qt::LeftButton);
    EXPECT_EQ(w->report().getErrorCodeMM(), 100);
    EXPECT_EQ(output.opened, QStringList{QDir(dir.path()).filePath("report.pdf")});
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("report.pdf")));
    App::setProgramFolder(oldFolder);
}

TEST_F(PreviewWindow, ClosingDuringAPrintWaitsForItToEnd)
{
    RecordingOutput output;
    frmShowReport* w = frmShowReport::instance();
    buildInto(w->report(), 3);
    QPointer<frmShowReport> watch(w);
    bool stillOpen = false;
    output.whileDialogOpen = [&] {
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();
        flushDeletes();
        stillOpen = !watch.isNull() && w->isVisible() && w->isClosePending();
    };
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(output.printed[0].sheets.size(), 3u);  // every page printed
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    flushDeletes();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(PreviewWindow, DirectPrintHidesTheWindowAndPrintsWithoutPageSetup)
{
    RecordingOutput output;
    frmShowReport* w = frmShowReport::instance();
    VedozAzuzov& e = w->report();
    buildInto(e, 1);
    e.hideHostWindow();
    EXPECT_FALSE(w->isVisible());
    e.printReportMM();
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_FALSE(output.printed[0].job.pageSetupFirst);
    w->close();  // the caller closes the window
    EXPECT_EQ(frmShowReport::existing(), nullptr);
}
