#include "kit/FramePane.h"

#include "kit/KitEngine.h"

#include <QBackingStore>
#include <QExposeEvent>
#include <QQuickWindow>

/// A child window that only shows what it is given. The pointer passes through it to the island.
class PaneWindow final : public QWindow {
public:
    explicit PaneWindow(QWindow& parent) : QWindow(&parent), m_store(this) {
        setSurfaceType(RasterSurface);
        setFormat(parent.format());
        setFlags(Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    }

    void clear() { m_draw = {}; }

    /// Paints `paint` over `backdrop`, with the pane's corner at `corner` of the parent window and the item's
    /// at `origin` of the pane.
    void draw(const PainterNode::Paint& paint, const FrameTicker::Backdrop& backdrop, QPoint corner,
              QPointF origin, QRectF clip) {
        m_draw = [paint, backdrop, corner, origin, clip](QPainter& painter, QRect area) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(area, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.save();
            painter.translate(-corner);
            backdrop(painter);
            painter.restore();
            painter.setClipRect(clip);
            painter.translate(origin);
            paint(painter);
        };
        flush();
    }

private:
    void exposeEvent(QExposeEvent*) override { flush(); }

    void flush() {
        if (!isExposed() || !m_draw)
            return;
        const QRect area({}, size());
        if (m_store.size() != area.size())
            m_store.resize(area.size());
        m_store.beginPaint(area);
        QPainter painter(m_store.paintDevice());
        m_draw(painter, area);
        painter.end();
        m_store.endPaint();
        m_store.flush(area);
    }

    QBackingStore m_store;
    std::function<void(QPainter&, QRect)> m_draw;
};

FramePane::FramePane(QQuickItem& item) : m_item(item) {
    connect(&item, &QQuickItem::visibleChanged, this, &FramePane::follow);
    connect(&item, &QQuickItem::opacityChanged, this, &FramePane::follow);
    connect(&item, &QQuickItem::windowChanged, this, [this] {
        delete m_window;
        disconnect(m_swapped);
    });
}

FramePane::~FramePane() {
    delete m_window;
}

bool FramePane::isShowing() const {
    return m_window && m_window->isVisible() && !m_swapped;
}

std::optional<FramePane::Place> FramePane::place(QRectF itemRect) const {
    QQuickWindow* window = m_item.window();
    if (!window || !m_item.isVisible() || !window->isVisible())
        return {};
    const FrameTicker& frames = KitEngine::of(m_item).frames();
    if (frames.stillArea().isEmpty())
        return {};
    const QRectF rect = m_item.mapRectToScene(itemRect);
    if (rect.size() != itemRect.size())
        return {};
    QRectF clip = rect;
    for (const QQuickItem* item = &m_item; item; item = item->parentItem()) {
        if (item->opacity() < 1)
            return {};
        if (item != &m_item && item->clip())
            clip &= item->mapRectToScene(item->boundingRect());
    }
    const QRect pane = clip.toAlignedRect();
    if (pane.isEmpty() || !frames.stillArea().contains(pane) ||
        KitEngine::of(m_item).overlays().coveredArea().intersects(pane))
        return {};
    return Place{pane, clip.translated(-pane.topLeft())};
}

void FramePane::update(QRectF rect, const std::function<PainterNode::Paint()>& make) {
    m_rect = rect;
    const std::optional<Place> place = this->place(rect);
    if (!place)
        return handBack();
    if (!m_window) {
        m_window = new PaneWindow(*m_item.window());
        connect(&KitEngine::of(m_item).frames(), &FrameTicker::backdropChanged, m_window,
                [this] { follow(); });
    }
    disconnect(m_swapped);
    if (m_window->geometry() != place->pane)
        m_window->setGeometry(place->pane);
    m_window->draw(make(), KitEngine::of(m_item).frames().backdrop(), place->pane.topLeft(),
                   m_item.mapToScene({}) - place->pane.topLeft(), place->clip);
    m_window->setVisible(true);
}

void FramePane::clear() {
    if (m_window)
        m_window->clear();
}

void FramePane::follow() {
    if (isShowing() && !place(m_rect))
        handBack();
}

// The pane goes once the window has drawn the item anew, just before the window's picture is copied to the
// screen: the window's earlier copies left out what lies under the pane.
void FramePane::handBack() {
    m_item.update();
    if (!m_window || !m_window->isVisible() || m_swapped)
        return;
    QQuickWindow* window = m_item.window();
    if (!window || !window->isVisible()) {
        m_window->setVisible(false);
        return;
    }
    m_swapped = connect(window, &QQuickWindow::afterRendering, this, [this] {
        disconnect(m_swapped);
        if (m_window)
            m_window->setVisible(false);
    });
    window->update();
}
