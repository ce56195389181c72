#include "tools/weather/SkyPicture.h"

#include "support/FakeServices.h"
#include "support/Stage.h"

namespace {

/// A moment at which the storm flashes.
constexpr double flash = 851799998.05;

struct Sky {
    SkyKind kind;
    QSizeF size;
    double ratio;
};

} // namespace

// The still parts are drawn once and kept: a change of kind, size or scale must not leave the old ones on
// screen.
TEST(SkyPicture, DrawsItsStillPartsAgainForANewKindSizeOrScale) {
    const Sky rain{SkyKind::rain, {26, 20}, 1};
    const std::pair<Sky, Sky> changes[] = {{rain, {SkyKind::snow, {26, 20}, 1}},
                                           {rain, {SkyKind::heavyRain, {26, 20}, 1}},
                                           {rain, {SkyKind::rain, {30, 22}, 1}},
                                           {rain, {SkyKind::rain, {26, 20.4}, 1}},
                                           {rain, {SkyKind::rain, {26, 20}, 2}},
                                           {{SkyKind::moon, {26, 20}, 1}, {SkyKind::moonCloud, {26, 20}, 1}},
                                           {{SkyKind::storm, {26, 20}, 1}, {SkyKind::storm, {26, 20}, 1.5}}};
    for (const auto& [before, after] : changes) {
        SkyPicture reused, fresh;
        // Flashing and then not, so that both of the storm's clouds are drawn.
        for (const double time : {flash, flash + 1})
            reused.frame(before.kind, before.size, before.ratio, time);
        const QImage shown = reused.frame(after.kind, after.size, after.ratio, flash + 2);
        EXPECT_EQ(shown.size(), (SkyPicture::room(after.size) * after.ratio).toSize());
        EXPECT_EQ(shown, fresh.frame(after.kind, after.size, after.ratio, flash + 2))
            << int(after.kind) << " " << after.size.width() << "x" << after.size.height() << " at "
            << after.ratio;
    }
}

TEST(SkyPicture, ACanvasShowsItsNewKindAndSize) {
    FakeServices services;
    Stage stage(services.clock, services.workspace);
    stage.window.resize(60, 50);
    QQuickItem& sky =
        stage.showSource("import Tavrin.Weather\nSkyCanvas { x: 4; y: 4; width: 26; height: 20 }");
    sky.setProperty("time", flash);
    const auto looks = [&] { return stage.picture().copy(4, 4, 40, 30); };
    const QImage rain = (sky.setProperty("kind", int(SkyKind::rain)), looks());
    const QImage snow = (sky.setProperty("kind", int(SkyKind::snow)), looks());
    const QImage wide = (sky.setWidth(36), looks());
    EXPECT_NE(rain, snow);
    EXPECT_NE(snow, wide);

    QQuickItem& other =
        stage.showSource("import Tavrin.Weather\nSkyCanvas { x: 4; y: 4; width: 36; height: 20 }");
    other.setProperty("time", flash);
    other.setProperty("kind", int(SkyKind::snow));
    EXPECT_EQ(looks(), wide);
    stage.clear();
}
