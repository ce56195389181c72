#pragma once

#include "core/Background.h"
#include "framework/IslandTool.h"

#include <QUrl>

/// Unpacks one dropped archive, and packs any other drop, beside the first dropped item.
class ZipTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString output READ output NOTIFY changed)

public:
    ZipTool();

    View expandedView() const override { return View::of("Zip/ZipView", this); }

    /// What the latest run is doing or came to; empty before the first.
    const QString& status() const { return m_status; }
    /// What the run that ended last has made; empty for nothing.
    const QString& output() const { return m_output; }

    /// False when the drop has no local file.
    Q_INVOKABLE bool accept(const QList<QUrl>& urls);

private:
    void handle(const QStringList& paths);
    void unzip(const QString& path);
    void zip(const QStringList& paths);
    void show(const QString& status, const QString& output);

    QString m_status;
    QString m_output;
    Background m_background;
};
