/*
 * Runs the usage tool on a fake clock, fake web sites, fake preferences and a scratch home folder.
 * A test launches the tool with some providers signed in, sets what the sites answer or what the
 * logs hold, refreshes, and then reads the tool or its page. Launching comes first, because the
 * helpers reach for the sites in the fake browser once the tool exists. Time moves only when a
 * test moves the clock, so throttling and automatic refreshes can be checked to the second.
 */
#include "tools/aiusage/AIUsageTool.h"

#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/aiusage/UsageInk.h"

using testing::ElementsAre;
using testing::IsSupersetOf;
using Provider = AIUsageTool::Provider;

struct AIUsage : testing::Test, FakeServices {
    // The sign-ins are written before the tool is made, so that it starts as it would after an
    // earlier run.
    void launch(const QStringList& signedIn = {}) {
        for (const QString& provider : signedIn)
            preferences.setBoolean("tavrin.aiusage.signedIn." + provider, true);
        tool = std::make_unique<AIUsageTool>(clock, preferences, workspace, webBrowser);
    }
    // A failed ASSERT leaves only this function, so the calling test carries on after a timeout.
    void settle() {
        ASSERT_TRUE(eventually([&] { return !tool->isRefreshing(); }));
    }
    void refresh(bool force = true) {
        tool->refresh(force);
        settle();
    }

    FakeWebSite& claude() { return *webBrowser.sites["claude.ai"]; }
    // The session limit resets 2 h 5 min 30 s after 09:00, where the clock starts, hence the "2h
    // 5m" expected further down. The weekly limit has no reset time.
    void setClaude(double session, double weekly = 50) {
        claude().answers = {
            {"/api/organizations", {R"([{"uuid": "o"}])"}},
            {"/api/organizations/o/usage",
             {QString(R"({"five_hour": {"utilization": %1, "resets_at": "2026-03-10T11:05:30Z"},
                          "seven_day": {"utilization": %2}})")
                  .arg(session)
                  .arg(weekly)}}};
    }
    bool claudeIs(UsageStatus::Kind status) { return tool->usage().value(Provider::claude).is(status); }
    bool isSignedIn() { return preferences.boolean("tavrin.aiusage.signedIn.claude").value_or(false); }

    // Cursor's plan comes to 7 of 10, or 70%, and its on-demand spending has no limit and so no
    // percentage. ChatGPT is given no answer, which leaves one provider that fails.
    void fillTheRest() {
        webBrowser.sites["cursor.com"]->answers["/api/usage-summary"] = {
            R"({"individualUsage": {"plan": {"used": 7, "limit": 10}, "onDemand": {"used": 1234}}})"};
        workspace.home.write(".codex/sessions/a.jsonl",
                             R"({"payload": {"rate_limits": {"primary": {"used_percent": 50}}}})");
        workspace.home.write(
            ".claude/projects/tavrin/a.jsonl",
            R"({"timestamp": "2026-03-10T08:00:00Z", "message": {"usage": {"input_tokens": 2e6}}})");
        // Logs are chosen by modification time, so this one must carry the fake clock's time and
        // not the real one. Append opens it without emptying it.
        QFile log(workspace.home.path(".claude/projects/tavrin/a.jsonl"));
        EXPECT_TRUE(log.open(QIODevice::Append) && log.setFileTime(clock.now(), QFile::FileModificationTime));
    }

    std::unique_ptr<AIUsageTool> tool;
};

TEST_F(AIUsage, NeverStartsTheBrowserForSomeoneWhoIsNotSignedIn) {
    launch();
    // The two providers read from local logs join the list only after the first refresh, which
    // makes five.
    EXPECT_THAT(tool->usage().keys(), ElementsAre(Provider::claude, Provider::cursor, Provider::chatgpt));
    EXPECT_EQ(tool->updatedText(), "Not checked yet");
    clock.advance(3s);
    EXPECT_EQ(tool->updatedText(), "Updating…");
    settle();
    EXPECT_EQ(tool->usage().size(), 5);
    for (const FakeWebSite* site : std::as_const(webBrowser.sites))
        EXPECT_TRUE(site->loads.isEmpty());

    clock.advance(59s);
    EXPECT_EQ(tool->updatedText(), "Updated just now");
    clock.advance(1s);
    EXPECT_EQ(tool->updatedText(), "Updated 1 min ago");
    // With this step the clock has moved 120 seconds since launch (3 + 59 + 1 + 57), and a refresh
    // is under way without being asked for.
    clock.advance(57s);
    EXPECT_TRUE(tool->isRefreshing());
}

TEST_F(AIUsage, UnforcedRefreshesAreThrottledAndARefusedSessionIsNotAskedAgain) {
    launch({"claude"});
    setClaude(10);
    const QDateTime start = clock.now();
    const auto refreshAfter = [&](int seconds) {
        clock.set(start.addSecs(seconds));
        refresh(false);
    };
    refreshAfter(0);
    refreshAfter(29);
    EXPECT_EQ(tool->lastUpdated(), start);
    // 29 seconds were too few for any refresh. After 290 the tool refreshes again but spares the
    // site: the two paths, the list and the usage, are still those of the first time.
    refreshAfter(290);
    EXPECT_EQ(tool->lastUpdated(), clock.now());
    EXPECT_EQ(claude().paths.size(), 2);

    claude().answers["/api/organizations"].status = 401;
    refreshAfter(320);
    EXPECT_TRUE(claudeIs(UsageStatus::signedOut));
    EXPECT_FALSE(isSignedIn());
    // Even a forced refresh leaves a signed-out provider alone, so the count stays at 3: two from
    // the first refresh and the refused list.
    refresh();
    EXPECT_EQ(claude().paths.size(), 3);
}

TEST_F(AIUsage, TheSignInWindowClosesByItselfOnceTheSiteAnswers) {
    launch();
    // Codex is read from local logs and has no site to sign in to. Asking for it must not keep
    // Claude's window from opening.
    tool->signIn(Provider::codex);
    tool->signIn(Provider::claude);
    EXPECT_EQ(claude().window, "Sign in to Claude at https://claude.ai/login");
    // Closing the window sets off a check, which fails because the site has no answers yet, so no
    // sign-in is recorded.
    emit claude().windowClosed();
    ASSERT_TRUE(eventually([&] { return claudeIs(UsageStatus::failed); }));
    EXPECT_FALSE(isSignedIn());

    tool->signIn(Provider::claude);
    setClaude(10);
    emit claude().windowPageLoaded();
    ASSERT_TRUE(eventually([&] { return claude().window.isEmpty(); }));
    EXPECT_TRUE(claudeIs(UsageStatus::ready));
    EXPECT_TRUE(isSignedIn());
}

TEST_F(AIUsage, AFetchThatOutlastsASignOutOrTheToolIsDropped) {
    launch({"claude", "cursor"});
    claude().isSilent = webBrowser.sites["cursor.com"]->isSilent = true;
    tool->refresh(true);
    ASSERT_TRUE(eventually([&] { return claude().hasPage; }));
    EXPECT_TRUE(claudeIs(UsageStatus::loading));

    tool->signOut(Provider::claude);
    EXPECT_TRUE(claudeIs(UsageStatus::signedOut));
    EXPECT_EQ(claude().removals, 1);

    // Cursor's fetch is still under way when the tool goes, and its abrupt end must not be stored
    // as a sign-out.
    EXPECT_TRUE(webBrowser.sites["cursor.com"]->hasPage);
    tool.reset();
    EXPECT_EQ(preferences.boolean("tavrin.aiusage.signedIn.cursor"), true);
}

TEST_F(AIUsage, RanksLimitsAndSumsUpEachProvider) {
    launch({"claude", "cursor", "chatgpt"});
    setClaude(50);
    fillTheRest();
    refresh();

    QStringList ranked, summaries;
    for (const auto& limit : tool->rankedLimits())
        ranked << limit.meter.label;
    for (const auto& summary : tool->providerSummaries())
        summaries << (summary.meter ? summary.meter->label : summary.note);
    // The 70% comes first, and the three limits at 50% keep the order of their providers.
    // On-demand spending has no percentage and token counts are not limits, so neither is ranked.
    EXPECT_THAT(ranked, ElementsAre("Included usage", "5-hour session", "Weekly", "5-hour"));
    EXPECT_THAT(summaries,
                ElementsAre("5-hour session", "Today", "5-hour", "Included usage", "Couldn't read"));
}

TEST_F(AIUsage, ThePinnedRingWarnsAsTheFullestLimitFills) {
    launch({"claude"});
    setClaude(100);
    refresh();
    EXPECT_FALSE(tool->compactView());
    EXPECT_FALSE(tool->mood());

    tool->setOnNotch(true);
    // 79.6 stays green although it would be shown as 80%: the colour goes by the exact value, not
    // the rounded one.
    const std::tuple<double, QColor, bool, int> levels[] = {{79.6, Ink::rgb(0.45, 0.85, 0.55), false, 7},
                                                            {80, UsageInk::amber(), false, 7},
                                                            {90, UsageInk::red(), true, 7},
                                                            {100, UsageInk::red(), true, 19}};
    Stage stage(clock, workspace);
    for (const auto& [percent, colour, isAlert, priority] : levels) {
        setClaude(percent);
        // Forced, because the clock stands still between the levels and an unforced refresh would
        // be throttled.
        refresh();
        EXPECT_EQ(tool->compactView().value().properties["colour"], colour) << percent;
        EXPECT_EQ(tool->mood().has_value(), isAlert) << percent;
        EXPECT_EQ(tool->compactPriority(), priority) << percent;
        stage.showCompact(*tool);
        stage.picture(QString("ring-%1").arg(percent));
    }
    EXPECT_TRUE(stage.shows("Claude 5-hour session: 100% used. Resets in 2h 5m"));
}

TEST_F(AIUsage, PageShowsEachStateWithItsButton) {
    launch({"claude", "cursor", "chatgpt"});
    setClaude(93, 0);
    fillTheRest();
    Stage stage(clock, workspace);
    stage.showPage(*tool);
    settle();
    stage.picture("usage-full");
    // 2.0M input tokens at $3 per million make the $6.00. The log gives no working folder, so the
    // project is named after its folder under projects.
    EXPECT_THAT(stage.names(), IsSupersetOf({"Updated just now", "5-hour session, 93%, Resets in 2h 5m",
                                             "Last 7 days, 2.0M, ≈ $6.00 · tavrin", "cursor.com · unofficial",
                                             "chatgpt.com", "Couldn't reach chatgpt.com."}));

    stage.click("Sign in again");
    EXPECT_EQ(webBrowser.sites["chatgpt.com"]->window,
              "Sign in to ChatGPT at https://chatgpt.com/auth/login");
    stage.click("Show on the closed notch");
    EXPECT_EQ(preferences.boolean("tavrin.aiusage.onNotch"), true);
    stage.click("Sign out of Cursor");
    stage.picture("usage-signed-out");
    EXPECT_TRUE(stage.shows("Not connected"));
    stage.click("Sign in");
    EXPECT_EQ(webBrowser.sites["cursor.com"]->window, "Sign in to Cursor at https://cursor.com/dashboard");
}
