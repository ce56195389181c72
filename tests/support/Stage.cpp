/*
 * Puts QML views into a real window at a known size, so that tests can look at them and use them.
 * The `show` variants work out a size and go through `showSource`, which compiles a piece of QML
 * and makes it the only root item on the stage. The item shown before is destroyed first.
 */
#include "support/Stage.h"

#include "support/Testing.h"

#include <QQmlComponent>

namespace {

constexpr int margin = 22;

} // namespace

// These name the stage's own readers before they are constructed. Only references are passed on,
// and `StageParts` builds both readers before the engine that takes them.
Stage::Stage(Clock& clock, Workspace& workspace) : Stage(clock, workspace, clipboard, selection) {}

Stage::Stage(Clock& clock, Workspace& workspace, PasteboardReader& clipboard, PasteboardReader& selection)
    : StageParts{{}, {}, {clock, workspace, clipboard, selection}, QQuickWindow()}, Viewer(window) {
    window.setColor(QColor(13, 14, 15));
    window.resize(600, 460);
    window.show();
}

void Stage::show(const View& view, QSizeF size, bool centred) {
    // Leaves the margin on all four sides: a view of 72 by 24 gets a window of 116 by 68.
    window.resize(size.toSize() + QSize(2 * margin, 2 * margin));
    QQuickItem& host = showSource("ViewHost {}");
    host.setPosition({margin, margin});
    host.setSize(size);
    host.setProperty("centred", centred);
    host.setProperty("view", QVariant::fromValue(view));
    picture();
}

void Stage::showPage(const IslandTool& tool) {
    // The height is capped before 16 is taken off: an island of 210 gives a page of 194, and one
    // of 354 or more gives 338.
    show(tool.expandedView(), {556, qMin(tool.islandHeight(), 354.0) - 16});
}

void Stage::showCompact(const IslandTool& tool) {
    // A failure here records a fatal error and leaves this function only; the calling test goes on
    // unless it checks.
    ASSERT_TRUE(tool.compactView());
    show(*tool.compactView(), {72, 24}, true);
}

QQuickItem& Stage::showSource(const QByteArray& qml) {
    clear();
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Layouts\nimport Tavrin.Kit\n" + qml, {});
    m_root.reset(qobject_cast<QQuickItem*>(component.create()));
    // Null when the QML has errors, and also when its root is not a QQuickItem. Throwing ends the
    // test with the component's own message.
    if (!m_root)
        throw std::runtime_error(component.errorString().toStdString());
    // This sets the visual parent only; `m_root` keeps the ownership.
    m_root->setParentItem(window.contentItem());
    return *m_root;
}
