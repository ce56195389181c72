#pragma once

#include "framework/IslandTool.h"

#include <QCoroTask>

#include <QUrl>

class NearbySharing;

/// Hands dropped files to the desktop's nearby sharing. It never learns what becomes of them.
class AirDropTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)

public:
    explicit AirDropTool(NearbySharing& sharing);

    View expandedView() const override { return View::of("AirDrop/AirDropView", this); }

    /// About the last request; empty before the first.
    const QString& status() const { return m_status; }
    /// The status, else what to do, or where nothing can send, that nothing can.
    QString hint() const;
    /// Asks again whether anything can send, since a sender may have come or gone meanwhile.
    Q_INVOKABLE void lookForSender();

    /// Sends the local files of a drop as one request; false when it has none.
    Q_INVOKABLE bool accept(const QList<QUrl>& urls);
    void send(const QStringList& paths);

private:
    QCoro::Task<> askForSender();
    void setCanSend(bool canSend);

    NearbySharing& m_sharing;
    QString m_status;
    /// Until the desktop says otherwise.
    bool m_canSend = true;
};
