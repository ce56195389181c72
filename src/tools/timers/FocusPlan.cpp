/*
 * Places the focus engine on a bar of alternating focus and rest segments and words its state for
 * the card. The getters work everything out from the tool at the moment they are called, and the
 * tool's change signal is passed on so that views read them again. Without a tool they fall back
 * to the first segment, one minute per phase and an empty subtitle.
 */
#include "tools/timers/FocusPlan.h"

#include "core/Assign.h"
#include "core/Dates.h"
#include "tools/timers/HubStyle.h"

namespace {

using Phase = FocusTimerTool::Phase;

constexpr int blockCount = 4;
constexpr int segmentCount = 2 * blockCount - 1;
constexpr double segmentGap = 3;
constexpr double narrowestSegment = 4;

} // namespace

void FocusPlan::setTool(FocusTimerTool* tool) {
    m_tool = tool;
    if (tool)
        connect(tool, &IslandTool::changed, this, &FocusPlan::changed, Qt::UniqueConnection);
    emit changed();
}

void FocusPlan::setBarWidth(double width) {
    if (assign(m_barWidth, width))
        emit changed();
}

int FocusPlan::currentBlock() const {
    if (!m_tool)
        return 0;
    const int finished = m_tool->completedSessions();
    // A rest belongs to the session already counted as finished, so it steps one back: 1 finished
    // gives (1 + 3) % 4 * 2 + 1 = 1 when resting and 2 when focusing. Adding `blockCount` first
    // keeps the remainder from going negative at 0 finished.
    return m_tool->isResting() ? (finished + blockCount - 1) % blockCount * 2 + 1 : finished % blockCount * 2;
}

int FocusPlan::minutes(Phase phase) const {
    return m_tool ? int(m_tool->length(phase)) / 60 : 1;
}

QString FocusPlan::subtitle() const {
    if (!m_tool)
        return {};
    if (const auto& end = m_tool->endDate())
        return (m_tool->isResting() ? "Resting · back at " : "Focusing · rest at ") + Dates::shortTime(*end);
    if (!m_tool->isResting())
        return "Ready when you are";
    return m_tool->celebrating() ? "Nice work. Time for a rest." : "Rest is next";
}

QString FocusPlan::presetText() const {
    return QString("%1 on · %2 off").arg(minutes(Phase::focus)).arg(minutes(Phase::rest));
}

QVariantList FocusPlan::segments() const {
    const double room = m_barWidth - (segmentCount - 1) * segmentGap;
    const int totalMinutes = blockCount * minutes(Phase::focus) + (blockCount - 1) * minutes(Phase::rest);
    const int current = currentBlock();

    QVariantList segments;
    double x = 0;
    for (int i = 0; i < segmentCount; ++i) {
        const bool isRest = i % 2 == 1;
        const double share = double(minutes(isRest ? Phase::rest : Phase::focus)) / totalMinutes;
        // At a bar width of 0 the room is -18, and the floor still yields a positive width.
        const double width = std::max(room * share, narrowestSegment);
        const double opacity = i < current ? 0.95 : i == current ? 1 : 0.22;
        // Rounding both edges instead of the width keeps the gaps at exactly 3: a segment that
        // ends at 40.4 is drawn to 40, and the next starts at 43.
        segments << QVariantMap{{"id", i},
                                {"x", qRound(x)},
                                {"width", qRound(x + width) - qRound(x)},
                                {"color", Ink::alpha(isRest ? HubStyle::teal() : HubStyle::amber(), opacity)},
                                {"isCurrent", i == current}};
        x += width + segmentGap;
    }
    return segments;
}
