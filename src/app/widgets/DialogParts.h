#pragma once
// Small helpers for the windows: controls get their member's name as objectName, their place in
// window coordinates and their colours; keys reach the handlers as character codes; handlers run
// guarded. Closing goes through ClosableWindow.h.
#include "app/widgets/HandlerGuard.h"
#include "app/widgets/PaintedFrame.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <functional>

namespace DialogParts {

// For windows whose layout places the controls.
template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

template <typename W>
W* named(W* w, const char* name, const QRect& place)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(place);
    return w;
}

inline void setTextColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

inline void setBaseColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
}

// The design's text sizes are pixels of its screen: the same size on any dpi, so captions that fit
// the design fit everywhere. Every window takes textFont(0) (ClosableWindow.h); one face whose
// metrics are stable (Liberation Sans) wherever the program runs.
constexpr int kDefaultTextPixels = 12;

inline QFont textFont(int pixels, bool bold = false, bool underline = false)
{
    QFont f = QApplication::font();
    f.setFamilies({QStringLiteral("Liberation Sans"), QApplication::font().family()});
    f.setPixelSize(pixels > 0 ? pixels : kDefaultTextPixels);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

// 0 keeps the control's size (the window's, 12 pixels unless it says otherwise).
inline void setTextPixels(QWidget* w, int pixels, bool bold = false)
{
    QFont f = w->font();
    if (pixels > 0)
        f.setPixelSize(pixels);
    f.setBold(bold);
    w->setFont(f);
}

// A caption in the window's text colour, left-aligned and centred vertically (QLabel's default).
inline QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    return named(new QLabel(text, parent), name, place);
}

inline QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place,
                     const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = named(new QLabel(text, parent), name, place);
    l->setAlignment(align);
    setTextColor(l, color);
    return l;
}

// A line edit for a window whose layout places it.
inline QLineEdit* lineEdit(QWidget* parent, const char* name, bool readOnly)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setReadOnly(readOnly);
    return e;
}

// The plain message box with one "ok" button.
inline int showOk(const QString& message, const QString& explanation = QString(), int icon = 0)
{
    return modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), message,
                                        explanation, icon, 1);
}

// A caption's look: colour (window text only), size in pixels (0 keeps the font's), weight and
// alignment.
inline void styleLabel(QLabel* l, const QColor& color, int pixels, bool bold, Qt::Alignment align = Qt::AlignCenter)
{
    setTextPixels(l, pixels, bold);
    l->setAlignment(align);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
}

// A rounded rectangle filled with `fill`, no border, corner ovals 16 x 16.
inline PaintedFrame* roundRect(QWidget* parent, const char* name, const QRect& place, const QColor& fill)
{
    auto* f = named(new PaintedFrame(parent), name, place);
    f->setFillColor(fill);
    f->setBorder(QColor(), 0);
    f->setCornerOval(16, 16);
    return f;
}

// A push button that is neither the default nor the cancel button: Return never presses it.
inline QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* b = named(new QPushButton(caption, parent), name, place);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// Return (13) or the keypad's Enter (3).
inline bool isReturnOrEnter(const QKeyEvent* e)
{
    return e && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter);
}

inline bool isEsc(const QKeyEvent* e)
{
    return e && e->key() == Qt::Key_Escape;
}

// Takes Return, Enter and Esc away from the dialog (no default button, no close on Esc): true
// when the key was one of them.
inline bool swallowReturnAndEsc(QKeyEvent* e)
{
    if (isEsc(e) || isReturnOrEnter(e)) {
        e->accept();
        return true;
    }
    return false;
}

// Character codes of the keys, as the windows' key handlers take them.
constexpr int kReturn = 13;
constexpr int kEnter = 3;  // the keypad's Enter
constexpr int kEsc = 27;

inline int characterCode(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
        return kReturn;
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_Escape:
        return kEsc;
    default:
        return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
    }
}

inline bool isReturnOrEnter(int key)
{
    return key == kReturn || key == kEnter;
}

// Runs a handler so that no exception escapes into the event loop; one that throws is logged under
// the tag and counts as "not handled".
inline bool guarded(const char* tag, const std::function<bool()>& handler)
{
    return HandlerGuard::call(tag, handler, false);
}

inline void guardedRun(const char* tag, const std::function<void()>& handler)
{
    HandlerGuard::run(tag, handler);
}

// Hands the key's character code to a key handler, guarded: whether the handler took the key.
inline bool guardedKey(const char* tag, const QKeyEvent* e, const std::function<bool(int)>& handler)
{
    const int key = characterCode(e);
    return guarded(tag, [&] { return handler(key); });
}

}  // namespace DialogParts
