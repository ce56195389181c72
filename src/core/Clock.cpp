/*
 * Supplies the time and the cancellable timers that hang on it. `repeat`, `delay` and `sleep` all
 * end in the virtual `schedule`, so a clock has to provide only that and `epochMilliseconds`.
 * `SystemClock` answers with a `LoopTimer`, which lives exactly as long as the handle it is
 * returned in.
 */
#include "core/Clock.h"

#include "core/Dates.h"

#include <QBasicTimer>
#include <QObject>

#include <algorithm>
#include <limits>

namespace {

class LoopTimer final : public QObject, public Clock::Scheduled {
public:
    LoopTimer(Clock::Duration interval, bool repeats, Clock::Action action)
        : m_repeats(repeats), m_action(std::make_shared<Clock::Action>(std::move(action))) {
        // The timer takes an int, so a negative interval becomes 0 and one beyond about 24.8 days
        // is held there.
        const int milliseconds =
            int(std::clamp<qint64>(interval.count(), 0, std::numeric_limits<int>::max()));
        m_timer.start(milliseconds, Qt::PreciseTimer, this);
    }

private:
    void timerEvent(QTimerEvent*) override {
        // A QBasicTimer repeats until it is stopped. A single shot stops before its action, since
        // this object may be gone afterwards.
        if (!m_repeats)
            m_timer.stop();
        const auto action = m_action; // it may destroy this timer
        (*action)();
    }

    const bool m_repeats;
    const std::shared_ptr<Clock::Action> m_action;
    QBasicTimer m_timer;
};

struct Sleep {
    Clock& clock;
    Clock::Duration wait;
    Clock::Timer& timer;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> sleeper) {
        // `timer` is a local of the `sleep` coroutine. Resuming lets that coroutine finish and
        // destroy the very timer that is firing, which the copied action in `timerEvent` allows
        // for.
        timer = clock.delay(wait, [sleeper] { sleeper.resume(); });
    }
    void await_resume() const {}
};

} // namespace

QDateTime Clock::now() const {
    return QDateTime::fromMSecsSinceEpoch(epochMilliseconds());
}

double Clock::referenceSeconds() const {
    return double(epochMilliseconds() - Dates::referenceEpochMs) / 1000;
}

Clock::Timer Clock::repeat(Duration interval, Action action) {
    return schedule(interval, true, std::move(action));
}

Clock::Timer Clock::delay(Duration wait, Action action) {
    return schedule(wait, false, std::move(action));
}

QCoro::Task<> Clock::sleep(Duration wait) {
    Timer timer;
    co_await Sleep{*this, wait, timer};
}

qint64 SystemClock::epochMilliseconds() const {
    return QDateTime::currentMSecsSinceEpoch();
}

Clock::Timer SystemClock::schedule(Duration interval, bool repeats, Action action) {
    return std::make_unique<LoopTimer>(interval, repeats, std::move(action));
}
