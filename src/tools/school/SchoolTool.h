#pragma once

#include "core/Clock.h"
#include "core/Json.h"
#include "framework/IslandTool.h"

class Celebrations;
class Preferences;

/// The engine of the weekly timetable and the deadlines.
class SchoolTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)
    /// Empty when no class is coming.
    Q_PROPERTY(QString nextText READ nextText NOTIFY changed)
    /// Maps of `id`, `day`, `time`, `subject` and `room`.
    Q_PROPERTY(QVariantList classRows READ classRows NOTIFY changed)
    /// Maps of `id`, `title`, `done`, `due` (a phrase) and `isUrgent`.
    Q_PROPERTY(QVariantList deadlineRows READ deadlineRows NOTIFY changed)

public:
    struct ClassEntry {
        QUuid id;
        QString subject;
        /// From 1 for Sunday.
        qint64 weekday = 1;
        /// After midnight, on the wall clock.
        qint64 minutes = 0;
        QString room;

        QString timeText() const;

        static constexpr auto jsonFields() {
            return std::tuple{
                Json::field("id", &ClassEntry::id), Json::field("subject", &ClassEntry::subject),
                Json::field("weekday", &ClassEntry::weekday), Json::field("minutes", &ClassEntry::minutes),
                Json::field("room", &ClassEntry::room)};
        }
        bool operator==(const ClassEntry&) const = default;
    };

    struct Deadline {
        QUuid id;
        QString title;
        QDateTime due;
        bool done = false;

        static constexpr auto jsonFields() {
            return std::tuple{Json::field("id", &Deadline::id), Json::field("title", &Deadline::title),
                              Json::field("due", &Deadline::due), Json::field("done", &Deadline::done)};
        }
        bool operator==(const Deadline&) const = default;
    };

    struct Upcoming {
        ClassEntry entry;
        QDateTime start;
    };

    SchoolTool(Clock& clock, Preferences& preferences, Celebrations& celebrations);

    /// The next class, during the quarter of an hour before it.
    std::optional<View> compactView() const override;

    static QStringList weekdayNames() { return {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}; }

    const QList<ClassEntry>& classes() const { return m_classes; }
    void setClasses(const QList<ClassEntry>& classes);
    std::optional<Upcoming> nextClass(const QDateTime& after) const;
    QString nextText() const;
    QVariantList classRows() const;
    /// Of `time` only the hour and the minute count.
    Q_INVOKABLE void addClass(const QString& subject, int weekday, const QDateTime& time,
                              const QString& room);
    Q_INVOKABLE void removeClass(const QUuid& id);

    /// The earliest due first.
    const QList<Deadline>& deadlines() const { return m_deadlines; }
    void setDeadlines(const QList<Deadline>& deadlines);
    QVariantList deadlineRows() const;
    Q_INVOKABLE void addDeadline(const QString& title, const QDateTime& due);
    Q_INVOKABLE void toggleDeadline(const QUuid& id);
    Q_INVOKABLE void removeDeadline(const QUuid& id);

    // What the forms start with.
    Q_INVOKABLE int proposedWeekday() const;
    Q_INVOKABLE QDateTime proposedTime() const;
    Q_INVOKABLE QDateTime proposedDue() const;

private:
    Clock& m_clock;
    Preferences& m_preferences;
    Celebrations& m_celebrations;
    QList<ClassEntry> m_classes;
    QList<Deadline> m_deadlines;
    Clock::Timer m_ticker;
};
