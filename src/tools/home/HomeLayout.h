#pragma once

#include "core/Json.h"

#include <QColor>

#include <array>

enum class HomeWidget {
    nowPlaying,
    upNext,
    aiUsage,
    todos,
    battery,
    shelf,
    clipboard,
    screenTime,
    clocks,
    weather
};

constexpr auto jsonNames(HomeWidget) {
    return std::array{"nowplaying", "upnext",    "aiusage",    "todos",  "battery",
                      "shelf",      "clipboard", "screentime", "clocks", "weather"};
}

/// One column, both columns, or both columns and two rows.
enum class WidgetSize { small, medium, large };

constexpr auto jsonNames(WidgetSize) {
    return std::array{"S", "M", "L"};
}

/// What is fixed about a kind of widget.
struct WidgetKind {
    QString title;
    QString symbol;
    /// The tool that a click opens.
    QString sourceToolID;
    QColor color;
    WidgetSize sizeWhenAdded;

    static WidgetKind of(HomeWidget widget);
};

/// One widget on the page.
struct Placement {
    HomeWidget widget = HomeWidget::nowPlaying;
    WidgetSize size = WidgetSize::small;

    static constexpr auto jsonFields() {
        return std::tuple{Json::field("widget", &Placement::widget), Json::field("size", &Placement::size)};
    }
    bool operator==(const Placement&) const = default;
};
