#include "tools/weather/SkyPicture.h"

#include "support/FakeServices.h"
#include "support/Stage.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

/// A moment at which the storm flashes.
constexpr double flash = 851799998.05;

struct Sky {
    SkyKind kind;
    QSizeF size;
    double ratio;
};

/// The largest difference of one channel between two pictures of one size.
int largestDifference(const QImage& one, const QImage& other) {
    int largest = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            for (const int shift : {0, 8, 16, 24})
                largest = qMax(largest, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
        }
    return largest;
}

} // namespace

// A sky in which only the rain moves is laid from pictures: of its still parts, and of drops made for the
// eighth of a pixel that they fall on. It must look as its shapes filled and stroked in place, in their
// order: a drop half a pixel off differs by about half of its colour, one laid over the cloud by all of it.
TEST(SkyPicture, LaysItsRainAsItsShapesWouldBeDrawnInPlace) {
    struct Rain {
        SkyKind kind;
        int count;
        double speed, length, cloudY, cloudWidth;
        QColor cloud;
    };
    const QColor light = QColor::fromRgbF(0.92, 0.93, 0.96), dark = QColor::fromRgbF(0.62, 0.65, 0.72);
    const Rain rains[] = {{SkyKind::drizzle, 3, 0.9, 2.2, 0.36, 0.70, light},
                          {SkyKind::rain, 4, 1.4, 3.5, 0.36, 0.72, light},
                          {SkyKind::heavyRain, 6, 2, 4.5, 0.34, 0.76, dark},
                          {SkyKind::storm, 4, 1.8, 4, 0.34, 0.76, dark}};
    const double w = 26, h = 20;
    for (const double ratio : {1.0, 1.5, 2.0})
        for (const auto& [kind, count, speed, length, cloudY, cloudWidth, cloud] : rains) {
            SkyPicture picture;
            // Through both of the storm's flashes.
            for (double time = flash - 0.1; time < flash + 1.5; time += 0.037) {
                const QImage shown = picture.frame(kind, {w, h}, ratio, time);
                QImage drawn(shown.size(), QImage::Format_ARGB32_Premultiplied);
                drawn.fill(Qt::transparent);
                QPainter painter(&drawn);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.scale(ratio, ratio);
                painter.setPen(QPen(QColor::fromRgbF(0.45, 0.72, 1), 1.3, Qt::SolidLine, Qt::RoundCap));
                for (int i = 0; i < count; ++i) {
                    const double fallen = std::fmod(speed * time + 0.37 * i, 1);
                    const QPointF top(w * (0.22 + 0.56 * i / (count - 1)) - 2 * fallen,
                                      h * (0.45 + 0.55 * fallen));
                    painter.drawLine(top, top + QPointF(-0.3 * length, length));
                }
                const double moment = std::fmod(time, 2.8);
                const bool flashes =
                    kind == SkyKind::storm && (moment < 0.12 || (moment > 0.22 && moment < 0.32));
                if (flashes) {
                    QPainterPath bolt;
                    bolt.addPolygon(QPolygonF({{0.56 * w, 0.42 * h},
                                               {0.40 * w, 0.72 * h},
                                               {0.52 * w, 0.72 * h},
                                               {0.44 * w, 0.98 * h},
                                               {0.66 * w, 0.62 * h},
                                               {0.54 * w, 0.62 * h}}));
                    painter.fillPath(bolt, QColor::fromRgbF(1, 0.88, 0.3));
                }
                const double width = cloudWidth * w, height = 0.42 * width, x = 0.5 * w, y = cloudY * h;
                QPainterPath puffs;
                puffs.setFillRule(Qt::WindingFill);
                puffs.addRoundedRect(x - 0.5 * width, y - 0.05 * height, width, 0.55 * height, 0.27 * height,
                                     0.27 * height);
                puffs.addEllipse(x - 0.36 * width, y - 0.22 * width, 0.4 * width, 0.4 * width);
                puffs.addEllipse(x - 0.12 * width, y - 1.35 * 0.27 * width, 0.54 * width, 0.54 * width);
                painter.fillPath(puffs, flashes ? light : cloud);
                painter.end();
                EXPECT_LE(largestDifference(shown, drawn), 40)
                    << int(kind) << " at " << ratio << ", " << time - flash << " s after a flash";
            }
        }
}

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

// A frame drawn into the memory of an earlier one must be the frame, whatever that memory held, and leave
// alone a frame that is still held elsewhere, as the window holds the one it shows.
TEST(SkyPicture, DrawsIntoAKeptFrameWithoutTouchingOneHeldElsewhere) {
    // The storm flashes in each of its first three: every 2.8 s.
    const Sky skies[] = {{SkyKind::storm, {26, 20}, 2},  {SkyKind::storm, {26, 20}, 2},
                         {SkyKind::storm, {26, 20}, 1},  {SkyKind::rain, {26, 20}, 2},
                         {SkyKind::snow, {26, 20}, 2},   {SkyKind::snow, {30, 22}, 1},
                         {SkyKind::drizzle, {26, 20}, 1}};
    SkyPicture reused;
    QImage into;
    double time = flash;
    for (const Sky& sky : skies) {
        const QImage held = into;
        const QImage heldPixels = held.copy();
        reused.frame(sky.kind, sky.size, sky.ratio, time, into);
        EXPECT_EQ(into, SkyPicture().frame(sky.kind, sky.size, sky.ratio, time))
            << int(sky.kind) << " at " << sky.ratio;
        EXPECT_EQ(held, heldPixels) << "the frame held elsewhere is left as it was";
        time += 2.8;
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
