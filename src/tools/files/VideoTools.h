#pragma once

#include "tools/files/Conversion.h"

/// The conversions of video and sound, by FFmpeg. Pictures come out upright and are never scaled up.
namespace VideoTools {

Conversion::Result smaller(const Conversion& conversion);
Conversion::Result at720p(const Conversion& conversion);
Conversion::Result audio(const Conversion& conversion);
Conversion::Result muted(const Conversion& conversion);
Conversion::Result firstFrame(const Conversion& conversion);
Conversion::Result gif(const Conversion& conversion);

} // namespace VideoTools
