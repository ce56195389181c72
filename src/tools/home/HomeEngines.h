#pragma once

#include <QList>

class AIUsageTool;
class ClipboardTool;
class FocusTimerTool;
class IslandTool;
class NotesTool;
class NowPlayingTool;
class SchoolTool;
class ScreenTimeTool;
class ShelfTool;
class SystemTool;
class TimeTool;
class WeatherTool;
enum class HomeWidget;

/// The engines behind Home's widgets, found among the other tools. Any may be missing.
struct HomeEngines {
    explicit HomeEngines(const QList<IslandTool*>& sources);

    /// Those that a kind of widget reads, as far as they are there.
    QList<IslandTool*> behind(HomeWidget widget) const;

    NowPlayingTool* nowPlaying = nullptr;
    FocusTimerTool* focus = nullptr;
    TimeTool* time = nullptr;
    NotesTool* notes = nullptr;
    SystemTool* system = nullptr;
    SchoolTool* school = nullptr;
    ShelfTool* shelf = nullptr;
    ClipboardTool* clipboard = nullptr;
    AIUsageTool* aiUsage = nullptr;
    ScreenTimeTool* screenTime = nullptr;
    WeatherTool* weather = nullptr;
};
