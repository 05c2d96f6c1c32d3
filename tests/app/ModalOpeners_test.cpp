// A window opened from a modal window of the kit takes input at once, and the modal window takes it
// again, with the focus, once the other has closed. Real modal loops, input through the windows.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/ModalRunner.h"
#include "support/AsUser.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

enum class Kind { Dialog, Window, ModalDialog };

// A field, "Open" (runs `open`) and "Exit" (closes the window the kit's way).
struct Probe {
    std::unique_ptr<QWidget> window;
    QLineEdit* field = nullptr;
    QPushButton* open = nullptr;
    QPushButton* exit = nullptr;
    std::function<void()> onOpen;

    Probe(Kind kind, const char* name, QWidget* parent = nullptr)
    {
        std::function<void()> close;
        if (kind == Kind::Window) {
            auto* w = new ClosableWindow(parent);
            close = [w] { w->closeWindow(); };
            window.reset(w);
        } else {
            auto* d = new ClosableDialog(parent);
            close = [d] { d->closeWindow(); };
            window.reset(d);
        }
        window->setObjectName(QString::fromLatin1(name));
        window->resize(200, 90);
        field = new QLineEdit(window.get());
        field->setGeometry(10, 10, 160, 24);
        open = new QPushButton(QStringLiteral("Open"), window.get());
        open->setGeometry(10, 50, 80, 26);
        exit = new QPushButton(QStringLiteral("Exit"), window.get());
        exit->setGeometry(100, 50, 80, 26);
        QObject::connect(open, &QPushButton::clicked, window.get(), [this] { onOpen(); });
        QObject::connect(exit, &QPushButton::clicked, window.get(), close);
    }
};

struct Case {
    const char* name;
    Kind first;   // run modally by ModalRunner: a dialog's exec or the plain window's own loop
    Kind second;  // shown by the first one's "Open"; a modal dialog through ModalRunner as well
    bool openBefore = false;  // the second window is open, and blocked, before the first one shows
    bool ownParent = false;   // the second window belongs to the main window
    const char* whileOpen;    // what the user sees in the second window
};

TEST(ModalOpeners, TheWindowOpenedTakesInputAndTheModalWindowTakesItBackWhenItCloses)
{
    const Case cases[] = {
        {"a list opens a window beside it", Kind::Dialog, Kind::Window, false, false,
         "second: abc, focus in second, modal first"},
        {"a modal window opens a dialog beside it", Kind::Window, Kind::Dialog, false, false,
         "second: abc, focus in second, modal first"},
        {"a list opens a modal dialog over it", Kind::Dialog, Kind::ModalDialog, false, false,
         "second: abc, focus in second, modal second"},
        {"a window open already, blocked by a newer list, is shown again", Kind::Dialog, Kind::Window, true, false,
         "second: abc, focus in second, modal first"},
        {"a window of the main window", Kind::Dialog, Kind::Dialog, false, true,
         "second: abc, focus in second, modal first"},
    };
    ModalRunner::setHook({});
    QWidget home;
    home.setObjectName(QStringLiteral("home"));
    home.resize(300, 200);
    home.show();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe second(c.second, "second", c.ownParent ? &home : nullptr);
        Probe first(c.first, "first");
        first.onOpen = [&] {
            if (c.second == Kind::ModalDialog) {
                ModalRunner::run(second.window.get());
                return;
            }
            second.window->show();
            second.window->raise();
            second.window->activateWindow();
        };
        if (c.openBefore)
            second.window->show();
        home.activateWindow();  // the first one is opened from the main window
        QCoreApplication::processEvents();

        QStringList seen;
        const QString stuck = asuser::drive(
            {
                {[&] {
                     return QApplication::activeModalWidget() == first.window.get() && first.window->isActiveWindow();
                 },
                 [&] { asuser::click(first.open); }},
                {[&] { return second.window->isActiveWindow(); },
                 [&] {
                     asuser::click(second.field);
                     asuser::type(second.field, "abc");
                     seen << QStringLiteral("second: %1, %2").arg(second.field->text(), asuser::focusAndModal());
                     asuser::click(second.exit);
                 }},
                {[&] { return !second.window->isVisible(); },
                 [&] {
                     seen << asuser::visibleWindows() + QStringLiteral(", ") + asuser::focusAndModal();
                     asuser::click(first.field);
                     asuser::type(first.field, "de");
                     seen << QStringLiteral("first: ") + first.field->text();
                     asuser::click(first.exit);
                 }},
            },
            [&] { ModalRunner::run(first.window.get()); }, {&home});

        EXPECT_EQ(stuck.toStdString(), "");
        EXPECT_EQ(seen.join(QStringLiteral(" | ")).toStdString(),
                  (QStringList{QString::fromLatin1(c.whileOpen), "first,home, focus in first, modal first", "first: de"}
                       .join(QStringLiteral(" | "))
                       .toStdString()));
        EXPECT_EQ(asuser::visibleWindows(), "home");
        // Once closed, a window of the main window belongs to it again.
        if (c.ownParent) {
            EXPECT_EQ(second.window->windowHandle()->transientParent(), home.windowHandle());
        }
    }
}

}  // namespace
