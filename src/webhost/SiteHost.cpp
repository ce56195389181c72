#include "webhost/SiteHost.h"

SiteHost::SiteHost(const QString& folder, QString origin, const QString& userAgent, Report report)
    : m_origin(std::move(origin)), m_report(std::move(report)) {
    m_profile.setPersistentStoragePath(folder);
    m_profile.setCachePath(folder + "/cache");
    m_profile.setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    // This program ends between refreshes, which must not end the site's session.
    m_profile.setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    m_profile.setHttpUserAgent(userAgent);
}

void SiteHost::perform(const QJsonObject& command) {
    m_report({{"event", "heard"}});
    const QString what = command["do"].toString();
    const QUrl url(command["url"].toString());
    if (what == "load")
        load(command["number"].toInt(), url);
    else if (what == "run" && m_page)
        m_page->run(command["id"].toInt(), command["body"].toString(), command["arguments"].toObject());
    else if (what == "drop")
        m_page.reset();
    else if (what == "show")
        show(command["number"].toInt(), url, command["title"].toString());
    else if (what == "close")
        m_window.reset();
}

void SiteHost::load(int number, const QUrl& url) {
    m_page = std::make_unique<HiddenPage>(m_profile, m_origin);
    QObject::connect(m_page.get(), &HiddenPage::settled,
                     [=, this](bool isLoaded) { report(isLoaded ? "loaded" : "failed", number); });
    QObject::connect(m_page.get(), &HiddenPage::ran, [=, this](int id, const QJsonValue& result) {
        report("ran", number, {{"id", id}, {"result", result}});
    });
    m_page->load(url);
}

void SiteHost::show(int number, const QUrl& url, const QString& title) {
    if (std::exchange(m_windowNumber, number) != number) {
        m_window = std::make_unique<SiteWindow>(m_profile, title);
        QObject::connect(m_window.get(), &QWebEngineView::loadFinished, [=, this](bool isLoaded) {
            if (isLoaded)
                report("loaded", number);
        });
        QObject::connect(m_window.get(), &SiteWindow::closed, [=, this] {
            m_window.release()->deleteLater();
            report("closed", number);
        });
        m_window->load(url);
    }
    if (m_window)
        m_window->bringToFront();
}

void SiteHost::report(const QString& event, int number, QJsonObject details) const {
    details.insert("event", event);
    details.insert("number", number);
    m_report(details);
}
