/*
 * Runs timers on simulated time, without threads or an event loop. The clock's list and the handle
 * given to the caller share each entry: dropping the handle only clears a flag, and `advance`
 * erases such entries before it looks for the next one due.
 */
#include "support/FakeClock.h"

#include <algorithm>

struct FakeClock::Handle final : Clock::Scheduled {
    explicit Handle(std::shared_ptr<Entry> scheduled) : entry(std::move(scheduled)) {}
    ~Handle() override { entry->isLive = false; }

    std::shared_ptr<Entry> entry;
};

void FakeClock::advance(Duration duration) {
    const qint64 end = m_elapsed + duration.count();
    for (;;) {
        std::erase_if(m_entries, [](const auto& entry) { return !entry->isLive; });
        // Of entries due at the same moment, the one scheduled first runs first.
        const auto next = std::ranges::min_element(m_entries, {}, &Entry::due);
        if (next == m_entries.end() || (*next)->due > end)
            break;
        // This copy keeps the entry valid while its action runs, since the action may schedule
        // another timer and so reallocate the list.
        const std::shared_ptr<Entry> entry = *next;
        moveTo(entry->due);
        // The entry is brought up to date before its action runs, so that dropping the handle
        // inside the action still stops a repeating timer. With an interval of 10 and an advance
        // of 25 from 0, it runs at 10 and 20 and is left due at 30.
        entry->due += entry->interval.count();
        entry->isLive = entry->repeats;
        entry->action();
    }
    moveTo(end);
}

qsizetype FakeClock::pendingCount() const {
    return std::ranges::count_if(m_entries, &Entry::isLive);
}

Clock::Timer FakeClock::schedule(Duration interval, bool repeats, Action action) {
    m_entries.push_back(
        std::make_shared<Entry>(Entry{m_elapsed + interval.count(), interval, repeats, std::move(action)}));
    return std::make_unique<Handle>(m_entries.back());
}

void FakeClock::moveTo(qint64 elapsed) {
    // The wall clock moves by the difference, so a shift made with `set` survives.
    m_wall += elapsed - m_elapsed;
    m_elapsed = elapsed;
}
