#pragma once

#include <QStringList>

/// Which tools get a tab and which are left to the all-tools grid.
struct TabLayout {
    QStringList tabs;
    QStringList overflow;

    /// Home, then at most `limit` − 1 starred tools in the order of `all`.
    static TabLayout make(const QStringList& all, const QString& homeID, const QStringList& starred,
                          int limit);
};
