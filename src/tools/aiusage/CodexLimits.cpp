/*
 * Looks through Codex's session logs, newest first, for the latest line that reports a usable
 * limit. The first log with such a line settles the result, and codexWindow adjusts each of its
 * windows to the present time.
 */
#include "tools/aiusage/CodexLimits.h"

#include "core/Json.h"
#include "tools/aiusage/LogFile.h"
#include "tools/aiusage/UsageFormat.h"

#include <algorithm>

namespace {

// Bounds the work when recent logs report no limits.
constexpr qsizetype mostLogs = 8;

std::optional<CodexLimits::Window> codexWindow(const QJsonValue& window, const QDateTime& eventDate,
                                               const QDateTime& now) {
    const auto percent = UsageFormat::figure(window["used_percent"]);
    if (!percent)
        return std::nullopt;
    const auto reset = UsageFormat::resetDate(window["resets_at"], window["resets_in_seconds"], eventDate);
    // A window whose reset has passed starts over: 80 percent with a reset at 14:00 reads as 0
    // percent without a reset at 15:00.
    return reset && *reset < now ? CodexLimits::Window() : CodexLimits::Window{*percent, reset};
}

} // namespace

CodexLimits CodexLimits::scan(const QString& sessionsFolder, const QDateTime& now,
                              const std::stop_token& stop) {
    if (!QFileInfo::exists(sessionsFolder))
        return {};
    std::vector<std::pair<qint64, QString>> logs;
    for (const QFileInfo& log : LogFile::findAll(sessionsFolder))
        logs.emplace_back(log.lastModified().toMSecsSinceEpoch(), log.filePath());
    std::ranges::stable_sort(logs, std::greater(), [](const auto& log) { return log.first; });
    logs.resize(qMin<size_t>(logs.size(), mostLogs));

    for (const auto& [milliseconds, path] : logs) {
        const QDateTime modified = QDateTime::fromMSecsSinceEpoch(milliseconds);
        CodexLimits limits;
        const auto reportsLimits = [&](std::string_view line) {
            // fromRawData does not copy, so the bytes must stay in place while the line is parsed.
            const QJsonValue event =
                Json::parse(QByteArray::fromRawData(line.data(), qsizetype(line.size())));
            const QJsonValue report = event["payload"]["rate_limits"];
            // A reset given in seconds counts from the event, or from the file's last change when
            // the event has no readable time.
            const QDateTime date = UsageFormat::isoDate(event["timestamp"].toString()).value_or(modified);
            limits = {true, report["plan_type"].toString(), codexWindow(report["primary"], date, now),
                      codexWindow(report["secondary"], date, now)};
            // A report with neither window is turned down.
            return limits.found();
        };
        if (LogFile(path, stop).findLastLine(R"("rate_limits")", reportsLimits))
            return limits;
    }
    return {.foundFolder = true};
}
