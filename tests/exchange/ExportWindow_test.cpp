// The export window as a user drives it: opened from the menu, dates picked, a kind chosen with
// the keyboard, Export pressed, closed with Esc or Exit.
#include "ExchangeFixture.h"

#include "app/MenuBar1_ui.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/Calendar.h"
#include "exchange/DataExport.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {

class ExportWindow : public ExchangeFixture {
protected:
    void TearDown() override
    {
        Calendar::setModalRunner(nullptr);
        ExchangeFixture::TearDown();
    }

    frmDataExport* openFromMenu()
    {
        MenuBar1::instance()->mSubDataExport->trigger();
        frmDataExport* w = frmDataExport::existing();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }

    static QString today() { return modGlobal::toSqlDate(modGlobal::nowSeconds()); }
};

void pickDay(Calendar& c, int day)
{
    for (QPushButton* b : c.BevelButton1)
        if (b->isVisibleTo(&c) && b->text() == QString::number(day)) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no day " << day;
}

}  // namespace

TEST_F(ExportWindow, OpensWithTheTenKindsItemChosenAndTodayInBothLabels)
{
    frmDataExport* w = openFromMenu();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Data Export");
    EXPECT_EQ(w->size(), QSize(361, 291));
    EXPECT_EQ(w->StaticText3->text(), "Data Export");
    EXPECT_EQ(w->StaticText4->text(), "Last Update");
    EXPECT_EQ(w->cmdExport->text(), "Export");
    EXPECT_EQ(w->cmdExit->text(), "Exit");
    QStringList entries;
    for (int i = 0; i < w->pmExportType->ListCount(); ++i)
        entries << w->pmExportType->List(i);
    EXPECT_EQ(entries, DataExport::kinds());
    EXPECT_EQ(entries.join(','), "Item,Invoice,Booking,PO,Sale Detail,Booking Detail,PO Detail,Customer,User,Vendor");
    EXPECT_EQ(w->pmExportType->Text(), "Item");
    EXPECT_EQ(w->lbStartDate->text(), today());
    EXPECT_EQ(w->lbEndDate->text(), today());

    // The menu again brings the same window with what the user left in it.
    w->lbEndDate->setText("2024-01-02");
    MenuBar1::instance()->mSubDataExport->trigger();
    EXPECT_EQ(frmDataExport::existing(), w);
    EXPECT_EQ(w->lbEndDate->text(), "2024-01-02");
}

TEST_F(ExportWindow, PickedDaysAndAKindChosenByKeyboardExportToTheChosenFile)
{
    frmDataExport* w = openFromMenu();
    ASSERT_TRUE(w);
    const QDate now = QDate::fromString(today(), Qt::ISODate);
    exec("INSERT INTO customer_master (Customer_ID, Customer_Name, last_update) VALUES (1200, 'Zoë', ?1)",
         {modGlobal::nowSqlDateTime()});

    // The picker opens on the current month, whatever the label shows.
    std::vector<QDate> shownMonths;
    Calendar::setModalRunner([&](Calendar& c) {
        shownMonths.push_back(c.whichDate.date());
        pickDay(c, 1);
    });
    w->lbStartDate->setText("1999-12-31");
    QTest::mouseClick(w->lbStartDate, Qt::LeftButton);
    ASSERT_EQ(shownMonths.size(), 1u);
    EXPECT_EQ(shownMonths[0].month(), now.month());
    EXPECT_EQ(w->lbStartDate->text(), QDate(now.year(), now.month(), 1).toString(Qt::ISODate));
    EXPECT_EQ(w->lbEndDate->text(), today());

    w->pmExportType->setFocus();
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(w->pmExportType, Qt::Key_Down);
    ASSERT_EQ(w->pmExportType->Text(), "Customer");

    answer = path("customers out.csv");
    QTest::mouseClick(w->cmdExport, Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].purpose, FileDialogs::Purpose::Save);
    EXPECT_EQ(asked[0].suggested, "Customer.csv");
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Data export success !"});
    const QList<QByteArray> lines = readAll(answer).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], DataExport::headerLine("Customer").toUtf8());
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1200;Zoë;").toUtf8()));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->cmdExport->isEnabled());
}

TEST_F(ExportWindow, CancelWritesNothingAndACashierOrAFailureNeverSeesSuccess)
{
    frmDataExport* w = openFromMenu();
    ASSERT_TRUE(w);

    answer.clear();  // the save dialog is cancelled
    QTest::mouseClick(w->cmdExport, Qt::LeftButton);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(messages.dialogMessages().isEmpty());
    EXPECT_TRUE(QDir(files.path()).isEmpty());

    // The right is checked again at the press, by the session's user id.
    Session::logIn(1001, QStringLiteral("Owner"));
    answer = path("items.csv");
    QTest::mouseClick(w->cmdExport, Qt::LeftButton);
    EXPECT_EQ(asked.size(), 1u) << "no file is asked for";
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Only administrator can export data."});
    EXPECT_FALSE(QFile::exists(answer));

    Session::logIn(1000, QStringLiteral("Owner"));
    messages.clear();
    answer = path("missing/items.csv");
    QTest::mouseClick(w->cmdExport, Qt::LeftButton);
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs()[0].message, "The data could not be exported.");
    EXPECT_TRUE(messages.dialogs()[0].explanation.startsWith("The file could not be written: "));
}

TEST_F(ExportWindow, EscAndExitCloseTheWindowAndTheNextOpeningStartsOver)
{
    frmDataExport* w = openFromMenu();
    ASSERT_TRUE(w);
    QTest::keyClick(w->pmExportType, Qt::Key_Down);
    EXPECT_EQ(w->pmExportType->Text(), "Invoice");
    QTest::keyClick(w->pmExportType, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmDataExport::existing(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = openFromMenu();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pmExportType->Text(), "Item");
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmDataExport::existing(), nullptr);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(messages.dialogMessages().isEmpty());
}
