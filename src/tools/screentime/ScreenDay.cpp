/*
 * Derives sums, the leading kind of a half hour and a ranking from one day's maps, afresh at each
 * call. Applications are matched between the maps by name; one without an entry in appKinds counts
 * in total() but under no kind.
 */
#include "tools/screentime/ScreenDay.h"

#include <numeric>

double ScreenDay::total() const {
    return std::accumulate(apps.begin(), apps.end(), 0.0);
}

double ScreenDay::seconds(AppKind kind) const {
    double sum = 0;
    for (const auto& [name, itsKind] : appKinds.asKeyValueRange())
        if (itsKind == kind)
            sum += apps.value(name);
    return sum;
}

std::optional<AppKind> ScreenDay::slotKind(int slot) const {
    constexpr double leastSeconds = 180;
    std::optional<AppKind> winner;
    double best = 0;
    for (const AppKind kind : AppKinds::allCases) {
        // A missing kind or a list that ends early reads as 0. The comparison is strict, so on a
        // tie the earlier kind in allCases stays: 600 seconds each of work and talk give work.
        if (const double filled = halfHours.value(Json::nameOf(kind)).value(slot);
            filled >= leastSeconds && filled > best) {
            winner = kind;
            best = filled;
        }
    }
    return winner;
}

QList<AppUsage> ScreenDay::ranking(std::optional<AppKind> kind) const {
    QList<AppUsage> rows;
    for (const auto& [name, used] : apps.asKeyValueRange())
        if (!kind || (appKinds.contains(name) && appKinds[name] == kind))
            rows.append({name, used});
    std::ranges::stable_sort(rows, std::greater(), &AppUsage::seconds);
    return rows;
}
