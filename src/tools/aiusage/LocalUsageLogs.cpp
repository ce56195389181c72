/*
 * Scans the local logs of Claude Code and Codex on a background queue and turns the results into
 * what the page shows. The two coroutines choose the folders, start a scan and wait for it without
 * blocking their caller. The two make functions do no reading and work only from the scan's
 * result.
 */
#include "tools/aiusage/LocalUsageLogs.h"

#include "tools/aiusage/UsageFormat.h"

#include <QtConcurrentRun>

#include <QCoroFuture>

LocalUsageLogs::LocalUsageLogs(QString home) : m_home(std::move(home)) {
    m_queue.setObjectName("tavrin.aiusage.logs");
    // With a single thread the scans take turns, which ClaudeCodeLogs depends on, as it changes
    // its cache without a lock.
    m_queue.setMaxThreadCount(1);
    m_queue.setThreadPriority(QThread::LowPriority);
}

// The date is taken by value, since a reference could dangle once the coroutine is suspended.
QCoro::Task<ClaudeCodeSummary> LocalUsageLogs::claudeCode(QDateTime now) {
    QStringList folders{m_home + "/.claude/projects", m_home + "/.config/claude/projects"};
    // A configured folder is searched as well as the usual two, whereas CODEX_HOME takes the place
    // of the default in codex.
    if (const QString configured = qEnvironmentVariable("CLAUDE_CONFIG_DIR"); !configured.isEmpty())
        folders.prepend(configured + "/projects");
    auto scan = QtConcurrent::run(&m_queue, &ClaudeCodeLogs::scan, &m_claudeCode, folders, now.date(),
                                  m_stop.get_token());
    co_return co_await scan;
}

QCoro::Task<CodexLimits> LocalUsageLogs::codex(QDateTime now) {
    const QString configured = qEnvironmentVariable("CODEX_HOME");
    const QString folder = (configured.isEmpty() ? m_home + "/.codex" : configured) + "/sessions";
    auto scan = QtConcurrent::run(&m_queue, &CodexLimits::scan, folder, now, m_stop.get_token());
    co_return co_await scan;
}

ProviderUsage LocalUsageLogs::makeClaudeCode(const ClaudeCodeSummary& summary) {
    if (!summary.foundFolder)
        return ProviderUsage::empty("Claude Code isn't set up on this computer.", source);
    if (summary.weekTokens < 1)
        return ProviderUsage::empty("No Claude Code use in the last 7 days.", source);

    // The bar compares today with the busiest day of the week: 50,000 tokens against 200,000 fill
    // 25 percent, and a day that is itself the busiest fills it. The 1 rules out a division by
    // zero.
    const UsageMeter today{.label = "Today",
                           .percent =
                               double(summary.todayTokens) / double(qMax(summary.busiestDayTokens, 1)) * 100,
                           .value = UsageFormat::tokens(summary.todayTokens),
                           .detail = "≈ " + UsageFormat::dollars(summary.todayCost) + " at API prices"};
    UsageMeter week{.label = "Last 7 days",
                    .value = UsageFormat::tokens(summary.weekTokens),
                    .detail = "≈ " + UsageFormat::dollars(summary.weekCost)};
    // Names the project that used the most tokens in the week.
    if (summary.busiestProject)
        week.detail += " · " + *summary.busiestProject;
    return ProviderUsage::ready({today, week}, source);
}

ProviderUsage LocalUsageLogs::makeCodex(const CodexLimits& limits, const QDateTime& now) {
    const QString line =
        limits.plan.isEmpty() ? source : UsageFormat::capitalised(limits.plan) + " · local logs";
    if (!limits.foundFolder)
        return ProviderUsage::empty("Codex isn't set up on this computer.", line);
    // Past this point at least one window is there, so the list of meters cannot end up empty.
    if (!limits.found())
        return ProviderUsage::empty("Use Codex once and its limits will show here.", line);

    QList<UsageMeter> meters;
    // A window that was not reported gets no meter. One without a reset date, as codexWindow
    // returns after the reset has passed, gets fixed words instead of a time.
    for (const auto& [label, window] : {std::pair{"5-hour", limits.primary}, {"Weekly", limits.secondary}})
        if (window)
            meters << UsageFormat::limit(label, window->percent,
                                         window->reset ? UsageFormat::reset(window->reset, now)
                                                       : "Reset since last use",
                                         window->reset);
    return ProviderUsage::ready(meters, line);
}
