/*
 * Checks how the logs of Claude Code and Codex in a home folder are turned into readings. The
 * helpers build log lines, write() puts them under a scratch home with a chosen age, and the
 * results are compared as one-line descriptions. The same LocalUsageLogs object serves a whole
 * test, so whatever it keeps between readings is tested too. All times hang on now, which is 09:00
 * UTC on 10 March 2026 until a test moves it.
 */
#include "tools/aiusage/LocalUsageLogs.h"

#include "UsageTesting.h"
#include "support/Testing.h"
#include "tools/aiusage/LogFile.h"

#include <QScopeGuard>

#include <sys/stat.h>

namespace {

// Both optional fragments are put in front of another key, so one that isn't empty must end in a
// comma.
QByteArray reply(const QByteArray& counts, const QByteArray& time = "2026-03-10T08:00:00.5Z",
                 const QByteArray& inMessage = {}, const QByteArray& beside = {}) {
    return "{" + beside + R"("timestamp": ")" + time + R"(", "message": {)" + inMessage + R"("usage": {)" +
           counts + "}}}\n";
}

QByteArray limitsEvent(const QByteArray& limits, const QByteArray& time = "2026-03-10T08:30:00Z") {
    return R"({"timestamp": ")" + time + R"(", "payload": {"rate_limits": )" + limits + "}}\n";
}

} // namespace

struct UsageLogs : testing::Test {
    QString write(const QString& name, const QByteArray& lines, int hoursOld = 0) {
        QFile file(home.write(name, lines));
        EXPECT_TRUE(file.open(QIODevice::Append) &&
                    file.setFileTime(now.addSecs(-3600 * hoursOld), QFile::FileModificationTime));
        return file.fileName();
    }
    ClaudeCodeSummary summary() { return resultOf(logs.claudeCode(now)); }
    QString claudeCode() { return described(LocalUsageLogs::makeClaudeCode(summary())); }
    QString codex() { return described(LocalUsageLogs::makeCodex(resultOf(logs.codex(now)), now)); }

    QDateTime now = at("2026-03-10 09:00");
    Scratch home;
    // Must stay below home, whose path it takes when it is constructed.
    LocalUsageLogs logs{home.path()};
};

TEST_F(UsageLogs, SayWhyThereIsNothingToShow) {
    EXPECT_EQ(claudeCode(), "This computer · local logs | empty: Claude Code isn't set up on this computer.");
    EXPECT_EQ(codex(), "This computer · local logs | empty: Codex isn't set up on this computer.");

    // The reply is dated today, but its file was last changed exactly seven days ago, which is
    // enough to leave it out.
    write(".config/claude/projects/p/untouched.jsonl", reply(R"("input_tokens": 1)"), 7 * 24);
    write(".config/claude/projects/.hidden/a.jsonl", reply(R"("input_tokens": 1)"));
    // The eight newest files report null, and the ninth has the only limits. The expected text
    // shows that the search ends before reaching it.
    for (int age = 0; age < 9; ++age)
        write(QString(".codex/sessions/%1.jsonl").arg(age),
              limitsEvent(age < 8 ? "null" : R"({"primary": {"used_percent": 1}})"), age);
    EXPECT_EQ(claudeCode(), "This computer · local logs | empty: No Claude Code use in the last 7 days.");
    EXPECT_EQ(codex(), "This computer · local logs | empty: Use Codex once and its limits will show here.");
}

TEST_F(UsageLogs, CountEachReplyOnceOnItsLocalDay) {
    // Kathmandu is 5:45 ahead of UTC, so 18:15:00Z on 9 March is midnight on the 10th there, and
    // 18:14:59Z still belongs to the 9th.
    const LocalZone zone("Asia/Kathmandu");
    const QByteArray twice = reply(R"("output_tokens": 100000)", "2026-03-09T18:15:00Z", R"("id": "m", )",
                                   R"("requestId": "r", "cwd": "/src/other", )");
    const QByteArray anonymous = reply(R"("input_tokens": "200000")");
    write(".claude/projects/one/a.jsonl", twice + anonymous + anonymous);
    write(".claude/projects/two/deep/b.jsonl",
          twice +
              reply(R"("cache_read_input_tokens": 1e6)", "2026-03-09T18:14:59Z", {},
                    R"("cwd": "/src/app/", )") +
              reply(R"("input_tokens": 7e6)", "2026-03-03T18:14:59Z"));
    // A second path to the same folder. Were it read under both names, the replies without ids
    // would be counted four times instead of twice.
    QFile::link(home.path(".claude"), home.path("linked"));
    qputenv("CLAUDE_CONFIG_DIR", home.path("linked").toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv("CLAUDE_CONFIG_DIR"); });

    // Today holds 100K of output, counted once for $1.50, and twice 200K of input for $1.20. The
    // week adds 1M cached tokens for $0.30, while the reply at 23:59:59 on 3 March falls one
    // second outside it.
    EXPECT_EQ(claudeCode(), "This computer · local logs | Today [50] 500K, ≈ $2.70 at API prices"
                            " | Last 7 days [] 1.5M, ≈ $3.00 · app");
}

TEST_F(UsageLogs, PriceByModelAndFollowChangesToFilesAndToTheDay) {
    // Each cost is for a million tokens written to the cache plus a million of output. Without a
    // model it is 3.75 + 15, the capitals in the first name make no difference, and the two Haiku
    // generations are priced apart.
    const std::pair<QByteArray, double> models[] = {{"CLAUDE-OPUS-4-1", 93.75},
                                                    {"claude-opus-4-5", 31.25},
                                                    {"claude-3-5-haiku", 5},
                                                    {"haiku-4-5", 6.25},
                                                    {"", 18.75}};
    for (const auto& [model, cost] : models) {
        // Gives each rewrite of the file a later modification time, by which the change can be
        // noticed.
        now = now.addSecs(1);
        write(".claude/projects/p/a.jsonl",
              reply(R"("cache_creation_input_tokens": 1e6, "output_tokens": 1e6)", "2026-03-10T08:00:00Z",
                    R"("model": ")" + model + R"(", )"));
        EXPECT_DOUBLE_EQ(summary().todayCost, cost) << model.constData();
    }
    // The file stays as it was, so today's count drops to 0 only if the day is worked out afresh
    // at each reading.
    now = now.addDays(1);
    EXPECT_EQ(summary().todayTokens, 0);
    EXPECT_EQ(summary().busiestProject, "p");
    QFile::remove(home.path(".claude/projects/p/a.jsonl"));
    EXPECT_EQ(summary().weekTokens, 0);
}

TEST_F(UsageLogs, SkipBadLinesAndOddFilesButNothingElse) {
    const QByteArray good = reply(R"("input_tokens": 1)");
    const auto padded = [](qsizetype length) {
        return reply(R"("input_tokens": 10)", "2026-03-10T08:00:00Z", {},
                     R"("a": ")" + QByteArray(length, 'x') + R"(", )");
    };
    // Each of these lines contains "usage", so none can be passed over merely for lacking the
    // word. They fail on their form, length, number or date.
    const QByteArray bad = "\"usage\"\n" + QByteArray(100'000, '[') + "\"usage\"\n" +
                           padded(LogFile::longestLine) + reply(R"("input_tokens": 1e30)") +
                           reply(R"("input_tokens": "nan")") + reply(R"("input_tokens": 5)", "yesterday");
    const QByteArray halfWritten = "{\"usage\": \"rate_limits\" \xe2\x82";
    write(".claude/projects/p/a.jsonl", good + bad + padded(1 << 20) + good + halfWritten);
    write(".codex/sessions/a.jsonl",
          limitsEvent(R"({"primary": {"used_percent": 7}, "a": ")" + QByteArray(1 << 20, 'x') + "\"}") + bad +
              halfWritten);
    for (const QString& folder : {home.path(".claude/projects/p"), home.path(".codex/sessions")}) {
        // Opening a pipe that has no writer would block the test for good. The links lead back to
        // their own folder and to themselves.
        ASSERT_EQ(::mkfifo(qPrintable(folder + "/pipe.jsonl"), 0600), 0);
        QFile::link(folder, folder + "/loop");
        QFile::link(folder + "/self.jsonl", folder + "/self.jsonl");
    }

    // The sum is 1 + 10 + 1: the line padded by a megabyte is long but still allowed, and the bad
    // lines don't stop the good one after them.
    EXPECT_EQ(summary().weekTokens, 12);
    EXPECT_EQ(codex(), "This computer · local logs | 5-hour [7] 7%, Reset since last use");

    // Twenty times 9e17 is 1.8e19, more than a signed 64-bit integer holds, so the total stays at
    // its maximum.
    write(".claude/projects/p/a.jsonl", reply(R"("input_tokens": 9e17)").repeated(20));
    EXPECT_EQ(summary().weekTokens, INT64_MAX);
}

TEST_F(UsageLogs, AFileThatShrinksJustEnds) {
    const QString path = write("a.jsonl", QByteArray("line\n").repeated(200'000));
    const LogFile log(path, {});
    int lines = 0;
    // The file is emptied at the first line only, as || skips the resize once lines is above 0.
    // Lines already read may still arrive, hence no exact count.
    log.forEachLine("line", [&](auto) { lines++ || QFile::resize(path, 0); });
    EXPECT_LT(lines, 200'000);
    EXPECT_FALSE(log.findLastLine("line", [](auto) { return true; }));
}

TEST_F(UsageLogs, CodexShowsItsLastReportAndWindowsThatHaveStartedAgain) {
    write(".codex/sessions/old.jsonl", limitsEvent(R"({"primary": {"used_percent": 1}})"), 1);
    write(".codex/sessions/2026/new.jsonl",
          limitsEvent(R"({"primary": {"used_percent": 2}})") +
              limitsEvent(
                  R"({"plan_type": "PRO", "primary": {"used_percent": 42.4, "resets_in_seconds": 3600},)"
                  R"( "secondary": {"used_percent": 80, "resets_at": 1773133199}})") +
              limitsEvent(R"({"primary": null})"));
    // The last event has no limits, so the one before it is used. Its 3600 seconds run from 08:30
    // to 09:30, half an hour ahead, while the weekly reset was at 08:59:59, so that window has
    // started again at 0%.
    EXPECT_EQ(codex(),
              "Pro · local logs | 5-hour [42.4] 42%, Resets in 30m | Weekly [0] 0%, Reset since last use");
}
