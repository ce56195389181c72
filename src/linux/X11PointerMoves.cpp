/*
 * Opens a connection on first need, checks once for XInput 2, and then turns raw motion events on
 * the root window into moved() calls for as long as watching is on.
 */
#include "linux/X11PointerMoves.h"

#include <xcb/xinput.h>

bool X11PointerMoves::hearsMoves() {
    open();
    return m_hears;
}

void X11PointerMoves::open() {
    // A failed attempt leaves m_x set as well, so it is not repeated and m_hears stays false.
    if (m_x)
        return;
    m_x.emplace();
    // A request of an extension that the server lacks would close the connection.
    if (xcb_connection_has_error(*m_x))
        return;
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(*m_x, &xcb_input_id);
    if (!input || !input->present)
        return;
    const auto version =
        xOwned(xcb_input_xi_query_version_reply(*m_x, xcb_input_xi_query_version(*m_x, 2, 2), nullptr));
    m_hears = version && version->major_version >= 2;
    if (!m_hears)
        return;
    QObject::connect(&*m_x, &XConnection::received, &*m_x, [this](const xcb_generic_event_t& event) {
        const auto& raw = reinterpret_cast<const xcb_input_raw_motion_event_t&>(event);
        if (XConnection::typeOf(event) == XCB_GE_GENERIC && raw.event_type == XCB_INPUT_RAW_MOTION)
            moved();
    });
}

void X11PointerMoves::setWatches(bool watches) {
    // Switching off what was never opened needs no connection.
    if (!m_x && !watches)
        return;
    open();
    if (!m_hears)
        return;
    const struct {
        xcb_input_event_mask_t head;
        quint32 events;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, watches ? quint32(XCB_INPUT_XI_EVENT_MASK_RAW_MOTION) : 0};
    // The head announces one mask word, which follows it in the struct; a word of 0 ends the
    // reports.
    xcb_input_xi_select_events(*m_x, m_x->root(), 1, &mask.head);
    xcb_flush(*m_x);
}
