#pragma once

#include <QImage>
#include <QList>
#include <QRect>

#include <xcb/xcb.h>

/// Lays a kept picture into a window on the X server by a copy there. A gliding text is the same few
/// pictures frame after frame, so each goes to the server once, and a frame sends a few bytes in place of
/// every pixel that it changes.
class ServerPictures {
public:
    ServerPictures(xcb_connection_t* x, xcb_window_t window, uint8_t depth);
    ~ServerPictures();
    ServerPictures(const ServerPictures&) = delete;
    ServerPictures& operator=(const ServerPictures&) = delete;

    /// The widest band of whole columns of `area` under which `background` is opaque black in every row of
    /// `area`: there blending a picture over it leaves the picture's own colours. Empty if there is none.
    QRect blackPart(const QImage& background, QRect area);
    /// Shows in `area` of the window, a band that `blackPart` gave, the background with `source` of `picture`
    /// laid over it at `corner`, as a painter would blend it, all in pixels. Says whether it was done.
    bool lay(const QImage& picture, QRect source, QPoint corner, QRect area);

private:
    struct Kept {
        qint64 key = 0;
        xcb_pixmap_t pixmap = 0;
    };

    /// None for a picture too big to send.
    xcb_pixmap_t pixmapOf(const QImage& picture);

    xcb_connection_t* const m_x;
    const xcb_window_t m_window;
    const uint8_t m_depth;
    xcb_gcontext_t m_gc = 0;
    /// The most recently used first; a glide's four phases are four pictures.
    QList<Kept> m_kept;
    qint64 m_backgroundKey = 0;
    /// For each row of the background, the longest run of opaque black pixels: first and past the last.
    QList<std::pair<int, int>> m_black;
};
