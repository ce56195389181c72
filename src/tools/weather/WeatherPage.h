/*
 * Gives QML the state of one WeatherTool as ready-made properties. They all share a single changed
 * signal, so one emission makes QML read every binding again, whichever value moved. The tool is
 * set from outside and can be missing, so the inline getters test it before reading.
 */
#pragma once

#include "tools/weather/WeatherTool.h"

#include <QPointer>

/// The texts and figures of the weather page. Without a forecast the cards read as an empty one.
class WeatherPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WeatherTool* tool READ tool WRITE setTool NOTIFY changed)
    Q_PROPERTY(Face face READ face NOTIFY changed)
    Q_PROPERTY(bool hasCity READ hasCity NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(QVariantList results READ results NOTIFY changed)
    Q_PROPERTY(QVariantMap nowCard READ nowCard NOTIFY changed)
    Q_PROPERTY(QVariantMap sunArc READ sunArc NOTIFY changed)
    Q_PROPERTY(QVariantMap hoursCard READ hoursCard NOTIFY changed)
    Q_PROPERTY(QVariantMap daysCard READ daysCard NOTIFY changed)

public:
    enum class Face { Search, Waiting, Forecast };
    Q_ENUM(Face)

    WeatherTool* tool() const { return m_tool; }
    void setTool(WeatherTool* tool);

    Face face() const;
    // False without a tool as well as without a city.
    bool hasCity() const { return m_tool && m_tool->city(); }
    QString problem() const { return m_tool ? m_tool->problem().value_or(QString()) : QString(); }
    QVariantList results() const;
    Q_INVOKABLE void chooseResult(int index);

    QVariantMap nowCard() const;
    QVariantMap sunArc() const;
    QVariantMap hoursCard() const;
    QVariantMap daysCard() const;

signals:
    void changed();

private:
    WeatherForecast forecast() const;
    // Gives an empty text without a tool, so no made-up figure shows.
    QString temp(double celsius) const { return m_tool ? m_tool->temp(celsius) : QString(); }

    // Becomes null by itself when the tool is destroyed, which the null tests above rely on.
    QPointer<WeatherTool> m_tool;
};
