/*
 * Keeps up to two items alive: the view shown and the one fading out. A new view reaches
 * rebuild(), which moves the old item to m_leaving, has build() create the new one, then starts
 * the fades. Both are held by QPointer, so an item that is deleted reads as null. arrange() sizes
 * and places only the current item.
 */
#include "kit/ViewHost.h"

#include "core/Assign.h"
#include "kit/KitEngine.h"

#include <QPropertyAnimation>
#include <QQmlComponent>

namespace {

constexpr int fadeInMs = 220;
constexpr int fadeOutMs = 120;

QAbstractAnimation* fade(QQuickItem* item, double from, double to, int milliseconds) {
    // A fade still running on this item goes first, or two animations would write its opacity at
    // once.
    qDeleteAll(item->findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly));
    auto* animation = new QPropertyAnimation(item, "opacity", item);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(milliseconds);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

} // namespace

void ViewHost::setView(const View& view) {
    if (!assign(m_view, view))
        return;
    // Until the host is complete the view is only stored; componentComplete() then builds it with
    // the host's other properties set.
    if (isComponentComplete())
        rebuild();
    emit viewChanged();
}

void ViewHost::componentComplete() {
    QQuickItem::componentComplete();
    rebuild();
}

void ViewHost::geometryChange(const QRectF& geometry, const QRectF& before) {
    QQuickItem::geometryChange(geometry, before);
    // The leaving view keeps its size and moves by half the change: from 400 to 300 wide, it
    // shifts 50 to the left.
    if (m_leaving)
        m_leaving->setX(m_leaving->x() + (geometry.width() - before.width()) / 2);
    arrange();
}

void ViewHost::rebuild() {
    // A view that comes straight back must have ended, with all that it does on leaving, before it begins
    // again. Any other waits for the event loop, since one of its own handlers may have led here.
    if (m_leaving && m_leaving->objectName() == m_view.component) {
        delete m_leaving;
    } else if (m_leaving) {
        m_leaving->setVisible(false);
        m_leaving->deleteLater();
    }
    m_leaving = std::exchange(m_item, nullptr);
    m_item = build();
    if (m_item && (m_leaving || m_fadesIn))
        fade(m_item, 0, 1, fadeInMs);
    if (!m_leaving)
        return;
    m_leaving->setEnabled(false);
    // Starts at the present opacity, so a view replaced when 0.4 visible fades from 0.4 without a
    // jump.
    connect(fade(m_leaving, m_leaving->opacity(), 0, fadeOutMs), &QAbstractAnimation::finished, m_leaving,
            &QObject::deleteLater);
}

QQuickItem* ViewHost::build() {
    if (m_view.component.isEmpty())
        return nullptr;
    KitEngine::of(*this).keepCompiled(m_view.component);
    QQmlComponent component(qmlEngine(this), KitEngine::componentUrl(m_view.component));
    // Creation is split in two so that properties, parent and size are in place before
    // completeCreate() finishes the item. m_item is set this early because arrange() works on it.
    m_item =
        qobject_cast<QQuickItem*>(component.isReady() ? component.beginCreate(qmlContext(this)) : nullptr);
    if (m_item) {
        component.setInitialProperties(m_item, m_view.properties);
        m_item->setObjectName(m_view.component);
        m_item->setParent(this);
        m_item->setParentItem(this);
        arrange();
        component.completeCreate();
    }
    if (!m_item || component.isError()) {
        qWarning("%s", qPrintable(component.errorString()));
        delete m_item;
        return nullptr;
    }
    if (m_centred) {
        connect(m_item, &QQuickItem::implicitWidthChanged, this, &ViewHost::arrange);
        connect(m_item, &QQuickItem::implicitHeightChanged, this, &ViewHost::arrange);
        arrange();
    }
    return m_item;
}

void ViewHost::arrange() {
    if (!m_item)
        return;
    // A centred view without a size of its own takes all that there is, and none may take more.
    const auto fitted = [this](double own, double room) {
        // An implicit width of 200.4 arrives here as 201; it stays 201 in a room of 300 and
        // becomes 150 in a room of 150.
        return m_centred && own > 0 ? qMin(own, room) : room;
    };
    const QSizeF size(fitted(std::ceil(m_item->implicitWidth()), width()),
                      fitted(std::ceil(m_item->implicitHeight()), height()));
    m_item->setSize(size);
    m_item->setPosition(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2).toPoint());
}
