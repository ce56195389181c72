#pragma once

#include "linux/XConnection.h"
#include "platform/PointerMoves.h"

#include <optional>

/// Hears the pointer's moves on X11 as raw motion, which the server reports wherever the pointer is.
class X11PointerMoves final : public PointerMoves {
public:
    /// False where the server cannot be reached or has no XInput 2.
    bool hearsMoves() override;

private:
    void open();
    void setWatches(bool watches) override;

    // Opened when first needed, on a connection of its own so that its events disturb nobody else's.
    std::optional<XConnection> m_x;
    bool m_hears = false;
};
