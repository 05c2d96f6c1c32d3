#include "app/widgets/AnchorLayout.h"

#include "app/widgets/HandlerGuard.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

const char* const kLayoutProperty = "_tavlora_anchorLayout";

// One axis of a child: start and length, moved or stretched by the container's change `delta`.
void follow(int& start, int& length, bool nearAnchored, bool farAnchored, int delta)
{
    if (nearAnchored && farAnchored)
        length += delta;
    else if (farAnchored)
        start += delta;
}

QRect clamped(const QRect& r)
{
    return QRect(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
}

}  // namespace

AnchorLayout::Anchors AnchorLayout::parse(const char* letters)
{
    Anchors a;
    for (const char* p = letters; p && *p; ++p) {
        switch (*p) {
        case 'L': a |= Left; break;
        case 'T': a |= Top; break;
        case 'R': a |= Right; break;
        case 'B': a |= Bottom; break;
        default: break;
        }
    }
    return a;
}

QString AnchorLayout::text(Anchors anchors)
{
    QString s;
    if (anchors & Left)
        s += QLatin1Char('L');
    if (anchors & Top)
        s += QLatin1Char('T');
    if (anchors & Right)
        s += QLatin1Char('R');
    if (anchors & Bottom)
        s += QLatin1Char('B');
    return s;
}

AnchorLayout::AnchorLayout(QWidget* container, const QSize& designSize)
    : QObject(container), container_(container), lastSize_(designSize)
{
    container_->setProperty(kLayoutProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    container_->resize(designSize);
    container_->installEventFilter(this);
}

AnchorLayout* AnchorLayout::of(const QObject* container)
{
    if (!container)
        return nullptr;
    return qobject_cast<AnchorLayout*>(container->property(kLayoutProperty).value<QObject*>());
}

void AnchorLayout::add(QWidget* child, const QRect& rect, Anchors anchors)
{
    if (child->parentWidget() != container_)
        child->setParent(container_);
    child->setGeometry(clamped(rect));
    if (!items_.contains(child))
        order_.append(child);
    items_.insert(child, Item{child, anchors, rect, child->geometry()});
}

AnchorLayout::Anchors AnchorLayout::anchors(const QWidget* child) const
{
    const auto it = items_.constFind(child);
    return it == items_.constEnd() ? Anchors() : it->anchors;
}

void AnchorLayout::sync()
{
    const QSize now = container_->size();
    const int dx = now.width() - lastSize_.width();
    const int dy = now.height() - lastSize_.height();
    if (dx == 0 && dy == 0)
        return;
    lastSize_ = now;
    for (const QWidget* key : std::as_const(order_)) {
        Item& item = items_[key];
        QWidget* w = item.widget;
        if (!w)
            continue;
        // Geometry set by code since the last pass is the new starting point.
        if (w->geometry() != item.applied)
            item.wanted = w->geometry();
        int x = item.wanted.x(), y = item.wanted.y(), width = item.wanted.width(), height = item.wanted.height();
        follow(x, width, item.anchors & Left, item.anchors & Right, dx);
        follow(y, height, item.anchors & Top, item.anchors & Bottom, dy);
        item.wanted = QRect(x, y, width, height);
        w->setGeometry(clamped(item.wanted));
        item.applied = w->geometry();
    }
    HandlerGuard::run("AnchorLayout.Resized", onResized);
}

bool AnchorLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == container_ && event->type() == QEvent::Resize)
        sync();
    return QObject::eventFilter(watched, event);
}
