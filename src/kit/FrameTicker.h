#pragma once

#include "core/Clock.h"

#include <QObject>
#include <QPainter>
#include <QRectF>

#include <vector>

/// The one frame clock of everything that moves on its own, so that the views that move together are drawn
/// in one frame of the window, not each in a frame of its own.
class FrameTicker : public QObject {
    Q_OBJECT

public:
    static constexpr double framesPerSecond = 30;
    using Frame = std::function<void(double referenceSeconds)>;
    /// Draws in the window's coordinates.
    using Backdrop = std::function<void(QPainter&)>;

    FrameTicker(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

    double now() const { return m_clock.referenceSeconds(); }
    /// Calls `frame` at every tick, with the same time for all, until the timer is reset.
    [[nodiscard]] Clock::Timer subscribe(Frame frame);

    /// The part of the window, in its coordinates, that stands still, so that a view that moves over it may
    /// be drawn in a small window of its own, over what `backdrop` draws there. Empty while anything moves.
    QRectF stillArea() const { return m_stillArea; }
    const Backdrop& backdrop() const { return m_backdrop; }
    void setBackdrop(QRectF stillArea, Backdrop backdrop);
    /// Whether the frames of a tick are being drawn just now; `ticked` follows the last of them.
    bool isTicking() const { return m_isTicking; }

signals:
    void backdropChanged();
    void ticked();

private:
    struct Subscription;

    void tick();
    void start();

    Clock& m_clock;
    std::vector<Subscription*> m_subscriptions;
    Clock::Timer m_next;
    QRectF m_stillArea;
    Backdrop m_backdrop;
    bool m_isTicking = false;
};
