#pragma once
// The sales screen shown and driven as a user drives it: real modal loops (no ModalRunner hook),
// the real message boxes, input events on the real controls. A modal window is driven from a timer
// while its loop runs, so a window that never closes is caught instead of hanging the run. Every
// test ends with the same check: no window but the sales screen visible, no modal widget active.
#include "LinesFixture.h"
#include "app/MessageDialog_ui.h"
#include "app/MessageService.h"
#include "backoffice/frmLogin.h"
#include "support/AsUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

class EndToEndTest : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        ModalRunner::setHook({});  // real modality
        installGuiMessageService();
        Session::logOut();
        screen->show();
        screen->activateWindow();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        if (!::testing::Test::HasFatalFailure())
            expectOnlyTheScreenLeft();
        rescue();
        MessageService::setDialogHandler([](const MessageDialogRequest&) { return 0; });
        MessageService::setBoxHandler([](const QString&) {});
        screen->hide();
        LinesTest::TearDown();
    }

    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // Replaces a field's text as a user does: click into it, select all, type.
    static void type(QWidget* field, const QString& text)
    {
        click(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    // A barcode typed (as a scanner does) into the search box and Return.
    void scan(const QString& barcode)
    {
        type(screen->txtProdSearch, barcode);
        QTest::keyClick(screen->txtProdSearch, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The owner logs in through the log-in window over the screen; the search box then has the focus.
    void logIn()
    {
        frmLogin* login = frmLogin::showLogin(QStringLiteral("salesInvoice"));
        QCoreApplication::processEvents();
        EXPECT_EQ(visibleWindows(), (QStringList{"frmLogin", "frmSalesInvoice"}));
        EXPECT_EQ(QApplication::activeModalWidget(), login);
        QTest::keyClicks(login->txtLoginID, "ADMIN");
        QTest::keyClicks(login->txtPassword, kOwnerPassword);
        QTest::mouseClick(login->cmdLogin, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(visibleWindows(), QStringList{"frmSalesInvoice"});
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), screen->txtProdSearch);
        EXPECT_EQ(screen->lbUserName->text(), "ADMIN");
    }

    // What the user sees: the visible top-level windows by name, sorted.
    static QStringList visibleWindows() { return asuser::visibleWindowNames(); }

    static QString modalName()
    {
        QWidget* m = QApplication::activeModalWidget();
        return m ? asuser::nameOf(m) : QString();
    }

    void expectOnlyTheScreenLeft()
    {
        EXPECT_EQ(visibleWindows(), QStringList{"frmSalesInvoice"});
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << modalName().toStdString();
    }

    // Polls (processing events) until the condition holds; false when it never did.
    static bool waitFor(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 500; ++i) {
            if (condition())
                return true;
            QTest::qWait(10);
        }
        return condition();
    }

    // The push button of a message box or dialog with this caption.
    static QAbstractButton* buttonCaptioned(QWidget* window, const QString& caption)
    {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->text() == caption && b->isVisible())
                return b;
        return nullptr;
    }

    // Steps run one after the other, each once the active modal widget is the one it waits for,
    // while the modal loops run (asuser::drive). A step that is never reached, or a modal window
    // left standing, is reported and every window but the screen is hidden so the loops end.
    struct ModalStep {
        std::function<bool(QWidget*)> match;
        std::function<void(QWidget*)> act;
    };

    void runWithModals(const std::vector<ModalStep>& steps, const std::function<void()>& start)
    {
        std::vector<asuser::Step> script;
        for (const ModalStep& step : steps)
            script.push_back({[match = step.match] {
                                  QWidget* m = QApplication::activeModalWidget();
                                  return m && match(m);
                              },
                              [act = step.act] { act(QApplication::activeModalWidget()); }});
        const QString stuck = asuser::drive(script, start, {screen});
        if (!stuck.isEmpty()) {
            ADD_FAILURE() << stuck.toStdString();
            rescue();
        }
    }

    void rescue()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != screen && w->isVisible())
                w->hide();
        QCoreApplication::processEvents();
    }

    // The window once it is the active one (a modal window the user cannot type into is a fault).
    static std::function<bool(QWidget*)> named(const char* name)
    {
        return [name](QWidget* w) { return w->objectName() == QLatin1String(name) && w->isActiveWindow(); };
    }

    static std::function<bool(QWidget*)> messageSaying(const QString& text)
    {
        return [text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            return box && box->text() == text;
        };
    }

    // The step of the payment window: the medium's tile, the amount typed, "Pay".
    static ModalStep pay(ClickableLabel* frmPayment::*tile, const QString& amount)
    {
        return {named("frmPayment"), [tile, amount](QWidget* w) {
                    auto* payment = static_cast<frmPayment*>(w);
                    click(payment->*tile);
                    type(payment->txtPaymentAmount, amount);
                    click(payment->lbPay);
                }};
    }

    // The message box saying `message`, answered with the button of that caption.
    static ModalStep answer(const QString& message, const QString& button)
    {
        return {messageSaying(message), [button](QWidget* box) {
                    QAbstractButton* b = buttonCaptioned(box, button);
                    ASSERT_NE(b, nullptr) << button.toStdString();
                    click(b);
                }};
    }
};
