#include "linux/X11PointerMoves.h"

#include <xcb/xinput.h>

void X11PointerMoves::setWatches(bool watches) {
    if (!m_x) {
        if (!watches)
            return;
        m_x.emplace();
        xcb_discard_reply(*m_x, xcb_input_xi_query_version(*m_x, 2, 2).sequence);
        QObject::connect(&*m_x, &XConnection::received, &*m_x, [this](const xcb_generic_event_t& event) {
            const auto& raw = reinterpret_cast<const xcb_input_raw_motion_event_t&>(event);
            if (XConnection::typeOf(event) == XCB_GE_GENERIC && raw.event_type == XCB_INPUT_RAW_MOTION)
                moved();
        });
    }
    const struct {
        xcb_input_event_mask_t head;
        quint32 events;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, watches ? quint32(XCB_INPUT_XI_EVENT_MASK_RAW_MOTION) : 0};
    xcb_input_xi_select_events(*m_x, m_x->root(), 1, &mask.head);
    xcb_flush(*m_x);
}
