#include "tools/weather/SkyPicture.h"

#include "kit/Ink.h"

#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

namespace {

const QColor sunYellow = Ink::rgb(1, 0.8, 0.2), sunGlow = Ink::rgb(1, 0.62, 0.1),
             moonColour = Ink::rgb(0.93, 0.92, 0.82), cloudLight = Ink::rgb(0.92, 0.93, 0.96),
             cloudDark = Ink::rgb(0.62, 0.65, 0.72), rainBlue = Ink::rgb(0.45, 0.72, 1),
             boltYellow = Ink::rgb(1, 0.88, 0.3);

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

/// How a sky's rain falls: its number of drops, the falls that each makes a second, and their length in
/// points.
struct Rain {
    int count;
    double speed, length;
};

namespace rains {
constexpr Rain drizzle{3, 0.9, 2.2}, rain{4, 1.4, 3.5}, heavy{6, 2, 4.5}, sleet{2, 1.3, 3}, storm{4, 1.8, 4};
}

/// The rain of a sky in which nothing moves but its rain.
std::optional<Rain> rainAlone(SkyKind kind) {
    switch (kind) {
    case SkyKind::drizzle:
        return rains::drizzle;
    case SkyKind::rain:
        return rains::rain;
    case SkyKind::heavyRain:
        return rains::heavy;
    case SkyKind::storm:
        return rains::storm;
    default:
        return {};
    }
}

/// `over` laid on `under`, both premultiplied, rounded as the painter rounds it.
QRgb laid(QRgb over, QRgb under) {
    const uint rest = 255 - qAlpha(over);
    const auto times = [rest](uint channels) {
        const uint product = channels * rest;
        return ((product + ((product >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    };
    return over + (times(under & 0xff00ff) | times((under >> 8) & 0xff00ff) << 8);
}

QImage blank(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Sets `into` to the pixels of `from`, in the memory that it already holds where it can.
void copyInto(QImage& into, const QImage& from) {
    if (into.size() != from.size() || into.format() != from.format())
        into = from.copy();
    else
        std::memcpy(into.bits(), from.constBits(), size_t(from.sizeInBytes()));
}

} // namespace

/// The parts that skies are made of, on a canvas of `w` by `h` at the time `t`.
struct SkyPainter {
    SkyPicture& picture;
    /// None where a frame is laid without one.
    QPainter* painter;
    const double w, h, t;

    QPointF at(double x, double y) const { return {x * w, y * h}; }
    QPointF drift(double reach, double speed, double phase = 0) const {
        return {reach * std::sin(speed * t + phase), 0};
    }

    /// Lays the still part `slot`, which `draw` paints, over what is drawn so far. Filling one shape into a
    /// clear picture and laying that over gives the very pixels of filling the shape in place.
    template <class Draw>
    void still(int slot, Draw draw) const {
        lay(layer(slot, draw));
    }
    /// The picture of the still part `slot`, which `draw` paints.
    template <class Draw>
    const QImage& layer(int slot, Draw draw) const {
        return picture.still(slot, [&](QPainter& into) { draw(SkyPainter{picture, &into, w, h, t}); });
    }
    void lay(const QImage& layer) const {
        painter->save();
        painter->resetTransform();
        painter->drawImage(0, 0, layer);
        painter->restore();
    }

    /// A sky has at most eight lines, so they stay on the stack: a frame allocates as little as it can.
    using Lines = QVarLengthArray<QLineF, 8>;

    void stroke(const Lines& lines, const QColor& colour, double width) const {
        painter->setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter->drawLines(lines.constData(), int(lines.size()));
    }

    void sun(QPointF centre, double radius) const {
        Lines rays;
        for (int k = 0; k < 8; ++k) {
            const double angle = 0.8 * t + k * std::numbers::pi / 4;
            const QPointF out = radius * QPointF(std::cos(angle), std::sin(angle));
            rays << QLineF(centre + 1.35 * out, centre + (k % 2 == 0 ? 1.95 : 1.7) * out);
        }
        stroke(rays, sunYellow, 1.4);
        painter->fillPath(circle(centre, radius), sunYellow);
    }

    /// Cut out as a shape, so that a star behind the dark side is not erased with it. Qt flattens curves to
    /// subtract them, finely enough only when they are large.
    void moon(QPointF centre, double radius) const {
        still(0, [&](const SkyPainter& layer) {
            static const QPainterPath crescent = circle({}, 100) - circle({65, -25}, 100);
            const QTransform place(radius / 100, 0, 0, radius / 100, centre.x(), centre.y());
            layer.painter->fillPath(place.map(crescent), moonColour);
        });
    }

    void stars() const {
        constexpr double stars[][3] = {
            {0.80, 0.22, 0}, {0.92, 0.62, 1.9}, {0.12, 0.18, 3.1}, {0.70, 0.80, 4.4}};
        for (const auto& [x, y, phase] : stars)
            painter->fillPath(circle(at(x, y), 0.9),
                              Ink::white(0.25 + 0.75 * qMax(0.0, std::sin(1.8 * t + phase))));
    }

    void cloud(QPointF centre, double share, const QColor& colour) const {
        const double width = share * w, height = 0.42 * width, small = 0.2 * width, large = 0.27 * width;
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRoundedRect(-0.5 * width, -0.05 * height, width, 0.55 * height, 0.27 * height, 0.27 * height);
        path.addEllipse(-0.36 * width, -1.1 * small, 2 * small, 2 * small);
        path.addEllipse(-0.12 * width, -1.35 * large, 2 * large, 2 * large);
        painter->fillPath(path.translated(centre), colour);
    }

    /// A cloud that stays where it is, over the rain or snow that falls from it.
    void stillCloud(QPointF centre, double share, const QColor& colour) const {
        still(0, [&](const SkyPainter& layer) { layer.cloud(centre, share, colour); });
    }

    /// The tops of the drops, in points.
    QVarLengthArray<QPointF, 8> drops(const Rain& rain) const {
        QVarLengthArray<QPointF, 8> tops;
        for (int i = 0; i < rain.count; ++i) {
            const double fallen = std::fmod(rain.speed * t + 0.37 * i, 1);
            tops << at(0.22 + 0.56 * i / (rain.count - 1), 0.45 + 0.55 * fallen) - QPointF(2 * fallen, 0);
        }
        return tops;
    }

    /// Stroking a drop costs more than all the rest of a frame, so each one is laid as a picture of its own.
    void streaks(const Rain& rain) const {
        const QTransform scale = painter->transform();
        painter->resetTransform();
        for (const QPointF top : drops(rain)) {
            QPoint corner;
            const QImage& drop = picture.drop(top * picture.m_ratio, rain.length, corner);
            painter->drawImage(corner, drop);
        }
        painter->setTransform(scale);
    }

    void flakes(int count, double time) const {
        for (int i = 0; i < count; ++i) {
            const double fallen = std::fmod(0.45 * time + 0.29 * i, 1);
            const QPointF sway(1.5 * std::sin(2 * time + i), 0);
            painter->fillPath(circle(at(0.25 + 0.5 * i / (count - 1), 0.45 + 0.55 * fallen) + sway, 1.2),
                              Ink::white(1 - 0.5 * fallen));
        }
    }

    void bolt() const {
        QPainterPath path;
        path.addPolygon(QList{at(0.56, 0.42), at(0.40, 0.72), at(0.52, 0.72), at(0.44, 0.98), at(0.66, 0.62),
                              at(0.54, 0.62)});
        painter->fillPath(path, boltYellow);
    }

    void fogBands() const {
        for (int i = 0; i < 3; ++i) {
            const double y = (0.3 + 0.2 * i) * h, inset = i == 1 ? 2 : 5;
            stroke({QLineF(inset, y, w - inset, y).translated(drift(3, 0.9, 1.7 * i))},
                   Ink::alpha(cloudLight, i == 1 ? 0.75 : 0.55), 2);
        }
    }

    using Layers = QVarLengthArray<const QImage*, 2>;

    /// The still parts of a sky in which nothing moves but its rain, in the order they lie over the rain.
    Layers overRain(SkyKind kind) const {
        const auto cloud = [this](QPointF centre, double share, const QColor& colour) {
            return &layer(0, [&](const SkyPainter& layer) { layer.cloud(centre, share, colour); });
        };
        switch (kind) {
        case SkyKind::drizzle:
            return {cloud(at(0.5, 0.36), 0.70, cloudLight)};
        case SkyKind::rain:
            return {cloud(at(0.5, 0.36), 0.72, cloudLight)};
        case SkyKind::heavyRain:
            return {cloud(at(0.5, 0.34), 0.76, cloudDark)};
        case SkyKind::storm: {
            const double moment = std::fmod(t, 2.8);
            if (!(moment < 0.12 || (moment > 0.22 && moment < 0.32)))
                return {cloud(at(0.5, 0.34), 0.76, cloudDark)};
            // Each shape a picture of its own: laid over one another they round as the shapes would.
            return {
                &layer(1, [](const SkyPainter& layer) { layer.bolt(); }),
                &layer(2, [&](const SkyPainter& layer) { layer.cloud(at(0.5, 0.34), 0.76, cloudLight); })};
        }
        default:
            return {};
        }
    }

    /// A sky in which nothing moves but its rain, laid without a painter, whose set-up would cost more than
    /// the frame: its still parts as they lie over nothing, and under them, pixel by pixel, its drops.
    void rainFrame(SkyKind kind, const Rain& rain, QImage& frame) const {
        const Layers layers = overRain(kind);
        const auto pixels = [](const QImage& image, int y) {
            return reinterpret_cast<const QRgb*>(image.constScanLine(y));
        };
        copyInto(frame, layers.size() == 1 ? *layers.front() : laidOver(layers));
        uchar* const bits = frame.bits();
        const qsizetype line = frame.bytesPerLine();
        for (const QPointF top : drops(rain)) {
            QPoint corner;
            const QImage& drop = picture.drop(top * picture.m_ratio, rain.length, corner);
            const QRect area = QRect(corner, drop.size()) & frame.rect();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                auto* into = reinterpret_cast<QRgb*>(bits + y * line);
                const QRgb* from = pixels(drop, y - corner.y());
                QVarLengthArray<const QRgb*, 2> over;
                for (const QImage* layer : layers)
                    over.append(pixels(*layer, y));
                for (int x = area.left(); x <= area.right(); ++x)
                    if (QRgb pixel = from[x - corner.x()]) {
                        for (qsizetype i = 0; i < layers.size(); ++i)
                            pixel = laid(over[i][x], pixel);
                        into[x] = pixel;
                    }
            }
        }
    }

    /// The still parts laid over one another as they lie over nothing, kept while they stay the same: the
    /// storm's flash lays its bolt under its lit cloud at every frame of it.
    const QImage& laidOver(const Layers& layers) const {
        if (picture.m_laidOf != layers || picture.m_laid.isNull()) {
            QImage& laidUp = picture.m_laid;
            laidUp = layers.front()->copy();
            for (qsizetype i = 1; i < layers.size(); ++i)
                for (int y = 0; y < laidUp.height(); ++y) {
                    auto* into = reinterpret_cast<QRgb*>(laidUp.scanLine(y));
                    const auto* over = reinterpret_cast<const QRgb*>(layers[i]->constScanLine(y));
                    std::transform(into, into + laidUp.width(), over, into,
                                   [](QRgb under, QRgb above) { return laid(above, under); });
                }
            picture.m_laidOf = layers;
        }
        return picture.m_laid;
    }

    void draw(SkyKind kind) const {
        switch (kind) {
        case SkyKind::sun:
            painter->fillPath(circle(at(0.5, 0.5), 0.24 * h * (1.9 + 0.25 * std::sin(2.2 * t))),
                              Ink::alpha(sunGlow, 0.22));
            return sun(at(0.5, 0.5), 0.24 * h);
        case SkyKind::moon:
            stars();
            return moon(at(0.42, 0.5), 0.3 * h);
        case SkyKind::sunCloud:
            sun(at(0.62, 0.36), 0.2 * h);
            return cloud(at(0.42, 0.62) + drift(1.6, 0.9), 0.66, cloudLight);
        case SkyKind::moonCloud:
            stars();
            moon(at(0.62, 0.36), 0.22 * h);
            return cloud(at(0.42, 0.64) + drift(1.6, 0.8), 0.62, cloudLight);
        case SkyKind::clouds:
            cloud(at(0.62, 0.40) + drift(2, 0.6), 0.55, cloudDark);
            return cloud(at(0.42, 0.62) + drift(1.8, 0.9, 1.4), 0.64, cloudLight);
        case SkyKind::fog:
            return fogBands();
        case SkyKind::drizzle:
        case SkyKind::rain:
        case SkyKind::heavyRain:
        case SkyKind::storm:
            return; // laid without a painter, by `rainFrame`
        case SkyKind::sleet:
            streaks(rains::sleet);
            flakes(2, t + 0.7);
            return stillCloud(at(0.5, 0.36), 0.72, cloudLight);
        case SkyKind::snow:
            flakes(4, t);
            return stillCloud(at(0.5, 0.36), 0.72, cloudLight);
        }
    }
};

template <class Draw>
const QImage& SkyPicture::still(int slot, Draw draw) {
    QImage& layer = m_stills.at(slot);
    if (layer.isNull()) {
        layer = blank(m_pixels);
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(m_ratio, m_ratio);
        draw(painter);
    }
    return layer;
}

// A kind's drops all have one length, so an eighth of a pixel tells them apart, and a drop lands at most a
// sixteenth of a pixel from where it falls. Apart, the drops are laid as they would be stroked together: they
// fall too far apart to share a pixel.
const QImage& SkyPicture::drop(QPointF top, double length, QPoint& corner) {
    constexpr int steps = 8;
    const QPoint eighths(qRound(top.x() * steps), qRound(top.y() * steps));
    const QPoint pixel(int(std::floor(eighths.x() / double(steps))),
                       int(std::floor(eighths.y() / double(steps))));
    const QPoint step = eighths - pixel * steps;
    const int margin = int(std::ceil(0.65 * m_ratio)) + 1,
              left = int(std::ceil(0.3 * length * m_ratio)) + margin;
    corner = pixel - QPoint(left, margin);
    QImage& drop = m_drops.at(step.y() * steps + step.x());
    if (drop.isNull()) {
        drop = blank({left + margin + 1, int(std::ceil(length * m_ratio)) + 2 * margin + 1});
        QPainter painter(&drop);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(left + step.x() / double(steps), margin + step.y() / double(steps));
        painter.scale(m_ratio, m_ratio);
        painter.setPen(QPen(rainBlue, 1.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(0, 0, -0.3 * length, length));
    }
    return drop;
}

QSizeF SkyPicture::room(QSizeF size) {
    return QRectF(QPointF(), size).toAlignedRect().size();
}

QImage SkyPicture::frame(SkyKind kind, QSizeF size, double ratio, double time) {
    QImage frame;
    this->frame(kind, size, ratio, time, frame);
    return frame;
}

void SkyPicture::frame(SkyKind kind, QSizeF size, double ratio, double time, QImage& into) {
    const QSize pixels = (room(size) * ratio).toSize();
    if (kind != m_kind || size != m_size || pixels != m_pixels || ratio != m_ratio) {
        m_kind = kind;
        m_size = size;
        m_pixels = pixels;
        m_ratio = ratio;
        m_stills = {};
        m_drops = {};
        m_laid = {};
    }
    const SkyPainter sky{*this, nullptr, size.width(), size.height(), time};
    if (const std::optional<Rain> rain = rainAlone(kind))
        return sky.rainFrame(kind, *rain, into);
    // One canvas for every frame keeps its painter's engine and the buffers of its stroker, which cost more
    // to make than the frame costs to draw.
    if (m_canvas.size() != pixels)
        m_canvas = blank(pixels);
    else
        m_canvas.fill(Qt::transparent);
    QPainter painter(&m_canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    SkyPainter{*this, &painter, size.width(), size.height(), time}.draw(kind);
    painter.end();
    copyInto(into, m_canvas);
}
