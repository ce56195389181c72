#pragma once

#include "core/Clock.h"
#include "kit/FrameTicker.h"

#include <QQuickItem>

/// The present time for views that show it, renewed periodically, and only while the view is visible.
/// It takes no room, but in a layout it would take a gap: put it inside one of the layout's items.
class Timeline : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// In seconds; 0 for every frame of the display. A thirtieth of a second or less, but not 0, ticks with
    /// the engine's `FrameTicker`, together with all else that moves.
    Q_PROPERTY(double interval MEMBER m_interval NOTIFY scheduleChanged)
    /// Whether it ticks on whole multiples of the interval, as a clock that shows minutes must.
    Q_PROPERTY(bool aligned MEMBER m_aligned NOTIFY scheduleChanged)
    Q_PROPERTY(bool running MEMBER m_running NOTIFY scheduleChanged)
    /// Seconds since the reference date.
    Q_PROPERTY(double time READ time NOTIFY ticked)
    Q_PROPERTY(QDateTime now READ now NOTIFY ticked)

public:
    Timeline();

    double time() const { return m_time; }
    QDateTime now() const;

signals:
    void scheduleChanged();
    void ticked();

private:
    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void reschedule();
    void tick();

    double m_interval = 0;
    bool m_aligned = false;
    bool m_running = true;
    double m_time = 0;
    Clock* m_clock = nullptr;
    FrameTicker* m_frames = nullptr;
    Clock::Timer m_timer;
};
