#include "kit/AnimationClock.h"

#include <QTimerEvent>

void AnimationClock::catchUp() {
    if (!isRunning())
        return;
    advance();
    // The next step a whole step later, rather than at once for the time that the work took.
    if (isRunning())
        m_steps.start(stepMs, Qt::PreciseTimer, this);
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
