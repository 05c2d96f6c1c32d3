#pragma once
// Looks at the file dialog that an act of the user opens, while the dialog runs its own loop.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>

// Runs `act`; once a file dialog is the active modal window, `look` is called with it once. `look`
// is to close the dialog, or `act` does not return.
inline void whileFileDialogShows(const std::function<void()>& act, const std::function<void(QFileDialog*)>& look)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        look(dialog);
    });
    poll.start();
    act();
    poll.stop();
}
