/*
 * Runs one dial in two states, decided by whether `active` finds a timer. Without one, turning the
 * dial sets the minutes that `start` passes to the time engine; with one, the readings follow that
 * timer, and `toggle` and `cancel` reach it by its id.
 */
#include "tools/timers/TimerDial.h"

#include "core/Assign.h"
#include "core/Numbers.h"

#include <numbers>

namespace {

constexpr int minutesInATurn = 60;

} // namespace

const TimeTool::CountdownTimer* TimerDial::active() const {
    if (!tool())
        return nullptr;
    const auto& timers = tool()->timers();
    auto timer = std::ranges::find_if(timers, &TimeTool::CountdownTimer::isRunning);
    if (timer == timers.end())
        timer = std::ranges::find_if_not(timers, &TimeTool::CountdownTimer::hasEnded);
    // This points into the engine's own list, so it must not be kept beyond a call that changes
    // the list.
    return timer != timers.end() ? &*timer : nullptr;
}

void TimerDial::setMinutes(int minutes) {
    if (isSetting() && assign(m_minutes, std::clamp(minutes, 1, minutesInATurn)))
        emit changed();
}

void TimerDial::turnTo(double x, double y) {
    // With y growing downwards, these arguments put zero at the top and run clockwise. A point
    // straight to the right gives 0.25, or 15 minutes; straight left gives -0.25, which wraps to
    // 0.75, or 45. The very top gives 0, which `setMinutes` raises to 1.
    const double turns = std::atan2(x, -y) / (2 * std::numbers::pi);
    setMinutes(int(Numbers::rounded((turns < 0 ? turns + 1 : turns) * minutesInATurn)));
}

double TimerDial::fraction() const {
    const auto* timer = active();
    const double share =
        timer ? timer->remaining(now()) / std::max(1.0, timer->total) : double(m_minutes) / minutesInATurn;
    return std::clamp(share, 0.001, 1.0);
}

QString TimerDial::timeText() const {
    return clockText(active() ? active()->remaining(now()) : m_minutes * 60);
}

QString TimerDial::caption() const {
    return active() ? active()->label : "turn to set";
}

QString TimerDial::description() const {
    return active() ? "Timer, " + timeText() + " left" : QString("Timer set to %1 minutes").arg(m_minutes);
}

QString TimerDial::countText() const {
    const auto isLive = std::not_fn(&TimeTool::CountdownTimer::hasEnded);
    const auto count = tool() ? std::ranges::count_if(tool()->timers(), isLive) : 0;
    return count >= 2 ? QString("%1 running").arg(count) : QString();
}

void TimerDial::start() {
    if (isSetting())
        tool()->addTimer(m_minutes, {});
}

void TimerDial::toggle() {
    if (const auto* timer = active())
        tool()->toggleTimer(timer->id);
}

void TimerDial::cancel() {
    if (const auto* timer = active())
        tool()->removeTimer(timer->id);
}
