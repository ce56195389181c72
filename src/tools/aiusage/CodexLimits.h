#pragma once

#include <QDateTime>

#include <optional>
#include <stop_token>

/// The latest state of Codex's limits that its logs report.
struct CodexLimits {
    struct Window {
        double percent = 0;
        /// None also for a window that has started again since it was reported.
        std::optional<QDateTime> reset;
    };

    bool foundFolder = false;
    QString plan;
    /// The five-hour limit and the weekly one.
    std::optional<Window> primary;
    std::optional<Window> secondary;

    bool found() const { return primary || secondary; }

    static CodexLimits scan(const QString& sessionsFolder, const QDateTime& now, const std::stop_token& stop);
};
