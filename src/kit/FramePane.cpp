#include "kit/FramePane.h"

#include "kit/KitEngine.h"
#include "kit/ServerPictures.h"

#include <QBackingStore>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSysInfo>

#include <xcb/xcb.h>

#include <cstring>

namespace {

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

} // namespace

/// A child window that only shows what it is given. The pointer passes through it to the island. Where what
/// lies under it is opaque, so is the window, and its picture need not be cleared before each frame.
///
/// On X its picture goes straight to the server, and the panes drawn in one tick of the frame clock go in one
/// write at its end: a backing store would write, and wait to write, once for each. The picture, and the
/// painter on it, are kept from frame to frame: beginning a painter for each cost more than drawing a face.
class PaneWindow final : public QWindow {
public:
    PaneWindow(QWindow& parent, bool opaque, FrameTicker& frames) : QWindow(&parent), m_isOpaque(opaque) {
        setSurfaceType(RasterSurface);
        QSurfaceFormat format = parent.format();
        if (opaque)
            format.setAlphaBufferSize(0);
        setFormat(format);
        setFlags(Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
        if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            m_x = x11->connection();
        if (!m_x)
            m_store.emplace(this);
        connect(&frames, &FrameTicker::ticked, this, [this] {
            if (std::exchange(m_owesFlush, false))
                xcb_flush(m_x);
        });
        m_frames = &frames;
    }
    ~PaneWindow() override {
        if (m_painter.isActive())
            m_painter.end();
        if (m_gc)
            xcb_free_gc(m_x, m_gc);
    }

    bool isOpaque() const { return m_isOpaque; }
    void clear() { m_frame.paint = {}; }
    /// Maps the window, which then shows nothing of what it was sent before.
    void show() {
        if (isVisible())
            return;
        m_drawn = {};
        setVisible(true);
    }

    /// Paints `paint` over `background`, a picture of the pane's size, with the item's corner at `origin`.
    /// The paint draws only within `area`, in the pane's coordinates.
    /// `laid`, if the paint only lays a picture, is in the pane's pixels.
    void draw(PainterNode::Paint paint, const QImage& background, QPointF origin, QRectF clip, QRectF area,
              std::optional<FramePane::Laid> laid = {}) {
        if (clip != m_frame.clip || background.cacheKey() != m_frame.background.cacheKey())
            m_drawn = {};
        m_frame = {std::move(paint), background, origin, clip, area, std::move(laid)};
        flush();
    }
    /// Where it goes in its parent, at `ratio` pixels a point: as its picture is drawn at every frame, it
    /// is not asked of the window again.
    void place(QRect geometry, double ratio) {
        m_ratio = ratio;
        if (geometry == m_geometry)
            return;
        setGeometry(m_geometry = geometry);
        m_drawn = {};
    }

private:
    struct Frame {
        PainterNode::Paint paint;
        QImage background;
        QPointF origin;
        QRectF clip;
        QRectF area;
        std::optional<FramePane::Laid> laid;
    };

    void exposeEvent(QExposeEvent*) override {
        m_drawn = {};
        flush();
    }

    /// Whether `image` keeps its pixels as the background does, so that the background may be copied
    /// straight into it, which costs a fraction of drawing it.
    bool takesBackground(const QImage& image) const {
        const QImage& background = m_frame.background;
        return image.size() == background.size() &&
               (image.format() == background.format() ||
                (m_isOpaque && image.format() == QImage::Format_RGB32 &&
                 background.format() == QImage::Format_ARGB32_Premultiplied));
    }

    /// With `painter` active on `device`, and left as it was found. Only `pixels` of an image that takes the
    /// background are drawn anew.
    /// With `only`, nothing is painted outside `pixels`.
    void paint(QPaintDevice& device, QPainter& painter, QRect pixels = {}, bool only = false) {
        const bool copied =
            device.devType() == QInternal::Image && takesBackground(static_cast<QImage&>(device));
        if (copied) {
            auto& image = static_cast<QImage&>(device);
            const QImage& background = m_frame.background;
            if (pixels.isNull())
                pixels = image.rect();
            const auto length = size_t(pixels.width()) * 4;
            const qsizetype toLine = image.bytesPerLine(), fromLine = background.bytesPerLine();
            uchar* to = image.bits() + pixels.left() * 4;
            const uchar* from = background.constBits() + pixels.left() * 4;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                std::memcpy(to + y * toLine, from + y * fromLine, length);
            // The kept painter keeps the frame's clip, hint and corner from frame to frame, below the state
            // that each paint is given: setting them again at each frame cost a tenth of the equaliser's
            // frame. A paint kept to `pixels` sets its own clip, below.
            if (&painter == &m_painter && !only) {
                if (m_painterClip != m_frame.clip || m_painterOrigin != m_frame.origin) {
                    painter.resetTransform();
                    painter.setClipRect(m_frame.clip);
                    painter.setRenderHint(QPainter::Antialiasing);
                    painter.translate(m_frame.origin);
                    m_painterClip = m_frame.clip;
                    m_painterOrigin = m_frame.origin;
                }
                painter.save();
                m_frame.paint(painter);
                painter.restore();
                return;
            }
        }
        if (&painter == &m_painter && m_painterClip) {
            painter.resetTransform();
            painter.setClipping(false);
            painter.setRenderHint(QPainter::Antialiasing, false);
            m_painterClip.reset();
            m_painterOrigin.reset();
        }
        painter.save();
        if (!copied) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, m_frame.background);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        // The paint keeps within the frame's area, which lies within `pixels`: a second clip would only send
        // the raster engine's images down its slower, clipped path.
        painter.setClipRect(only ? m_frame.clip & QRectF(QPointF(pixels.topLeft()) / m_painted,
                                                         QSizeF(pixels.size()) / m_painted)
                                 : m_frame.clip);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(m_frame.origin);
        m_frame.paint(painter);
        painter.restore();
    }

    QRect toPixels(QRectF area) const {
        return QRectF(area.topLeft() * m_painted, area.size() * m_painted).toAlignedRect();
    }

    /// Sends `area` of `picture` to the window, rows of the picture's width as they lie in it.
    /// `exact` where the picture holds what the window shows only within `area`.
    void send(const QImage& picture, QRect area, bool exact = false) {
        // Outside `area` the picture holds what the window already shows. Packing a part of each row costs a
        // copy of it, which pays only where most of the row is left out.
        if (!exact && area.width() * 2 > picture.width())
            area = QRect(0, area.top(), picture.width(), area.height());
        const uchar* bits = picture.constBits() + area.top() * picture.bytesPerLine();
        if (area.width() != picture.width()) {
            const auto length = size_t(area.width()) * 4;
            m_packed.resize(qsizetype(length) * area.height());
            char* to = m_packed.data();
            for (int y = 0; y < area.height(); ++y)
                std::memcpy(to + y * length, bits + y * picture.bytesPerLine() + area.left() * 4, length);
            bits = reinterpret_cast<const uchar*>(m_packed.constData());
        }
        xcb_put_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(winId()), m_gc, area.width(),
                      area.height(), int16_t(area.left()), int16_t(area.top()), 0, m_depth,
                      uint32_t(area.width()) * area.height() * 4, bits);
    }

    /// The picture that a frame of `size` pixels is drawn on, with the painter begun on it. Either is made
    /// anew when the size or the scale changes.
    QImage& picture(QSize size) {
        const double ratio = m_ratio;
        if (m_image.size() == size && m_painted == ratio && m_painter.isActive())
            return m_image;
        m_drawn = {};
        if (m_painter.isActive())
            m_painter.end();
        if (m_image.size() != size)
            m_image = QImage(size, m_isOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(ratio);
        m_painter.begin(&m_image);
        m_painterClip.reset();
        m_painterOrigin.reset();
        m_painted = ratio;
        return m_image;
    }

    /// Whether the server takes the window's picture as a QImage keeps it: 32 bits a pixel, in this
    /// machine's byte order.
    bool takesImages() {
        if (m_depth < 0) {
            m_depth = 0;
            const auto geometry =
                xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, xcb_window_t(winId())), nullptr);
            const xcb_setup_t* setup = xcb_get_setup(m_x);
            const uint8_t order = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                                : XCB_IMAGE_ORDER_MSB_FIRST;
            if (geometry && setup->image_byte_order == order &&
                (geometry->depth == 24 || geometry->depth == 32)) {
                for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
                     xcb_format_next(&format))
                    if (format.data->depth == geometry->depth && format.data->bits_per_pixel == 32 &&
                        format.data->scanline_pad == 32)
                        m_depth = geometry->depth;
            }
            std::free(geometry);
            if (m_depth) {
                m_gc = xcb_generate_id(m_x);
                xcb_create_gc(m_x, m_gc, xcb_window_t(winId()), 0, nullptr);
            } else {
                m_store.emplace(this);
            }
        }
        return m_depth > 0;
    }

    void flush() {
        if (!m_frame.paint)
            return;
        // The server takes a mapped window's pictures in the order that it is sent them, after the map: a
        // frame need not wait for the first expose, which may come several frames later on a busy desktop,
        // while the window shows what the island had drawn under it.
        const bool mapped = isVisible() && parent() && parent()->isExposed();
        if (m_x && (mapped || isExposed()) && takesImages()) {
            const QSize size = (QSizeF(m_geometry.size()) * m_ratio).toSize();
            const auto bytes = uint64_t(size.width()) * size.height() * 4;
            if (bytes + 24 <= uint64_t(xcb_get_maximum_request_length(m_x)) * 4) {
                QImage& picture = this->picture(size);
                // A background of the picture's size is laid over every pixel of it.
                if (!m_isOpaque && m_frame.background.size() != size) {
                    picture.fill(Qt::transparent);
                    m_drawn = {};
                }
                // Outside what this frame and the last draw in, the picture and the window already show the
                // background.
                QRect now = toPixels(m_frame.area) & picture.rect();
                if (now.isEmpty())
                    now = {};
                QRect changed =
                    m_drawn && takesBackground(picture) ? (now | *m_drawn) & picture.rect() : picture.rect();
                m_drawn = now;
                if (changed.isEmpty())
                    return;
                // A kept picture laid over black is copied on the server, which leaves the picture here
                // behind: only the ends of what changed, where the background is not black, are painted here,
                // and the whole picture when next it is sent.
                QRect copied;
                if (const auto& laid = m_frame.laid; laid && takesBackground(picture) &&
                                                     now.contains(QRect(laid->corner, laid->source.size()))) {
                    if (!m_copies)
                        m_copies.emplace(m_x, xcb_window_t(winId()), uint8_t(m_depth));
                    copied = m_copies->blackPart(m_frame.background, changed);
                    if (!copied.isEmpty() &&
                        !m_copies->lay(laid->picture, laid->source, laid->corner, copied))
                        copied = {};
                }
                if (!copied.isEmpty()) {
                    m_pictureIsBehind = true;
                    for (const QRect end :
                         {QRect(QPoint(changed.left(), changed.top()),
                                QPoint(copied.left() - 1, changed.bottom())),
                          QRect(QPoint(copied.right() + 1, changed.top()), changed.bottomRight())})
                        if (!end.isEmpty()) {
                            paint(picture, m_painter, end, true);
                            send(picture, end, true);
                        }
                } else {
                    if (std::exchange(m_pictureIsBehind, false))
                        changed = picture.rect();
                    paint(picture, m_painter, changed);
                    send(picture, changed);
                }
                if (m_frames && m_frames->isTicking())
                    m_owesFlush = true;
                else
                    xcb_flush(m_x);
                return;
            }
            if (!m_store)
                m_store.emplace(this);
        }
        if (!isExposed())
            return;
        const QRect area({}, size());
        if (m_store->size() != area.size())
            m_store->resize(area.size());
        m_store->beginPaint(area);
        QPainter painter(m_store->paintDevice());
        paint(*m_store->paintDevice(), painter);
        painter.end();
        m_store->endPaint();
        m_store->flush(area);
    }

    const bool m_isOpaque;
    xcb_connection_t* m_x = nullptr;
    QPointer<FrameTicker> m_frames;
    std::optional<QBackingStore> m_store;
    int m_depth = -1;
    xcb_gcontext_t m_gc = 0;
    QImage m_image;
    QPainter m_painter;
    /// The scale that the painter was begun at.
    double m_painted = 0;
    /// The clip and corner set on the painter below each frame's state, once set.
    std::optional<QRectF> m_painterClip;
    std::optional<QPointF> m_painterOrigin;
    bool m_owesFlush = false;
    QRect m_geometry;
    double m_ratio = 1;
    Frame m_frame;
    /// Where the last frame sent drew, in pixels; none until the window shows the whole picture.
    std::optional<QRect> m_drawn;
    QByteArray m_packed;
    std::optional<ServerPictures> m_copies;
    /// Whether the window shows a copy that the picture here does not hold.
    bool m_pictureIsBehind = false;
};

FramePane::FramePane(QQuickItem& item) : m_item(item) {
    connect(&item, &QQuickItem::visibleChanged, this, &FramePane::follow);
    connect(&item, &QQuickItem::opacityChanged, this, &FramePane::follow);
    connect(&item, &QQuickItem::windowChanged, this, [this] {
        m_walkedRect.reset();
        delete m_window;
        disconnect(m_handingBack);
    });
}

KitEngine& FramePane::engine() const {
    if (!m_engine)
        m_engine = &KitEngine::of(m_item);
    return *m_engine;
}

FramePane::~FramePane() {
    delete m_window;
}

bool FramePane::isShowing() const {
    return m_window && m_window->isVisible() && !m_handingBack;
}

std::optional<FramePane::Place> FramePane::place(QRectF itemRect) const {
    QQuickWindow* window = m_item.window();
    if (!window || !m_item.isVisible() || !window->isVisible())
        return {};
    const FrameTicker& frames = engine().frames();
    if (frames.stillArea().isEmpty())
        return {};
    if (!isShowing() || m_walkedRect != itemRect) {
        m_walk = walk(itemRect);
        m_walkedRect = itemRect;
    }
    if (!m_walk || !frames.stillArea().contains(m_walk->pane) ||
        engine().overlays().coveredArea().intersects(m_walk->pane))
        return {};
    return m_walk;
}

std::optional<FramePane::Place> FramePane::walk(QRectF itemRect) const {
    // One walk up the items for the corner and the rectangle.
    const QTransform toWindow = m_item.itemTransform(nullptr, nullptr);
    const QRectF rect = toWindow.mapRect(itemRect);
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
    if (pane.isEmpty())
        return {};
    return Place{pane, clip.translated(-pane.topLeft()), toWindow.map(QPointF())};
}

void FramePane::update(
    QRectF rect, const std::function<PainterNode::Paint(QRectF& area, std::optional<Laid>& laid)>& make) {
    m_rect = rect;
    const std::optional<Place> place = this->place(rect);
    if (!place)
        return handBack();
    const double ratio = m_item.window()->effectiveDevicePixelRatio();
    if (m_background.isNull() || m_backgroundArea != place->pane || m_background.devicePixelRatio() != ratio)
        drawBackground(place->pane, ratio);
    if (!m_window || m_window->isOpaque() != m_backgroundIsOpaque) {
        delete m_window;
        m_window = new PaneWindow(*m_item.window(), m_backgroundIsOpaque, engine().frames());
        connect(&engine().frames(), &FrameTicker::backdropChanged, m_window, [this] {
            m_background = {};
            follow();
        });
        // Whatever else changes on the island draws a frame of the window, and the pane goes in that frame if
        // the item no longer shows as it did: as it fades, for one.
        connect(m_item.window(), &QQuickWindow::beforeSynchronizing, m_window, [this] { follow(); });
    }
    if (m_handingBack)
        disconnect(m_handingBack);
    m_window->place(place->pane, ratio);
    m_shown = {place->pane, place->origin, ratio};
    m_window->show();
    const QPointF origin = m_shown.origin - place->pane.topLeft();
    QRectF area = rect;
    std::optional<Laid> laid;
    PainterNode::Paint paint = make(area, laid);
    // A picture is laid pixel for pixel only where the item's corner and the clip fall on whole pixels.
    const QPointF corner = origin * ratio;
    const QRectF clip(place->clip.topLeft() * ratio, place->clip.size() * ratio);
    if (laid && corner == corner.toPoint() && clip == clip.toRect()) {
        const QRect target = QRect(laid->corner + corner.toPoint(), laid->source.size()) & clip.toRect();
        laid->source =
            QRect(laid->source.topLeft() + target.topLeft() - laid->corner - corner.toPoint(), target.size());
        laid->corner = target.topLeft();
    } else {
        laid.reset();
    }
    m_window->draw(std::move(paint), m_background, origin, place->clip, area.translated(origin) & place->clip,
                   std::move(laid));
}

void FramePane::drawBackground(QRect area, double ratio) {
    m_backgroundArea = area;
    m_background = QImage((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_background.setDevicePixelRatio(ratio);
    m_background.fill(Qt::transparent);
    QPainter painter(&m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    engine().frames().backdrop()(painter);
    painter.end();
    m_backgroundIsOpaque = isOpaque(m_background);
}

void FramePane::clear() {
    if (m_window)
        m_window->clear();
}

// A view that stands still between its frames, such as a face between blinks, may be moved by what is around
// it, or set at another scale, and the pane would show it where and as it was.
void FramePane::follow() {
    m_walkedRect.reset();
    if (!isShowing())
        return;
    const std::optional<Place> place = this->place(m_rect);
    if (!place || place->pane != m_shown.pane || place->origin != m_shown.origin ||
        m_item.window()->effectiveDevicePixelRatio() != m_shown.ratio)
        handBack();
}

// The pane goes once the window has drawn the item anew, just before the window's picture is copied to the
// screen: the window's earlier copies left out what lies under the pane.
void FramePane::handBack() {
    m_walkedRect.reset();
    m_item.update();
    if (!m_window || !m_window->isVisible() || m_handingBack)
        return;
    QQuickWindow* window = m_item.window();
    if (!window || !window->isVisible()) {
        m_window->setVisible(false);
        return;
    }
    m_handingBack = connect(window, &QQuickWindow::afterRendering, this, [this] {
        disconnect(m_handingBack);
        if (m_window)
            m_window->setVisible(false);
    });
    window->update();
}
