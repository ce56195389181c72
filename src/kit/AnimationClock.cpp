#include "kit/AnimationClock.h"

#include <QTimerEvent>

void AnimationClock::catchUp() {
    // The step that the work held back still comes once the next frame is out, so that the frame after it
    // follows at once rather than a whole step later.
    if (isRunning())
        advance();
}

void AnimationClock::start() {
    QAnimationDriver::start();
    m_steps.start(stepMs, Qt::PreciseTimer, this);
}

void AnimationClock::stop() {
    m_steps.stop();
    QAnimationDriver::stop();
}

void AnimationClock::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_steps.timerId())
        advance();
    else
        QAnimationDriver::timerEvent(event);
}
