#pragma once

#include <QVariantMap>

class ScreenTimeTool;

/// Everything that the screen-time dashboard shows, as it is written and drawn there.
namespace ScreenTimeReadouts {

/// The members "day", "week" and "apps", one for each card.
QVariantMap page(const ScreenTimeTool& tool);

} // namespace ScreenTimeReadouts
