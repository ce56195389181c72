#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <optional>
#include <stop_token>
#include <vector>

/// What Claude Code used today, and in the seven days that end today. Costs are estimates in US dollars.
struct ClaudeCodeSummary {
    bool foundFolder = false;
    qint64 todayTokens = 0;
    double todayCost = 0;
    qint64 weekTokens = 0;
    double weekCost = 0;
    qint64 busiestDayTokens = 0;
    std::optional<QString> busiestProject;
};

/// Adds up Claude Code's logs, reading again only those that have changed.
class ClaudeCodeLogs {
public:
    ClaudeCodeSummary scan(const QStringList& folders, QDate today, const std::stop_token& stop);

private:
    /// One reply of a model. Kept small, since a busy week has a million.
    struct Record {
        /// A hash of its message and request ids; 0 without a message id.
        quint64 key;
        qint64 tokens;
        double cost;
        qint32 julianDay;
        /// Among the projects of its file.
        quint32 project;
    };

    struct CachedFile {
        qint64 modified = 0;
        qint64 size = -1;
        std::vector<Record> records;
        QStringList projects;
    };

    class Parser;

    ClaudeCodeSummary addUp(const QStringList& paths, QDate today) const;

    QHash<QString, CachedFile> m_cache;
    /// The last totals, which hold for as long as the day and the files stay the same.
    ClaudeCodeSummary m_summary;
    QDate m_summaryDay;
};
