/*
 * Creates the engines and tools, lists the tools in catalogue order and puts a registry over them.
 * Several tools are only faces of a shared engine, so the engine is made first and passed to each
 * by reference. Everything made goes through make(), which records it as owned in order of
 * creation, and the destructor takes that order backwards. The island gets its links to the notes
 * and the shelf from here too.
 */
#include "app/ToolCatalog.h"

#include "framework/Services.h"
#include "tools/airdrop/AirDropTool.h"
#include "tools/aiusage/AIUsageTool.h"
#include "tools/clipboard/ClipboardTool.h"
#include "tools/designkit/DesignKitFaces.h"
#include "tools/developer/DeveloperFaces.h"
#include "tools/downloads/DownloadsTool.h"
#include "tools/files/FilesTool.h"
#include "tools/focus/BreaksTool.h"
#include "tools/focus/SoundsTool.h"
#include "tools/home/HomeTool.h"
#include "tools/lookup/LookupFaces.h"
#include "tools/message/MessageTool.h"
#include "tools/notes/NotesListTool.h"
#include "tools/notes/TodosTool.h"
#include "tools/notes/TopThreeTool.h"
#include "tools/nowplaying/AudioOutputTool.h"
#include "tools/nowplaying/NowPlayingTool.h"
#include "tools/school/ClassesTool.h"
#include "tools/school/DeadlinesTool.h"
#include "tools/screenshots/ScreenshotsTool.h"
#include "tools/screentime/ScreenTimeTool.h"
#include "tools/shelf/ShelfTool.h"
#include "tools/system/DarkModeTool.h"
#include "tools/system/KeepAwakeTool.h"
#include "tools/system/StatsTool.h"
#include "tools/teleprompter/TeleprompterTool.h"
#include "tools/time/ClocksTool.h"
#include "tools/time/CountdownTool.h"
#include "tools/time/PlannerTool.h"
#include "tools/timers/TimersHubTool.h"
#include "tools/units/UnitsConverterTool.h"
#include "tools/weather/WeatherTool.h"
#include "tools/zip/ZipTool.h"

// The tools have to exist before the registry, which takes their list. The home tool needs the
// registry in turn, so it receives it in a separate step at the end.
ToolCatalog::ToolCatalog(const Services& services) {
    ToolRegistry::Catalog catalog{.tools = makeAll(services),
                                  .homeID = "home",
                                  .starterIDs = starterIDs(),
                                  .tabLabels = tabLabels(),
                                  .renamedIDs = {{"scratchpad", "notes"}}};
    // Made after all the tools, so it is the first to go when the catalogue is destroyed.
    m_registry = make<ToolRegistry>(std::move(catalog), services.clock, services.preferences,
                                    services.celebrations, services.pins);
    m_registry->toolOf<HomeTool>()->setRegistry(m_registry);
}

// Latest first, since each may hold those made before it.
ToolCatalog::~ToolCatalog() {
    // Removing from the back fixes the order, which the standard does not promise for a vector
    // that destroys its own elements.
    while (!m_owned.empty())
        m_owned.pop_back();
}

// Returns only the tools that are to be listed. The engines made at the top are owned all the same
// but stay out of the list, except the shelf, which is both.
QList<IslandTool*> ToolCatalog::makeAll(const Services& s) {
    // The engines that stand behind more than one tool.
    auto* focus = make<FocusTimerTool>(s.clock, s.preferences, s.celebrations, s.sounds, s.soundStream,
                                       s.presence, s.applications);
    // Shared by the timers hub, the clocks, the countdown and the planner.
    auto* time = make<TimeTool>(s.clock, s.preferences, s.sounds);
    // Shared by the notes list, the to-dos and the top three, so they work on the same notes
    // engine.
    auto* notes = make<NotesTool>(s.clock, s.preferences, s.celebrations, s.pins);
    auto* developer = make<DeveloperTool>(s.clock, s.preferences, s.pasteboard, s.workspace, s.ports);
    auto* designKit =
        make<DesignKitTool>(s.clock, s.preferences, s.pasteboard, s.colorSampler, s.screenCover);
    auto* school = make<SchoolTool>(s.clock, s.preferences, s.celebrations);
    auto* lookup = make<LookupTool>(s.dictionary, s.pasteboard);
    // Made ahead of its place in the list because the notes list takes a pointer to it.
    auto* shelf = make<ShelfTool>(s.preferences);
    auto* system = make<SystemTool>(s.clock, s.probe, s.displaySleep, s.appearance, s.appleScript);

    // A braced list is evaluated from left to right, so the tools are also created in this order.
    // The WaterTracker is an argument of the hub, so it is made and recorded before the hub and
    // outlives it.
    QList<IslandTool*> tools{
        // Media
        make<NowPlayingTool>(s.clock, s.appleScript, s.players, s.audioOutputs, s.http),
        make<AudioOutputTool>(s.clock, s.audioOutputs),

        // Files
        shelf,
        make<FilesTool>(s.clock, s.openPanel, s.workspace),
        make<ScreenshotsTool>(s.clock, s.workspace),
        make<DownloadsTool>(s.clock, s.workspace),
        make<AirDropTool>(s.nearbySharing),
        make<ZipTool>(),

        // Writing
        make<NotesListTool>(*notes, shelf, s.pins, s.pasteboard, s.sounds, s.workspace),
        make<ClipboardTool>(s.clock, s.pasteboard, s.pasteboardReader),
        make<TodosTool>(*notes),
        make<TopThreeTool>(*notes),
        make<MessageTool>(s.preferences, s.pins),
        make<TeleprompterTool>(s.clock, s.preferences),

        // Focus
        make<TimersHubTool>(*focus, *time, *make<WaterTracker>(s.clock, s.preferences, s.celebrations)),
        make<ScreenTimeTool>(s.clock, s.preferences, s.applications, s.presence),
        make<BreaksTool>(*focus),
        make<SoundsTool>(*focus),

        // Time
        make<ClocksTool>(*time),
        make<CountdownTool>(*time),
        make<PlannerTool>(*time),

        // System
        make<StatsTool>(*system, s.clock, s.probe, s.applications, s.bluetooth),
        make<KeepAwakeTool>(*system),
        make<DarkModeTool>(*system),

        // Weather
        make<WeatherTool>(s.clock, s.preferences, s.http),

        // Developer
        make<CommandsTool>(*developer),
        make<PortsTool>(*developer),
        make<DevUtilitiesTool>(*developer),

        // AI
        make<AIUsageTool>(s.clock, s.preferences, s.workspace, s.webBrowser),

        // Design
        make<ColourPickerTool>(*designKit),
        make<ContrastTool>(*designKit),
        make<RulerTool>(*designKit),
        make<FontsTool>(*designKit),

        // Learning
        make<ClassesTool>(*school),
        make<DeadlinesTool>(*school),
        make<DictionaryTool>(*lookup),
        make<CalculatorTool>(*lookup),
        make<UnitsConverterTool>(s.clock, s.http, s.pasteboard, s.preferences),
    };
    // The home tool gets the list as it stands before this call, so it does not find itself there.
    // Afterwards it comes first in the catalogue.
    tools.prepend(make<HomeTool>(tools, s.preferences));
    return tools;
}

// The drop handler holds a bare pointer to the shelf, so these links must not be used after the
// catalogue is gone. AppDelegate declares its controller below its catalogue, which destroys the
// controller first.
IslandLinks ToolCatalog::islandLinks() const {
    auto* shelf = m_registry->toolOf<ShelfTool>();
    return {.notesID = "notes",
            .dropToolID = shelf->id(),
            .acceptDrop = std::bind_front(&ShelfTool::accept, shelf)};
}

// These must match the ids that the tools give themselves, which the compiler cannot check. Home
// is not among them, as the registry is told of it separately.
QStringList ToolCatalog::starterIDs() {
    return {"nowplaying", "shelf",   "timers",  "notes",    "stats",
            "screentime", "weather", "aiusage", "clipboard"};
}

// Keyed by tool id, not by the name shown: "audiooutput" gets the label "Output".
QHash<QString, QString> ToolCatalog::tabLabels() {
    return {{"nowplaying", "Playing"},    {"audiooutput", "Output"},  {"screenshots", "Shots"},
            {"teleprompter", "Prompter"}, {"screentime", "Screen"},   {"clocks", "Clocks"},
            {"planner", "Planner"},       {"keepawake", "Awake"},     {"darkmode", "Dark"},
            {"devutils", "Utilities"},    {"colourpicker", "Colour"}, {"calculator", "Calc"}};
}
