#include "kit/Timeline.h"

#include "core/Dates.h"
#include "kit/KitEngine.h"

#include <QQuickWindow>

#include <cmath>

namespace {

constexpr double frameSeconds = 0.016;

Clock::Duration duration(double seconds) {
    return Clock::Duration(qint64(std::ceil(seconds * 1000)));
}

} // namespace

Timeline::Timeline() {
    connect(this, &Timeline::scheduleChanged, this, &Timeline::reschedule);
}

// Not through the item's own signals: it sends them from its destructor too, after this part of it is gone.
void Timeline::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        reschedule();
}

QDateTime Timeline::now() const {
    return Dates::fromReferenceSeconds(m_time);
}

void Timeline::classBegin() {
    QQuickItem::classBegin();
    m_clock = &KitEngine::of(*this).clock();
    m_frames = &KitEngine::of(*this).frames();
    m_time = m_clock->referenceSeconds();
}

void Timeline::componentComplete() {
    QQuickItem::componentComplete();
    reschedule();
}

void Timeline::reschedule() {
    m_timer.reset();
    // An item that is being destroyed leaves its window first, and may outlive the clock.
    if (!isComponentComplete() || !isVisible() || !m_running || !window())
        return;
    if (!m_aligned && m_interval > 0 && m_interval <= 1 / FrameTicker::framesPerSecond + 1e-9) {
        m_timer = m_frames->subscribe([this](double time) {
            m_time = time;
            emit ticked();
        });
    } else if (!m_aligned) {
        m_timer = m_clock->repeat(duration(qMax(m_interval, frameSeconds)), [this] { tick(); });
    }
    tick();
}

void Timeline::tick() {
    m_time = m_clock->referenceSeconds();
    if (m_aligned)
        m_timer = m_clock->delay(duration(m_interval - std::fmod(m_time, m_interval)), [this] { tick(); });
    emit ticked();
}
