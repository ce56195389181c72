#pragma once

#include "kit/PainterNode.h"

#include <QPointer>
#include <QQuickItem>

class KitEngine;
class PaneWindow;

/// Draws an item that moves all day in a small native window of its own, over the island's window, for as
/// long as the island stands still under it. A frame then costs the painting of the item's own rectangle and
/// its upload, and none of the window's: no scene to go through, and no window to draw and copy again.
/// Everything else hands the item back to the window's scene, which draws it at its next frame.
class FramePane : public QObject {
public:
    explicit FramePane(QQuickItem& item);
    ~FramePane() override;

    /// In place of the item's `update()`: `paint` draws the item as it is now, in its coordinates, within
    /// `rect`, just as the item's node does.
    void update(QRectF rect, PainterNode::Paint paint) {
        update(rect, [&paint](QRectF&) { return std::move(paint); });
    }
    /// The same, for an item whose paint is dear to make: `make` is called only when the pane shows. It may
    /// narrow `area`, which it is given as `rect`, to the part that its paint draws in: the rest of the pane
    /// then shows what lies under the item, and is neither drawn nor sent again.
    void update(QRectF rect, const std::function<PainterNode::Paint(QRectF& area)>& make) {
        update(rect, [&make](QRectF& area, std::optional<Laid>&) { return make(area); });
    }
    /// What a paint does that only lays `source` of `picture`, a picture that it keeps from frame to frame,
    /// with its corner at `corner`, in the item's pixels.
    struct Laid {
        QImage picture;
        QRect source;
        QPoint corner;
    };
    /// The same, for a paint that may say so in `laid`: the pane may then copy the picture in place of
    /// painting it.
    void update(QRectF rect,
                const std::function<PainterNode::Paint(QRectF& area, std::optional<Laid>& laid)>& make);
    /// Drops the last paint, and what it holds, until the next `update`.
    void clear();
    /// Whether the item is drawn in its own window just now.
    bool isShowing() const;
    /// In place of the item's `update()` when it has nothing to draw: the window draws it again.
    void handBack();

private:
    struct Place {
        QRect pane;
        QRectF clip;
        /// The item's corner in the window.
        QPointF origin;
    };
    /// Where the pane's picture shows the item, and at what scale.
    struct Shown {
        QRect pane;
        QPointF origin;
        double ratio = 0;
    };

    /// Where the pane goes, if the item may be drawn there as the scene would: shown, opaque, unscaled, over
    /// the backdrop and under no overlay.
    std::optional<Place> place(QRectF rect) const;
    /// The walk up the items for `place`.
    std::optional<Place> walk(QRectF rect) const;
    KitEngine& engine() const;
    void follow();
    /// What lies under the pane, as the window draws it.
    void drawBackground(QRect area, double ratio);

    QQuickItem& m_item;
    mutable KitEngine* m_engine = nullptr;
    QRectF m_rect;
    QImage m_background;
    QRect m_backgroundArea;
    bool m_backgroundIsOpaque = false;
    Shown m_shown;
    /// The last walk up the items, which stands while the pane shows and the window draws no frame: whatever
    /// moves an item makes the window draw one.
    mutable std::optional<Place> m_walk;
    mutable std::optional<QRectF> m_walkedRect;
    QPointer<PaneWindow> m_window;
    QMetaObject::Connection m_handingBack;
};
