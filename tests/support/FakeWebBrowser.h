#pragma once

#include "platform/WebBrowser.h"

#include <QJsonDocument>
#include <QMap>

/// A site that answers requests from a table, on the next turn of the event loop.
struct FakeWebSite final : WebSite {
    struct Answer {
        QString body;
        int status = 200;
    };

    void loadHiddenPage(const QUrl& url) override {
        loads << url;
        hasPage = true;
        later([this] { emit hiddenPageLoaded(); });
    }
    void dropHiddenPage() override { hasPage = false; }
    void runScript(int id, const QString&, const QJsonObject& arguments) override {
        const QString path = arguments["path"].toString();
        paths << path;
        headers = arguments["headers"].toObject();
        std::optional<QString> result;
        if (answers.contains(path))
            result =
                QJsonDocument(QJsonObject{{"s", answers[path].status}, {"b", answers[path].body}}).toJson();
        later([=, this] { emit scriptEnded(id, result); });
    }
    void showWindow(const QUrl& url, const QString& title) override {
        window = title + " at " + url.toString();
    }
    void closeWindow() override { window.clear(); }
    void removeData() override { ++removals; }

    void later(const std::function<void()>& action) {
        if (!isSilent)
            QMetaObject::invokeMethod(this, action, Qt::QueuedConnection);
    }

    /// By path; a request for any other fails.
    QMap<QString, Answer> answers;
    /// Leaves it to the test to send the signals.
    bool isSilent = false;

    QList<QUrl> loads;
    bool hasPage = false;
    QStringList paths;
    /// Of the last request.
    QJsonObject headers;
    QString window;
    int removals = 0;
};

struct FakeWebBrowser final : WebBrowser {
    std::unique_ptr<WebSite> site(const QUrl& origin, const QString&) override {
        return std::unique_ptr<WebSite>(sites[origin.host()] = new FakeWebSite);
    }

    /// The latest for each host.
    QMap<QString, FakeWebSite*> sites;
};
