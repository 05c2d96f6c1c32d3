#pragma once
// Places a container's children at fixed pixel geometry and keeps their anchored edges when the
// container changes size. Per axis: anchored to both edges, a child grows and shrinks with the
// container; anchored to the far edge only (right or bottom), it moves with that edge; otherwise
// it stays where it is. Sizes changed by code are kept: each resize applies the container's change
// in size to the children's geometry as it is then.
#include <QFlags>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

class AnchorLayout : public QObject {
    Q_OBJECT
public:
    enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
    Q_DECLARE_FLAGS(Anchors, Anchor)

    // "LTRB" letters in any order, e.g. "LTB".
    static Anchors parse(const char* letters);
    static QString text(Anchors anchors);  // "LTRB" order

    // Manages the container's children from now on; the container takes `designSize`, the size
    // that the children's geometry is given for.
    AnchorLayout(QWidget* container, const QSize& designSize);
    // The layout of a container, null when it has none.
    static AnchorLayout* of(const QObject* container);

    // Makes `child` a child of the container at `rect` (container coordinates at its current size).
    void add(QWidget* child, const QRect& rect, Anchors anchors);
    bool contains(const QWidget* child) const { return items_.contains(child); }
    Anchors anchors(const QWidget* child) const;
    QWidget* container() const { return container_; }

    // Moves the children for the container's current size. Runs by itself on every resize of the
    // container; call it to bring a container up to date that has not been shown yet.
    void sync();

    // After the children were moved for a new container size.
    std::function<void()> onResized;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QPointer<QWidget> widget;
        Anchors anchors;
        QRect wanted;   // may have a negative size when the container is smaller than designed
        QRect applied;  // what the layout last gave the widget
    };

    QWidget* container_;
    QSize lastSize_;
    QHash<const QWidget*, Item> items_;
    QList<const QWidget*> order_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorLayout::Anchors)
