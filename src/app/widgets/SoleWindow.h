#pragma once
// The one instance of a window class, reached through its static accessors: made on first use,
// and made again once the window has been destroyed (a window discarded on closing starts over).
// A window class derives from SoleWindow<itself> and befriends it, so that instance() may use the
// class's private constructor. A window on its way out (isClosing(), see ClosableWindow.h) counts
// as gone:
//     class frmX : public ClosableDialog, public SoleWindow<frmX> { Q_OBJECT friend class SoleWindow<frmX>; ... };
#include <QPointer>

template <typename T>
class SoleWindow {
public:
    // The open window, or a new one.
    static T* instance()
    {
        QPointer<T>& window = soleSlot();
        if (!window || closing(window))
            window = new T();
        return window;
    }

    // The open window without creating it; nullptr when there is none.
    static T* existing()
    {
        T* window = soleSlot();
        return (window && !closing(window)) ? window : nullptr;
    }

protected:
    static bool closing(T* window)
    {
        if constexpr (requires { window->isClosing(); })
            return window->isClosing();
        else
            return false;
    }

    // Where the instance is kept; a window that is discarded on closing clears it first.
    static QPointer<T>& soleSlot()
    {
        static QPointer<T> window;
        return window;
    }
};
