#pragma once

#include "tools/home/HomeEngines.h"
#include "tools/home/WidgetContent.h"

// The content of each kind of widget, as a function of its engines, its size and the time.

namespace NowPlayingWidget {
QVariantMap content(const NowPlayingTool& tool, WidgetSize size, const QDateTime& now);
}

namespace UpNextWidget {
QVariantMap content(const HomeEngines& engines, WidgetSize size, const QDateTime& now);
QString relative(const QDateTime& date, const QDateTime& now);
} // namespace UpNextWidget

namespace AIUsageWidget {
QVariantMap content(const AIUsageTool& tool, WidgetSize size);
}

namespace TodosWidget {
QVariantMap content(const NotesTool& notes, WidgetSize size);
/// Ticks the row at a position of the content.
void toggle(NotesTool& notes, int position);
} // namespace TodosWidget

namespace BatteryWidget {
QVariantMap content(const SystemTool& system, WidgetSize size);
}

namespace ShelfWidget {
QVariantMap content(const ShelfTool& shelf, WidgetSize size);
}

namespace ClipboardWidget {
QVariantMap content(const ClipboardTool& clipboard, WidgetSize size, const QDateTime& now);
}

namespace ScreenTimeWidget {
QVariantMap content(const ScreenTimeTool& tool, WidgetSize size);
}

namespace ClocksWidget {
QVariantMap content(const TimeTool& time, WidgetSize size, const QDateTime& now);
}

namespace WeatherWidget {
QVariantMap content(const WeatherTool& tool, WidgetSize size);
}
