#pragma once

#include "core/Background.h"
#include "core/FolderListing.h"
#include "framework/IslandTool.h"
#include "kit/PageRefresh.h"

#include <QHash>
#include <QImage>

class Workspace;

/// The newest screenshots, with thumbnails. Their folder is read only while the page is shown.
class ScreenshotsTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    ScreenshotsTool(Clock& clock, Workspace& workspace);

    double islandHeight() const override { return 230; }
    View expandedView() const override { return View::of("Screenshots/ScreenshotsView", this); }

    /// Newest first.
    QStringList shots() const;
    /// Null until it is made, and for a picture that cannot be read.
    QImage thumbnail(const QString& path) const { return m_thumbnails.value(path); }
    QVariantList rows() const;

    void scan();
    Q_INVOKABLE void start() { m_refresh.start(); }
    Q_INVOKABLE void stop() { m_refresh.stop(); }

private:
    void setShots(const QList<FolderListing::Entry>& shots);

    Workspace& m_workspace;
    QList<FolderListing::Entry> m_shots;
    QHash<QString, QImage> m_thumbnails;
    bool m_isScanning = false;
    PageRefresh m_refresh;
    Background m_background;
};
