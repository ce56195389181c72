/*
 * Compares the pictures that IslandPicture draws, pixel for pixel, with a plain reference painted
 * from scratch. place() turns a size, radius and glass into a look and the picture's size, and
 * both painters are given the same result. One IslandPicture draws a whole series of frames, so
 * anything left over from an earlier one shows as a difference. The comparison is exact, so the
 * rounding and the float widths in plainly() matter as much as its shapes.
 */
#include "island/IslandPicture.h"
#include "island/NotchShape.h"
#include "support/Testing.h"

#include <QPainter>

#include <cmath>

namespace {

// Room at the left, top, right and bottom. An island 600 wide with 40 on each side fills the
// panel's 680 exactly.
constexpr QMarginsF shadowRoom(40, 0, 40, 64);

struct Placed {
    IslandPicture::Look look;
    QSizeF size;
};

/// The island of a given size as the surface places it in a panel 680 points wide.
Placed place(QSizeF size, double radius, double glass, bool isBlurred) {
    const QRectF rect(QPointF((680 - size.width()) / 2, 0), size);
    // Rounded outwards to whole points, and the island keeps its fraction inside: a width of
    // 412.37 starts at 133.815, the bounds with their shadow at 93, and so the frame at 40.815.
    // Without glass there is no shadow and no room for one.
    const QRect bounds = (rect + (glass > 0 ? shadowRoom : QMarginsF())).toAlignedRect();
    const QRectF frame = rect.translated(-bounds.topLeft());
    const QPainterPath outline = NotchShape{.bottomRadius = radius}.path(rect).translated(-bounds.topLeft());
    return {{frame, outline, radius, glass, 28, isBlurred}, bounds.size()};
}

// The strength at each pixel's centre of a bar from start to end, blurred by a Gaussian whose
// deviation is 0.7 * radius. The difference of two erf values runs up to 2, hence the halving:
// near 1 deep inside, about a half at an edge whose other edge is far away.
std::vector<float> band(int count, double start, double end, double radius) {
    std::vector<float> band(count);
    for (int i = 0; i < count; ++i)
        band[i] = float(std::erf((i + 0.5 - start) / (radius * 0.7 * M_SQRT2)) -
                        std::erf((i + 0.5 - end) / (radius * 0.7 * M_SQRT2))) /
                  2;
    return band;
}

/// The island drawn the plain way, on a new picture and with every layer whole.
QImage plainly(const Placed& placed, double ratio) {
    const auto& [look, size] = placed;
    // Rounded up, and the painter is then scaled by the rounded size, not by the ratio: 99 points
    // at 1.5 are 148.5 pixels, which become 149 and a scale of 149 / 99.
    const QSize pixels(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(pixels.width() / size.width(), pixels.height() / size.height());
    if (look.glass <= 0) {
        painter.fillPath(look.outline, Qt::black);
        return picture;
    }

    // Below its ears the outline is 8 points narrower on each side, and only that body casts the
    // shadow.
    const QRectF body = look.frame.adjusted(8, 0, -8, 0);
    // One pixel to a point whatever the ratio; drawing it scales it up.
    QImage shadow(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    // Two shadows are added together: a wide one moved down by 12 and a near one moved down by 2.
    const auto wideAcross = band(shadow.width(), body.left(), body.right(), 24),
               nearAcross = band(shadow.width(), body.left(), body.right(), 7),
               wideDown = band(shadow.height(), 12, body.bottom() + 12, 24),
               nearDown = band(shadow.height(), 2, body.bottom() + 2, 7);
    // The shadow is left out where the body surely hides it, 2 points in from its edges and above
    // its corners. For a height of 9 and a radius of 8 the bottom is 9 - 8 - 2 = -1, so no row
    // counts as covered.
    const int coveredLeft = int(std::ceil(body.left())) + 2, coveredRight = int(body.right()) - 2,
              coveredBottom = int(body.bottom() - look.bottomRadius) - 2;
    for (int y = 0; y < shadow.height(); ++y)
        for (int x = 0; x < shadow.width(); ++x) {
            const bool covered = y < coveredBottom && x >= coveredLeft && x < coveredRight;
            const float first = float(0.22 * 255 * look.glass) * wideDown[y],
                        second = float(0.08 * 255 * look.glass) * nearDown[y];
            // Black in premultiplied form has only an alpha, so shifting that into the top byte
            // makes the whole pixel.
            shadow.setPixel(x, y,
                            covered ? 0 : QRgb(int(first * wideAcross[x] + second * nearAcross[x])) << 24);
        }

    const double through = 0.2 * look.glass;
    // At full glass a fifth shows through. Over a blurred backdrop the tint stays translucent;
    // otherwise it is opaque, with the backdrop's share mixed in as a fixed grey, whose red is 66
    // * 0.2 = 13.2.
    const QColor below = look.isBlurred
                             ? QColor::fromRgbF(0, 0, 0, float(1 - through))
                             : QColor::fromRgbF(float(66 / 255.0 * through), float(68 / 255.0 * through),
                                                float(76 / 255.0 * through));
    QBrush tint;
    // Full glass uses a gradient, and partial glass a column of mixed premultiplied colours. The
    // two round differently, so each case must keep its own way for the pixels to match.
    if (look.glass >= 1) {
        QLinearGradient gradient(0, look.notchHeight, 0, look.notchHeight + 32);
        gradient.setColorAt(0, Qt::black);
        gradient.setColorAt(1, below);
        tint = gradient;
    } else {
        const QRgb end = qPremultiply(below.rgba());
        // One spare row above and one below: a texture brush repeats, and smoothing at the ends
        // would otherwise mix in the opposite end.
        QImage column(1, int(std::ceil(size.height())) + 2, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < column.height(); ++y) {
            // The brush is moved up by one row, so row y has its centre at y - 0.5. With a notch
            // height of 28, row 45 gets 16.5 / 32, just over half.
            const double share = std::clamp((y - 0.5 - look.notchHeight) / 32, 0.0, 1.0);
            const auto mix = [share](int from, int to) {
                return int(std::lround(from + (to - from) * share));
            };
            column.setPixel(
                0, y,
                qRgba(mix(0, qRed(end)), mix(0, qGreen(end)), mix(0, qBlue(end)), mix(255, qAlpha(end))));
        }
        tint = QBrush(column);
        tint.setTransform(QTransform::fromTranslate(0, -1));
    }

    // Source replaces what is there, so the translucent tint does not lie on top of the shadow.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, shadow);
    painter.fillPath(look.outline, tint);
    // The rim must blend again, or its faint white would replace the tint beneath it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.strokePath(look.outline, QPen(QColor::fromRgbF(1, 1, 1, float(0.14 * look.glass)), 1,
                                          Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    return picture;
}

} // namespace

// While the island moves, each picture is drawn over what the one before left in the same memory.
TEST(IslandPicture, EachFrameLooksAsIfDrawnAloneOnANewPicture) {
    struct Frame {
        QSizeF size;
        double radius, glass;
    };
    // The last two, shorter than their corners or narrower than their ears, have no pixel wholly under glass.
    const Frame growth[] = {
        {{600, 480}, 24, 1},          {{230, 32}, 8, 0},
        {{231.4, 34.7}, 8.3, 0.04},   {{412.37, 181.6}, 15.2, 0.55},
        {{588.9, 311.2}, 23.5, 0.97}, {{600, 320}, 24, 1},
        {{600, 402.75}, 24, 1},       {{305.5, 96.25}, 12, 0.3},
        {{230, 9}, 8, 0.5},           {{14, 32}, 8, 0.5},
    };
    for (const double ratio : {1.0, 2.0, 1.5})
        for (const bool isBlurred : {false, true}) {
            IslandPicture picture;
            const QSize room = (QSizeF(680, 530) * ratio).toSize();
            // The sizes fall as well as rise, so a large frame is followed by a small one that
            // must not show its remains.
            for (const Frame& frame : growth) {
                SCOPED_TRACE(testing::Message() << "at " << ratio << (isBlurred ? ", blurred, " : ", ")
                                                << frame.size.width() << " × " << frame.size.height());
                const Placed placed = place(frame.size, frame.radius, frame.glass, isBlurred);
                const QImage drawn = picture.draw(placed.look, placed.size, ratio, room);
                ASSERT_EQ(drawn, plainly(placed, ratio));
            }
            const Placed open = place({600, 320}, 24, 1, isBlurred);
            const QImage atRest = picture.draw(open.look, open.size, ratio);
            // Replaces the maker before the comparison, so atRest must keep its pixels without it.
            picture = IslandPicture();
            EXPECT_EQ(atRest, plainly(open, ratio)) << "at rest, and after its maker is gone";
        }
}
