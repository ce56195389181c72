#pragma once

#include "tools/aiusage/ClaudeCodeLogs.h"
#include "tools/aiusage/CodexLimits.h"
#include "tools/aiusage/ProviderUsage.h"

#include <QThreadPool>

#include <QCoroTask>

/// Scans the logs of Claude Code and Codex, one scan at a time and off the main thread.
class LocalUsageLogs {
public:
    static constexpr auto source = "This computer · local logs";

    explicit LocalUsageLogs(QString home);
    /// Cuts a running scan short.
    ~LocalUsageLogs() { m_stop.request_stop(); }

    QCoro::Task<ClaudeCodeSummary> claudeCode(QDateTime now);
    QCoro::Task<CodexLimits> codex(QDateTime now);

    static ProviderUsage makeClaudeCode(const ClaudeCodeSummary& summary);
    static ProviderUsage makeCodex(const CodexLimits& limits, const QDateTime& now);

private:
    const QString m_home;
    std::stop_source m_stop;
    /// Used only on the queue, which is declared after it so that it is drained first.
    ClaudeCodeLogs m_claudeCode;
    QThreadPool m_queue;
};
