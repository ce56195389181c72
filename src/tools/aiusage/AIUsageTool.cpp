/*
 * Keeps m_usage up to date from local logs and from the sites the user is signed in to. The timers
 * and the page enter through refresh, which lets one run go at a time; runRefresh then reads the
 * logs first and the sites after them. Signing in takes another path, where signals from a site's
 * session lead to checkSignIn. Both paths fetch through fetchWeb, which drops results that no
 * longer count. Tasks can outlive the tool, so after an await no member may be touched until
 * m_life, or an empty result from fetchWeb, has been checked.
 */
#include "tools/aiusage/AIUsageTool.h"

#include "core/Dates.h"
#include "core/Preferences.h"
#include "platform/Workspace.h"
#include "tools/aiusage/WebUsageProviders.h"
#include "tools/aiusage/WebUsageSession.h"

#include <QPointer>

namespace {

constexpr auto onNotchKey = "tavrin.aiusage.onNotch";
constexpr auto signedInKeyStart = "tavrin.aiusage.signedIn.";

constexpr auto refreshInterval = 2min;
constexpr auto firstRefreshDelay = 3s;
// The timer ticks every 120 seconds, so an unforced run finds the sites too recent at 240 seconds
// and reads them again at about 360.
constexpr double secondsBetweenRefreshes = 30, secondsBetweenWebRefreshes = 290;

} // namespace

AIUsageTool::AIUsageTool(Clock& clock, Preferences& preferences, Workspace& workspace, WebBrowser& browser,
                         const AIUsageOrigins& origins)
    : IslandTool("aiusage", "AI usage", "gauge.with.dots.needle.67percent", "AI"),
      m_clock(clock),
      m_preferences(preferences),
      m_onNotch(preferences.boolean(onNotchKey).value_or(false)),
      m_logs(workspace.folder(Workspace::Folder::home)),
      m_timer(clock.repeat(refreshInterval, [this] { refresh(false); })),
      m_firstRefresh(clock.delay(firstRefreshDelay, [this] { refresh(true); })) {
    addWebProvider(Provider::claude, browser, origins.claude, "/login", WebUsageProviders::fetchClaude);
    addWebProvider(Provider::cursor, browser, origins.cursor, "/dashboard", WebUsageProviders::fetchCursor);
    addWebProvider(Provider::chatgpt, browser, origins.chatgpt, "/auth/login",
                   WebUsageProviders::fetchChatGPT);
}

AIUsageTool::~AIUsageTool() = default;

void AIUsageTool::addWebProvider(Provider provider, WebBrowser& browser, const QUrl& origin,
                                 const QString& loginPath, Fetch fetch) {
    auto session = std::make_unique<WebUsageSession>(browser, m_clock, origin, origin.resolved(loginPath));
    // With m_life as the context, the connection ends when m_life does. That is before m_web is
    // destroyed, so a signal from a dying session cannot reach this lambda.
    connect(session.get(), &WebUsageSession::signInPageLoaded, &m_life,
            [=, this] { checkSignIn(provider, false); });
    connect(session.get(), &WebUsageSession::signInClosed, &m_life,
            [=, this] { checkSignIn(provider, true); });
    m_web[provider] = {std::move(session), fetch};
    // A provider that is signed in gets no entry yet, and so shows as loading until its first
    // reading.
    if (!isSignedIn(provider))
        m_usage[provider] = ProviderUsage::signedOut();
}

void AIUsageTool::setOnNotch(bool onNotch) {
    m_onNotch = onNotch;
    m_preferences.setBoolean(onNotchKey, onNotch);
    emit changed();
}

void AIUsageTool::refresh(bool force) {
    if (m_isRefreshing || (!force && secondsSince(m_lastUpdated) < secondsBetweenRefreshes))
        return;
    // Set before the task starts, so that a second call cannot start another run. Only the end of
    // runRefresh clears it.
    m_isRefreshing = true;
    emit changed();
    runRefresh(force);
}

QCoro::Task<> AIUsageTool::runRefresh(bool force) {
    const QPointer alive(&m_life);
    const ClaudeCodeSummary summary = co_await m_logs.claudeCode(m_clock.now());
    if (!alive)
        co_return;
    // Each reading is stored as soon as it is there, so the page need not wait for the slower
    // ones.
    store(Provider::claudeCode, LocalUsageLogs::makeClaudeCode(summary));

    const CodexLimits limits = co_await m_logs.codex(m_clock.now());
    if (!alive)
        co_return;
    store(Provider::codex, LocalUsageLogs::makeCodex(limits, m_clock.now()));

    if (force || secondsSince(m_lastWebRefresh) > secondsBetweenWebRefreshes) {
        // Noted before the fetches, so the interval counts from their start. The loop may keep its
        // place in m_web across awaits because only the constructor adds to that map.
        m_lastWebRefresh = m_clock.now();
        for (const auto& [provider, web] : m_web) {
            co_await refreshWeb(provider);
            if (!alive)
                co_return;
        }
    }
    m_lastUpdated = m_clock.now();
    m_isRefreshing = false;
    emit changed();
}

QCoro::Task<> AIUsageTool::refreshWeb(Provider provider) {
    if (!isSignedIn(provider)) {
        store(provider, ProviderUsage::signedOut());
        co_return;
    }
    // An older reading stays in view while the new one is fetched; loading is shown only where
    // there is none.
    if (!m_usage.contains(provider))
        store(provider, ProviderUsage::loading());
    const auto usage = co_await fetchWeb(provider);
    // An empty result can mean that the tool is gone, so nothing of it may be used here.
    if (!usage)
        co_return;
    // The site has ended the session. Forgetting the sign-in makes later refreshes skip the fetch;
    // a failed reading leaves it remembered.
    if (usage->is(UsageStatus::signedOut))
        setSignedIn(provider, false);
    store(provider, *usage);
}

QCoro::Task<std::optional<ProviderUsage>> AIUsageTool::fetchWeb(Provider provider) {
    const QPointer alive(&m_life);
    const WebProvider& web = m_web.at(provider);
    const int signOuts = web.signOuts;
    const ProviderUsage usage = co_await web.fetch(*web.session, m_clock);
    // The order matters: web refers into the tool, so it may be read only once alive has passed.
    // If the count was 0 at the start and signOut made it 1, the result is dropped and cannot
    // replace the signed-out state.
    if (!alive || signOuts != web.signOuts)
        co_return std::nullopt;
    co_return usage;
}

void AIUsageTool::signIn(Provider provider) {
    if (m_web.contains(provider))
        m_web.at(provider).session->showSignIn("Sign in to " + displayName(provider));
}

QCoro::Task<> AIUsageTool::checkSignIn(Provider provider, bool windowClosed) {
    const auto usage = co_await fetchWeb(provider);
    // A ready reading is the proof that signing in worked. Any other result is ignored while the
    // window is open, since the user may be halfway through, and stored once it has closed.
    if (usage && usage->is(UsageStatus::ready)) {
        setSignedIn(provider, true);
        store(provider, *usage);
        m_web.at(provider).session->closeSignIn();
    } else if (usage && windowClosed) {
        store(provider, *usage);
    }
}

void AIUsageTool::signOut(Provider provider) {
    setSignedIn(provider, false);
    store(provider, ProviderUsage::signedOut());
    if (const auto web = m_web.find(provider); web != m_web.end()) {
        // Raised before the session signs out, so a fetch that resumes during that call already
        // finds the count changed.
        ++web->second.signOuts;
        web->second.session->signOut();
    }
}

void AIUsageTool::store(Provider provider, const ProviderUsage& usage) {
    m_usage[provider] = usage;
    emit changed();
}

double AIUsageTool::secondsSince(const std::optional<QDateTime>& date) const {
    // Infinity makes a reading that was never taken count as due in both of refresh's and
    // runRefresh's comparisons.
    return date ? Dates::secondsBetween(*date, m_clock.now()) : qInf();
}

bool AIUsageTool::isSignedIn(Provider provider) const {
    return m_preferences.boolean(signedInKeyStart + rawValue(provider)).value_or(false);
}

void AIUsageTool::setSignedIn(Provider provider, bool signedIn) {
    m_preferences.setBoolean(signedInKeyStart + rawValue(provider), signedIn);
}
