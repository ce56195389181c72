/*
 * Writes about a gigabyte of session logs into a scratch home, then compares the scan of them with
 * jq adding up the same field. The token sum from jq also serves as the expected answer. Memory
 * and stalls are watched over the first scan, and later scans show the cost when no file has
 * changed.
 */
#include "tools/aiusage/LocalUsageLogs.h"

#include "Report.h"
#include "core/Shell.h"
#include "support/Testing.h"

namespace {

constexpr int fileCount = 200;
constexpr qsizetype fileSize = 5'000'000;

/// Replies of about a kilobyte, each with ids of its own: far more of them to the gigabyte than real logs
/// have.
QByteArray sessionLog(int file, const QDateTime& now) {
    // The backslashes stay in the text as JSON escapes, so each reply remains on one line.
    const QByteArray text = QByteArray(R"(Now the \"parser\" reads one line at a time.\n)").repeated(14);
    // Files are dated zero to five days back, which keeps all of them inside the week that is
    // summed.
    const QByteArray time = now.addDays(-(file % 6)).toUTC().toString(Qt::ISODateWithMs).toUtf8();
    QByteArray log;
    for (int line = 0; log.size() < fileSize; ++line) {
        const QByteArray id = QByteArray::number(file * 1'000'000 + line);
        log +=
            R"({"type":"assistant","cwd":"/src/project)" + QByteArray::number(file % 9) +
            R"(","requestId":"req_)" + id + R"(","timestamp":")" + time + R"(","message":{"id":"msg_)" + id +
            R"(","model":"claude-opus-4-5","role":"assistant","content":[{"type":"text","text":")" + text +
            R"("}],"usage":{"input_tokens":12,"cache_creation_input_tokens":0,"cache_read_input_tokens":0,)"
            R"("output_tokens":0,"service_tier":"standard"}}})"
            "\n";
    }
    return log;
}

// Reads one field of the process status, which is given in kB: "VmRSS: 20480 kB" gives 20.
double megabytes(const QByteArray& field) {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf(field) + field.size()).simplified().split(' ').first().toDouble() / 1024;
}

} // namespace

TEST(UsageLogs, AGigabyte) {
    const QDateTime now = QDateTime::currentDateTime();
    const Scratch home;
    // With -n, inputs hands jq one line at a time. The other token counts in the logs are zero, so
    // this sum of input tokens can equal the week's total.
    QStringList arguments{"-n", "reduce (inputs | .message.usage.input_tokens) as $n (0; . + $n)"};
    for (int file = 0; file < fileCount; ++file)
        arguments << home.write(QString(".claude/projects/p/%1.jsonl").arg(file), sessionLog(file, now));

    qint64 expected = 0, tokens = 0;
    const double jq = Report::milliseconds(
        1, [&] { expected = resultOf(Shell::run("jq", arguments)).output.toLongLong(); });

    LocalUsageLogs logs(home.path());
    const auto scan = [&] { tokens = resultOf(logs.claudeCode(now)).weekTokens; };
    const double before = megabytes("VmRSS:");
    const Report::StallWatch stalls;
    // Run once only, since a second run would find the files unchanged.
    const double first = Report::milliseconds(1, scan);
    EXPECT_EQ(tokens, expected);

    Report::atLeast("First scan of 1 GB of usage logs, against jq", jq / first, 4, "×");
    Report::atMost("Memory that it adds at its peak", megabytes("VmHWM:") - before, 64, "MB");
    Report::atMost("Longest stall during it", stalls.longestMilliseconds(), 50, "ms");
    Report::atMost("Scan with nothing changed", Report::milliseconds(5, scan), 50, "ms");
}
