#include "support/FakeServices.h"
#include "support/Stage.h"

#include <QImage>

struct Layer : testing::Test, FakeServices {
    Stage stage{clock, workspace};
};

// The picture shows its item the right way up, and the window goes on drawing once the source that took it
// has gone: the picture goes with it.
TEST_F(Layer, ShowsItsSourcesPictureAndOutlivesTheSource) {
    QQuickItem& root = stage.showSource(R"(
        import Tavrin.Island
        Rectangle {
            width: 100; height: 60; color: "black"
            Rectangle {
                id: content
                width: 100; height: 60; color: "blue"
                Rectangle { width: 100; height: 20; color: "red" }
            }
            ShaderEffectSource {
                id: layer
                objectName: "layer"
                visible: false
                sourceItem: content
                hideSource: true
                textureMirroring: ShaderEffectSource.NoMirroring
            }
            LayerPicture { width: 100; height: 60; source: layer }
        })");
    const auto colourAt = [this](int y) {
        const QImage picture = stage.picture();
        const double ratio = picture.devicePixelRatio();
        return QColor(picture.pixel(int(50 * ratio), int(y * ratio)));
    };
    EXPECT_EQ(colourAt(5), QColor(Qt::red));
    EXPECT_EQ(colourAt(50), QColor(Qt::blue)) << "not upside down";

    delete root.findChild<QQuickItem*>("layer");
    EXPECT_EQ(colourAt(5), QColor(Qt::red)) << "the item shows itself again";
    EXPECT_EQ(colourAt(50), QColor(Qt::blue));
}
