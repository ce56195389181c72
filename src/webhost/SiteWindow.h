#pragma once

#include <QWebEngineView>

/// A small floating browser window. The pop-ups that its pages open are such windows too, and end with it.
class SiteWindow : public QWebEngineView {
    Q_OBJECT

public:
    SiteWindow(QWebEngineProfile& profile, const QString& title, SiteWindow* opener = nullptr);

    void bringToFront();

signals:
    void closed();

private:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType) override;
    void closeEvent(QCloseEvent* event) override;
};
