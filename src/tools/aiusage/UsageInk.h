#pragma once

#include "kit/Ink.h"
#include "tools/aiusage/ProviderUsage.h"

/// The colours that tell how full a limit is.
namespace UsageInk {

inline QColor amber() {
    return Ink::amber();
}

inline QColor red() {
    return Ink::rgb(1, 0.42, 0.37);
}

inline QColor bar(const UsageMeter& meter, const QColor& tint) {
    if (!meter.isLimit)
        return Ink::alpha(tint, 0.85);
    return meter.percent >= 90 ? red() : meter.percent >= 70 ? amber() : Ink::primary();
}

/// It warns later than a bar does, being in sight all day.
inline QColor ring(double percent) {
    return percent >= 90 ? red() : percent >= 80 ? amber() : Ink::rgb(0.45, 0.85, 0.55);
}

} // namespace UsageInk
