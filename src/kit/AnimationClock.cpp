#include "kit/AnimationClock.h"

#include <QTimerEvent>

void AnimationClock::catchUp() {
    // The timer keeps its beat rather than starting anew, which would put the next step a whole step after
    // this one: the step that the work held back is due already.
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
