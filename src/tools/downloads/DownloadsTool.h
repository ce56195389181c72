#pragma once

#include "core/Background.h"
#include "framework/IslandTool.h"
#include "kit/PageRefresh.h"

class Workspace;

/// What is arriving in the Downloads folder, and what arrived in the last day. The folder is read only while
/// the page is shown.
class DownloadsTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    struct Item {
        /// The path.
        QString id;
        QString name;
        qint64 size = 0;
        bool inProgress = false;
        qint64 dateMs = 0;

        bool operator==(const Item&) const = default;
    };

    DownloadsTool(Clock& clock, Workspace& workspace);

    double islandHeight() const override { return 230; }
    View expandedView() const override { return View::of("Downloads/DownloadsView", this); }

    /// Those in progress first, then newest first.
    const QList<Item>& items() const { return m_items; }
    QVariantList rows() const;

    void scan();
    Q_INVOKABLE void start() { m_refresh.start(); }
    Q_INVOKABLE void stop() { m_refresh.stop(); }

private:
    Clock& m_clock;
    Workspace& m_workspace;
    QList<Item> m_items;
    bool m_isScanning = false;
    PageRefresh m_refresh;
    Background m_background;
};
