#pragma once

#include <QMap>
#include <QString>

class Clock;
class Preferences;

/// Today's active seconds by application. Stored at most once a minute, and when the day or the program ends.
class UsageTally {
public:
    using Seconds = QMap<QString, double>;

    UsageTally(Clock& clock, Preferences& preferences);
    ~UsageTally() { save(); }
    Q_DISABLE_COPY_MOVE(UsageTally)

    const Seconds& seconds() const { return m_seconds; }
    /// An empty name adds nothing, but a new day still begins.
    void record(const QString& application, double seconds);

private:
    void load(const QString& day);
    void save();

    Clock& m_clock;
    Preferences& m_preferences;
    QString m_day;
    Seconds m_seconds;
    double m_lastSave;
    bool m_isSaved = true;
};
