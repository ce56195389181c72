#pragma once

#include <QAnimationDriver>
#include <QBasicTimer>

/// Steps every animation of the thread that installs it, as Qt's own clock does, every 16 ms while any runs;
/// and brings them to the present at once where a long piece of work has held the steps back.
class AnimationClock : public QAnimationDriver {
public:
    explicit AnimationClock(QObject* parent = nullptr) : QAnimationDriver(parent) {}

    /// After work that kept the event loop busy: the next frame then shows the animations where they are now,
    /// rather than where they were before the work, with their catching up left to the frame after.
    void catchUp();

protected:
    void start() override;
    void stop() override;
    void timerEvent(QTimerEvent* event) override;

private:
    static constexpr int stepMs = 16;

    QBasicTimer m_steps;
};
