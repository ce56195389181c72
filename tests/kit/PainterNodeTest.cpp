#include "kit/PainterNode.h"
#include "support/FakeServices.h"
#include "support/Stage.h"

namespace {

/// A white square painted straight into the window, as the kit's moving views are.
class Square : public QQuickItem {
public:
    Square() { setFlag(ItemHasContents); }

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override {
        PainterNode& painted = PainterNode::of(node, *window());
        painted.setPaint(boundingRect(),
                         [rect = boundingRect()](QPainter& painter) { painter.fillRect(rect, Qt::white); });
        return &painted;
    }
};

int litPixels(const QImage& picture) {
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            lit += qGray(picture.pixel(x, y)) > 127;
    return lit;
}

} // namespace

// As a row that its list scrolled away: what its clip hides, wholly or in part, is not drawn.
TEST(PainterNode, DrawsOnlyWhatItsClipShows) {
    FakeServices services;
    Stage stage(services.clock, services.workspace);
    stage.window.resize(200, 100);
    QQuickItem& root = stage.showSource(R"(Rectangle {
        width: 200; height: 100; color: "black"
        Item { objectName: "clip"; x: 20; y: 20; width: 60; height: 60; clip: true }
    })");
    auto* clip = root.findChild<QQuickItem*>("clip");
    ASSERT_TRUE(clip);
    auto* square = new Square;
    square->setParent(clip);
    square->setParentItem(clip);
    square->setSize({50, 50});

    const std::tuple<QPointF, int> cases[] = {
        {{5, 5}, 50 * 50}, {{35, 5}, 25 * 50}, {{5, -30}, 50 * 20}, {{70, 5}, 0},   {{5, 65}, 0},
        {{-60, 5}, 0},     {{60, 60}, 0},      {{35, 35}, 25 * 25}, {{60.5, 5}, 0}, {{-50, -50}, 0},
    };
    for (const auto& [corner, lit] : cases) {
        square->setPosition(corner);
        EXPECT_EQ(litPixels(stage.picture()), lit) << corner.x() << ", " << corner.y();
    }
    // Without a clip, all of it.
    square->setParentItem(&root);
    square->setPosition({120, 30});
    EXPECT_EQ(litPixels(stage.picture()), 50 * 50);
}
