// The credit/debit memo window: what the opener prepares, its controls, keys and Exit.
#include "SettlementFixture.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CreditDebitMemoWindow : public SettlementTest {
protected:
    static QStringList entries(const PopupMenu* menu)
    {
        QStringList out;
        for (int i = 0; i < menu->ListCount(); ++i)
            out << menu->List(i);
        return out;
    }
    // The next control that Tab reaches (labels and frames take no focus).
    static QWidget* nextTabStop(QWidget* w)
    {
        QWidget* n = w->nextInFocusChain();
        while (n != w && !(n->focusPolicy() & Qt::TabFocus))
            n = n->nextInFocusChain();
        return n;
    }
};

}  // namespace

TEST_F(CreditDebitMemoWindow, TheOpenerPreparesTheWindowForItsSide)
{
    struct Case {
        const char* callerType;
        QStringList statements;
        QStringList types;
    };
    const Case cases[] = {
        {"AR_Adjustment_Master", {"Invoice"}, {"Credit", "Debit"}},
        {"ar_adjustment_master", {"Invoice"}, {"Credit", "Debit"}},
        {"AP_Adjustment_Master", {"Purchase Order"}, {"Credit", "Debit"}},
        {"Booking", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callerType);
        frmCreditDebitMemo* w = frmCreditDebitMemo::openFor(c.callerType, "1000", "100.00");
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), "Credit/Debit Memo");
        EXPECT_EQ(w->callerType(), c.callerType);
        EXPECT_EQ(entries(w->pmStatement), c.statements);
        EXPECT_EQ(entries(w->pmTypeName), c.types);
        EXPECT_EQ(w->pmStatement->ListIndex(), c.statements.isEmpty() ? -1 : 0);
        EXPECT_EQ(w->pmTypeName->Text(), c.types.isEmpty() ? "" : "Credit");
        EXPECT_EQ(w->txtStatementID->text(), "1000");
        EXPECT_EQ(w->txtOrgBalanceAmount->text(), "100.00");
        EXPECT_EQ(w->txtAdjustAmount->text(), "");
        EXPECT_EQ(w->txtMemoID->text(), "");
        EXPECT_EQ(w->txtDate->text(), "");
        w->cmdExit_Action();
        EXPECT_EQ(frmCreditDebitMemo::existing(), nullptr);
        flushDeletes();
    }
}

TEST_F(CreditDebitMemoWindow, AnOpeningWhileOpenAppendsToThePopups)
{
    frmCreditDebitMemo* w = frmCreditDebitMemo::openFor("AP_Adjustment_Master", "1007", "20.00");
    EXPECT_EQ(frmCreditDebitMemo::openFor("AR_Adjustment_Master", "1000", "55.00"), w);
    EXPECT_EQ(entries(w->pmStatement), (QStringList{"Purchase Order", "Invoice"}));
    EXPECT_EQ(w->pmStatement->Text(), "Purchase Order");
    EXPECT_EQ(entries(w->pmTypeName), (QStringList{"Credit", "Debit", "Credit", "Debit"}));
    EXPECT_EQ(w->pmTypeName->ListIndex(), 0);
    EXPECT_EQ(w->txtStatementID->text(), "1000");
    EXPECT_EQ(w->txtOrgBalanceAmount->text(), "55.00");
    EXPECT_EQ(w->callerType(), "AR_Adjustment_Master");
}

TEST_F(CreditDebitMemoWindow, ControlsSitWhereTheLayoutPutsThem)
{
    frmCreditDebitMemo* w = frmCreditDebitMemo::instance();
    EXPECT_EQ(w->size(), QSize(442, 345));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    struct Place {
        const char* name;
        QRect rect;  // window coordinates
    };
    const Place places[] = {
        {"RoundRectangle1", {15, 243, 407, 35}}, {"StaticText8", {26, 249, 136, 23}},
        {"txtAdjustAmount", {174, 249, 226, 23}}, {"txtMemoID", {118, 17, 133, 22}},
        {"GroupBox1", {15, 61, 407, 170}},       {"pmStatement", {174, 123, 226, 24}},
        {"txtStatementID", {174, 158, 226, 23}}, {"txtOrgBalanceAmount", {174, 197, 226, 23}},
        {"pmTypeName", {174, 90, 226, 19}},      {"cmdProcess", {118, 296, 150, 21}},
        {"cmdExit", {280, 296, 142, 21}},        {"txtDate", {280, 17, 142, 22}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        auto* c = w->findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(QRect(c->mapTo(w, QPoint(0, 0)), c->size()), p.rect);
    }
    EXPECT_EQ(w->GroupBox1->title(), "Statement Info");
    EXPECT_EQ(w->RoundRectangle1->FillColor(), QColor(64, 0, 128));
    for (QLineEdit* grey : {w->txtMemoID, w->txtStatementID, w->txtOrgBalanceAmount, w->txtDate}) {
        EXPECT_TRUE(grey->isReadOnly());
        EXPECT_FALSE(grey->hasFrame());
        EXPECT_EQ(grey->palette().color(QPalette::Base), QColor(230, 230, 230));
    }
    EXPECT_FALSE(w->txtAdjustAmount->isReadOnly());
    EXPECT_FALSE(w->cmdProcess->isDefault() || w->cmdProcess->autoDefault());
    EXPECT_FALSE(w->cmdExit->isDefault() || w->cmdExit->autoDefault());
    // Tab order: the amount first, then memo number, statement, number, balance, type, buttons, date.
    const QList<QWidget*> order{w->txtAdjustAmount, w->txtMemoID,  w->pmStatement, w->txtStatementID,
                                w->txtOrgBalanceAmount, w->pmTypeName, w->cmdProcess, w->cmdExit, w->txtDate};
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order[i - 1]), order[i]) << i;
}

TEST_F(CreditDebitMemoWindow, TheAmountFieldSelectsOnFocusAndShowsItsFormat)
{
    frmCreditDebitMemo* w = frmCreditDebitMemo::openFor("AR_Adjustment_Master", "1000", "100.00");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->txtAdjustAmount->setFocus(Qt::TabFocusReason);
    w->txtAdjustAmount->setText("30");
    // Leaving the field shows the format; coming back selects the whole amount.
    w->cmdExit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->txtAdjustAmount->text(), "+30.00");
    w->txtAdjustAmount->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->txtAdjustAmount->selectedText(), "+30.00");

    // Once editing ends a number shows as "+#.00"; other text stays as typed.
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"12.5", "+12.50"}, {"0.5", "+.50"}, {"-5", "-5.00"}, {"abc", "abc"}, {"", ""}};
    for (const Case& c : cases) {
        w->txtAdjustAmount->setText(c.typed);
        Q_EMIT w->txtAdjustAmount->editingFinished();
        EXPECT_EQ(w->txtAdjustAmount->text(), c.shown) << c.typed;
    }
}

TEST_F(CreditDebitMemoWindow, EscAndExitCloseWithoutStoringAndOtherKeysPassOn)
{
    frmCreditDebitMemo* w = frmCreditDebitMemo::openFor("AR_Adjustment_Master", "1000", "100.00");
    w->txtAdjustAmount->setText("30");
    QTest::keyClick(w->txtAdjustAmount, Qt::Key_A);
    EXPECT_FALSE(w->Event_KeyDown('a'));
    EXPECT_EQ(frmCreditDebitMemo::existing(), w);
    EXPECT_EQ(w->txtAdjustAmount->text(), "30a");

    QTest::keyClick(w->txtAdjustAmount, Qt::Key_Escape);
    EXPECT_EQ(frmCreditDebitMemo::existing(), nullptr);
    flushDeletes();
    EXPECT_EQ(testdata::count("SELECT count(*) FROM AR_Adjustment_master"), 0);

    // A fresh window: empty fields, empty pop-ups.
    w = frmCreditDebitMemo::instance();
    EXPECT_EQ(w->txtStatementID->text(), "");
    EXPECT_EQ(w->txtAdjustAmount->text(), "");
    EXPECT_EQ(w->pmTypeName->ListCount(), 0);
    EXPECT_EQ(w->callerType(), "");
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    EXPECT_EQ(frmCreditDebitMemo::existing(), nullptr);
}
