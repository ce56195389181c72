#include "tools/screentime/ScreenTimeTool.h"

#include "core/Assign.h"
#include "core/Numbers.h"
#include "core/Persist.h"
#include "platform/Applications.h"
#include "platform/UserPresence.h"
#include "tools/screentime/ScreenTimeReadouts.h"

#include <QIcon>

namespace {

constexpr auto keyPrefix = "tavrin.screentime.v2.";
constexpr auto tickInterval = 5s;
constexpr double tickSeconds = tickInterval.count();
constexpr double activeIdleSeconds = 120;
constexpr double stretchBreakSeconds = 300;
constexpr double saveSeconds = 60;

} // namespace

ScreenTimeTool::ScreenTimeTool(Clock& clock, Preferences& preferences, Applications& applications,
                               UserPresence& presence)
    : IslandTool("screentime", "Screen time", "hourglass", "Focus"),
      m_clock(clock),
      m_preferences(preferences),
      m_applications(applications),
      m_presence(presence),
      m_today(stored(dayKey(clock.now()))),
      m_timer(clock.repeat(tickInterval, [this] { tick(); })),
      m_lastSave(clock.referenceSeconds()) {
    connect(&presence, &UserPresence::screenUnlocked, this, [this] {
        ++m_today.unlocks;
        emit changed();
    });
}

QList<ScreenDay> ScreenTimeTool::week() const {
    const QDate date = m_clock.now().date();
    QList<ScreenDay> days;
    for (int offset = -6; offset < 0; ++offset) {
        const QString key = Dates::dayKey(date.addDays(offset));
        if (!m_earlierDays.contains(key))
            m_earlierDays[key] = stored(key);
        days << m_earlierDays[key];
    }
    return days << m_today;
}

QIcon ScreenTimeTool::icon(const ScreenDay& day, const QString& app) const {
    return day.appBundles.contains(app) ? m_applications.icon(day.appBundles[app]) : QIcon();
}

QVariantMap ScreenTimeTool::page() const {
    return ScreenTimeReadouts::page(*this);
}

void ScreenTimeTool::setSelectedDay(int position) {
    if (assign(m_selectedDay, position))
        emit changed();
}

void ScreenTimeTool::setFilter(std::optional<AppKind> kind) {
    if (assign(m_filter, kind))
        emit changed();
}

std::optional<double> ScreenTimeTool::usualDay(const QList<ScreenDay>& days) {
    constexpr double leastSeconds = 600;
    double sum = 0;
    int count = 0;
    for (qsizetype i = 0; i < days.size() - 1; ++i) {
        if (const double total = days[i].total(); total > leastSeconds) {
            sum += total;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

QString ScreenTimeTool::duration(double seconds) {
    const long long minutes = Numbers::truncated(seconds / 60);
    return minutes > 59 ? QString::asprintf("%lldh %02lldm", minutes / 60, minutes % 60)
                        : QString::asprintf("%lldm", minutes);
}

QString ScreenTimeTool::dayLabel(const QString& key, bool isLong) {
    const QDate date = QDate::fromString(key, Qt::ISODate);
    return date.isValid() ? Dates::format(QDateTime(date, QTime(12, 0)), isLong ? "EEE, d MMM" : "EEEEE")
                          : key;
}

ScreenDay ScreenTimeTool::stored(const QString& day) const {
    return Persist::load<ScreenDay>(m_preferences, keyPrefix + day).value_or(ScreenDay{day});
}

void ScreenTimeTool::tick() {
    const QDateTime now = m_clock.now();
    if (const QString key = dayKey(now); key != m_today.day)
        turnTo(key);

    const double idle = m_presence.idleSeconds();
    if (idle > stretchBreakSeconds)
        m_currentStretch = 0;
    if (idle >= activeIdleSeconds)
        return;
    const auto app = m_applications.frontmost();
    if (!app || app->name.isEmpty())
        return;

    count(*app, now.time());
    // Either way, or nothing would be saved for as long as the clock was set back.
    if (qAbs(m_clock.referenceSeconds() - m_lastSave) > saveSeconds)
        save();
    emit changed();
}

// The day may have been here before: after a journey west, or when the clock is set back.
void ScreenTimeTool::turnTo(const QString& day) {
    save();
    m_today = stored(day);
    if (m_today.day != day)
        m_today = ScreenDay{day};
    m_currentStretch = 0;
    m_earlierDays.clear();
    emit changed();
}

void ScreenTimeTool::count(const RunningApplication& app, QTime time) {
    if (!m_today.appKinds.contains(app.name))
        m_today.appKinds[app.name] = AppKinds::of(app);
    m_today.apps[app.name] += tickSeconds;
    if (!app.bundleID.isEmpty())
        m_today.appBundles[app.name] = app.bundleID;

    QList<double>& halfHours = m_today.halfHours[Json::nameOf(m_today.appKinds[app.name])];
    halfHours.resize(ScreenDay::slotCount);
    halfHours[time.hour() * 2 + time.minute() / 30] += tickSeconds;

    m_currentStretch += tickSeconds;
    m_today.longestStretch = std::max(m_today.longestStretch, m_currentStretch);
}

void ScreenTimeTool::save() {
    Persist::save(m_preferences, m_today, keyPrefix + m_today.day);
    m_lastSave = m_clock.referenceSeconds();
}
