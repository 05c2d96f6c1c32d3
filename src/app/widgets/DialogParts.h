#pragma once
// Small helpers for windows laid out at fixed positions: controls get their member's name as
// objectName, their place in window coordinates and their colours.
#include "app/widgets/PaintedFrame.h"

#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRect>

namespace DialogParts {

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

inline void setPointSize(QWidget* w, int points)
{
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
}

inline QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place,
                     const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = named(new QLabel(text, parent), name, place);
    l->setAlignment(align);
    setTextColor(l, color);
    return l;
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

}  // namespace DialogParts
