#include "support/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The inked rows of one line set in `room` with the vertical alignment `align`, as QLabel and the
// styles place it: the line box centred (or at the top or bottom), the ink around the baseline.
bool inkFitsVertically(const QFontMetrics& fm, const QString& text, const QRect& room, Qt::Alignment align, int lines)
{
    const int block = fm.height() * lines;
    int top = room.top() + (room.height() - block) / 2;
    if (align & Qt::AlignTop)
        top = room.top();
    else if (align & Qt::AlignBottom)
        top = room.bottom() + 1 - block;
    const QRect ink = fm.tightBoundingRect(text);
    const int firstBaseline = top + fm.ascent();
    const int lastBaseline = firstBaseline + fm.height() * (lines - 1);
    return firstBaseline + ink.top() >= room.top() && lastBaseline + ink.bottom() <= room.bottom();
}

QString describe(QWidget* window, QWidget* control, const QString& text, const QSize& need, const QSize& room)
{
    return QStringLiteral("%1/%2: \"%3\" needs %4x%5, has %6x%7")
        .arg(window->objectName(), control->objectName(), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

QString plainCaption(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

void checkLabel(QWidget* window, QLabel* l, QStringList& out)
{
    if (l->text().trimmed().isEmpty() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText)
        return;
    const QFontMetrics fm(l->font());
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->indent() > 0)
        room.adjust(l->indent(), 0, 0, 0);
    const QString text = l->text();
    if (l->wordWrap()) {
        const QRect need = fm.boundingRect(room, Qt::TextWordWrap | l->alignment(), text);
        if (need.height() > room.height() || need.width() > room.width())
            out << describe(window, l, text, need.size(), room.size());
        return;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    const bool fitsAcross = width <= room.width();
    const bool fitsDown = inkFitsVertically(fm, text, room, l->alignment(), int(lines.size()));
    if (!fitsAcross || !fitsDown)
        out << describe(window, l, text, QSize(width, fm.height() * int(lines.size())), room.size());
}

void checkButton(QWidget* window, QAbstractButton* b, QStringList& out)
{
    const QString text = plainCaption(b->text());
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(b))
        contents = QStyle::SE_RadioButtonContents;
    else if (auto* p = qobject_cast<QPushButton*>(b); p && p->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    QRect room = b->style()->subElementRect(contents, &opt, b);
    if (contents == QStyle::SE_PushButtonContents) {
        // The label keeps the style's button margin on each side.
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) / 2;
        room.adjust(margin, 0, -margin, 0);
    }
    const QFontMetrics fm(b->font());
    const int width = fm.horizontalAdvance(text);
    if (width > room.width() || !inkFitsVertically(fm, text, b->rect(), Qt::AlignVCenter, 1))
        out << describe(window, b, text, QSize(width, fm.height()), room.size());
}

}  // namespace

QStringList captionMisfits(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            checkLabel(window, l, out);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            checkButton(window, b, out);
    }
    return out;
}
