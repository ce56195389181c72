#pragma once

#include <QJsonObject>
#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

/// One site in a browser engine: a hidden page and a window, which share cookies and other data that outlast
/// the program and that no other site sees. It costs nothing while it has neither.
/// No signal comes from within a call, nor from a page or a window that was dropped or closed.
class WebSite : public QObject {
    Q_OBJECT

public:
    /// In place of the hidden page that there may be.
    virtual void loadHiddenPage(const QUrl& url) = 0;
    virtual void dropHiddenPage() = 0;
    /// Runs the body of an asynchronous function in the hidden page, with the members of `arguments` as its
    /// parameters. It fails unless that page is on the site's origin.
    virtual void runScript(int id, const QString& body, const QJsonObject& arguments) = 0;

    /// Opens the window above all others; if it is open, only brings it to the front.
    virtual void showWindow(const QUrl& url, const QString& title) = 0;
    virtual void closeWindow() = 0;

    /// Removes all of the site's data and drops the hidden page. An open window starts afresh.
    virtual void removeData() = 0;

signals:
    /// Whatever the status of its answer.
    void hiddenPageLoaded();
    /// It could not be loaded, or it has died since.
    void hiddenPageFailed();
    /// With the text that the script returned, if it did.
    void scriptEnded(int id, const std::optional<QString>& result);
    void windowPageLoaded();
    void windowClosed();
};

/// The browser engine.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    virtual std::unique_ptr<WebSite> site(const QUrl& origin, const QString& userAgent) = 0;
};
