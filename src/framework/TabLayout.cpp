/*
 * Splits the ids into tabs and overflow in one pass that keeps their order, then puts home in
 * front.
 */
#include "framework/TabLayout.h"

TabLayout TabLayout::make(const QStringList& all, const QString& homeID, const QStringList& starred,
                          int limit) {
    TabLayout layout;
    for (const QString& id : all) {
        if (id == homeID)
            continue;
        // One place stays reserved for home: a limit of 10 admits nine starred tools, and further
        // ones go to the overflow.
        const bool shown = starred.contains(id) && layout.tabs.size() < limit - 1;
        (shown ? layout.tabs : layout.overflow) << id;
    }
    if (all.contains(homeID))
        layout.tabs.prepend(homeID);
    return layout;
}
