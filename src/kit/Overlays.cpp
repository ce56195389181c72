/*
 * Keeps what is drawn over the island by the object that draws it, and signals changes. An owner
 * that is destroyed drops out by itself: its region is taken from the hash, while the menu and tip
 * pointers turn null and the `destroyed` connection announces it.
 */
#include "kit/Overlays.h"

#include "core/Assign.h"
#include "kit/KitEngine.h"

Overlays* Overlays::create(QQmlEngine* engine, QJSEngine*) {
    Overlays* overlays = &static_cast<KitEngine*>(engine)->overlays();
    // Without this the engine would take the returned singleton as its own to delete.
    QJSEngine::setObjectOwnership(overlays, QJSEngine::CppOwnership);
    return overlays;
}

void Overlays::cover(QObject* owner, const QRegion& area) {
    connect(owner, &QObject::destroyed, this, &Overlays::uncover, Qt::UniqueConnection);
    if (assign(m_covered[owner], area))
        emit coveredAreaChanged();
}

void Overlays::uncover(QObject* owner) {
    // An owner that covered nothing yields an empty region here, and so no signal.
    if (!m_covered.take(owner).isEmpty())
        emit coveredAreaChanged();
}

QRegion Overlays::coveredArea() const {
    QRegion all;
    for (const QRegion& area : m_covered)
        all += area;
    return all;
}

void Overlays::setMenuOpen(QObject* menu, bool open) {
    // A menu that reports its closing after another has opened must not clear the newer one.
    if (!open && m_menu != menu)
        return;
    connect(menu, &QObject::destroyed, this, &Overlays::menuChanged, Qt::UniqueConnection);
    m_menu = open ? menu : nullptr;
    emit menuChanged();
}

void Overlays::closeMenu() {
    if (m_menu)
        QMetaObject::invokeMethod(m_menu, "close");
}

void Overlays::showTip(QQuickItem* item, const QString& text) {
    connect(item, &QObject::destroyed, this, &Overlays::tipChanged, Qt::UniqueConnection);
    m_tipItem = item;
    m_tip = text;
    emit tipChanged();
}

void Overlays::hideTip(QQuickItem* item) {
    if (m_tipItem != item)
        return;
    m_tipItem = nullptr;
    emit tipChanged();
}

QRectF Overlays::tipAnchor() const {
    return m_tipItem ? m_tipItem->mapRectToScene({{}, m_tipItem->size()}) : QRectF();
}
