/*
 * Sends requests from a hidden browser page of a site and wakes the waiting coroutines when the
 * browser reports back. A fetch loads the page if there is none, runs a script in it and, as the
 * last one running, starts the timer that drops the page. Each waiting coroutine keeps a Waiter in
 * its own frame, to which m_waiters or m_scripts points until it is resumed. Failed loads,
 * time-outs, signing out and destruction all go through dropHiddenPage, which resumes the waiting
 * fetches without a result.
 */
#include "tools/aiusage/WebUsageSession.h"

#include "core/JSONBits.h"
#include "core/Json.h"
#include "core/Numbers.h"

namespace {

constexpr auto userAgent = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 "
                           "(KHTML, like Gecko) Version/17.5 Safari/605.1.15";

constexpr auto requestScript =
    "const response = await fetch(path, { credentials: 'include', headers: headers });\n"
    "const body = await response.text();\n"
    "return JSON.stringify({ s: response.status, b: body });";

constexpr auto loadPatience = 15s;
constexpr auto requestPatience = 60s;
/// The hidden page holds the browser engine in memory, so it outlasts a run of requests only briefly.
constexpr auto idleTime = 2s;

/// Suspends a coroutine and leaves its handle for whoever will resume it.
struct Suspend {
    std::coroutine_handle<>& handle;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> suspended) { handle = suspended; }
    void await_resume() const {}
};

std::optional<WebUsageSession::Reply> replyIn(const QString& result) {
    const QJsonValue reply = Json::parse(result.toUtf8());
    const auto status = JSONBits::number(reply["s"]);
    if (!status)
        return std::nullopt;
    return WebUsageSession::Reply{int(Numbers::truncated(*status)), reply["b"].toString()};
}

} // namespace

WebUsageSession::WebUsageSession(WebBrowser& browser, Clock& clock, const QUrl& origin, QUrl loginURL)
    : m_clock(clock),
      m_origin(origin),
      m_loginURL(std::move(loginURL)),
      m_site(browser.site(origin, userAgent)) {
    connect(m_site.get(), &WebSite::hiddenPageLoaded, this, [this] {
        m_page = Page::loaded;
        resumeWaiters();
    });
    connect(m_site.get(), &WebSite::hiddenPageFailed, this, &WebUsageSession::dropHiddenPage);
    connect(m_site.get(), &WebSite::scriptEnded, this, [this](int id, const std::optional<QString>& result) {
        // The entry is taken out before resuming, because the Waiter goes away with the
        // coroutine's frame. An id that was dropped earlier is no longer found, so its late result
        // is ignored.
        if (const auto script = m_scripts.extract(id)) {
            script.mapped()->result = result;
            script.mapped()->fetch.resume();
        }
    });
    connect(m_site.get(), &WebSite::windowPageLoaded, this, &WebUsageSession::signInPageLoaded);
    connect(m_site.get(), &WebSite::windowClosed, this, &WebUsageSession::noteSignInClosed);
}

WebUsageSession::~WebUsageSession() {
    // Set before the fetches are resumed, since their callers may fetch again at once, as
    // fetchClaude does in its loop, and would otherwise load the page anew.
    m_isEnding = true;
    dropHiddenPage();
}

QCoro::Task<std::optional<WebUsageSession::Reply>> WebUsageSession::fetch(QString path,
                                                                          QMap<QString, QString> headers) {
    if (m_isEnding)
        co_return std::nullopt;
    bool isEncoded = true;
    const QJsonObject arguments{{"path", path}, {"headers", Json::write(headers, isEncoded)}};

    ++m_runningFetches;
    m_idleTimer.reset();
    co_await prepareHiddenPage();
    std::optional<QString> result;
    // The wait also ends when the page has failed or been dropped, so its state is checked again.
    if (m_page == Page::loaded)
        result = co_await runRequest(arguments);
    if (--m_runningFetches == 0 && m_page != Page::absent)
        m_idleTimer = m_clock.delay(idleTime, [this] { dropHiddenPage(); });
    co_return result ? replyIn(*result) : std::nullopt;
}

QCoro::Task<> WebUsageSession::prepareHiddenPage() {
    if (m_page == Page::loaded)
        co_return;
    // While the page is loading, further fetches only join the waiters and do not start a second
    // load.
    if (m_page == Page::absent) {
        m_page = Page::loading;
        m_site->loadHiddenPage(m_origin.resolved(QUrl("/robots.txt")));
        m_watchdog = m_clock.delay(loadPatience, [this] { dropHiddenPage(); });
    }
    Waiter waiter;
    m_waiters << &waiter;
    co_await Suspend{waiter.fetch};
}

QCoro::Task<std::optional<QString>> WebUsageSession::runRequest(QJsonObject arguments) {
    Waiter waiter;
    m_scripts[++m_lastScript] = &waiter;
    m_site->runScript(m_lastScript, requestScript, arguments);
    // All requests share the page, so one that takes too long ends the others with it.
    const Clock::Timer timeOut = m_clock.delay(requestPatience, [this] { dropHiddenPage(); });
    co_await Suspend{waiter.fetch};
    co_return waiter.result;
}

void WebUsageSession::resumeWaiters() {
    m_watchdog.reset();
    // The list is emptied first, because a resumed coroutine may fetch again and add a new waiter
    // during the loop.
    for (const Waiter* waiter : std::exchange(m_waiters, {}))
        waiter->fetch.resume();
}

void WebUsageSession::dropHiddenPage() {
    // The state changes before anyone is resumed, so that fetches that were waiting for the page
    // find it absent and skip their request.
    m_page = Page::absent;
    m_idleTimer.reset();
    m_site->dropHiddenPage();
    for (const auto& [id, waiter] : std::exchange(m_scripts, {}))
        m_waiters << waiter;
    resumeWaiters();
}

void WebUsageSession::showSignIn(const QString& title) {
    m_isSigningIn = true;
    m_site->showWindow(m_loginURL, title);
}

void WebUsageSession::closeSignIn() {
    // Keeps signInClosed from being emitted when no sign-in is under way.
    if (!m_isSigningIn)
        return;
    m_site->closeWindow();
    noteSignInClosed();
}

void WebUsageSession::noteSignInClosed() {
    m_isSigningIn = false;
    emit signInClosed();
}

void WebUsageSession::signOut() {
    m_site->removeData();
    dropHiddenPage();
}
