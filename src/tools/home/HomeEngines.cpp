/*
 * Finds the engines that Home's widgets read by looking through the other tools once, on
 * construction. Some are tools themselves, while others are reached through a linked tool's
 * `engine()` or the timers hub, and whatever isn't found stays null. `behind` then answers from
 * these pointers which engines a kind of widget depends on.
 */
#include "tools/home/HomeEngines.h"

#include "tools/aiusage/AIUsageTool.h"
#include "tools/clipboard/ClipboardTool.h"
#include "tools/focus/FocusTimerTool.h"
#include "tools/home/HomeLayout.h"
#include "tools/notes/TodosTool.h"
#include "tools/nowplaying/NowPlayingTool.h"
#include "tools/school/DeadlinesTool.h"
#include "tools/screentime/ScreenTimeTool.h"
#include "tools/shelf/ShelfTool.h"
#include "tools/system/StatsTool.h"
#include "tools/system/SystemTool.h"
#include "tools/time/TimeTool.h"
#include "tools/timers/TimersHubTool.h"
#include "tools/weather/WeatherTool.h"

namespace {

template <class Linked>
auto* engineOf(const QList<IslandTool*>& sources) {
    const Linked* tool = firstToolOf<Linked>(sources);
    return tool ? &tool->engine() : nullptr;
}

} // namespace

HomeEngines::HomeEngines(const QList<IslandTool*>& sources)
    : nowPlaying(firstToolOf<NowPlayingTool>(sources)),
      notes(engineOf<TodosTool>(sources)),
      system(engineOf<StatsTool>(sources)),
      school(engineOf<DeadlinesTool>(sources)),
      shelf(firstToolOf<ShelfTool>(sources)),
      clipboard(firstToolOf<ClipboardTool>(sources)),
      aiUsage(firstToolOf<AIUsageTool>(sources)),
      screenTime(firstToolOf<ScreenTimeTool>(sources)),
      weather(firstToolOf<WeatherTool>(sources)) {
    if (const auto* hub = firstToolOf<TimersHubTool>(sources)) {
        focus = &hub->focus();
        time = &hub->time();
    }
}

QList<IslandTool*> HomeEngines::behind(HomeWidget widget) const {
    // In the order of the kinds.
    const QList<IslandTool*> all[] = {{nowPlaying}, {focus, time, school}, {aiUsage},    {notes}, {system},
                                      {shelf},      {clipboard},           {screenTime}, {time},  {weather}};
    // The enum's value is the index, so the rows above must follow `HomeWidget`: `clocks` is 8 and
    // finds `{time}`. Up next has three engines; if the school one is missing, its null is removed
    // and two remain.
    QList<IslandTool*> engines = all[int(widget)];
    engines.removeAll(nullptr);
    return engines;
}
