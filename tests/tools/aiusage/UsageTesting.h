#pragma once

#include "tools/aiusage/ProviderUsage.h"

#include <QStringList>

/// A reading on one line: its source, then its status or each of its meters.
inline QString described(const ProviderUsage& usage) {
    QStringList parts{usage.source};
    if (!usage.is(UsageStatus::ready))
        parts << QStringList{"empty: ", "failed: ", "loading", "", "signed out"}.at(usage.status.kind) +
                     usage.status.text;
    for (const UsageMeter& meter : usage.meters)
        parts << QString("%1 [%2] %3, %4")
                     .arg(meter.label, meter.percent ? QString::number(*meter.percent) : "", meter.value,
                          meter.detail);
    return parts.join(" | ");
}
