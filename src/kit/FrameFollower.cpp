/*
 * Holds a subscription to the engine's frame clock only while the follower is started, set running
 * and its item is visible in a window; each such change ends in `follow`.
 */
#include "kit/FrameFollower.h"

#include "kit/KitEngine.h"

#include <QQuickWindow>

FrameFollower::FrameFollower(QQuickItem& item, FrameTicker::Frame frame)
    : m_item(item), m_frame(std::move(frame)) {
    connect(&item, &QQuickItem::visibleChanged, this, &FrameFollower::follow);
    connect(&item, &QQuickItem::windowChanged, this, &FrameFollower::follow);
}

void FrameFollower::setRunning(bool running) {
    m_running = running;
    follow();
}

void FrameFollower::start() {
    m_frames = &KitEngine::of(m_item).frames();
    follow();
}

// An item that is being destroyed leaves its window first, and may outlive the clock.
void FrameFollower::follow() {
    if (!m_frames || !m_running || !m_item.isVisible() || !m_item.window()) {
        m_subscription.reset();
    } else if (!m_subscription) {
        m_subscription = m_frames->subscribe(m_frame);
        // The callback runs at once with the current time, rather than first at the next tick.
        m_frame(m_frames->now());
    }
}
