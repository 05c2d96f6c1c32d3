#pragma once
// Clicks that reach a window the program has hidden already. A click that closes a window and the
// next click can come so close together that the window system still shows the closing window
// when the second one comes (the program had not caught up yet): that click then goes to the
// hidden window, which is gone for the user, and nothing happens. Such a press, with its
// double-click and its release, is sent on to the program's window now under the pointer, unless a
// modal window blocks that one. Installed once on the application.
#include <QObject>
#include <QPointer>

class QWindow;

class LateClicks : public QObject {
public:
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> pressedIn_;  // the window a press was sent on to, until its release
};
