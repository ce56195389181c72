#pragma once

#include <cstdint>

/// The synthesised ambiences.
enum class SoundScene : std::uint8_t { soundBath, nature, ambient, rain, chimes };
