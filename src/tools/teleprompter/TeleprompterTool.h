#pragma once

#include "framework/IslandTool.h"

class Clock;
class Preferences;

/// Scrolls a script just below the camera. The position is a function of the time, so late frames never slow
/// it.
class TeleprompterTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QString script READ script WRITE setScript NOTIFY changed)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY changed)
    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize NOTIFY changed)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed)
    /// Where the script stands while it is paused.
    Q_PROPERTY(double offsetAtStart READ offsetAtStart NOTIFY changed)

public:
    TeleprompterTool(Clock& clock, Preferences& preferences);

    double islandHeight() const override { return m_isRunning ? 300 : 250; }
    bool keepsIslandOpen() const override { return m_isRunning; }
    View expandedView() const override { return View::of("Teleprompter/TeleprompterView", this); }

    const QString& script() const { return m_script; }
    void setScript(const QString& script);
    /// In points per second.
    double speed() const { return m_speed; }
    void setSpeed(double speed);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size);
    bool isPlaying() const { return m_isPlaying; }
    bool isRunning() const { return m_isRunning; }
    double offsetAtStart() const { return m_offsetAtStart; }

    /// How many points the script has risen at a time, in seconds since the reference date.
    Q_INVOKABLE double offset(double time) const;

    Q_INVOKABLE void start();
    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void changeSpeed(double delta);
    Q_INVOKABLE void stepBack() { step(-60); }
    Q_INVOKABLE void stepAhead() { step(60); }
    Q_INVOKABLE void stop();

private:
    /// Begins a new stretch of movement where the script stands now.
    void rebase();
    void step(double points);

    Clock& m_clock;
    Preferences& m_preferences;
    QString m_script;
    double m_speed;
    double m_fontSize;
    bool m_isPlaying = false;
    bool m_isRunning = false;
    double m_startedAt = 0;
    double m_offsetAtStart = 0;
};
