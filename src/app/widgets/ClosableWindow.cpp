#include "app/widgets/ClosableWindow.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/HandlerGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <functional>

void WindowClosing::shown(QWidget* window)
{
    closing = false;
    QWidget* focus = QApplication::focusWidget();
    opener = (focus && !window->isAncestorOf(focus) && focus != window) ? focus : nullptr;
}

void WindowClosing::finish(QWidget* window, bool discard, bool wasShown)
{
    QWidget* target = nullptr;
    if (wasShown)
        target = focusAfter ? focusAfter.data() : opener.data();
    if (target && target->isVisible() && target->isEnabled()) {
        target->window()->activateWindow();
        target->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* parent = window->parentWidget(); wasShown && parent && parent->window()->isVisible()) {
        parent->window()->activateWindow();
    }
    if (discard)
        window->close();  // hidden already: only the deletion is left, if QDialog::done left it
    else
        closing = false;  // kept for the next use
}

// ---- dialogs ------------------------------------------------------------------------------------

ClosableDialog::ClosableDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setFont(DialogParts::textFont(0));
}

void ClosableDialog::closeWindow(int result)
{
    closeNow(result);
}

bool ClosableDialog::closeNow(int result)
{
    if (state_.closing)
        return true;
    if (!HandlerGuard::call("ClosableDialog.mayClose", std::function<bool()>([this] { return mayClose(); }), true))
        return false;
    state_.closing = true;
    HandlerGuard::run("ClosableDialog.aboutToClose", std::function<void()>([this] { aboutToClose(); }));
    // QDialog::done closes a dialog that is deleted on closing and clears the flag: read it first.
    const bool discard = testAttribute(Qt::WA_DeleteOnClose);
    const bool shown = isVisible();
    QDialog::done(result);  // hides: the modal loop ends and the modality is released
    state_.finish(this, discard, shown);
    return true;
}

void ClosableDialog::done(int result)
{
    closeWindow(result);
}

void ClosableDialog::closeEvent(QCloseEvent* event)
{
    // Also a hidden window closed by its caller takes the one path.
    if (!closeNow(QDialog::Rejected)) {
        event->ignore();  // refused
        return;
    }
    event->accept();
}

void ClosableDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        state_.shown(this);
    QDialog::showEvent(event);
}

// ---- windows ------------------------------------------------------------------------------------

ClosableWindow::ClosableWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setFont(DialogParts::textFont(0));
}

void ClosableWindow::closeWindow()
{
    closeNow();
}

bool ClosableWindow::closeNow()
{
    if (state_.closing)
        return true;
    if (!HandlerGuard::call("ClosableWindow.mayClose", std::function<bool()>([this] { return mayClose(); }), true))
        return false;
    state_.closing = true;
    HandlerGuard::run("ClosableWindow.aboutToClose", std::function<void()>([this] { aboutToClose(); }));
    const bool shown = isVisible();
    hide();  // ends a modal loop waiting for it and releases its modality
    state_.finish(this, testAttribute(Qt::WA_DeleteOnClose), shown);
    return true;
}

void ClosableWindow::closeEvent(QCloseEvent* event)
{
    if (!closeNow()) {
        event->ignore();
        return;
    }
    event->accept();
}

void ClosableWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        state_.shown(this);
    QWidget::showEvent(event);
}
