/*
 * Checks the web providers and the session they fetch through against a fake site called h.test.
 * The session loads a hidden page, sends its requests from there and drops the page when it is no
 * longer needed; the first two tests cover that life cycle and its time limits. The others give
 * each provider a table of site answers and compare the reading that comes out, as one line of
 * text. In those lines a reading without a source starts with " | ".
 */
#include "UsageTesting.h"
#include "support/FakeServices.h"
#include "tools/aiusage/WebUsageProviders.h"
#include "tools/aiusage/WebUsageSession.h"

using namespace WebUsageProviders;
using Answers = QMap<QString, FakeWebSite::Answer>;

struct WebUsage : testing::Test, FakeServices {
    // The cases run in order on one session. Each replaces all the answers, so a path missing from
    // a case is one the site doesn't answer.
    template <class Fetch>
    void expectReadings(Fetch fetch, const QList<std::pair<Answers, QString>>& cases) {
        for (const auto& [answers, reading] : cases) {
            site.answers = answers;
            EXPECT_EQ(described(resultOf(fetch(session, clock))), reading);
        }
    }

    // Stays above site, which looks up the same host in the fake browser.
    WebUsageSession session{webBrowser, clock, QUrl("https://h.test"), QUrl("https://h.test/login")};
    FakeWebSite& site = *webBrowser.sites["h.test"];
};

TEST_F(WebUsage, FetchesShareOneHiddenPageWhichGoesSoonAfterTheLast) {
    site.answers = {{"/a", {"no", 401}}};
    // Both fetches start before the page has loaded, so they have to share it. A 401 is still an
    // answer with a status, while a path without any answer gives an empty result.
    auto first = session.fetch("/a"), second = session.fetch("/refused");
    EXPECT_EQ(resultOf(std::move(first)).value().status, 401);
    EXPECT_FALSE(resultOf(std::move(second)));
    EXPECT_EQ(resultOf(session.fetch("/a")).value().body, "no");
    EXPECT_THAT(site.loads, testing::ElementsAre(QUrl("https://h.test/robots.txt")));

    clock.advance(2s);
    EXPECT_FALSE(site.hasPage);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(WebUsage, ASilentPageOrScriptIsGivenUpButNeverByAnEarlierWatchdog) {
    site.isSilent = true;
    auto failed = session.fetch("/a");
    clock.advance(10s);
    emit site.hiddenPageFailed();
    EXPECT_TRUE(failed.isReady());

    auto silent = session.fetch("/a");
    // The first fetch failed at 10 seconds, and its 15-second limit would fall 5 seconds into this
    // wait. The second fetch has its own limit, which ends at 25 seconds.
    clock.advance(14s);
    EXPECT_FALSE(silent.isReady());
    clock.advance(1s);
    EXPECT_TRUE(silent.isReady());

    auto unanswered = session.fetch("/a");
    // This time the page does load but the request gets no reply, so the wait for the reply needs
    // a limit too.
    emit site.hiddenPageLoaded();
    clock.advance(60s);
    EXPECT_TRUE(unanswered.isReady());
    EXPECT_FALSE(site.hasPage);
}

TEST_F(WebUsage, ClaudeTakesTheFirstOrganizationWithLimits) {
    const QString list = "/api/organizations";
    // A refused list means signed out, while a refused usage request only means that this
    // organization shows no limits. In the last case the entry without an id and the one without
    // an answer are passed over, and the third id is escaped so that its slash and question mark
    // can't change the path. 120% is not capped, and a reset time that isn't text is left out.
    expectReadings(
        fetchClaude,
        {{{}, "h.test · unofficial | failed: Couldn't reach h.test."},
         {{{list, {"", 403}}}, " | signed out"},
         {{{list, {"[]", 500}}}, "h.test · unofficial | failed: h.test answered in an unexpected way."},
         {{{list, {"[{}, 1]"}}}, "h.test · unofficial | failed: h.test answered in an unexpected way."},
         {{{list, {R"([{"uuid": "a"}])"}}, {list + "/a/usage", {"", 401}}},
          "h.test · unofficial | empty: No usage limits found on this account."},
         {{{list, {R"([{}, {"uuid": "a"}, {"uuid": "../b-1?"}])"}},
           {list + "/..%2Fb-1%3F/usage",
            {R"({"five_hour": {"utilization": "45.5", "resets_at": "2026-03-10T11:05:00.123456+00:00"},
                 "seven_day": {"utilization": 120, "resets_at": 5}})"}}},
          "h.test · unofficial | 5-hour session [45.5] 46%, Resets in 2h 5m | Weekly [120] 120%, "}});
}

TEST_F(WebUsage, ChatGPTSendsItsTokenWithTheUsageRequest) {
    const auto signedIn = [](const FakeWebSite::Answer& usage) {
        return Answers{{"/api/auth/session", {R"({"accessToken": "t", "account": {"id": "7"}})"}},
                       {"/backend-api/wham/usage", usage}};
    };
    // Without a token the reading is signed out. Where both reset fields are given, reset_at wins:
    // 1773133800 is 09:10 UTC, ten minutes ahead, not one second. The 172800 seconds alone are two
    // days, from Tuesday to Thursday.
    expectReadings(fetchChatGPT, {{{}, " | failed: Couldn't reach h.test."},
                                  {{{"/api/auth/session", {"{}"}}}, " | signed out"},
                                  {signedIn({"", 401}), " | signed out"},
                                  {signedIn({"[]"}), " | failed: h.test answered in an unexpected way."},
                                  {signedIn({R"({"plan_type": ""})"}),
                                   "h.test · unofficial | empty: No Work/Codex limits on this plan."},
                                  {signedIn({R"({"plan_type": "plus", "rate_limit": {
              "primary_window": {"used_percent": 3, "reset_at": 1773133800, "reset_after_seconds": 1},
              "secondary_window": {"used_percent": 9, "reset_after_seconds": 172800}}})"}),
                                   "Plus · h.test · unofficial | Work 5-hour [3] 3%, Resets in 10m | Work "
                                   "weekly [9] 9%, Resets Thu 9:00 AM"}});
    EXPECT_EQ(site.headers, (QJsonObject{{"Authorization", "Bearer t"}, {"chatgpt-account-id", "7"}}));
}

TEST_F(WebUsage, CursorFallsBackToCountingRequests) {
    const QString summary = "/api/usage-summary";
    // The summary answers 500, which sends the provider on to ask for the user's id and then for
    // the counts. Both | and _ in the id are escaped.
    const auto counting = [&](const QString& counts) {
        return Answers{{summary, {"", 500}},
                       {"/api/auth/me", {R"({"sub": "a|b_1"})"}},
                       {"/api/usage?user=a%7Cb%5F1", {R"({"gpt-4": )" + counts + "}"}}};
    };
    // Amounts are in cents: 1234 is $12.34, which is 24.68% of $50.00. A plan with a limit of 0 is
    // dropped, while on-demand spending without a limit keeps its amount and has no percentage.
    // Spending that is switched off is dropped too, and with nothing left the reading fails.
    expectReadings(
        fetchCursor,
        {{{}, " | failed: Couldn't reach h.test."},
         {{{summary, {"", 401}}}, " | signed out"},
         {{{summary,
            {R"({"membershipType": "pro", "billingCycleEnd": "2026-04-05T00:00:00.000Z", "individualUsage":
              {"plan": {"used": 5, "limit": 20}, "onDemand": {"used": 1234, "limit": 5000}}})"}}},
          "Pro · h.test · unofficial | Included usage [25] 25%, Resets 5 Apr | On-demand [24.68] $12.34, "
          "$12.34 of $50.00"},
         {{{summary,
            {R"({"individualUsage": {"plan": {"used": 5, "limit": 0}, "onDemand": {"used": 1234}}})"}}},
          "h.test · unofficial | On-demand [] $12.34, $12.34"},
         {{{summary, {R"({"individualUsage": {"onDemand": {"enabled": false, "used": 1}}})"}}},
          "h.test · unofficial | failed: Couldn't read Cursor usage. Cursor may have changed its site."},
         {counting(R"({"numRequests": 37, "maxRequestUsage": 500})"),
          "h.test · unofficial | Requests [7.4] 7%, 37 requests of 500"},
         {counting(R"({"numRequests": 37})"), "h.test · unofficial | Requests [] 37, 37 requests"}});
}
