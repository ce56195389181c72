#pragma once

#include "linux/XConnection.h"
#include "platform/PasteboardReader.h"

/// Reads the CLIPBOARD selection step by step as the owner's answers come in. It only ever waits for the X
/// server, which `QClipboard` does not promise.
class X11PasteboardReader final : public PasteboardReader {
public:
    /// Larger contents are passed over. `selection` is the clipboard, or PRIMARY for what is selected
    /// anywhere.
    explicit X11PasteboardReader(qsizetype mostBytes = 4 << 20, QByteArray selection = "CLIPBOARD");

    qint64 changeCount() const override { return m_changeCount; }
    void requestTypes() override;
    void requestText() override;

private:
    /// Gets the bytes of an answer; none for a refusal or one that is too large.
    using Receiver = std::function<void(const QByteArray&)>;

    struct Transfer {
        Receiver receiver;
        QByteArray bytes;
        qsizetype size = 0;
        bool comesInPieces = false;
    };

    void request(const QByteArray& target, Receiver receiver);
    void handle(const xcb_generic_event_t& event);
    void takeAnswer();
    void finishTransfer();
    QStringList atomNames(const QByteArray& atoms);

    const qsizetype m_mostBytes;
    const QByteArray m_selection;
    XConnection m_x;
    qint64 m_changeCount = 0;
    /// Each copy is read through a window of its own, so that a late answer cannot pass for a newer one.
    xcb_window_t m_window = XCB_NONE;
    xcb_window_t m_formerWindow = XCB_NONE;
    QStringList m_types;
    std::optional<Transfer> m_transfer;
};
