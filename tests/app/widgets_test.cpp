#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/Timer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

// Runs the event loop until the condition holds or the limit passes.
template <typename F>
bool waitFor(F condition, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < limitMs)
        QTest::qWait(5);
    return condition();
}

}  // namespace

TEST(ListBoxWidget, HiddenColumnsKeepTheirTextAndExtraColumnsAreAddedHidden)
{
    ListBox list(10);
    list.resize(400, 200);
    list.setColumnWidths("0%,70%,0%,15%,15%,0%,0%,0%,0%,0%");
    const int row = list.AddRow({"1001", "Chair", "3", "5", "0", "desc\n\n\nID: 1001", "7", "8", "0", "1"});
    EXPECT_EQ(row, 0);
    EXPECT_EQ(list.LastIndex(), 0);
    EXPECT_FALSE(list.isColumnShown(0));
    EXPECT_TRUE(list.isColumnShown(1));
    EXPECT_FALSE(list.isColumnShown(9));
    EXPECT_EQ(list.Cell(0, 0), "1001");
    EXPECT_EQ(list.Cell(0, 5), "desc\n\n\nID: 1001");
    EXPECT_EQ(list.Cell(0, 9), "1");

    list.setCell(0, 2, "4");
    EXPECT_EQ(list.Cell(0, 2), "4");
    // A cell beyond the column count is kept, in a column that takes no room.
    list.setCell(0, 12, "extra");
    EXPECT_EQ(list.columnCount(), 13);
    EXPECT_EQ(list.Cell(0, 12), "extra");
    EXPECT_FALSE(list.isColumnShown(12));
    EXPECT_EQ(list.Cell(0, 11), "");
    EXPECT_EQ(list.Cell(5, 0), "");  // out of range reads as empty
    // The visible columns share the list's width by their percentages.
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.columnWidth(1), static_cast<int>(list.viewport()->width() * 0.70));
}

TEST(ListBoxWidget, ProgrammaticSelectionRunsTheChangeHandlerOncePerChange)
{
    ListBox list(2);
    int changes = 0;
    list.onChange = [&] { ++changes; };
    list.AddRow({"a", "1"});
    list.AddRow({"b", "2"});
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(changes, 0);

    list.setListIndex(1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(changes, 1);
    list.setListIndex(1);
    EXPECT_EQ(changes, 1);
    list.setListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(changes, 2);

    list.setListIndex(0);
    list.DeleteAllRows();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(list.LastIndex(), -1);
}

TEST(ListBoxWidget, SortsBySortColumnAndDirectionWithTagsTravellingWithRows)
{
    ListBox list(3);
    const QStringList names = {"pear", "Apple", "banana", "cherry"};
    const QStringList qty = {"10", "9", "100", "-1"};
    for (int i = 0; i < names.size(); ++i) {
        list.AddRow({names[i], qty[i], QString::number(i)});
        list.setRowTag(i, i);
    }
    list.Sort();  // no sort column: query order stays
    EXPECT_EQ(list.Cell(0, 0), "pear");

    list.setSortedColumn(0);
    list.Sort();
    EXPECT_EQ(QStringList({list.Cell(0, 0), list.Cell(1, 0), list.Cell(2, 0), list.Cell(3, 0)}),
              QStringList({"Apple", "banana", "cherry", "pear"}));
    EXPECT_EQ(list.RowTag(0).toInt(), 1);
    EXPECT_EQ(list.Cell(0, 2), "1");

    list.setSortDirection(Qt::DescendingOrder);
    list.Sort();
    EXPECT_EQ(list.Cell(0, 0), "pear");
    EXPECT_EQ(list.RowTag(0).toInt(), 0);

    list.setSortedColumn(1);
    list.setSortDirection(Qt::AscendingOrder);
    list.Sort();  // text order by default
    EXPECT_EQ(QStringList({list.Cell(0, 1), list.Cell(1, 1), list.Cell(2, 1), list.Cell(3, 1)}),
              QStringList({"-1", "10", "100", "9"}));
    list.setColumnSortType(1, ListBox::SortType::Numeric);
    list.Sort();
    EXPECT_EQ(QStringList({list.Cell(0, 1), list.Cell(1, 1), list.Cell(2, 1), list.Cell(3, 1)}),
              QStringList({"-1", "9", "10", "100"}));
}

TEST(ListBoxWidget, PaintersSeeEveryVisibleCellAndAThrowingPainterIsContained)
{
    ListBox list(3);
    list.resize(300, 120);
    list.setColumnWidths("50%,0%,50%");
    list.setDefaultRowHeight(40);
    list.AddRow({"first\nsecond", "hidden", "x"});
    std::set<std::pair<int, int>> text, background, styled;
    list.cellStyle = [&](int r, int c, ListBox::CellStyle& s) {
        styled.insert({r, c});
        s.textColor = Qt::red;
    };
    list.cellBackgroundPaint = [&](QPainter& g, int r, int c, const QSize& cell) {
        background.insert({r, c});
        EXPECT_GE(cell.height(), 39);  // the row less its grid line
        g.fillRect(QRect(QPoint(0, 0), cell), Qt::black);
        return true;
    };
    list.cellTextPaint = [&](QPainter&, int r, int c, int x, int y, const QSize&) -> bool {
        text.insert({r, c});
        if (c == 2)
            throw std::runtime_error("painter fault");
        EXPECT_GT(y, 0);
        EXPECT_GE(x, 0);
        return false;
    };
    list.grab();
    const std::set<std::pair<int, int>> visible = {{0, 0}, {0, 2}};
    EXPECT_EQ(text, visible);
    EXPECT_EQ(background, visible);
    EXPECT_EQ(styled, visible);
    EXPECT_EQ(list.rowHeight(0), 40);
}

TEST(ListBoxWidget, KeyHandlerCanTakeAKeyFromTheList)
{
    ListBox list(1);
    list.AddRow({"a"});
    list.AddRow({"b"});
    list.setListIndex(0);
    QStringList keys;
    list.onKeyDown = [&](QKeyEvent* e) {
        keys << QKeySequence(e->key()).toString();
        return e->key() == Qt::Key_Down && keys.size() == 1;  // swallow the first Down only
    };
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(keys.size(), 2);
}

TEST(PopupMenuWidget, AddingSelectsNothingAndCodeSelectionRunsTheHandler)
{
    PopupMenu menu;
    QStringList seen;
    menu.onChange = [&] { seen << menu.Text(); };
    menu.AddRows({"By Barcode", "By Serial", "by Name"});
    EXPECT_EQ(menu.ListCount(), 3);
    EXPECT_EQ(menu.ListIndex(), -1);
    EXPECT_EQ(menu.Text(), "");
    EXPECT_TRUE(seen.isEmpty());

    menu.setListIndex(2);
    EXPECT_EQ(seen, QStringList({"by Name"}));
    EXPECT_EQ(menu.List(1), "By Serial");
    EXPECT_EQ(menu.List(7), "");
    menu.setRowTag(1, 42);
    EXPECT_EQ(menu.RowTag(1).toInt(), 42);

    menu.DeleteAllRows();
    EXPECT_EQ(menu.ListCount(), 0);
    EXPECT_EQ(menu.ListIndex(), -1);
    EXPECT_EQ(seen.size(), 1);
    menu.AddRow("only");
    EXPECT_EQ(menu.ListIndex(), -1);
}

TEST(PagePanelWidget, ValueSelectsThePageShown)
{
    PagePanel panel(3);
    int changes = 0;
    panel.onChange = [&] { ++changes; };
    EXPECT_EQ(panel.PageCount(), 3);
    EXPECT_EQ(panel.Value(), 0);
    panel.setValue(2);
    EXPECT_EQ(panel.Value(), 2);
    EXPECT_EQ(panel.currentWidget(), panel.page(2));
    panel.setValue(5);
    EXPECT_EQ(panel.Value(), 2);
    EXPECT_EQ(changes, 1);
}

TEST(TimerWidget, SingleModeFiresOnceAndSwitchesItselfOff)
{
    Timer timer;
    int fired = 0;
    timer.onAction = [&] { ++fired; };
    timer.setPeriod(10);
    timer.setMode(Timer::Single);
    ASSERT_TRUE(waitFor([&] { return fired == 1; }));
    EXPECT_EQ(timer.Mode(), Timer::Off);
    QTest::qWait(60);
    EXPECT_EQ(fired, 1);
}

TEST(TimerWidget, MultipleModeRepeatsAndAnActionMayRearmASingleTimer)
{
    Timer repeating(Timer::Multiple, 5);
    int ticks = 0;
    repeating.onAction = [&] {
        if (++ticks == 3)
            repeating.setMode(Timer::Off);
    };
    ASSERT_TRUE(waitFor([&] { return ticks == 3; }));
    QTest::qWait(40);
    EXPECT_EQ(ticks, 3);

    Timer single(Timer::Off, 5);
    int shots = 0;
    single.onAction = [&] {
        if (++shots < 2)
            single.setMode(Timer::Single);
    };
    single.setMode(Timer::Single);
    ASSERT_TRUE(waitFor([&] { return shots == 2; }));
    EXPECT_EQ(single.Mode(), Timer::Off);
}

TEST(ClickableLabelWidget, ActsOnThePress)
{
    ClickableLabel label("Advance");
    label.resize(60, 20);
    int presses = 0;
    QPoint where;
    label.onMouseDown = [&](int x, int y) {
        ++presses;
        where = QPoint(x, y);
        return false;
    };
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(7, 9));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(where, QPoint(7, 9));
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(7, 9));
    EXPECT_EQ(presses, 1);
}

TEST(ModalRunnerSeam, RealRunReturnsWhenTheWindowClosesAndTheHookReplacesIt)
{
    QDialog dialog;
    QTimer::singleShot(20, &dialog, &QDialog::close);
    ModalRunner::run(&dialog);
    EXPECT_FALSE(dialog.isVisible());

    QWidget window;
    QTimer::singleShot(20, &window, &QWidget::close);
    ModalRunner::run(&window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);

    QWidget* seen = nullptr;
    ModalRunner::setHook([&](QWidget* w) { seen = w; });
    ModalRunner::run(&window);
    ModalRunner::setHook({});
    EXPECT_EQ(seen, &window);
    EXPECT_FALSE(window.isVisible());
}
