#pragma once

#include "tools/focus/FocusTimerTool.h"

#include <QPointer>

/// The focus engine's place in a plan of four focus blocks with rests between them.
class FocusPlan : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FocusTimerTool* tool READ tool WRITE setTool NOTIFY changed)
    Q_PROPERTY(double barWidth READ barWidth WRITE setBarWidth NOTIFY changed)
    Q_PROPERTY(int blockNumber READ blockNumber NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString presetText READ presetText NOTIFY changed)
    Q_PROPERTY(QVariantList segments READ segments NOTIFY changed)

public:
    FocusTimerTool* tool() const { return m_tool; }
    void setTool(FocusTimerTool* tool);
    double barWidth() const { return m_barWidth; }
    void setBarWidth(double width);

    /// From 1 to 4; a rest has the number of the block before it.
    int blockNumber() const { return currentBlock() / 2 + 1; }
    QString subtitle() const;
    QString presetText() const;
    /// The seven pieces of the bar, each with `id`, `x`, `width`, `color` and `isCurrent`.
    QVariantList segments() const;

signals:
    void changed();

private:
    /// The index of the current segment; 7, beyond the bar, for the rest after the fourth block.
    int currentBlock() const;
    int minutes(FocusTimerTool::Phase phase) const;

    QPointer<FocusTimerTool> m_tool;
    double m_barWidth = 0;
};
