#pragma once

#include "kit/PaintedItem.h"

/// Draws one moment of a burst of confetti. A new `burstID` starts a new burst.
class ConfettiCanvas : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int burstID READ burstID WRITE setBurstID)
    Q_PROPERTY(double time READ time WRITE setTime)

public:
    struct Particle {
        QRectF rect;
        QColor colour;
        bool operator==(const Particle&) const = default;
    };

    /// The particles still in the field, `seconds` into a burst.
    static QList<Particle> burst(int burstID, QSizeF field, double seconds);

    int burstID() const { return m_burstID; }
    void setBurstID(int id);
    double time() const { return m_time; }
    void setTime(double time);

    void paint(QPainter* painter) override;

private:
    int m_burstID = 0;
    double m_time = 0;
    std::optional<double> m_start;
    QList<Particle> m_particles;
};
