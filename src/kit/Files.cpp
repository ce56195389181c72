/*
 * Answers views' questions about a path from the string alone where that is enough, and otherwise
 * through the workspace of the engine that this object belongs to.
 */
#include "kit/Files.h"

#include "core/FileDrop.h"
#include "kit/KitEngine.h"
#include "platform/Workspace.h"

#include <QDrag>
#include <QFileInfo>
#include <QIcon>
#include <QMimeData>
#include <QQuickWindow>

QString Files::name(const QString& path) {
    // The root has nothing after its last slash, so it names itself; `/a/b.txt` gives `b.txt`, and
    // `/a/` gives an empty name.
    return path == "/" ? path : path.section(u'/', -1);
}

bool Files::anyLocal(const QList<QUrl>& urls) {
    return !FileDrop::localPaths(urls).isEmpty();
}

QVariant Files::icon(const QString& path) const {
    return KitEngine::of(*this).workspace().fileIcon(path);
}

void Files::open(const QString& path) const {
    KitEngine::of(*this).workspace().open(QUrl::fromLocalFile(path));
}

void Files::reveal(const QString& path) const {
    KitEngine::of(*this).workspace().reveal(path);
}

void Files::startDrag(QQuickItem* from, const QString& path) {
    constexpr int iconSize = 40;
    auto* drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    // For a missing file the drag still starts, but carries no address.
    if (QFileInfo::exists(path))
        drag->mimeData()->setUrls({QUrl::fromLocalFile(path)});
    drag->setPixmap(icon(path).value<QIcon>().pixmap(iconSize));
    drag->setHotSpot({iconSize / 2, iconSize / 2});

    // A drag runs an event loop of its own, which must not happen inside the delivery of a mouse event.
    QMetaObject::invokeMethod(
        drag,
        [drag, from = QPointer(from)] {
            // Null if the item was destroyed while this call was queued.
            if (from)
                from->ungrabMouse();
            drag->exec(Qt::CopyAction);
        },
        Qt::QueuedConnection);
}
