#pragma once
// The item windows as a user drives them: an installation with its owner (administrator, 1000)
// and a cashier (1001), the owner logged in, scripted messages and no blocking modal loops.
#include "UserTestSupport.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmItemList.h"
#include "backoffice/modDBE_item_ui.h"
#include "backoffice/modDBE_stock_ui.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/frmItemQtyAdjust.h"
#include "data/ItemStockFixture.h"
#include "pos/frmAdvanceItemSearch.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

class ItemWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallOptions options;
        options.ownerPassword = QStringLiteral("Owner9pw");
        install = std::make_unique<TempInstall>(options);
        ASSERT_TRUE(install->opened());
        addUser(1001, "cash", "Cashier", "pw", 1);
        Session::logIn(1000, QStringLiteral("Owner"));
    }
    void TearDown() override
    {
        frmItemMaster::setOpenFileDialog({});
        delete frmItemList::existing();
        delete frmItemQtyAdjust::existing();
        delete frmItemMaster::existing();
        delete frmAdvanceItemSearch::existing();
        flushDeletes();
    }

    frmItemMaster* openCard()
    {
        frmItemMaster* card = frmItemMaster::instance();
        card->activateWindow();
        QApplication::processEvents();
        return card;
    }
    // Replaces a field's text as a user would: click into it, select all, type.
    static void type(QWidget* field, const QString& text)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Types any text, letters beyond ASCII included (as an input method delivers them).
    static void typeText(QWidget* field, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(field, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Picks a pop-up entry by its text, as a choice in the menu does.
    static void choose(PopupMenu* menu, const QString& text)
    {
        menu->setListIndex(menu->findText(text));
    }
    static QString text(const QString& sql, const QVariant& p1 = QVariant())
    {
        return itemtest::value(sql, p1).toString();
    }

    UserSeams seams;
    ScriptedMessages messages;
    std::unique_ptr<TempInstall> install;
};
