#include "reports/engine/ReportDisplayList.h"

#include "reports/engine/ReportFonts.h"

#include <QPainter>
#include <limits>

QRect ReportLineItem::covered() const
{
    const int left = std::min(from.x(), to.x());
    const int top = std::min(from.y(), to.y());
    const int width = std::abs(to.x() - from.x()) + pen;
    const int height = std::abs(to.y() - from.y()) + pen;
    return QRect(left, top, width, height);
}

namespace {

bool small(qint64 v)
{
    return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
}

}  // namespace

// The index of `value` in `list`, added when new; -1 when the list is full. `last` remembers the
// previous answer: neighbouring items mostly share their colour and look.
template <typename T>
int ReportItems::indexIn(QList<T>& list, int& last, const T& value)
{
    if (last >= 0 && list.at(last) == value)
        return last;
    int found = int(list.indexOf(value));
    if (found < 0) {
        if (list.size() > std::numeric_limits<quint16>::max())
            return -1;
        list.append(value);
        found = int(list.size()) - 1;
    }
    last = found;
    return found;
}

int ReportItems::colorIndex(const QColor& color)
{
    return indexIn(colors_, lastColor_, color);
}

int ReportItems::lookIndex(const ReportTextItem& item)
{
    TextLook look;
    look.font = item.font;
    look.family = item.family;
    look.points = item.points;
    look.pixelSize = item.pixelSize;
    look.height = item.height;
    look.bold = item.bold;
    look.italic = item.italic;
    look.underline = item.underline;
    look.color = item.color;
    return indexIn(looks_, lastLook_, look);
}

void ReportItems::push(const Rec& r)
{
    if (recs_.size() % kMarkEvery == 0) {
        Counts counts;
        counts.texts = quint32(starts_.size());
        counts.pictures = quint32(pictures_.size());
        counts.wholes = quint32(whole_.size());
        // The counts before this item: texts and pictures are added to their lists before push.
        if (r.kind == Text)
            --counts.texts;
        else if (r.kind == Picture)
            --counts.pictures;
        else if (r.kind == Whole)
            --counts.wholes;
        marks_.append(counts);
    }
    recs_.append(r);
}

void ReportItems::appendWhole(const ReportItem& item)
{
    whole_.append(item);
    push(Rec{Whole});
}

void ReportItems::append(const ReportItem& item)
{
    std::visit([this](const auto& v) { append(v); }, item);
}

void ReportItems::append(const ReportTextItem& item)
{
    const qint64 baseline = qint64(item.baseline) - item.top;
    const int look = small(item.x) && small(item.top) && small(item.width) && small(baseline) ? lookIndex(item) : -1;
    if (look < 0 || starts_.size() >= qsizetype(std::numeric_limits<quint32>::max())) {
        appendWhole(item);
        return;
    }
    Rec r{Text};
    r.ref = quint16(look);
    r.v[0] = qint16(item.x);
    r.v[1] = qint16(item.top);
    r.v[2] = qint16(item.width);
    r.v[3] = qint16(baseline);
    starts_.append(texts_.size());
    texts_.append(item.text);
    push(r);
}

void ReportItems::append(const ReportRectItem& item)
{
    const QRect& q = item.rect;
    const qint64 w = qint64(q.right()) - q.left() + 1, h = qint64(q.bottom()) - q.top() + 1;
    const int color = small(q.x()) && small(q.y()) && small(w) && small(h) ? colorIndex(item.color) : -1;
    if (color < 0) {
        appendWhole(item);
        return;
    }
    Rec r{Rect};
    r.ref = quint16(color);
    r.v[0] = qint16(q.x());
    r.v[1] = qint16(q.y());
    r.v[2] = qint16(w);
    r.v[3] = qint16(h);
    push(r);
}

void ReportItems::append(const ReportLineItem& item)
{
    const int color = small(item.from.x()) && small(item.from.y()) && small(item.to.x()) && small(item.to.y())
            && item.pen >= 0 && item.pen <= std::numeric_limits<quint8>::max()
        ? colorIndex(item.color)
        : -1;
    if (color < 0) {
        appendWhole(item);
        return;
    }
    Rec r{Line};
    r.pen = quint8(item.pen);
    r.ref = quint16(color);
    r.v[0] = qint16(item.from.x());
    r.v[1] = qint16(item.from.y());
    r.v[2] = qint16(item.to.x());
    r.v[3] = qint16(item.to.y());
    push(r);
}

void ReportItems::append(const ReportPictureItem& item)
{
    pictures_.append(item);
    push(Rec{Picture});
}

void ReportItems::squeeze()
{
    recs_.squeeze();
    marks_.squeeze();
    texts_.squeeze();
    starts_.squeeze();
}

void ReportItems::countIn(Counts& counts, qsizetype i) const
{
    switch (recs_.at(i).kind) {
    case Text:
        ++counts.texts;
        break;
    case Picture:
        ++counts.pictures;
        break;
    case Whole:
        ++counts.wholes;
        break;
    case Rect:
    case Line:
        break;
    }
}

ReportItems::Counts ReportItems::countsBefore(qsizetype i) const
{
    const qsizetype mark = i / kMarkEvery;
    Counts counts = marks_.at(mark);
    for (qsizetype k = mark * kMarkEvery; k < i; ++k)
        countIn(counts, k);
    return counts;
}

QStringView ReportItems::textAt(quint32 index) const
{
    const qsizetype start = starts_.at(index);
    const qsizetype end = index + 1 < quint32(starts_.size()) ? starts_.at(index + 1) : texts_.size();
    return QStringView(texts_).mid(start, end - start);
}

ReportTextItem ReportItems::textItem(const Rec& r, quint32 text) const
{
    const TextLook& look = looks_.at(r.ref);
    ReportTextItem t;
    t.text = textAt(text).toString();
    t.font = look.font;
    t.family = look.family;
    t.points = look.points;
    t.pixelSize = look.pixelSize;
    t.bold = look.bold;
    t.italic = look.italic;
    t.underline = look.underline;
    t.color = look.color;
    t.x = r.v[0];
    t.top = r.v[1];
    t.baseline = r.v[1] + r.v[3];
    t.width = r.v[2];
    t.height = look.height;
    return t;
}

ReportItem ReportItems::itemAt(qsizetype i, const Counts& before) const
{
    const Rec& r = recs_.at(i);
    switch (r.kind) {
    case Text:
        return textItem(r, before.texts);
    case Rect:
        return ReportRectItem{QRect(r.v[0], r.v[1], r.v[2], r.v[3]), colors_.at(r.ref)};
    case Line: {
        ReportLineItem line;
        line.from = QPoint(r.v[0], r.v[1]);
        line.to = QPoint(r.v[2], r.v[3]);
        line.pen = r.pen;
        line.color = colors_.at(r.ref);
        return line;
    }
    case Picture:
        return pictures_.at(before.pictures);
    case Whole:
        break;
    }
    return whole_.at(before.wholes);
}

namespace {
template <typename T>
std::vector<T> itemsOf(const ReportItems& items)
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
    items.paint(painter);
}

namespace {

void paintItem(QPainter& painter, const ReportItem& item)
{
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

}  // namespace

void ReportItems::paint(QPainter& painter) const
{
    painter.save();
    // The font is set again only when the look of the text changes.
    int fontLook = -1;
    Counts counts;
    for (qsizetype i = 0; i < recs_.size(); ++i) {
        const Rec& r = recs_.at(i);
        switch (r.kind) {
        case Text: {
            const TextLook& look = looks_.at(r.ref);
            if (fontLook != r.ref) {
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                painter.setFont(
                    ReportFonts::makeFont(look.family, look.pixelSize, look.bold, look.italic, look.underline));
                fontLook = r.ref;
            }
            painter.setPen(look.color);
            const QStringView text = textAt(counts.texts);
            painter.drawText(QPointF(r.v[0], r.v[1] + r.v[3]), QString::fromRawData(text.data(), text.size()));
            break;
        }
        case Rect:
            if (r.v[2] > 0 && r.v[3] > 0)
                painter.fillRect(QRect(r.v[0], r.v[1], r.v[2], r.v[3]), colors_.at(r.ref));
            break;
        case Line:
            if (r.pen > 0) {
                ReportLineItem line;
                line.from = QPoint(r.v[0], r.v[1]);
                line.to = QPoint(r.v[2], r.v[3]);
                line.pen = r.pen;
                painter.fillRect(line.covered(), colors_.at(r.ref));
            }
            break;
        case Picture:
        case Whole:
            // A font set by a whole item is not known here: set it again for the next text.
            fontLook = -1;
            paintItem(painter, itemAt(i, counts));
            break;
        }
        countIn(counts, i);
    }
    painter.restore();
}
