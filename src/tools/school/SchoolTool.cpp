/*
 * Keeps the classes and the deadlines in memory and in the preferences, and turns them into
 * phrases and rows. An edit copies the list, changes the copy and hands it to setClasses() or
 * setDeadlines(), which replace the member, save it and emit changed(). Real dates are not stored
 * for classes: nextClass() works them out from weekday and minutes at each call, for both the
 * closed label and nextText().
 */
#include "tools/school/SchoolTool.h"

#include "core/Persist.h"
#include "core/Text.h"
#include "framework/Celebrations.h"

namespace {

constexpr auto classesKey = "tavrin.school.classes";
constexpr auto deadlinesKey = "tavrin.school.deadlines";
constexpr double noticeSeconds = 15 * 60;
constexpr double daySeconds = 24 * 60 * 60;

// Qt counts from 1 for Monday to 7 for Sunday. The remainder makes Sunday 0, so the result runs
// from 1 for Sunday to 7 for Saturday; Wednesday, 3 in Qt, gives 4.
int weekdayOf(QDate day) {
    return day.dayOfWeek() % 7 + 1;
}

/// By the wall clock, also on a day when the clocks change. Only a time that the day lacks is counted from
/// its beginning.
QDateTime startOn(QDate day, qint64 minutes) {
    // QDateTime replaces an invalid time with midnight, so the range has to be checked first. 570
    // minutes give 9:30, while 1500 go on to the last line and end up at 1:00 on the following
    // day.
    if (minutes >= 0 && minutes < 24 * 60)
        if (const QDateTime start(day, QTime(int(minutes / 60), int(minutes % 60))); start.isValid())
            return start;
    return Dates::adding(day.startOfDay(), double(minutes) * 60);
}

} // namespace

QString SchoolTool::ClassEntry::timeText() const {
    return QString::asprintf("%lld:%02lld", minutes / 60, minutes % 60);
}

SchoolTool::SchoolTool(Clock& clock, Preferences& preferences, Celebrations& celebrations)
    : IslandTool("school", "School", "graduationcap", "Other"),
      m_clock(clock),
      m_preferences(preferences),
      m_celebrations(celebrations),
      m_classes(Persist::load<QList<ClassEntry>>(preferences, classesKey).value_or(QList<ClassEntry>())),
      m_deadlines(Persist::load<QList<Deadline>>(preferences, deadlinesKey).value_or(QList<Deadline>())) {
    // The passing of time alters no list, so without this tick the closed label and the "Next:"
    // phrase would stand still between edits.
    m_ticker = clock.repeat(1min, [this] {
        if (!m_classes.isEmpty())
            emit changed();
    });
}

std::optional<View> SchoolTool::compactView() const {
    if (m_classes.isEmpty())
        return std::nullopt;
    const QDateTime now = m_clock.now();
    const auto next = nextClass(now);
    // The limit itself is outside: for a class at 9:00 the label is absent at 8:45:00, shows from
    // then on, and goes at 9:00, when nextClass() no longer counts that class as coming.
    if (!next || Dates::secondsBetween(now, next->start) >= noticeSeconds)
        return std::nullopt;
    return View{"School/NextClassLabel", {{"text", next->entry.subject + u' ' + next->entry.timeText()}}};
}

// The list is kept in the order given, so a caller sorts it beforehand. The signal comes last,
// when the member already holds the new list for whoever reads it in answer.
void SchoolTool::setClasses(const QList<ClassEntry>& classes) {
    m_classes = classes;
    Persist::save(m_preferences, m_classes, classesKey);
    emit changed();
}

// Finds for each entry its first start later than `after`, and keeps the earliest of these. When
// two classes start together, the one that stands first in the list wins.
std::optional<SchoolTool::Upcoming> SchoolTool::nextClass(const QDateTime& after) const {
    const QDate today = after.toLocalTime().date();
    std::optional<Upcoming> best;
    for (const ClassEntry& entry : m_classes) {
        // Eight days are tried, today's weekday twice: on a Monday at 10:00, a class held on
        // Mondays at 9:00 has already begun and is found again on the eighth day.
        for (QDate day = today; day <= today.addDays(7); day = day.addDays(1)) {
            if (weekdayOf(day) != entry.weekday)
                continue;
            const QDateTime start = startOn(day, entry.minutes);
            if (start <= after)
                continue;
            if (!best || start < best->start)
                best = {entry, start};
            // Any later day would only give this entry a later start.
            break;
        }
    }
    return best;
}

QString SchoolTool::nextText() const {
    const QDateTime now = m_clock.now();
    const auto next = nextClass(now);
    if (!next)
        return {};
    const ClassEntry& entry = next->entry;
    const QString room = entry.room.isEmpty() ? QString() : " · " + entry.room;
    return "Next: " + entry.subject + " at " + entry.timeText() + room + " · " +
           Dates::relative(next->start, now);
}

QVariantList SchoolTool::classRows() const {
    QVariantList rows;
    // The clamp keeps a stored weekday from reaching past the seven names: 0 shows as "Sun" and 9
    // as "Sat".
    for (const ClassEntry& entry : m_classes)
        rows << QVariantMap{{"id", entry.id.toString()},
                            {"day", weekdayNames().at(std::clamp<qint64>(entry.weekday, 1, 7) - 1)},
                            {"time", entry.timeText()},
                            {"subject", entry.subject},
                            {"room", entry.room}};
    return rows;
}

void SchoolTool::addClass(const QString& subject, int weekday, const QDateTime& time, const QString& room) {
    // The division drops seconds, so 9:30:45 is stored as 570 minutes.
    const ClassEntry entry{QUuid::createUuid(), Text::trimSpaces(subject), weekday,
                           time.toLocalTime().time().msecsSinceStartOfDay() / 60'000, Text::trimSpaces(room)};
    // Tested after trimming, so a subject of nothing but spaces is neither added nor saved.
    if (entry.subject.isEmpty())
        return;
    QList<ClassEntry> classes = m_classes + QList{entry};
    // Weekday first, then time, is the order in which classRows() lists them. Being stable, the
    // sort leaves classes with the same time in the order they were added.
    std::ranges::stable_sort(classes, {},
                             [](const ClassEntry& c) { return std::pair(c.weekday, c.minutes); });
    setClasses(classes);
}

void SchoolTool::removeClass(const QUuid& id) {
    QList<ClassEntry> classes = m_classes;
    classes.removeIf([&](const ClassEntry& entry) { return entry.id == id; });
    setClasses(classes);
}

void SchoolTool::setDeadlines(const QList<Deadline>& deadlines) {
    m_deadlines = deadlines;
    Persist::save(m_preferences, m_deadlines, deadlinesKey);
    emit changed();
}

QVariantList SchoolTool::deadlineRows() const {
    const QDateTime now = m_clock.now();
    QVariantList rows;
    for (const Deadline& deadline : m_deadlines)
        rows << QVariantMap{
            {"id", deadline.id.toString()},
            {"title", deadline.title},
            {"done", deadline.done},
            {"due", Dates::relative(deadline.due, now)},
            {"isUrgent", !deadline.done && Dates::secondsBetween(now, deadline.due) < daySeconds}};
    return rows;
}

void SchoolTool::addDeadline(const QString& title, const QDateTime& due) {
    const Deadline deadline{QUuid::createUuid(), Text::trimSpaces(title), due};
    if (deadline.title.isEmpty())
        return;
    QList<Deadline> deadlines = m_deadlines + QList{deadline};
    std::ranges::stable_sort(deadlines, {}, &Deadline::due);
    setDeadlines(deadlines);
}

void SchoolTool::toggleDeadline(const QUuid& id) {
    QList<Deadline> deadlines = m_deadlines;
    const auto deadline = std::ranges::find(deadlines, id, &Deadline::id);
    // An id that is not in the list changes, saves and announces nothing.
    if (deadline == deadlines.end())
        return;
    // The new state is noted here, so that the celebration follows the saving and comes when a
    // deadline is ticked off, not when the tick is taken back.
    const bool isDone = deadline->done = !deadline->done;
    setDeadlines(deadlines);
    if (isDone)
        m_celebrations.fire();
}

void SchoolTool::removeDeadline(const QUuid& id) {
    QList<Deadline> deadlines = m_deadlines;
    deadlines.removeIf([&](const Deadline& deadline) { return deadline.id == id; });
    setDeadlines(deadlines);
}

int SchoolTool::proposedWeekday() const {
    return weekdayOf(m_clock.now().date());
}

QDateTime SchoolTool::proposedTime() const {
    return startOn(m_clock.now().date(), 9 * 60);
}

QDateTime SchoolTool::proposedDue() const {
    return Dates::adding(m_clock.now(), 3 * daySeconds);
}
