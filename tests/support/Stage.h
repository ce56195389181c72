#pragma once

#include "framework/IslandTool.h"
#include "kit/KitEngine.h"
#include "support/FakePasteboardReader.h"
#include "support/Viewer.h"

struct StageParts {
    /// What the text fields paste, unless the stage is given another clipboard.
    FakePasteboardReader clipboard;
    FakePasteboardReader selection;
    KitEngine engine;
    QQuickWindow window;
};

/// A window that shows one view, for tests of views. Declare it after the engines that the view binds to.
class Stage : private StageParts, public Viewer {
public:
    Stage(Clock& clock, Workspace& workspace);
    Stage(Clock& clock, Workspace& workspace, PasteboardReader& clipboard, PasteboardReader& selection);

    void show(const View& view, QSizeF size, bool centred = false);
    /// In the room that the open island gives it.
    void showPage(const IslandTool& tool);
    /// In the wing of the closed island.
    void showCompact(const IslandTool& tool);
    /// A view written in the test, with Qt Quick and the kit imported.
    QQuickItem& showSource(const QByteArray& qml);
    void clear() { m_root.reset(); }

    using StageParts::clipboard;
    using StageParts::engine;
    using StageParts::selection;
    using StageParts::window;

private:
    std::unique_ptr<QQuickItem> m_root;
};
