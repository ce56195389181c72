#pragma once

#include "platform/WebBrowser.h"

#include <QTimer>

class QProcess;

/// A site in its own run of tavrin-webhost. webhost/SiteHost.h describes what the two say to each other.
class WebHostSite final : public WebSite {
public:
    WebHostSite(QString program, QString folder, QUrl origin, QString userAgent);
    ~WebHostSite() override;

    void loadHiddenPage(const QUrl& url) override;
    void dropHiddenPage() override;
    void runScript(int id, const QString& body, const QJsonObject& arguments) override;
    void showWindow(const QUrl& url, const QString& title) override;
    void closeWindow() override;
    void removeData() override;

private:
    void start();
    void send(const QJsonObject& command);
    void receive(const QJsonObject& event);
    void retireWhenUnused();
    void lose();

    const QString m_program;
    const QString m_folder;
    const QUrl m_origin;
    const QString m_userAgent;

    /// The run that takes commands. Earlier ones stay our children until they have ended.
    QProcess* m_host = nullptr;
    QTimer m_silence;
    /// Pages and windows are numbered, so that late news of an earlier one can be told apart; 0 for none.
    int m_lastNumber = 0;
    int m_page = 0;
    int m_window = 0;
    QJsonObject m_showCommand;
};
