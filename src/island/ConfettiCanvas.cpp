/*
 * Computes confetti as a function of burst, field and elapsed time, so no particle carries state
 * from one moment to the next. Setting the time drives everything: it fixes the start of a new
 * burst, recomputes the particles, and repaints when they differ.
 */
#include "island/ConfettiCanvas.h"

#include "core/Assign.h"
#include "kit/Ink.h"
#include "kit/KitEngine.h"

#include <cmath>

QList<ConfettiCanvas::Particle> ConfettiCanvas::burst(int burstID, QSizeF field, double seconds) {
    constexpr double burstSeconds = 2.2;
    constexpr int count = 46;
    if (seconds >= burstSeconds)
        return {};

    const QList palette{Ink::orange(), Ink::yellow(), Ink::green(),  Ink::teal(),
                        Ink::blue(),   Ink::pink(),   Ink::primary()};
    const auto scatter = [](double angle, double gain) {
        // Yields a repeatable value from 0 up to, but not including, 1.
        return std::fmod(std::abs(std::sin(angle) * gain), 1);
    };
    QList<Particle> particles;
    for (int i = 0; i < count; ++i) {
        const double a = i * 12.9898 + burstID * 78.233;
        const double place = scatter(a, 43758.5453), drift = scatter(1.7 * a, 24634.6345),
                     lift = scatter(2.3 * a, 13424.1234);
        // Pieces start within 70 of the middle and drift sideways at up to 210 a second: a drift
        // of 0.75 has moved 105 to the right after one second.
        const double x = (drift - 0.5) * 420 * seconds + (place - 0.5) * 140 + field.width() / 2;
        // Each piece is thrown upwards from 18 and then falls ever faster. With a lift of 0.5,
        // half a second gives −70 + 18 + 130 = 78.
        const double y = (-160 * lift - 60) * seconds + 18 + 520 * seconds * seconds;
        if (y < field.height())
            particles << Particle{{x, y, 5, 8},
                                  Ink::alpha(palette[i % palette.size()], 1 - seconds / burstSeconds)};
    }
    return particles;
}

void ConfettiCanvas::setBurstID(int id) {
    // The next time set becomes the new burst's zero.
    if (assign(m_burstID, id))
        m_start.reset();
}

void ConfettiCanvas::setTime(double time) {
    m_time = time;
    m_start = m_start.value_or(time);
    // When a burst ends, the list turns empty once and that repaint clears the last pieces; later
    // times change nothing and cost no drawing.
    if (!assign(m_particles, burst(m_burstID, size(), time - *m_start)))
        return;
    QRegion covered;
    for (const Particle& particle : std::as_const(m_particles))
        covered += mapRectToScene(particle.rect).toRect();
    KitEngine::of(*this).overlays().cover(this, covered);
    update();
}

void ConfettiCanvas::paint(QPainter* painter) {
    painter->setPen(Qt::NoPen);
    for (const Particle& particle : std::as_const(m_particles)) {
        painter->setBrush(particle.colour);
        painter->drawRoundedRect(particle.rect, 1.5, 1.5);
    }
}
