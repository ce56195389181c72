#pragma once

#include <QMetaType>

#include <array>

/// How the dots of a message move. `Json::nameOf` and `Json::caseNamed` give and read the stored names.
enum class MessageMovement { glide, hop, breathe, twinkle, spectrum };

constexpr auto jsonNames(MessageMovement) {
    return std::array{"glide", "hop", "breathe", "twinkle", "spectrum"};
}

Q_DECLARE_METATYPE(MessageMovement)
