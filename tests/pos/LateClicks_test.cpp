// A click that reaches a window the program has hidden already: the window system still showed the
// window (the program had not caught up with the click that closed it) and handed it the next
// click. That click goes to the window under it, as the user sees the screen, unless a modal
// window blocks that one.
#include "ShellFixture.h"
#include "app/widgets/LateClicks.h"
#include "backoffice/frmItemMaster.h"
#include "reports/window/frmReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

namespace {

class LateClicksTest : public ShellTest {
protected:
    // A press and its release at a point of the screen, handed to the window as the window system
    // hands them.
    static void clickAt(QWindow* window, const QPoint& global)
    {
        const QPointF local = window->mapFromGlobal(QPointF(global));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, local, local, QPointF(global), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QCoreApplication::sendEvent(window, &event);
        }
    }
};

TEST_F(LateClicksTest, AClickOnTheReportWindowJustClosedReachesTheTopButtonUnderIt)
{
    LateClicks::install();
    openAs(0);
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
    const QPoint itemButton = screen->cmdItem->mapToGlobal(screen->cmdItem->rect().center());

    for (const bool blockedByAModalWindow : {true, false}) {
        SCOPED_TRACE(blockedByAModalWindow ? "a modal window open" : "no modal window");
        QTest::mouseClick(screen->cmdReport, Qt::LeftButton);
        frmReport* report = frmReport::existing();
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->isVisible());
        report->move(screen->geometry().topLeft());  // over the top buttons
        ASSERT_TRUE(report->geometry().contains(itemButton));
        QWindow* closed = report->windowHandle();

        QMessageBox modal;
        if (blockedByAModalWindow) {
            modal.setWindowModality(Qt::ApplicationModal);
            modal.move(screen->geometry().bottomRight() - QPoint(modal.width(), modal.height()));
            modal.show();
        }

        // "Exit", and the next click comes before the program caught up: no event was handled in
        // between, so the hidden window still exists and is handed the click.
        QTest::mouseClick(report->cmdExit, Qt::LeftButton);
        ASSERT_FALSE(closed->isVisible());
        clickAt(closed, itemButton);

        frmItemMaster* item = frmItemMaster::existing();
        EXPECT_EQ(item && item->isVisible(), !blockedByAModalWindow);
        if (item)
            item->hide();
        modal.hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    delete frmItemMaster::existing();
}

}  // namespace
