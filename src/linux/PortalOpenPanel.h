#pragma once

#include "platform/OpenPanel.h"

#include <QVariantMap>

#include <memory>

class QDBusServiceWatcher;
class QProcess;

/// The file chooser of the desktop portal, or Qt's, in a program of its own, where there is no portal.
class PortalOpenPanel final : public OpenPanel {
    Q_OBJECT

public:
    /// The program is tavrin-choose beside this one unless another is named.
    explicit PortalOpenPanel(QString chooser = {});
    ~PortalOpenPanel() override;

    void open(const QString& description, const QStringList& mimeTypes) override;

private slots:
    void portalAnswered(uint response, const QVariantMap& results);

private:
    /// Listens for the answer to the request at this object path; an empty one ends the listening.
    void follow(const QString& request);
    void openOwnDialog(const QString& description, const QStringList& mimeTypes);
    void closeOwnDialog();

    QString m_request;
    int m_requestCount = 0;
    std::unique_ptr<QDBusServiceWatcher> m_portalWatcher;
    QString m_chooser;
    std::unique_ptr<QProcess> m_dialog;
};
