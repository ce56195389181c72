/*
 * Paints an image or icon at device resolution: the source becomes an image, is cropped first when
 * it has to fill the item, then is scaled and used as the brush of a rounded outline.
 */
#include "kit/Picture.h"

#include <QPainterPath>

void Picture::setSource(const QVariant& source) {
    const qint64 image = source.value<QImage>().cacheKey();
    // Equal keys mean the same pixels, so nothing needs repainting. A null image has key 0, as any
    // icon gives here, so an icon always goes through.
    if (image != 0 && image == m_source.value<QImage>().cacheKey())
        return;
    m_source = source;
    emit lookChanged();
}

bool Picture::isEmpty() const {
    return m_source.value<QImage>().isNull() && m_source.value<QIcon>().isNull();
}

void Picture::paint(QPainter* painter) {
    const double ratio = pixelRatio(*painter);
    const QSize pixels = (size() * ratio).toSize();
    const QIcon icon = m_source.value<QIcon>();
    QImage image = icon.isNull() ? m_source.value<QImage>() : icon.pixmap(pixels, 1).toImage();
    if (image.isNull() || pixels.isEmpty())
        return;
    if (m_fills) {
        // The crop has the item's proportions: a 200×100 image in a 50×50 item keeps the 100×100
        // in its middle.
        QRect middle({}, pixels.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
        middle.moveCenter(image.rect().center());
        image = image.copy(middle & image.rect());
    }
    image =
        image.scaled(pixels, m_fills ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1);

    // Filling a path with the image smooths the corners, which clipping would not.
    QPainterPath outline;
    outline.addRoundedRect(image.rect(), m_radius * ratio, m_radius * ratio);
    painter->scale(1 / ratio, 1 / ratio);
    painter->translate((pixels.width() - image.width()) / 2, (pixels.height() - image.height()) / 2);
    painter->fillPath(outline, image);
}
