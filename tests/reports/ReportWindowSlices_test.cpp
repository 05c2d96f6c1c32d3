// A long item list in the report window: its first page shows at once and the rest is laid out
// from the event loop while the person scrolls; printing and the PDF wait for the end; a second
// search or closing the window drops the build in progress.
#include "ListReportFixture.h"
#include "ReportTestSupport.h"

#include "app/widgets/PopupMenu.h"
#include "data/LogWatch.h"
#include "reports/ReportSelections.h"
#include "reports/documents/ListReports.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/window/frmReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace listdoc;

namespace {

class ReportWindowSlices : public ListReportTest {
protected:
    void SetUp() override
    {
        ListReportTest::SetUp();
        for (int i = 0; i < 150; ++i)
            addItem(3000 + i, QStringLiteral("Item %1").arg(i), i);
    }

    void TearDown() override
    {
        if (frmReport* w = frmReport::existing())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ListReportTest::TearDown();
    }

    // The window on the item list, A4, laying out three rows a slice.
    frmReport* openOnItemList(const QString& list)
    {
        frmReport* w = frmReport::instance();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        pick(w->pmReportType, "Item List");
        pick(w->pmPrinterSelect, "A4");
        pick(w->pmItemList, list);
        w->TBReport->engine().setSliceSize(1000, 3);
        return w;
    }

    static void pick(PopupMenu* menu, const QString& entry)
    {
        for (int i = 0; i < menu->ListCount(); ++i)
            if (menu->List(i) == entry)
                return menu->setListIndex(i);
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }

    // Lets the event loop run until `done` holds (at most 20 s).
    static bool runUntil(const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 20000)
            QTest::qWait(1);
        return done();
    }

    // The same list laid out whole on an engine of its own.
    static QStringList wholeListTexts(modDBE::ListBuilder builder)
    {
        VedozAzuzov whole;
        SqlStatement rows = ReportSelections::open(ReportSelections::itemList(
            QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("ALL"),
            QStringLiteral("ALL")));
        builder(rows, false, whole, 100);
        EXPECT_TRUE(whole.state().finished);
        return allTexts(whole);
    }

    RecordingOutput output;
    ScriptedMessages messages;
};

}  // namespace

TEST_F(ReportWindowSlices, FirstPageShowsAtOnceThePersonScrollsAndTheEndEnablesPrintAndPdf)
{
    frmReport* w = openOnItemList("Item List 1");
    VedozAzuzov& engine = w->TBReport->engine();
    QScrollBar* bar = w->TBReport->ScrollBarY;

    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    ASSERT_TRUE(engine.isBuilding());
    EXPECT_FALSE(engine.state().finished);
    EXPECT_EQ(engine.preview().pages.size(), 1);
    EXPECT_EQ(engine.preview().zoom, 50);
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_FALSE(w->cmdOpenPDF->isEnabled());
    EXPECT_FALSE(w->cmdPrintReportDialog->isEnabled());
    EXPECT_TRUE(w->cmdSearch->isEnabled());

    // A click on the disabled buttons prints and writes nothing.
    QTest::mouseClick(w->cmdOpenPDF, Qt::LeftButton);
    QTest::mouseClick(w->cmdPrintReportDialog, Qt::LeftButton);
    EXPECT_TRUE(output.opened.isEmpty());
    EXPECT_TRUE(output.printed.empty());

    // The person scrolls down on what is there; more pages arrive below without moving them.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 25));
    const int place = bar->value();
    ASSERT_GT(place, 0);
    const int firstMaximum = bar->maximum();
    ASSERT_TRUE(runUntil([&] { return engine.preview().pages.size() > 1; }));
    EXPECT_TRUE(engine.isBuilding());
    EXPECT_EQ(bar->value(), place);
    EXPECT_GT(bar->maximum(), firstMaximum);

    ASSERT_TRUE(runUntil([&] { return !engine.isBuilding(); }));
    ASSERT_TRUE(engine.state().finished);
    EXPECT_GE(engine.pagesCount(), 3);
    EXPECT_EQ(engine.preview().pages.size(), engine.pagesCount());
    EXPECT_EQ(engine.preview().zoom, 50);
    EXPECT_EQ(bar->value(), place);
    EXPECT_TRUE(w->cmdOpenPDF->isEnabled());
    EXPECT_TRUE(w->cmdPrintReportDialog->isEnabled());
    // Laid out in slices it draws exactly what the whole build draws.
    EXPECT_EQ(allTexts(engine), wholeListTexts(&modDBE::setReport_Item_List_A4));

    QTest::mouseClick(w->cmdOpenPDF, Qt::LeftButton);
    EXPECT_EQ(output.opened.size(), 1);
    QTest::mouseClick(w->cmdPrintReportDialog, Qt::LeftButton);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(output.printed.front().job.pageCount, engine.pagesCount());
}

TEST_F(ReportWindowSlices, ASecondSearchMidBuildShowsOnlyItsOwnReport)
{
    frmReport* w = openOnItemList("Item List 1");
    VedozAzuzov& engine = w->TBReport->engine();
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return engine.preview().pages.size() > 1; }));
    ASSERT_TRUE(engine.isBuilding());

    pick(w->pmItemList, "Item List 2");
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    EXPECT_EQ(engine.preview().pages.size(), 1);  // the second list's first page, from the top
    EXPECT_EQ(w->TBReport->ScrollBarY->value(), 0);
    ASSERT_TRUE(runUntil([&] { return !engine.isBuilding(); }));
    ASSERT_TRUE(engine.state().finished);
    const QStringList texts = allTexts(engine);
    EXPECT_EQ(texts.count("Item List 2"), 1);
    EXPECT_EQ(texts.count("Item List 1"), 0);
    EXPECT_EQ(texts, wholeListTexts(&modDBE::setReport_Item_List_2_A4));
    // Nothing of the first build runs on afterwards.
    QTest::qWait(20);
    EXPECT_EQ(allTexts(engine), texts);
    EXPECT_TRUE(w->cmdOpenPDF->isEnabled());

    // A report laid out whole replaces a list still being laid out just the same.
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    ASSERT_TRUE(engine.isBuilding());
    pick(w->pmReportType, "End OF Day Report");
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    EXPECT_FALSE(engine.isBuilding());
    ASSERT_TRUE(engine.state().finished);
    const QStringList endOfDay = allTexts(engine);
    EXPECT_EQ(endOfDay.count("End Of Day Report"), 1);
    QTest::qWait(20);
    EXPECT_EQ(allTexts(engine), endOfDay);
    EXPECT_FALSE(allTexts(engine).join(' ').contains("Item 1"));
    EXPECT_TRUE(w->cmdOpenPDF->isEnabled());
}

TEST_F(ReportWindowSlices, ClosingTheWindowMidBuildDropsTheBuild)
{
    frmReport* w = openOnItemList("Item List 1");
    QPointer<VedozAzuzov> engine = &w->TBReport->engine();
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    ASSERT_TRUE(engine->isBuilding());

    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    if (engine) {
        EXPECT_FALSE(engine->isBuilding());
    }
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(engine.isNull());
    EXPECT_EQ(frmReport::existing(), nullptr);
    // The list's statement went with it: nothing reads the items any more.
    EXPECT_TRUE(App::RSysDB().execScript(QStringLiteral("DROP TABLE item_master;")))
        << App::RSysDB().errorText().toStdString();
}

TEST_F(ReportWindowSlices, AReadFailingMidBuildLeavesNoHalfListShown)
{
    frmReport* w = openOnItemList("Item List 1");
    VedozAzuzov& engine = w->TBReport->engine();
    LogWatch log(*install);
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    ASSERT_TRUE(engine.isBuilding());
    // A change of tables rolled back meanwhile: the list's pending read is aborted.
    ASSERT_TRUE(App::RSysDB().execScript(QStringLiteral("BEGIN; CREATE TABLE scratch (a); ROLLBACK;")));
    ASSERT_TRUE(runUntil([&] { return !engine.isBuilding(); }));
    EXPECT_FALSE(engine.state().finished);
    EXPECT_FALSE(engine.preview().exists);
    EXPECT_TRUE(log.text().contains("modDBE.setReport_Item_List_A4()")) << log.text().toStdString();
    QTest::mouseClick(w->cmdOpenPDF, Qt::LeftButton);
    EXPECT_TRUE(output.opened.isEmpty());
}
