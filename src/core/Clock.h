#pragma once

#include <QDateTime>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

/// The present time and everything that waits for a later one. Main thread only.
class Clock {
public:
    using Duration = std::chrono::milliseconds;
    using Action = std::function<void()>;

    struct Scheduled {
        virtual ~Scheduled() = default;
    };
    /// Cancels its action when it is reset, replaced or destroyed, which the action itself may do.
    using Timer = std::unique_ptr<Scheduled>;

    virtual ~Clock() = default;

    /// The wall clock, in local time.
    QDateTime now() const;
    /// The wall clock in seconds since the reference date; much cheaper than `now`.
    double referenceSeconds() const;

    [[nodiscard]] Timer repeat(Duration interval, Action action);
    [[nodiscard]] Timer delay(Duration wait, Action action);
    QCoro::Task<> sleep(Duration wait);

protected:
    virtual qint64 epochMilliseconds() const = 0;
    virtual Timer schedule(Duration interval, bool repeats, Action action) = 0;
};

/// The real clock, with timers on the event loop.
class SystemClock final : public Clock {
    qint64 epochMilliseconds() const override;
    Timer schedule(Duration interval, bool repeats, Action action) override;
};
