#pragma once

#include "kit/PaintedItem.h"

#include <QIcon>
#include <QImage>

/// An image or an icon, fitted into the item or filling it, with rounded corners.
class Picture : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `QImage` or a `QIcon`.
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY lookChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY lookChanged)
    Q_PROPERTY(bool fills MEMBER m_fills NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)

public:
    const QVariant& source() const { return m_source; }
    void setSource(const QVariant& source);
    bool isEmpty() const;

    void paint(QPainter* painter) override;

private:
    QVariant m_source;
    bool m_fills = false;
    double m_radius = 0;
};
