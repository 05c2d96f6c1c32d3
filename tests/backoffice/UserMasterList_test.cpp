#include "UserTestSupport.h"
#include "app/widgets/ListBox.h"
#include "backoffice/frmUserList.h"
#include "backoffice/frmUserMaster.h"
#include "data/LogWatch.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class UserPickList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.opened());
        addUser(1000, "owner", "Owner", "pw", 0);
        addUser(1005, "ann", "Ann", "secret", 1);
        addUser(1006, "gone", "Gone", "pw", 1, 1);
        Session::logIn(1000, "Owner");
        userWindow = frmUserMaster::instance();
    }
    void TearDown() override
    {
        if (frmUserList* list = frmUserList::existing())
            list->close();
        if (frmUserMaster* open = frmUserMaster::existing())
            open->close();
        flushDeletes();
    }
    // Opens the list as the user window does.
    frmUserList* openList()
    {
        userWindow->lbUserID_MouseDown(0, 0);
        return frmUserList::existing();
    }
    int rowOf(ListBox* list, const QString& id)
    {
        for (int r = 0; r < list->ListCount(); ++r)
            if (list->Cell(r, 0) == id)
                return r;
        return -1;
    }
    QColor painted(frmUserList* list, int row)
    {
        QImage cell(20, 10, QImage::Format_RGB32);
        cell.fill(Qt::black);
        QPainter g(&cell);
        EXPECT_TRUE(list->lbUserList_CellBackgroundPaint(g, row, 0, cell.size()));
        g.end();
        return cell.pixelColor(5, 5);
    }

    ScriptedMessages messages;
    UserSeams seams;
    TempInstall install;
    frmUserMaster* userWindow = nullptr;
};

}  // namespace

TEST_F(UserPickList, ListsEveryAccountAndPaintsItsRows)
{
    frmUserList* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->callerType(), "UserMaster");
    EXPECT_EQ(list->windowTitle(), "User List");
    EXPECT_TRUE(list->isVisible());
    ListBox* l = list->lbUserList;
    EXPECT_EQ(l->Heading(0), "ID");
    EXPECT_EQ(l->Heading(1), "User Name");
    ASSERT_EQ(l->ListCount(), 3);
    EXPECT_EQ(l->Cell(rowOf(l, "1000"), 1), "Owner");
    EXPECT_EQ(l->Cell(rowOf(l, "1006"), 1), "Gone");  // void accounts are listed too

    EXPECT_EQ(painted(list, 0), QColor(0xF3, 0xF3, 0xF3));
    EXPECT_EQ(painted(list, 1), QColor(0xFF, 0xFF, 0xFE));
    EXPECT_EQ(painted(list, 2), QColor(0xF3, 0xF3, 0xF3));
    l->setListIndex(1);
    EXPECT_EQ(painted(list, 1), l->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(painted(list, 2), QColor(0xF3, 0xF3, 0xF3));

    // Asking again while it is open returns the same list, not refilled.
    l->setCell(0, 1, "edited");
    EXPECT_EQ(openList(), list);
    EXPECT_EQ(l->Cell(0, 1), "edited");
}

TEST_F(UserPickList, APickLoadsTheAccountWithoutItsPasswordAndCloses)
{
    userWindow->txtLoginID->setText("unsaved edit");
    userWindow->txtPassword->setText("typed");
    frmUserList* list = openList();
    ListBox* l = list->lbUserList;

    // Nothing selected: a double click does nothing.
    l->setListIndex(-1);
    list->lbUserList_DoubleClick();
    EXPECT_EQ(frmUserList::existing(), list);

    l->setListIndex(rowOf(l, "1005"));
    list->lbUserList_DoubleClick();
    EXPECT_EQ(frmUserList::existing(), nullptr);
    EXPECT_EQ(userWindow->lbUserID->text(), "1005");
    EXPECT_EQ(userWindow->txtUserName->text(), "Ann");
    EXPECT_EQ(userWindow->txtLoginID->text(), "ann");
    EXPECT_TRUE(userWindow->txtPassword->text().isEmpty());  // never the stored password
    EXPECT_TRUE(userWindow->rbCashier->isChecked());
    EXPECT_FALSE(userWindow->chkVoid->isChecked());

    // Return and the keypad's Enter pick too; a caller type in other letter case counts.
    flushDeletes();
    list = openList();
    list->setUserListCallerType("usermaster");
    list->lbUserList->setListIndex(rowOf(list->lbUserList, "1006"));
    QTest::keyClick(list->lbUserList, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(frmUserList::existing(), nullptr);
    EXPECT_EQ(userWindow->lbUserID->text(), "1006");
    EXPECT_TRUE(userWindow->chkVoid->isChecked());
}

TEST_F(UserPickList, OtherCallersExitAndEscPickNothing)
{
    frmUserList* list = frmUserList::instance();  // no caller type
    list->lbUserList->setListIndex(0);
    QTest::keyClick(list->lbUserList, Qt::Key_Return);
    EXPECT_EQ(frmUserList::existing(), list);
    list->setUserListCallerType("SomethingElse");
    list->lbUserList_DoubleClick();
    EXPECT_EQ(frmUserList::existing(), list);
    EXPECT_TRUE(userWindow->lbUserID->text().isEmpty());

    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(frmUserList::existing(), nullptr);
    flushDeletes();
    list = openList();
    list->lbUserList->setListIndex(0);
    list->cmdExit->click();
    EXPECT_EQ(frmUserList::existing(), nullptr);
    EXPECT_TRUE(userWindow->lbUserID->text().isEmpty());
}

TEST_F(UserPickList, EachOpeningReadsTheAccountsAgain)
{
    frmUserList* list = openList();
    EXPECT_EQ(list->lbUserList->ListCount(), 3);
    list->cmdExit->click();
    flushDeletes();
    addUser(1007, "new", "Newcomer", "pw");
    list = openList();
    EXPECT_EQ(list->lbUserList->ListCount(), 4);
    EXPECT_EQ(list->lbUserList->Cell(rowOf(list->lbUserList, "1007"), 1), "Newcomer");
    list->cmdExit->click();
    flushDeletes();

    // A list that cannot be read stays empty and is logged.
    LogWatch log(install);
    ASSERT_TRUE(App::RSysDB().execScript("ALTER TABLE user_master RENAME TO user_master_gone;"));
    list = openList();
    EXPECT_EQ(list->lbUserList->ListCount(), 0);
    EXPECT_TRUE(log.text().contains("frmUserList.Event_Open()"));
}
