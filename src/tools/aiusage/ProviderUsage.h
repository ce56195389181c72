#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

/// One figure of a provider.
struct UsageMeter {
    QString label;
    /// May exceed 100; none for a meter without a fill.
    std::optional<double> percent;
    QString value;
    QString detail;
    /// Only limits are ranked, and coloured by how full they are.
    bool isLimit = false;
    std::optional<QDateTime> resetDate;

    bool operator==(const UsageMeter&) const = default;
};

/// Where a provider's reading stands.
struct UsageStatus {
    enum Kind { empty, failed, loading, ready, signedOut };

    Kind kind = loading;
    /// Why it is empty or has failed.
    QString text;

    bool operator==(const UsageStatus&) const = default;
};

/// The latest reading of a provider.
struct ProviderUsage {
    UsageStatus status;
    /// Where the figures come from.
    QString source;
    /// In display order; none unless it is ready.
    QList<UsageMeter> meters;

    bool is(UsageStatus::Kind kind) const { return status.kind == kind; }
    bool operator==(const ProviderUsage&) const = default;

    static ProviderUsage empty(const QString& why, const QString& source) {
        return {{UsageStatus::empty, why}, source};
    }
    static ProviderUsage failed(const QString& why, const QString& source = {}) {
        return {{UsageStatus::failed, why}, source};
    }
    static ProviderUsage ready(const QList<UsageMeter>& meters, const QString& source) {
        return {{UsageStatus::ready}, source, meters};
    }
    static ProviderUsage loading() { return {{UsageStatus::loading}}; }
    static ProviderUsage signedOut() { return {{UsageStatus::signedOut}}; }
};
