#pragma once

#include <QColor>

#include <array>

struct RunningApplication;

/// The kind of activity that an application stands for.
enum class AppKind { work, talk, browse, fun };

constexpr auto jsonNames(AppKind) {
    return std::array{"work", "talk", "browse", "fun"};
}

namespace AppKinds {

inline constexpr std::array allCases{AppKind::work, AppKind::talk, AppKind::browse, AppKind::fun};

AppKind of(const RunningApplication& app);
QColor colour(AppKind kind);
QString title(AppKind kind);

} // namespace AppKinds
