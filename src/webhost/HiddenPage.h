#pragma once

#include <QJsonObject>
#include <QWebEnginePage>

/// A page that is never shown, and runs scripts for as long as it is on one origin.
class HiddenPage : public QWebEnginePage {
    Q_OBJECT

public:
    HiddenPage(QWebEngineProfile& profile, QString origin);

    /// `body` is that of an asynchronous function whose parameters are the members of `arguments`.
    void run(int id, const QString& body, const QJsonObject& arguments);

signals:
    void settled(bool isLoaded);
    /// Null for a script that failed or was not run.
    void ran(int id, const QJsonValue& result);

private:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override;

    const QString m_origin;
    /// The engine cannot await a promise, so results come as console messages that begin with this.
    const QString m_mark;
};
