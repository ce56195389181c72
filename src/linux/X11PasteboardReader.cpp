/*
 * Fetches a selection through a chain of requests to its owner, whose answers are picked up from
 * events. requestTypes() has to fill m_types before requestText() can choose a format. Both go
 * through request(), which leaves one pending transfer; handle() matches events to it,
 * takeAnswer() gathers its bytes and finishTransfer() hands them to the waiting lambda. A change
 * of owner drops both the transfer and the types.
 */
#include "linux/X11PasteboardReader.h"

#include <QtConcurrentRun>
#include <xcb/xfixes.h>

#include <span>

namespace {

constexpr auto answerProperty = "TAVRIN_ANSWER";
constexpr auto passwordHint = "x-kde-passwordManagerHint";
constexpr auto latin1Target = "STRING";
constexpr std::array textTargets{"UTF8_STRING", "text/plain;charset=utf-8", latin1Target, "text/plain"};
constexpr size_t mostTypes = 1024;

} // namespace

X11PasteboardReader::X11PasteboardReader(qsizetype mostBytes, QByteArray selection)
    : m_mostBytes(mostBytes), m_selection(std::move(selection)) {
    xcb_discard_reply(m_x, xcb_xfixes_query_version(m_x, 4, 0).sequence);
    xcb_xfixes_select_selection_input(m_x, m_x.root(), m_x.atom(m_selection),
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    xcb_flush(m_x);
    connect(&m_x, &XConnection::received, this, &X11PasteboardReader::handle);
}

void X11PasteboardReader::requestTypes() {
    // The last window lingers, since some programs die of answering to one that is gone.
    if (m_formerWindow != XCB_NONE)
        xcb_destroy_window(m_x, m_formerWindow);
    // A window outlives its successor's creation by one call: the third call destroys the window
    // of the first.
    m_formerWindow = std::exchange(m_window, xcb_generate_id(m_x));
    xcb_create_window(m_x, 0, m_window, m_x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    m_x.selectEvents(m_window, XCB_EVENT_MASK_PROPERTY_CHANGE);

    request("TARGETS", [this](const QByteArray& atoms) {
        m_types = atomNames(atoms);
        if (!m_types.contains(passwordHint)) {
            emit typesRead(m_types);
            return;
        }
        request(passwordHint, [this](const QByteArray& hint) {
            // A refusal arrives as empty bytes too, so an owner that lists the hint but does not
            // give it counts as concealing.
            if (hint.isEmpty() || hint.startsWith("secret"))
                m_types << concealedType;
            emit typesRead(m_types);
        });
    });
}

void X11PasteboardReader::requestText() {
    // The order of textTargets decides, not the owner's. Without a match nothing is emitted.
    const auto target =
        std::ranges::find_if(textTargets, [this](const char* type) { return m_types.contains(type); });
    if (target == textTargets.end())
        return;
    request(*target, [this, isLatin1 = qstrcmp(*target, latin1Target) == 0](QByteArray bytes) {
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        if (bytes.isEmpty())
            return;
        // Decoding megabytes takes a while: off the main thread, and passed over if the clipboard changed
        // meanwhile.
        QtConcurrent::run([bytes, isLatin1] {
            return isLatin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
        }).then(this, [this, changeCount = m_changeCount](const QString& text) {
            if (m_changeCount == changeCount)
                emit textRead(text);
        });
    });
}

void X11PasteboardReader::request(const QByteArray& target, Receiver receiver) {
    m_transfer = Transfer{std::move(receiver)};
    xcb_convert_selection(m_x, m_window, m_x.atom(m_selection), m_x.atom(target), m_x.atom(answerProperty),
                          XCB_CURRENT_TIME);
    xcb_flush(m_x);
}

void X11PasteboardReader::handle(const xcb_generic_event_t& event) {
    const int type = XConnection::typeOf(event);
    if (type == XCB_SELECTION_NOTIFY) {
        const auto& answer = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
        if (m_transfer && !m_transfer->comesInPieces && answer.requestor == m_window)
            answer.property == XCB_NONE ? finishTransfer() : takeAnswer();
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        // Deleting the property raises this event as well; reading then would find nothing and
        // pass for the empty piece that ends a transfer.
        if (m_transfer && m_transfer->comesInPieces && change.window == m_window &&
            change.state == XCB_PROPERTY_NEW_VALUE)
            takeAnswer();
    } else if (type ==
               xcb_get_extension_data(m_x, &xcb_xfixes_id)->first_event + XCB_XFIXES_SELECTION_NOTIFY) {
        // This comes before any answer of the new owner, whose text may be a secret.
        ++m_changeCount;
        // Until the types are read again, requestText() finds no target. The dropped transfer's
        // receiver is not called.
        m_types.clear();
        m_transfer.reset();
    }
}

// What is too large is still taken to its end, unread: an owner left in mid-transfer may serve nobody else.
void X11PasteboardReader::takeAnswer() {
    const xcb_atom_t property = m_x.atom(answerProperty);
    // Counted in units of four bytes: the default limit of 4194304 bytes gives 1048576. With zero
    // no data is read, but bytes_after still tells the size.
    const auto words = quint32(m_transfer->size > m_mostBytes ? 0 : m_mostBytes / 4);
    const auto reply = xOwned(xcb_get_property_reply(
        m_x, xcb_get_property(m_x, true, m_window, property, XCB_ATOM_ANY, 0, words), nullptr));
    if (!reply)
        return m_transfer.reset();
    // The server deletes on reading only when nothing is left over, and the owner waits for the
    // deletion before it sends the next piece.
    if (reply->bytes_after > 0)
        xcb_delete_property(m_x, m_window, property);
    // This value only announces the pieces and is no content, so it is not appended.
    if (reply->type == m_x.atom("INCR")) {
        m_transfer->comesInPieces = true;
        return;
    }

    const qsizetype length = xcb_get_property_value_length(reply.get());
    m_transfer->bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
    // The unread rest counts too. With the default limit, two pieces of 3145728 bytes make
    // 6291456: the bytes are cleared, and later pieces are read with zero words.
    m_transfer->size += length + reply->bytes_after;
    if (m_transfer->size > m_mostBytes)
        m_transfer->bytes.clear();
    if (!m_transfer->comesInPieces || length + reply->bytes_after == 0)
        finishTransfer();
}

void X11PasteboardReader::finishTransfer() {
    // Emptied before the call, because the receiver may start the next request, as the one for
    // TARGETS does, and that transfer must survive.
    const Transfer transfer = *std::exchange(m_transfer, std::nullopt);
    transfer.receiver(transfer.bytes);
}

QStringList X11PasteboardReader::atomNames(const QByteArray& bytes) {
    const std::span atoms(reinterpret_cast<const xcb_atom_t*>(bytes.constData()),
                          bytes.size() / sizeof(xcb_atom_t));
    if (atoms.size() > mostTypes)
        return {};
    // All requests go out before the first reply is awaited, so the names do not cost a round trip
    // each.
    QList<xcb_get_atom_name_cookie_t> requests;
    for (const xcb_atom_t atom : atoms)
        requests << xcb_get_atom_name(m_x, atom);
    QStringList names;
    for (const auto request : requests)
        if (const auto reply = xOwned(xcb_get_atom_name_reply(m_x, request, nullptr)))
            names << QString::fromLatin1(xcb_get_atom_name_name(reply.get()), reply->name_len);
    return names;
}
