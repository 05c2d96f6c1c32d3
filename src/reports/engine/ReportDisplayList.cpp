#include "reports/engine/ReportDisplayList.h"

#include "reports/engine/ReportFonts.h"

#include <QPainter>

QRect ReportLineItem::covered() const
{
    const int left = std::min(from.x(), to.x());
    const int top = std::min(from.y(), to.y());
    const int width = std::abs(to.x() - from.x()) + pen;
    const int height = std::abs(to.y() - from.y()) + pen;
    return QRect(left, top, width, height);
}

namespace {
template <typename T>
std::vector<T> itemsOf(const QList<ReportItem>& items)
{
    std::vector<T> out;
    for (const ReportItem& item : items) {
        if (const T* p = std::get_if<T>(&item))
            out.push_back(*p);
    }
    return out;
}
}  // namespace

std::vector<ReportTextItem> ReportPage::texts() const { return itemsOf<ReportTextItem>(items); }
std::vector<ReportRectItem> ReportPage::rects() const { return itemsOf<ReportRectItem>(items); }
std::vector<ReportLineItem> ReportPage::lines() const { return itemsOf<ReportLineItem>(items); }
std::vector<ReportPictureItem> ReportPage::pictures() const { return itemsOf<ReportPictureItem>(items); }

QString ReportPage::plainText() const
{
    QStringList lines;
    for (const ReportTextItem& t : texts())
        lines << t.text;
    return lines.join(QLatin1Char('\n'));
}

void ReportPage::paint(QPainter& painter) const
{
    painter.save();
    for (const ReportItem& item : items) {
        if (const auto* t = std::get_if<ReportTextItem>(&item)) {
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setFont(ReportFonts::makeFont(t->family, t->pixelSize, t->bold, t->italic, t->underline));
            painter.setPen(t->color);
            painter.drawText(QPointF(t->x, t->baseline), t->text);
        } else if (const auto* r = std::get_if<ReportRectItem>(&item)) {
            if (r->rect.width() > 0 && r->rect.height() > 0)
                painter.fillRect(r->rect, r->color);
        } else if (const auto* l = std::get_if<ReportLineItem>(&item)) {
            if (l->pen > 0)
                painter.fillRect(l->covered(), l->color);
        } else if (const auto* p = std::get_if<ReportPictureItem>(&item)) {
            if (!p->image.isNull())
                painter.drawImage(p->topLeft, p->image);
        }
    }
    painter.restore();
}
