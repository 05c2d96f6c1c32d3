#include "app/widgets/AnchorLayout.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Placed {
    const char* anchors;
    QRect design;
};

}  // namespace

TEST(AnchorLayoutWidget, ChildrenKeepTheirAnchoredEdgesThroughGrowingAndShrinking)
{
    QWidget container;
    AnchorLayout layout(&container, QSize(200, 100));
    EXPECT_EQ(container.size(), QSize(200, 100));
    const Placed placed[] = {
        {"LT", {10, 10, 30, 20}}, {"LTRB", {10, 10, 180, 80}}, {"TR", {150, 10, 40, 20}},
        {"LRB", {10, 60, 180, 30}}, {"RB", {150, 70, 40, 20}}, {"", {50, 50, 10, 10}},
    };
    std::vector<QWidget*> children;
    for (const Placed& p : placed) {
        auto* w = new QWidget;
        layout.add(w, p.design, AnchorLayout::parse(p.anchors));
        EXPECT_EQ(w->parentWidget(), &container);
        EXPECT_EQ(AnchorLayout::text(layout.anchors(w)), QString::fromLatin1(p.anchors));
        children.push_back(w);
    }
    int resized = 0;
    layout.onResized = [&] { ++resized; };
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));

    container.resize(300, 150);
    EXPECT_EQ(children[0]->geometry(), QRect(10, 10, 30, 20));
    EXPECT_EQ(children[1]->geometry(), QRect(10, 10, 280, 130));
    EXPECT_EQ(children[2]->geometry(), QRect(250, 10, 40, 20));
    EXPECT_EQ(children[3]->geometry(), QRect(10, 110, 280, 30));
    EXPECT_EQ(children[4]->geometry(), QRect(250, 120, 40, 20));
    EXPECT_EQ(children[5]->geometry(), QRect(50, 50, 10, 10));
    EXPECT_GE(resized, 1);

    // Far smaller than designed: sizes stop at 0, and growing back restores them exactly.
    container.resize(20, 20);
    EXPECT_EQ(children[1]->size(), QSize(0, 0));
    container.resize(200, 100);
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->geometry(), placed[i].design) << i;
}

TEST(AnchorLayoutWidget, GeometrySetByCodeIsKeptAndFollowsTheNextResize)
{
    QWidget container;
    AnchorLayout layout(&container, QSize(200, 100));
    auto* stretch = new QWidget;
    auto* right = new QWidget;
    layout.add(stretch, QRect(10, 10, 100, 20), AnchorLayout::parse("LTR"));
    layout.add(right, QRect(150, 10, 40, 20), AnchorLayout::parse("TR"));
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));

    stretch->resize(50, 20);
    right->move(100, 40);
    container.resize(260, 100);
    EXPECT_EQ(stretch->geometry(), QRect(10, 10, 110, 20));
    EXPECT_EQ(right->geometry(), QRect(160, 40, 40, 20));
    EXPECT_EQ(AnchorLayout::of(&container), &layout);
    EXPECT_EQ(AnchorLayout::of(stretch), nullptr);
}
