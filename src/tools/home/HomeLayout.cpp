/*
 * Holds what is fixed about each kind of widget in one table, from which `of` hands out copies.
 */
#include "tools/home/HomeLayout.h"

#include "kit/Ink.h"

WidgetKind WidgetKind::of(HomeWidget widget) {
    using enum WidgetSize;
    // The rows stand in the order of `HomeWidget`, whose value is the index: `battery` is 4 and
    // finds the fifth row. A new case needs its row at the same position, or the kinds after it
    // get each other's titles and tools.
    static const WidgetKind kinds[] = {
        {"Now playing", "music.note", "nowplaying", Ink::rgb(0.914, 0.725, 0.651), medium},
        {"Up next", "timer", "timers", Ink::amber(), small},
        {"AI usage", "gauge.with.dots.needle.67percent", "aiusage", Ink::rgb(0.851, 0.467, 0.341), medium},
        {"To-dos", "checklist", "todos", Ink::rgb(0.494, 0.827, 0.698), medium},
        {"Battery", "battery.75", "stats", Ink::rgb(0.608, 0.89, 0.478), small},
        {"Shelf", "tray", "shelf", Ink::rgb(0.612, 0.765, 1), small},
        {"Clipboard", "doc.on.clipboard", "clipboard", Ink::rgb(0.788, 0.714, 1), small},
        {"Screen time", "hourglass", "screentime", Ink::rgb(1, 0.827, 0.42), small},
        {"Clocks", "globe", "clocks", Ink::rgb(0.85, 0.85, 0.85), small},
        {"Weather", "cloud.sun.fill", "weather", Ink::rgb(0.61, 0.77, 1), medium},
    };
    return kinds[int(widget)];
}
