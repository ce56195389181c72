#pragma once

#include "core/Clock.h"
#include "platform/WebBrowser.h"

#include <QMap>

#include <map>

/// A signed-in channel to one site. The user signs in on the site's own page, and requests are made from
/// inside a hidden page of it, so that no credential passes through here.
class WebUsageSession : public QObject {
    Q_OBJECT

public:
    struct Reply {
        int status = 0;
        QString body;
    };

    WebUsageSession(WebBrowser& browser, Clock& clock, const QUrl& origin, QUrl loginURL);
    /// Ends the fetches that are under way, without results.
    ~WebUsageSession() override;

    const QUrl& origin() const { return m_origin; }

    /// A GET with the site's cookies. None when the site cannot be reached; it always ends.
    QCoro::Task<std::optional<Reply>> fetch(QString path, QMap<QString, QString> headers = {});

    void showSignIn(const QString& title);
    void closeSignIn();
    /// Removes the site's data. An open sign-in window stays open.
    void signOut();

signals:
    void signInPageLoaded();
    /// Whoever closed it.
    void signInClosed();

private:
    enum class Page { absent, loading, loaded };

    /// A fetch that waits for the hidden page or for its script.
    struct Waiter {
        std::coroutine_handle<> fetch;
        std::optional<QString> result;
    };

    QCoro::Task<> prepareHiddenPage();
    QCoro::Task<std::optional<QString>> runRequest(QJsonObject arguments);
    void resumeWaiters();
    void dropHiddenPage();
    void noteSignInClosed();

    Clock& m_clock;
    const QUrl m_origin;
    const QUrl m_loginURL;
    const std::unique_ptr<WebSite> m_site;

    Page m_page = Page::absent;
    bool m_isSigningIn = false;
    bool m_isEnding = false;
    QList<Waiter*> m_waiters;
    std::map<int, Waiter*> m_scripts;
    int m_lastScript = 0;
    int m_runningFetches = 0;
    Clock::Timer m_watchdog;
    Clock::Timer m_idleTimer;
};
