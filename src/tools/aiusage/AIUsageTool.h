#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"
#include "tools/aiusage/LocalUsageLogs.h"

#include <QColor>
#include <QUrl>

#include <array>
#include <map>

class Preferences;
class WebBrowser;
class WebUsageSession;
class Workspace;

struct AIUsageOrigins {
    QUrl claude{"https://claude.ai"};
    QUrl cursor{"https://cursor.com"};
    QUrl chatgpt{"https://chatgpt.com"};
};

/// Keeps the latest usage of five AI services: three read from their sites, two from their local logs.
class AIUsageTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(bool onNotch READ onNotch WRITE setOnNotch NOTIFY changed)
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    enum class Provider { claude, claudeCode, codex, cursor, chatgpt };
    Q_ENUM(Provider)
    static constexpr std::array providers{Provider::claude, Provider::claudeCode, Provider::codex,
                                          Provider::cursor, Provider::chatgpt};

    struct RankedLimit {
        Provider provider;
        UsageMeter meter;
        double percent;
    };

    /// A provider in one line: its most telling meter, or else a note on why there is none.
    struct ProviderSummary {
        Provider provider;
        std::optional<UsageMeter> meter;
        QString note;
    };

    static QString rawValue(Provider provider);
    static QString displayName(Provider provider);
    static QColor color(Provider provider);

    AIUsageTool(Clock& clock, Preferences& preferences, Workspace& workspace, WebBrowser& browser,
                const AIUsageOrigins& origins = {});
    ~AIUsageTool() override;

    std::optional<View> compactView() const override;
    int compactPriority() const override;
    bool isAmbient() const override { return true; }
    std::optional<IslandMood> mood() const override;
    double islandHeight() const override { return 336; }
    View expandedView() const override { return View::of("AIUsage/AIUsageView", this); }

    /// A provider without an entry has not been read yet.
    const QMap<Provider, ProviderUsage>& usage() const { return m_usage; }
    const std::optional<QDateTime>& lastUpdated() const { return m_lastUpdated; }
    bool isRefreshing() const { return m_isRefreshing; }
    bool onNotch() const { return m_onNotch; }
    void setOnNotch(bool onNotch);

    /// Fullest first.
    QList<RankedLimit> rankedLimits() const;
    QList<ProviderSummary> providerSummaries() const;
    QString updatedText() const;
    /// What the page shows of each provider.
    QVariantList rows() const;

    /// Does nothing while a refresh runs, or, unless forced, just after one.
    Q_INVOKABLE void refresh(bool force);
    Q_INVOKABLE void signIn(AIUsageTool::Provider provider);
    Q_INVOKABLE void signOut(AIUsageTool::Provider provider);

private:
    using Fetch = QCoro::Task<ProviderUsage> (*)(WebUsageSession&, const Clock&);

    struct WebProvider {
        std::unique_ptr<WebUsageSession> session;
        Fetch fetch;
        /// Tells a fetch that the user signed out while it ran.
        int signOuts = 0;
    };

    void addWebProvider(Provider provider, WebBrowser& browser, const QUrl& origin, const QString& loginPath,
                        Fetch fetch);
    QCoro::Task<> runRefresh(bool force);
    QCoro::Task<> refreshWeb(Provider provider);
    QCoro::Task<> checkSignIn(Provider provider, bool windowClosed);
    /// None when the result no longer counts, which is also when the tool is gone.
    QCoro::Task<std::optional<ProviderUsage>> fetchWeb(Provider provider);
    void store(Provider provider, const ProviderUsage& usage);
    double secondsSince(const std::optional<QDateTime>& date) const;
    bool isSignedIn(Provider provider) const;
    void setSignedIn(Provider provider, bool signedIn);
    bool hasLimitAt(double percent) const;

    Clock& m_clock;
    Preferences& m_preferences;
    QMap<Provider, ProviderUsage> m_usage;
    std::optional<QDateTime> m_lastUpdated;
    std::optional<QDateTime> m_lastWebRefresh;
    bool m_isRefreshing = false;
    bool m_onNotch;
    LocalUsageLogs m_logs;
    std::map<Provider, WebProvider> m_web;
    Clock::Timer m_timer;
    Clock::Timer m_firstRefresh;
    /// What tasks watch to see that the tool is gone. It goes first, since the sessions end their fetches as
    /// they go.
    QObject m_life;
};
