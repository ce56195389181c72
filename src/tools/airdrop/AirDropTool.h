#pragma once

#include "framework/IslandTool.h"

#include <QUrl>

class NearbySharing;

/// Hands dropped files to the desktop's nearby sharing. It never learns what becomes of them.
class AirDropTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QString status READ status NOTIFY changed)

public:
    explicit AirDropTool(NearbySharing& sharing);

    View expandedView() const override { return View::of("AirDrop/AirDropView", this); }

    /// About the last request; empty before the first.
    const QString& status() const { return m_status; }

    /// Sends the local files of a drop as one request; false when it has none.
    Q_INVOKABLE bool accept(const QList<QUrl>& urls);
    void send(const QStringList& paths);

private:
    NearbySharing& m_sharing;
    QString m_status;
};
