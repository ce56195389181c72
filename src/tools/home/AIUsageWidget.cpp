/*
 * Builds the AI usage widget's content from the tool's readings. A small widget shows the first
 * ranked limit as a headline, a medium one has bars for the first two, and a large one has a row
 * for each provider summary. When there are no rows, which includes a small widget without limits,
 * the empty states at the end are used.
 */
#include "tools/aiusage/AIUsageTool.h"
#include "tools/aiusage/UsageInk.h"
#include "tools/home/Widgets.h"

using namespace WidgetContent;

namespace {

constexpr int labelWidth = 150;

QString percentText(double percent) {
    return QString::asprintf("%.0f%%", percent);
}

QString labelOf(AIUsageTool::Provider provider, const QString& separator, const UsageMeter& meter) {
    return AIUsageTool::displayName(provider) + separator + meter.label.toLower();
}

QVariantMap summaryRow(const AIUsageTool::ProviderSummary& summary) {
    if (!summary.meter)
        return line(AIUsageTool::displayName(summary.provider), summary.note);
    const UsageMeter& meter = *summary.meter;
    // A meter without a percentage still shows its value, beside an empty bar.
    const double percent = meter.percent.value_or(0);
    // The bar takes a fraction, so 62 percent becomes 0.62.
    return bar(labelOf(summary.provider, " · ", meter), meter.value, percent / 100,
               UsageInk::bar(meter, AIUsageTool::color(summary.provider)), labelWidth);
}

} // namespace

QVariantMap AIUsageWidget::content(const AIUsageTool& tool, WidgetSize size) {
    const QList<AIUsageTool::RankedLimit> limits = tool.rankedLimits();
    if (size == WidgetSize::small && !limits.isEmpty()) {
        const auto& [provider, meter, percent] = limits.first();
        return headline(percentText(percent), labelOf(provider, " ", meter) + " · " + meter.detail);
    }

    QList<QVariantMap> rows;
    if (size == WidgetSize::large)
        for (const auto& summary : tool.providerSummaries())
            rows << summaryRow(summary);
    else
        for (const auto& [provider, meter, percent] : limits.mid(0, 2))
            rows << bar(labelOf(provider, " ", meter), percentText(percent), percent / 100,
                        UsageInk::bar(meter, {}), labelWidth);

    const QString meta = size == WidgetSize::small ? QString() : tool.updatedText();
    if (!rows.isEmpty())
        return list(rows, 5, meta);
    // A refresh says "Checking…" only while no earlier update is known; later ones leave the
    // sign-in hint in place.
    if (tool.isRefreshing() && !tool.lastUpdated())
        return empty("Checking…", "Reading your AI usage.", meta);
    return empty("No AI usage yet",
                 "Sign in to Claude, Cursor or ChatGPT in AI usage, or use Claude Code or Codex.", meta);
}
