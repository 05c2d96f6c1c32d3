#include "app/widgets/TextField.h"

#include "app/widgets/HandlerGuard.h"

#include <QKeyEvent>

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { HandlerGuard::run("TextField.TextChange", onTextChange); });
}

void TextField::setPasswordMode(bool on)
{
    setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (HandlerGuard::call("TextField.KeyDown", onKeyDown, false, event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    HandlerGuard::run("TextField.GotFocus", onGotFocus);
}
