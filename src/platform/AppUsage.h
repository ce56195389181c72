#pragma once

#include <QHashFunctions>
#include <QString>

/// One application's active time: a row of a top list.
struct AppUsage {
    QString name;
    double seconds = 0;

    bool operator==(const AppUsage&) const = default;
};

inline size_t qHash(const AppUsage& usage, size_t seed = 0) {
    return qHashMulti(seed, usage.name, usage.seconds);
}
