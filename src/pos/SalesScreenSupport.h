#pragma once
// Small helpers shared by the sales screen's line, search and picker handlers: key codes, the
// three kinds of notice they show, and the text tests they make on cells and labels.
#include "app/MessageService.h"
#include "app/modGlobal.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace SalesScreen {

constexpr int kEnter = 3;
constexpr int kBackspace = 8;
constexpr int kReturn = 13;
constexpr int kDelete = 127;

// The character code of a key as the handlers tell keys apart: Return 13, Enter (keypad) 3,
// Backspace 8, Delete 127, otherwise the code of the key text's first character (0 for none).
inline int keyCode(const QKeyEvent* key)
{
    if (!key)
        return 0;
    switch (key->key()) {
    case Qt::Key_Return:
        return kReturn;
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Delete:
        return kDelete;
    default:
        return key->text().isEmpty() ? 0 : key->text().at(0).unicode();
    }
}

inline bool isReturnOrEnter(int code)
{
    return code == kReturn || code == kEnter;
}

inline bool isBackspaceOrDelete(int code)
{
    return code == kBackspace || code == kDelete;
}

// The one-button notice of the message dialog ("ok").
inline void notice(const QString& message, int icon = 0, const QString& explanation = QString())
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), message, explanation,
                                 icon, 1);
}

// The plain message box with an OK button.
inline void box(const QString& message)
{
    MessageService::showBox(message);
}

// The Yes/No question ("Alert Message"): No is the default; true only for Yes. It goes through the
// one scriptable message service, as every question of the program does.
inline bool askYesNo(const QString& message)
{
    return modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Yes"), QStringLiteral("No"), QString(),
                                        message, QString(), 0, 2)
        == 1;
}

inline bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A line flag marks a refund or voided line when its first six characters are "REFUND".
inline bool beginsWithRefund(const QString& flag)
{
    return flag.left(6).compare(QLatin1String("REFUND"), Qt::CaseInsensitive) == 0;
}

// A cell or label text read as a whole number (its leading number, 0 when it has none).
inline int wholeNumber(const QString& text)
{
    return int(modGlobal::leadingNumber(text));
}

// Cell painting: text from baseline `y`, wrapped at `width`; or on one line shortened with an
// ellipsis to fit `width`.
inline void drawWrapped(QPainter& g, int x, int y, int width, const QString& text)
{
    const QFontMetrics fm(g.font());
    g.drawText(QRect(x, y - fm.ascent(), std::max(width, 1), 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               text);
}

inline void drawElided(QPainter& g, int x, int y, int width, const QString& text)
{
    const QFontMetrics fm(g.font());
    g.drawText(x, y, fm.elidedText(text, Qt::ElideRight, std::max(width, 0)));
}

}  // namespace SalesScreen
