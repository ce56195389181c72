#pragma once

#include "core/Json.h"
#include "platform/AppUsage.h"
#include "tools/screentime/AppKind.h"

/// One day's record of screen time. All amounts are seconds.
struct ScreenDay {
    static constexpr int slotCount = 48;

    /// As "yyyy-MM-dd".
    QString day;
    /// These three are by the application's name.
    QMap<QString, double> apps;
    QMap<QString, AppKind> appKinds;
    QMap<QString, QString> appBundles;
    /// By the name of a kind, its seconds in each half hour. A stored list may be short.
    QMap<QString, QList<double>> halfHours;
    qint64 unlocks = 0;
    double longestStretch = 0;

    double total() const;
    double seconds(AppKind kind) const;
    /// The kind that filled most of a half hour, if any filled three minutes of it.
    std::optional<AppKind> slotKind(int slot) const;
    /// The applications of a kind, or all, with the most used first.
    QList<AppUsage> ranking(std::optional<AppKind> kind = std::nullopt) const;

    bool operator==(const ScreenDay&) const = default;

    static constexpr auto jsonFields() {
        return std::tuple{Json::field("day", &ScreenDay::day),
                          Json::field("apps", &ScreenDay::apps),
                          Json::field("appKinds", &ScreenDay::appKinds),
                          Json::field("appBundles", &ScreenDay::appBundles),
                          Json::field("slots", &ScreenDay::halfHours),
                          Json::field("unlocks", &ScreenDay::unlocks),
                          Json::field("longestStretch", &ScreenDay::longestStretch)};
    }
};
