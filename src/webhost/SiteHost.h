#pragma once

#include "webhost/HiddenPage.h"
#include "webhost/SiteWindow.h"

#include <QWebEngineProfile>

/// One site's store, hidden page and window. Each command is named by its member "do", and is answered at
/// once with the event "heard"; the other events carry the `number` of the page or window that they come
/// from.
///
///     load   number, url            → loaded, failed
///     run    id, body, arguments    → ran, with the id and, unless it failed, a result
///     drop
///     show   number, url, title     → loaded (for each page), closed
///     close
class SiteHost {
public:
    using Report = std::function<void(const QJsonObject& event)>;

    SiteHost(const QString& folder, QString origin, const QString& userAgent, Report report);

    void perform(const QJsonObject& command);

private:
    void load(int number, const QUrl& url);
    void show(int number, const QUrl& url, const QString& title);
    void report(const QString& event, int number, QJsonObject details = {}) const;

    const QString m_origin;
    const Report m_report;
    QWebEngineProfile m_profile{"site"};
    std::unique_ptr<HiddenPage> m_page;
    std::unique_ptr<SiteWindow> m_window;
    int m_windowNumber = 0;
};
