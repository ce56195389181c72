/*
 * Turns symbol names into pictures. A table read once maps each name to an SVG file; `mask`
 * renders that in white and caches it by name, pixels and weight, `draw` tints a copy, and
 * `prepare` fills the cache ahead. `drawInColour` uses neither table nor cache and reads its file
 * at each call. The cache has no lock, so calls that reach it belong on one thread.
 */
#include "kit/Symbols.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr auto ownFolder = ":/qt/qml/Tavrin/Kit/symbols/";
constexpr auto installedFolder = "/usr/share/bootstrap-icons/svg/";

struct Icon {
    QString file;
    /// Enlarges an icon that fills less of its square than the others do.
    double scale = 1;
};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QHash<QString, Icon>& table() {
    static const auto icons = [] {
        QHash<QString, Icon> icons;
        for (const QString& line : QString(contents(ownFolder + QString("table.txt"))).split(u'\n')) {
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            if (words.size() < 2 || words[0].startsWith(u'#'))
                continue;
            // A second word ending in `.svg` names a file of our own, any other an installed icon.
            // The third word is the scale, 1 if left out; a repeated name takes its last line.
            const QString file =
                words[1].endsWith(".svg") ? ownFolder + words[1] : installedFolder + words[1] + ".svg";
            icons.insert(words[0], {file, words.value(2, "1").toDouble()});
        }
        return icons;
    }();
    return icons;
}

/// The icons have one weight, so heavier ones are made by stroking their outlines.
double outlineWidth(int weight) {
    // Weight 600 gives 0.25 + 200 × 0.0018 = 0.61; weights under normal stay at 0.25.
    return 0.25 + qMax(weight - QFont::Normal, 0) * 0.0018;
}

QImage render(const Icon& icon, int pixels, int weight) {
    QByteArray svg = contents(icon.file);
    if (svg.isEmpty())
        return {};
    // The view box shrinks by the same scale, which enlarges everything in it, so dividing here
    // keeps strokes equally thick across icons.
    const double outline = outlineWidth(weight) / icon.scale;
    svg.replace("<svg ", "<svg stroke='white' stroke-linejoin='round' stroke-linecap='round' stroke-width='" +
                             QByteArray::number(outline) + "' ");
    svg.replace("currentColor", "white");

    QSvgRenderer renderer(svg);
    const double half = 8.5 / icon.scale;
    // Scale 1 shows -0.5 to 16.5 on both axes; scale 1.25 shows 1.2 to 14.8, so the icon comes out
    // larger.
    renderer.setViewBox(QRectF(8 - half, 8 - half, 2 * half, 2 * half));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

namespace Symbols {

QStringList names() {
    return table().keys();
}

int side(double size) {
    // Text of size 12 gets 13.44, rounded to 13.
    return qRound(size * 1.12);
}

QImage mask(const QString& name, int pixels, int weight) {
    static QCache<QString, QImage> cache(1 << 20);
    const QString key = QString("%1 %2 %3").arg(name).arg(pixels).arg(weight);
    if (const QImage* cached = cache.object(key))
        return *cached;
    // A failed name is cached as a null image too, so its warning does not repeat while the entry
    // stays.
    const QImage image = table().contains(name) ? render(table()[name], pixels, weight) : QImage();
    if (image.isNull())
        qWarning("The symbol %s has no icon", qPrintable(name));
    // The cost is in bytes, against a limit of 1 MiB. The cache owns its copy and may delete it at
    // once, so the local image is returned.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void prepare(const QString& name, double size, int weight, double ratio) {
    if (const int pixels = qRound(side(size) * ratio); !name.isEmpty() && pixels > 0)
        mask(name, pixels, weight);
}

void draw(QPainter& painter, const QString& name, QPointF centre, double size, int weight,
          const QColor& colour) {
    const double ratio = painter.deviceTransform().m11();
    const int pixels = qRound(side(size) * ratio);
    QImage image = name.isEmpty() || pixels < 1 ? QImage() : mask(name, pixels, weight);
    if (image.isNull())
        return;
    // Painting detaches this image from the cached one, which stays white. `SourceIn` then keeps
    // the mask's alpha and takes the colour.
    QPainter tint(&image);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(image.rect(), colour);
    tint.end();

    // On whole pixels, where it stays sharp.
    const QPointF corner = QPointF((centre * ratio - QPointF(pixels, pixels) / 2).toPoint()) / ratio;
    painter.drawImage(QRectF(corner, QSizeF(pixels, pixels) / ratio), image);
}

bool drawInColour(QPainter& painter, const QString& name, QPointF centre, double size) {
    const QByteArray svg = contents(ownFolder + ("colour/" + name + ".svg"));
    if (svg.isEmpty())
        return false;
    QRectF square(0, 0, side(size), side(size));
    square.moveCenter(centre);
    QSvgRenderer(svg).render(&painter, square);
    return true;
}

} // namespace Symbols
