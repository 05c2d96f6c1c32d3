#pragma once
// Input as the window system delivers it, and a script of steps run while modal loops run.
// QTest's widget overloads hand an event straight to the widget, past Qt's modality check; these go
// through the widget's window, so a window that a modal one blocks never sees them, as on a screen.
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace asuser {

// A left click in the middle of the control.
inline void click(QWidget* control)
{
    QWidget* top = control->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(top, control->rect().center()));
}

// Keys typed into the window: its focus control gets them.
inline void type(QWidget* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window->window()->windowHandle(), c.toLatin1());
}

inline void key(QWidget* window, Qt::Key k)
{
    QTest::keyClick(window->window()->windowHandle(), k);
}

inline QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("none");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The visible top-level windows by name, sorted.
inline QStringList visibleWindowNames()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << nameOf(w);
    names.sort();
    return names;
}

inline QString visibleWindows()
{
    return visibleWindowNames().join(',');
}

// The window with the focus control, and the active modal window, as a person would name them.
inline QString focusAndModal()
{
    QWidget* focus = QApplication::focusWidget();
    return QStringLiteral("focus in %1, modal %2")
        .arg(focus ? nameOf(focus->window()) : QStringLiteral("none"), nameOf(QApplication::activeModalWidget()));
}

struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
};

// Runs each step once its condition holds, from a timer, while start() and the modal loops it opens
// run. Returns an empty text, or what was showing when a step was never reached; then every
// window but those in `keep` is hidden, so the loops end.
inline QString drive(const std::vector<Step>& steps, const std::function<void()>& start,
                     const std::vector<QWidget*>& keep = {})
{
    struct State {
        size_t next = 0;
        int idle = 0;
        bool done = false;
        QString stuck;
        std::vector<int> acting;  // the event-loop level at the start of each act still running
    };
    auto state = std::make_shared<State>();
    QObject context;  // pending polls end with it
    std::function<void()> poll;
    poll = [&, state] {
        if (state->done)
            return;
        // A poll that comes while an act processes events (a click, typing) waits for the act to end,
        // unless the act has opened a modal loop: then the next steps run inside it.
        if (!state->acting.empty() && QThread::currentThread()->loopLevel() <= state->acting.back()) {
            QTimer::singleShot(5, &context, poll);
            return;
        }
        if (state->next < steps.size() && steps[state->next].ready()) {
            state->idle = 0;
            const size_t step = state->next++;
            QTimer::singleShot(5, &context, poll);  // before acting: the act may open a modal loop
            state->acting.push_back(QThread::currentThread()->loopLevel());
            steps[step].act();
            state->acting.pop_back();
            return;
        }
        if (state->next == steps.size() && !QApplication::activeModalWidget()) {
            state->done = true;
            return;
        }
        if (++state->idle > 400) {
            state->stuck = QStringLiteral("stuck before step %1: visible %2, %3")
                               .arg(state->next)
                               .arg(visibleWindows(), focusAndModal());
            state->done = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && std::find(keep.begin(), keep.end(), w) == keep.end())
                    w->hide();
            return;
        }
        QTimer::singleShot(5, &context, poll);
    };
    QTimer::singleShot(5, &context, poll);
    start();
    for (int i = 0; i < 1000 && !state->done; ++i)
        QTest::qWait(5);
    state->done = true;
    return state->stuck;
}

}  // namespace asuser
