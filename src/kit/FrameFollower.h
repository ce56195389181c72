#pragma once

#include "kit/FrameTicker.h"

#include <QQuickItem>

/// Moves an item with the engine's frames for as long as it shows, with no binding in between: the closed
/// island draws such items all day, and a binding costs as much as drawing a few hundred dots.
class FrameFollower : public QObject {
public:
    FrameFollower(QQuickItem& item, FrameTicker::Frame frame);

    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    /// From the item's `componentComplete`, once its engine is known.
    void start();

private:
    void follow();

    QQuickItem& m_item;
    const FrameTicker::Frame m_frame;
    FrameTicker* m_frames = nullptr;
    bool m_running = false;
    Clock::Timer m_subscription;
};
