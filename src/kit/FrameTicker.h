#pragma once

#include "core/Clock.h"

#include <QObject>

#include <vector>

/// The one frame clock of everything that moves on its own, so that the views that move together are drawn
/// in one frame of the window, not each in a frame of its own.
class FrameTicker : public QObject {
public:
    static constexpr double framesPerSecond = 30;
    using Frame = std::function<void(double referenceSeconds)>;

    FrameTicker(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

    double now() const { return m_clock.referenceSeconds(); }
    /// Calls `frame` at every tick, with the same time for all, until the timer is reset.
    [[nodiscard]] Clock::Timer subscribe(Frame frame);

private:
    struct Subscription;

    void tick();
    void start();

    Clock& m_clock;
    std::vector<Subscription*> m_subscriptions;
    Clock::Timer m_next;
};
