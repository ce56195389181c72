/*
 * Moves the drawn frame from wherever it is towards a target. The animation supplies just a linear
 * fraction from 0 to 1; advance() bends it into an ease or a spring and blends size, radius and
 * glass by the same progress. moveTo() prepares a run, and each step then replaces the current
 * look and announces it.
 */
#include "island/AnimatedFrame.h"

#include "core/Assign.h"
#include "island/NotchShape.h"
#include "kit/Motion.h"

#include <cmath>

AnimatedFrame::AnimatedFrame(const IslandFrame& closed) : m_now{closed}, m_target{closed} {
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& fraction) { advance(fraction.toDouble()); });
    connect(&m_animation, &QAbstractAnimation::stateChanged, this, &AnimatedFrame::movingChanged);
}

void AnimatedFrame::moveTo(const IslandFrame& frame, bool isExpanded) {
    // Must be read before the target is overwritten below. Targets hold exactly 0 or 1 as glass,
    // so the comparison is exact.
    const bool opens = isExpanded && m_target.glass == 0;
    if (!assign(m_target, Look{frame, isExpanded ? 1.0 : 0.0}))
        return;
    m_animation.stop();
    // Rewinding can report the value 0 while the animation is stopped; advance() ignores that, so
    // the drawn look stays put.
    m_animation.setCurrentTime(0);
    // Starting from the look on screen lets a move that interrupts another continue without a
    // jump.
    m_from = m_now;
    m_isOpening = opens;
    m_animation.setDuration(
        opens ? IslandAnimation::openMs
              : Motion::springDuration(IslandAnimation::springResponse, IslandAnimation::springDamping));
    m_animation.start();
}

QPainterPath AnimatedFrame::outline() const {
    return NotchShape{.bottomRadius = m_now.frame.radius}.path(rect());
}

void AnimatedFrame::advance(double fraction) {
    if (m_animation.state() != QAbstractAnimation::Running)
        return;
    const double seconds = fraction * m_animation.duration() / 1000;
    // The last step is set to exactly 1, because a spring may still be slightly off its target
    // when its time is up.
    const double progress = fraction >= 1 ? 1
                            : m_isOpening ? QEasingCurve(QEasingCurve::OutQuad).valueForProgress(fraction)
                                          : Motion::springValue(IslandAnimation::springResponse,
                                                                IslandAnimation::springDamping, seconds);
    // Progress beyond 1 extrapolates, so an overshooting spring carries the frame past its target.
    const auto between = [progress](double from, double to) { return std::lerp(from, to, progress); };
    const IslandFrame &from = m_from.frame, &to = m_target.frame;
    m_now = {{{between(from.size.width(), to.size.width()), between(from.size.height(), to.size.height())},
              between(from.radius, to.radius)},
             between(m_from.glass, m_target.glass)};
    emit changed();
}
