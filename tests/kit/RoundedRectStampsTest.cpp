/*
 * Paints the same shapes with QPainter directly and through the stamps, over equal grounds, and
 * requires identical pixels. The stamps paint twice, so that both the first drawing of a shape and
 * its repetition are compared. The cases vary format, pixel ratio, fractional origin and clip,
 * since each can change how an edge is smoothed or blended.
 */
#include "kit/RoundedRectStamps.h"
#include "support/Testing.h"

namespace {

/// A picture with something under the shapes, so that a wrong blend shows.
QImage ground(QImage::Format format, double ratio) {
    QImage image(QSize(48, 24) * ratio, format);
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 5 % 256, y * 11 % 256, (x * y) % 256));
    return image;
}

} // namespace

TEST(RoundedRectStamps, CopiesHaveThePaintersOwnPixels) {
    struct Case {
        QImage::Format format;
        double ratio;
        QPointF origin;
        QRectF clip;
    };
    const Case cases[] = {
        {QImage::Format_ARGB32_Premultiplied, 1, {0, 0}, {}},
        {QImage::Format_RGB32, 1, {20.5, 6}, {}},
        {QImage::Format_RGB32, 1, {3.25, 1.125}, {4, 2, 15.5, 9}},
        {QImage::Format_ARGB32_Premultiplied, 2, {1.5, 0.75}, {}},
        {QImage::Format_RGB32, 1.5, {2, 1}, {}},
    };
    const QColor colours[] = {QColor(255, 255, 255, 230), QColor(90, 200, 250)};
    // Shared by all cases, so a picture kept for one format, ratio, colour or position must not
    // turn up wrongly in another.
    RoundedRectStamps stamps;
    for (const Case& test : cases)
        for (const double length : {4.0, 7.3125, 12.0})
            for (const QColor& colour : colours) {
                SCOPED_TRACE(testing::Message() << test.format << " at " << test.ratio << ", " << length);
                // The bars are centred on a height of 14: length 7.3125 starts at 3.34375, off the
                // pixel grid. The last shape changes which side limits its radius: length 4 makes
                // it 2 high with radius 1, length 12 makes it 6 high with radius 2, half its
                // width.
                const QRectF shapes[] = {{0, (14 - length) / 2, 3, length},
                                         {5.5, (14 - length) / 2, 3, length},
                                         {11.25, 3.0625, 4, length / 2}};
                const auto paint = [&](QImage& image, bool stamped) {
                    QPainter painter(&image);
                    painter.setRenderHint(QPainter::Antialiasing);
                    if (!test.clip.isEmpty())
                        painter.setClipRect(test.clip);
                    painter.translate(test.origin);
                    for (const QRectF& shape : shapes) {
                        const double radius = std::min(shape.width(), shape.height()) / 2;
                        if (stamped)
                            stamps.draw(painter, shape, radius, colour);
                        else {
                            painter.setPen(Qt::NoPen);
                            painter.setBrush(colour);
                            painter.drawRoundedRect(shape, radius, radius);
                        }
                    }
                };
                QImage drawn = ground(test.format, test.ratio), first = drawn, again = drawn;
                paint(drawn, false);
                paint(first, true);
                paint(again, true);
                // Guards the comparisons below, which would also hold if nothing were painted at
                // all.
                EXPECT_NE(drawn, ground(test.format, test.ratio));
                EXPECT_EQ(first, drawn);
                EXPECT_EQ(again, drawn) << "from the kept pictures";
            }
}
