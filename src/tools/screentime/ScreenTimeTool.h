#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"
#include "tools/screentime/ScreenDay.h"

class Applications;
class Preferences;
class QIcon;
class UserPresence;

/// Credits the time that the user is active to the application in front, and keeps a record of each day.
class ScreenTimeTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(int selectedDay READ selectedDay WRITE setSelectedDay NOTIFY changed)
    /// See `ScreenTimeReadouts`.
    Q_PROPERTY(QVariantMap page READ page NOTIFY changed)

public:
    ScreenTimeTool(Clock& clock, Preferences& preferences, Applications& applications,
                   UserPresence& presence);
    ~ScreenTimeTool() override { save(); }

    double islandHeight() const override { return 350; }
    View expandedView() const override { return View::of("ScreenTime/ScreenTimeDashboard", this); }

    const ScreenDay& today() const { return m_today; }
    /// Seven days, the last being `today`.
    QList<ScreenDay> week() const;
    /// At most five, the most used first.
    QList<AppUsage> topApps() const { return m_today.ranking().mid(0, 5); }
    QIcon icon(const ScreenDay& day, const QString& app) const;
    QVariantMap page() const;

    /// The day of `week` that the dashboard shows.
    int selectedDay() const { return m_selectedDay; }
    void setSelectedDay(int position);
    std::optional<AppKind> filter() const { return m_filter; }
    void setFilter(std::optional<AppKind> kind);
    /// By the name of a kind; any other text shows all.
    Q_INVOKABLE void filterBy(const QString& kind) { setFilter(Json::caseNamed<AppKind>(kind)); }

    static QString dayKey(const QDateTime& instant) { return Dates::dayKey(instant); }
    /// The mean of the days before the last that saw more than ten minutes of use.
    static std::optional<double> usualDay(const QList<ScreenDay>& days);
    static QString duration(double seconds);
    static QString dayLabel(const QString& key, bool isLong);

private:
    ScreenDay stored(const QString& day) const;
    void tick();
    void turnTo(const QString& day);
    void count(const RunningApplication& app, QTime time);
    void save();

    Clock& m_clock;
    Preferences& m_preferences;
    Applications& m_applications;
    UserPresence& m_presence;

    ScreenDay m_today;
    int m_selectedDay = 6;
    std::optional<AppKind> m_filter;
    double m_currentStretch = 0;
    Clock::Timer m_timer;
    double m_lastSave;
    /// The earlier days that were read, by day key, so that a redraw decodes nothing.
    mutable QHash<QString, ScreenDay> m_earlierDays;
};
