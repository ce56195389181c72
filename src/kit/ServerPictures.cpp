/*
 * Keeps up to four pictures as pixmaps on the X server and copies parts of them into a window. A
 * caller first gets from `blackPart` a band where the background is opaque black, then hands it to
 * `lay`, which finds or uploads the pixmap, copies what falls inside the band and fills the rest
 * black. One graphics context serves uploads, copies and fills. No method flushes the connection.
 */
#include "kit/ServerPictures.h"

#include <QRegion>

#include <algorithm>
#include <climits>

namespace {

constexpr QRgb black = 0xff000000;
constexpr int keptPictures = 4;

} // namespace

ServerPictures::ServerPictures(xcb_connection_t* x, xcb_window_t window, uint8_t depth)
    : m_x(x), m_window(window), m_depth(depth) {
    m_gc = xcb_generate_id(m_x);
    // Values go in the order of the mask's bits: the black that `lay` fills with, then exposures
    // off, as each copy would otherwise send an event back.
    const uint32_t values[] = {black, 0};
    xcb_create_gc(m_x, m_gc, m_window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
}

ServerPictures::~ServerPictures() {
    // Freeing sends requests, so the connection must outlive this object.
    for (const Kept& kept : std::as_const(m_kept))
        xcb_free_pixmap(m_x, kept.pixmap);
    xcb_free_gc(m_x, m_gc);
}

QRect ServerPictures::blackPart(const QImage& background, QRect area) {
    // Rows are scanned again only for another background; otherwise a call costs just the loop
    // over the rows of `area`.
    if (background.cacheKey() != m_backgroundKey || m_black.size() != background.height()) {
        m_backgroundKey = background.cacheKey();
        m_black.clear();
        for (int y = 0; y < background.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(background.constScanLine(y));
            std::pair<int, int> longest;
            for (int x = 0; x < background.width();) {
                const int from = x;
                while (x < background.width() && line[x] == black)
                    ++x;
                if (x - from > longest.second - longest.first)
                    longest = {from, x};
                // Steps over a pixel that is not black; after a run, `x` has already moved on.
                x += x == from;
            }
            m_black << longest;
        }
    }
    if (area.isEmpty() || !background.rect().contains(area))
        return {};
    int first = area.left(), end = area.right() + 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Ends are exclusive: rows with runs 10 to 50 and 20 to 60 leave 20 to 50.
        first = std::max(first, m_black[y].first);
        end = std::min(end, m_black[y].second);
    }
    return first < end ? QRect(first, area.top(), end - first, area.height()) : QRect();
}

// The picture goes with its alpha set to full, which is what blending it over opaque black leaves: the
// premultiplied colour is kept, and an empty pixel stays black.
xcb_pixmap_t ServerPictures::pixmapOf(const QImage& picture) {
    const qint64 key = picture.cacheKey();
    for (qsizetype i = 0; i < m_kept.size(); ++i)
        if (m_kept[i].key == key) {
            // Moving a hit to the front leaves the least recently used last, where eviction takes
            // it.
            m_kept.move(i, 0);
            return m_kept.first().pixmap;
        }
    const auto rowBytes = qsizetype(picture.width()) * 4;
    // In bands that each fit in one request.
    const auto most = qsizetype(xcb_get_maximum_request_length(m_x)) * 4 - 24;
    // At least one row must fit in a request, and the copy's coordinates are signed 16-bit.
    // Refusing comes before evicting, so a picture too big costs no kept one.
    if (rowBytes > most || picture.width() > SHRT_MAX || picture.height() > SHRT_MAX)
        return 0;
    if (m_kept.size() == keptPictures)
        xcb_free_pixmap(m_x, m_kept.takeLast().pixmap);
    const xcb_pixmap_t pixmap = xcb_generate_id(m_x);
    xcb_create_pixmap(m_x, m_depth, pixmap, m_window, uint16_t(picture.width()), uint16_t(picture.height()));
    // If `most` is 262116 and a row takes 1600 bytes, 163 rows fit, and a picture of 400 goes as
    // 163, 163 and 74.
    const int rows = int(std::max<qsizetype>(1, std::min<qsizetype>(picture.height(), most / rowBytes)));
    // Not kept: a picture goes once every few seconds at most, and a long text's takes a megabyte at scale 2.
    QByteArray bands;
    for (int top = 0; top < picture.height(); top += rows) {
        const int band = std::min(rows, picture.height() - top);
        bands.resize(rowBytes * band);
        auto* to = reinterpret_cast<QRgb*>(bands.data());
        for (int y = 0; y < band; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(top + y));
            to = std::transform(from, from + picture.width(), to, [](QRgb pixel) { return pixel | black; });
        }
        xcb_put_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, m_gc, uint16_t(picture.width()), uint16_t(band),
                      0, int16_t(top), 0, m_depth, uint32_t(bands.size()),
                      reinterpret_cast<const uint8_t*>(bands.constData()));
    }
    m_kept.prepend({key, pixmap});
    return pixmap;
}

bool ServerPictures::lay(const QImage& picture, QRect source, QPoint corner, QRect area) {
    // Setting alpha to full in `pixmapOf` is right only for premultiplied colours.
    if (picture.format() != QImage::Format_ARGB32_Premultiplied || !picture.rect().contains(source))
        return false;
    const QRect laid = QRect(corner, source.size()) & area;
    if (!laid.isEmpty()) {
        const xcb_pixmap_t pixmap = pixmapOf(picture);
        if (!pixmap)
            return false;
        // What the band cuts off is skipped in the picture too: with the corner at -30, the band
        // from 0 and the source from 5, copying starts at 35.
        const QPoint from = source.topLeft() + laid.topLeft() - corner;
        xcb_copy_area(m_x, pixmap, m_window, m_gc, int16_t(from.x()), int16_t(from.y()), int16_t(laid.x()),
                      int16_t(laid.y()), uint16_t(laid.width()), uint16_t(laid.height()));
    }
    if (area == laid)
        return true;
    QList<xcb_rectangle_t> rest;
    for (const QRect& part : QRegion(area) - QRegion(laid))
        rest << xcb_rectangle_t{int16_t(part.x()), int16_t(part.y()), uint16_t(part.width()),
                                uint16_t(part.height())};
    xcb_poly_fill_rectangle(m_x, m_window, m_gc, uint32_t(rest.size()), rest.constData());
    return true;
}
