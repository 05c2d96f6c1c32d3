#include "app/widgets/ClosableWindow.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/HandlerGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QWindow>
#include <functional>

namespace {

// The window a kit window was opened from: the one that had the focus when it was shown.
QWidget* openerWindow(QWidget* window)
{
    QWidget* from = nullptr;
    if (auto* dialog = qobject_cast<ClosableDialog*>(window))
        from = dialog->openedFrom();
    else if (auto* plain = qobject_cast<ClosableWindow*>(window))
        from = plain->openedFrom();
    return from ? from->window() : nullptr;
}

// The modal window itself, or one of its transient children: the modality does not block it.
bool withinModal(QWidget* modal, QWidget* window)
{
    QWindow* m = modal->windowHandle();
    QWindow* w = window->windowHandle();
    return m && w && (m == w || m->isAncestorOf(w, QWindow::IncludeTransients));
}

// The application-modal window that would block this window: the active modal one, unless this
// window is modal itself or joined to it already.
QWidget* blockingModal(QWidget* window)
{
    if (window->windowModality() != Qt::NonModal)
        return nullptr;  // a modal window goes on top of the others by itself
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == window || modal->windowModality() != Qt::ApplicationModal || withinModal(modal, window))
        return nullptr;
    return modal;
}

// Before an open window is shown again: true when a newer modal window blocks it and it must be
// hidden first, so that it joins that window as it shows. Not the window that opened the modal
// one: that one waits below it.
bool mustShowAgain(QWidget* window)
{
    if (!window->isVisible())
        return false;
    QWidget* modal = blockingModal(window);
    return modal && openerWindow(modal) != window;
}

// Both kinds' setVisible through their base class: hidden first when a newer modal window blocks
// it, so that it joins that window as it shows; its own transient parent back once hidden.
template <class Base>
void setVisibleJoined(Base* window, WindowClosing& state, bool visible)
{
    if (visible && mustShowAgain(window))
        window->Base::setVisible(false);
    window->Base::setVisible(visible);
    if (!visible)
        state.hidden(window);
}

}  // namespace

void WindowClosing::shown(QWidget* window)
{
    closing = false;
    QWidget* focus = QApplication::focusWidget();
    opener = (focus && !window->isAncestorOf(focus) && focus != window) ? focus : nullptr;
    // Joined before the window system shows it: Qt decides then whether the modality blocks it.
    modalOpener = blockingModal(window);
    QWindow* handle = window->windowHandle();
    if (modalOpener && handle) {
        if (!joined)
            transientBefore = handle->transientParent();
        handle->setTransientParent(modalOpener->windowHandle());
        joined = true;
    }
}

void WindowClosing::hidden(QWidget* window)
{
    if (!joined)
        return;
    joined = false;
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(transientBefore);
}

void WindowClosing::finish(QWidget* window, bool discard, bool wasShown)
{
    QWidget* target = nullptr;
    if (wasShown)
        target = focusAfter ? focusAfter.data() : opener.data();
    if (target && target->isVisible() && target->isEnabled()) {
        target->window()->activateWindow();
        target->setFocus(Qt::OtherFocusReason);
    } else if (wasShown && modalOpener && modalOpener->isVisible()) {
        modalOpener->activateWindow();  // its own focus widget takes the focus again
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

void ClosableDialog::setVisible(bool visible)
{
    setVisibleJoined<QDialog>(this, state_, visible);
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

void ClosableWindow::setVisible(bool visible)
{
    setVisibleJoined<QWidget>(this, state_, visible);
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
