/*
 * Feeds hand-made counters to the system tools through a fake probe and checks the figures that
 * come out. The fixture joins the fakes to one SystemTool, and the statistics, keep-awake and
 * dark-mode tools are built on that same engine. Tests set the probe first and then advance the
 * fake clock to have it read, since rates need two readings and the time between them. Pages are
 * checked by the texts that a Stage finds on them.
 */
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/system/DarkModeTool.h"
#include "tools/system/KeepAwakeTool.h"
#include "tools/system/Sparkline.h"
#include "tools/system/StatsTool.h"
#include "tools/system/SystemStatTools.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

struct System : testing::Test, FakeServices {
    void expectTexts(Stage& stage, const QStringList& texts) {
        EXPECT_THAT(stage.names(), IsSupersetOf(texts));
    }

    // Takes two samples 2 s apart, because a rate needs a difference. Of the 200 new ticks 175 are
    // idle, so 25 / 200 = 12.5 percent shows as 13%. The 68,000 bytes over 2 s make 34 KB/s, and a
    // battery at 101 of 200, or 50.5 percent, shows as 51%.
    void fillIn() {
        probe.sources = {{101, 200, false, false, 125}};
        probe.ticks = {0, 0, 0, 0};
        probe.ram = {8.0 * (1 << 30), 16.0 * (1 << 30)};
        probe.volume = {52'000'000'000, 500'000'000'000};
        probe.network = {{"eth0", {0, 0}}};
        system.startMonitoring();
        probe.ticks = {5, 5, 175, 15};
        probe.network = {{"eth0", {68'000, 24}}};
        clock.advance(2s);
        system.stopMonitoring();
    }

    SystemTool system{clock, probe, displaySleep, appearance, appleScript};
    // Has to stay below system, which it is built from, because members are made in the order they
    // are declared.
    StatsTool stats{system, clock, probe, applications, bluetooth};
};

TEST_F(System, TurnsCountersIntoRatesAcrossWrapsAndFailures) {
    probe.ticks = {10, 10, 80, 0};
    // The first count stands just below the 32-bit limit. From 0xFFFFFF00 to 0x100 is 0x200 once
    // wrapped, so 512 bytes over 2 s give 256 per second.
    probe.network = {{"eth0", {0xFFFFFF00, 100}}, {"lo0", {0, 0}}};
    probe.ram = {1, 4};
    system.startMonitoring();
    EXPECT_EQ(system.cpu(), 0);

    probe.ticks = {20, 20, 155, 5};
    // Loopback traffic stays out of the rate. So does an interface without an earlier reading,
    // whose whole count would otherwise look like a burst.
    probe.network = {{"eth0", {0x100, 300}}, {"lo0", {9000, 9000}}, {"new", {9000, 9000}}};
    clock.advance(2s);
    EXPECT_EQ(system.cpu(), 0.25);
    EXPECT_EQ(system.downPerSecond(), 256);
    EXPECT_EQ(system.upPerSecond(), 100);

    // When readings fail, the processor history repeats its last value, the network rate drops to
    // 0 and the memory total stays as it was.
    probe.ticks.reset();
    probe.ram.reset();
    probe.network.clear();
    clock.advance(2s);
    EXPECT_THAT(system.cpuHistory(), ElementsAre(0, 0.25, 0.25));
    EXPECT_THAT(system.downHistory(), ElementsAre(0, 256, 0));
    EXPECT_EQ(system.memoryTotal(), 4);
    // At a sample every 2 s this adds 100 more. The history stops at 60 and the 256 has left it,
    // but the peak is still remembered.
    clock.advance(200s);
    EXPECT_EQ(system.cpuHistory().size(), 60);
    EXPECT_EQ(system.peakDown(), 256);
}

TEST_F(System, SamplesOnlyWhileSomebodyAsks) {
    // A stop without a start must not count against later starts. The two starts less one stop
    // then leave one asker, so sampling goes on until the second stop.
    system.stopMonitoring();
    system.startMonitoring();
    system.startMonitoring();
    system.stopMonitoring();
    clock.advance(4s);
    EXPECT_EQ(probe.samples, 4);
    system.stopMonitoring();
    clock.advance(10min);
    EXPECT_EQ(probe.samples, 4);
}

TEST_F(System, WarnsOfALowBatteryWithinAMinute) {
    // The limit takes in 15 percent, while 31 of 200, or 15.5 percent, is already above it. A set
    // fourth field silences the warning even at 5 percent. In the last case the source with
    // capacity 0 is passed over and the one at 3 of 100 decides.
    const std::pair<QList<SystemProbe::PowerSource>, bool> cases[] = {
        {{{15, 100}}, true},
        {{{31, 200}}, false},
        {{{5, 100, false, true}}, false},
        {{}, false},
        {{{50, 0}, {3, 100, true, false}}, true}};
    for (const auto& [sources, isLow] : cases) {
        probe.sources = sources;
        clock.advance(60s);
        EXPECT_EQ(stats.compactView().has_value(), isLow);
        EXPECT_EQ(stats.mood() == IslandMood::alert, isLow);
    }
    Stage stage(clock, workspace);
    stage.showCompact(stats);
    EXPECT_TRUE(stage.shows("3%"));
}

TEST_F(System, KeepsAwakeWithOneAssertionUntilTheTimeIsUp) {
    KeepAwakeTool tool(system);
    Stage stage(clock, workspace);
    stage.showPage(tool);
    stage.click("2 hours");
    EXPECT_TRUE(stage.shows("On for 1 h 59 min more"));
    stage.click("30 min");
    // Minutes are cut, so a fresh half hour reads 29, but the last half minute below still reads 1
    // and not 0.
    EXPECT_TRUE(stage.shows("On for 29 more min"));
    EXPECT_EQ(displaySleep.held, 1);
    clock.advance(29min + 30s);
    EXPECT_TRUE(stage.shows("On for 1 more min"));
    clock.advance(30s);
    EXPECT_EQ(displaySleep.held, 0);
    EXPECT_FALSE(stage.shows("Turn off"));

    stage.click("Until off");
    clock.advance(24h);
    expectTexts(stage, {"On until you turn it off", "Turn off"});
    // The hour asked for here replaces the open-ended hold. When it is refused the old hold must
    // be gone too, or the display would stay on while the page says Off.
    displaySleep.refuses = true;
    stage.click("1 hour");
    EXPECT_TRUE(stage.shows("Off"));
    EXPECT_EQ(displaySleep.held, 0);
    EXPECT_FALSE(tool.compactView());
}

TEST_F(System, KeepAwakeIsOnOnlyWhileTheDesktopHoldsTheDisplayOn) {
    using enum DisplaySleep::Assertion::State;
    KeepAwakeTool tool(system);
    Stage stage(clock, workspace);
    stage.showPage(tool);
    displaySleep.answersLater = true;
    // Plain held is the enumerator here, while displaySleep.held counts the holds. Until the
    // desktop answers, the page must say Off, even in the second pass, where a granted hold is
    // being replaced.
    for (const auto answer : {held, refused}) {
        stage.click("30 min");
        EXPECT_TRUE(stage.shows("Off"));
        EXPECT_FALSE(tool.compactView());
        displaySleep.latest->become(answer);
        EXPECT_EQ(stage.shows("On for 29 more min"), answer == held);
    }
    EXPECT_EQ(displaySleep.held, 0);

    // The desktop lets go of a hold that it granted.
    stage.click("Until off");
    displaySleep.latest->become(held);
    EXPECT_TRUE(stage.shows("Turn off"));
    clock.advance(1h);
    displaySleep.latest->become(refused);
    EXPECT_TRUE(stage.shows("Off"));
    EXPECT_FALSE(stage.shows("Turn off"));
    EXPECT_EQ(displaySleep.held, 0);

    // An answer that comes after the time is up.
    stage.click("30 min");
    // The half hour has run out before the grant arrives, so the hold has to be given back at
    // once.
    clock.advance(31min);
    displaySleep.latest->become(held);
    EXPECT_FALSE(tool.engine().keepAwakeOn());
    EXPECT_EQ(displaySleep.held, 0);
}

TEST_F(System, DarkModeShowsWhatTheDesktopSaysNotWhatWasAsked) {
    DarkModeTool tool(system);
    Stage stage(clock, workspace);
    stage.showPage(tool);
    stage.click("Switch to dark");
    // The request for the script may arrive a little later than the click, so the test waits for
    // it. The page goes on saying light until the appearance itself changes.
    ASSERT_TRUE(eventually([&] { return scripts.asked.size() == 1; }));
    clock.advance(400ms);
    EXPECT_TRUE(stage.shows("Light mode is on"));
    appearance.dark = true;
    clock.advance(2s);
    expectTexts(stage, {"Dark mode is on", "Switch to light"});
}

TEST_F(System, TheSystemPageAndTheSingleStatisticsWriteEveryFigure) {
    Stage stage(clock, workspace);
    stage.showPage(system);
    expectTexts(stage, {"No battery", "0.0 / 0.0 GB"});
    stage.clear();
    fillIn();
    stage.showPage(system);
    expectTexts(stage,
                {"51%", "13%", "8.0 / 16.0 GB", "↓ 34 KB/s", "↑ 12 bytes/s", "Disk · 500 GB", "52 GB free"});
    stage.picture("system");
    stage.click("Turn on");
    stage.click("1 hour");
    expectTexts(stage, {"On for 59 more min", "Turn off"});

    // The tool type cannot be deduced from the texts, which is why the calls below name it through
    // operator().
    const auto expectPage = [&]<class Tool>(const QStringList& texts) {
        stage.showPage(Tool("one", "One", "cpu", "System", system));
        expectTexts(stage, texts);
    };
    expectPage.operator()<ProcessorTool>({"Processor in use", "13%"});
    expectPage.operator()<MemoryTool>({"8.0 GB", "of 16.0 GB"});
    expectPage.operator()<NetworkTool>({"34 KB/s", "Upload 12 bytes/s"});
    expectPage.operator()<DiskTool>({"52 GB", "of 500 GB"});
    expectPage.operator()<BatteryTool>({"51%", "About 2 h 5 min left"});
    stage.picture("statistic");
}

TEST_F(System, StatsListsTheThreeBusiestApplicationsAndQuitsOne) {
    applications.all = {
        {"Idle", {}, {}, 1}, {"", {}, {}, 2}, {"Tied", {}, {}, 3}, {"Busy", {}, {}, 4}, {"Light", {}, {}, 5}};
    // Loads are matched to applications by process number, so 99, which belongs to none, is left
    // out despite its 80 percent. Number 2 has an empty name and is listed as App.
    probe.loads = {{1, 0.4}, {2, 12.46}, {3, 12.46}, {4, 150}, {5, 0.5}, {99, 80}};
    const auto names = [&] {
        QStringList list;
        for (const auto& app : stats.busyApps())
            list << app.name;
        return list.join(u' ');
    };
    Stage stage(clock, workspace);
    stage.showPage(stats);
    stage.click("Busiest apps");
    EXPECT_EQ(names(), "Busy App Tied");
    expectTexts(stage, {"150%", "12%"});
    stage.picture("stats-apps");

    stage.click("Quit Busy");
    EXPECT_THAT(applications.terminated, ElementsAre(4));
    // Takes away the nameless one, Tied and Busy, leaving Idle at 0.4 and Light at 0.5. Only the
    // latter is busy enough to be listed.
    applications.all.remove(1, 3);
    clock.advance(1500ms);
    EXPECT_EQ(names(), "Light");
    probe.loads.clear();
    clock.advance(20s);
    EXPECT_TRUE(stage.shows("Nothing is working hard right now."));
}

TEST_F(System, StatsShowsBatteryDetailsAndFourDevices) {
    fillIn();
    // 4499 of 5000 is 89.98 percent and shows as 89%, so health is cut, not rounded. The uptime
    // below is cut too: 25.5 hours read as 1d 1h.
    probe.wear = {212, 5000, 4499};
    probe.uptime = 25.5 * 3600;
    probe.heat = SystemProbe::ThermalState::serious;
    Stage stage(clock, workspace);
    stage.showPage(stats);
    expectTexts(stage, {"Cpu 13 percent", "Disk 90 percent", "2h 5m left", "89%", "212", "1d 1h",
                        "Peak 34 KB/s", "Hot · close heavy apps", "No Bluetooth devices connected."});

    // Separate left, right and case levels are written together when there is no single level. One
    // ear has both kinds, and its single 60% wins over the 10%.
    bluetooth.devices = {
        {"Buds", {}, "80%", "75%", "50%"}, {"One ear", "60%", "10%"}, {"Mouse"}, {"Pen"}, {"Fifth"}};
    stage.click("Check again");
    expectTexts(stage, {"L 80 · R 75 · Case 50", "60%", "Pen"});
    EXPECT_FALSE(stage.shows("Fifth"));
    stage.picture("stats-full");

    // Health is capped, so 5200 of 5000 gives 100. A figure as low as 100 of 5000, a zero capacity
    // or missing values give no health at all.
    const std::pair<SystemProbe::BatteryWear, std::optional<qint64>> cases[] = {
        {{{}, 5000, 5200}, 100}, {{{}, 5000, 100}, {}}, {{{}, 0, 4000}, {}}, {{}, {}}};
    for (const auto& [wear, health] : cases) {
        probe.wear = wear;
        stats.refreshExtras();
        EXPECT_EQ(stats.health(), health);
    }
}

TEST(Sparkline, StaysWithinItsBox) {
    EXPECT_EQ(Sparkline::points({}, 1, {10, 4}), QPolygonF({{0, 4}, {10, 4}}));
    // With a peak of 2, the value 1 lies halfway up the box of height 4. The values -1 and 9 are
    // held to the bottom and the top, and y grows downwards.
    EXPECT_EQ(Sparkline::points({-1, 1, 9}, 2, {10, 4}), QPolygonF({{0, 4}, {5, 2}, {10, 0}}));
}
