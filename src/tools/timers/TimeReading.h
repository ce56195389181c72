#pragma once

#include "tools/time/TimeTool.h"

#include <QPointer>

/// The time engine at one instant: the base of what the dial and the stopwatch work out for their views.
class TimeReading : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(TimeTool* tool READ tool WRITE setTool NOTIFY toolChanged)
    /// In reference seconds.
    Q_PROPERTY(double time MEMBER m_time NOTIFY timeChanged)

public:
    TimeReading() { connect(this, &TimeReading::timeChanged, this, &TimeReading::changed); }

    TimeTool* tool() const { return m_tool; }
    void setTool(TimeTool* tool) {
        m_tool = tool;
        if (tool)
            connect(tool, &IslandTool::changed, this, &TimeReading::changed, Qt::UniqueConnection);
        emit toolChanged();
        emit changed();
    }

signals:
    void toolChanged();
    void timeChanged();
    void changed();

protected:
    QDateTime now() const { return Dates::fromReferenceSeconds(m_time); }

private:
    QPointer<TimeTool> m_tool;
    double m_time = 0;
};
