/*
 * Drives the screen time counter with a fake clock, front application and idle time, then checks
 * what it counts, saves and shows. A tick comes every five seconds and adds that time to the
 * application in front and to the half hour of its kind, unless the user has been idle too long.
 * Days are stored before launch(), so that the tool finds them at its start. Saving is less
 * frequent than counting, so live and stored totals can differ.
 */
#include "tools/screentime/ScreenTimeTool.h"

#include "core/Persist.h"
#include "support/FakeServices.h"
#include "support/Stage.h"

using testing::IsSupersetOf;

struct ScreenTime : testing::Test, FakeServices {
    ScreenTime() { applications.front = {"Editor", "org.example.Editor"}; }

    ScreenTimeTool& launch() { return tool.emplace(clock, preferences, applications, presence); }
    void store(const ScreenDay& day) { Persist::save(preferences, day, "tavrin.screentime.v2." + day.day); }
    ScreenDay stored(const QString& day) {
        // A day that was never saved reads as empty, so its total is 0.
        return Persist::load<ScreenDay>(preferences, "tavrin.screentime.v2." + day).value_or(ScreenDay{});
    }
    void tickAt(const QString& time) {
        // Jumps to just before the wanted time, so that a tick falls exactly on it.
        clock.set(at(time).addSecs(-5));
        clock.advance(5s);
    }

    LocalZone zone{"UTC"};
    std::optional<ScreenTimeTool> tool;
};

TEST(AppKinds, IdentifiersComeBeforeCategories) {
    // A known identifier wins over the category, and its case matters: com.apple.safari falls back
    // to work.
    const std::tuple<QString, QString, AppKind> cases[] = {
        {"com.apple.Safari", "games", AppKind::browse}, {"com.apple.safari", "", AppKind::work},
        {"com.hnc.Discord", "games", AppKind::talk},    {"com.spotify.client", "", AppKind::fun},
        {"", "social-networking", AppKind::talk},       {"", "kids-games", AppKind::fun},
        {"chromium", "web-browsers", AppKind::browse},  {"", "developer-tools", AppKind::work}};
    for (const auto& [id, category, kind] : cases)
        EXPECT_EQ(AppKinds::of({"App", id, "public.app-category." + category}), kind)
            << qPrintable(id + category);
}

TEST(ScreenDay, AHalfHourGoesToTheFullestKindFromThreeMinutes) {
    // Slot 0 goes to fun with 200 seconds. In slot 1 work and talk tie at 180, and work wins. Slot
    // 2 stays below 180, and slot 47 lies beyond the lists.
    const ScreenDay day{.halfHours = {{"work", {179, 180, 179}}, {"talk", {0, 180}}, {"fun", {200}}}};
    EXPECT_EQ(day.slotKind(0), AppKind::fun);
    EXPECT_EQ(day.slotKind(1), AppKind::work);
    EXPECT_FALSE(day.slotKind(2));
    EXPECT_FALSE(day.slotKind(47));
}

TEST_F(ScreenTime, ShortPausesJoinAStretchAndLongOnesEndIt) {
    launch();
    // Ticks count while idle is below 120: the first, second, fifth and seventh, which makes 20
    // seconds. A pause of up to 300 leaves the stretch open, so three ticks join to 15; 300.1 ends
    // it.
    for (const double idle : {0.0, 119.9, 120.0, 300.0, 0.0, 300.1, 0.0}) {
        presence.idle = idle;
        clock.advance(5s);
    }
    applications.front = {""};
    clock.advance(5s);
    EXPECT_EQ(tool->today().total(), 20);
    EXPECT_EQ(tool->today().longestStretch, 15);
}

TEST_F(ScreenTime, ContinuesAStoredDayWithItsKindsAndPadsShortLists) {
    // The list for talk has one entry and must grow to 48. Talk is also the stored kind of Editor,
    // which is kept for the new ticks.
    store({"2026-03-10", {{"Editor", 5}}, {{"Editor", AppKind::talk}}, {}, {{"talk", {5}}}});
    launch();
    for (const char* time : {"10:29:59", "10:30:00", "23:59:00"})
        tickAt(QString("2026-03-10 ") + time);
    QList<double> expected(48);
    expected[0] = expected[20] = expected[21] = expected[47] = 5;
    EXPECT_EQ(tool->today().halfHours, (QMap<QString, QList<double>>{{"talk", expected}}));
    EXPECT_EQ(tool->today().appBundles["Editor"], "org.example.Editor");
}

TEST_F(ScreenTime, SavesOnceAMinuteAndAtQuit) {
    launch();
    clock.advance(60s);
    EXPECT_EQ(stored("2026-03-10").total(), 0);
    // The save falls on the thirteenth tick, at 65 seconds; the unlock alone does not save.
    clock.advance(20s);
    emit presence.screenUnlocked();
    EXPECT_EQ(stored("2026-03-10").total(), 65);
    tool.reset();
    EXPECT_EQ(stored("2026-03-10").total(), 80);
    EXPECT_EQ(launch().today().unlocks, 1);
}

TEST_F(ScreenTime, MidnightStartsANewDayAndGoingBackContinuesTheOld) {
    launch();
    clock.advance(10s);
    // Moving the clock counts nothing by itself; the new day shows with the next tick, and the
    // stretch starts over.
    clock.set(at("2026-03-11 00:00"));
    EXPECT_EQ(tool->week()[5].total(), 0);
    clock.advance(5s);
    EXPECT_EQ(tool->week()[5].total(), 10);
    EXPECT_EQ(tool->today().longestStretch, 5);

    tickAt("2026-03-10 23:00");
    EXPECT_EQ(tool->today().total(), 15);
    EXPECT_EQ(stored("2026-03-11").total(), 5);
}

TEST_F(ScreenTime, TheDashboardComparesChoosesADayAndFilters) {
    store({"2026-03-04", {{"Old", 7200}}, {{"Old", AppKind::fun}}});
    // Ten minutes are too few to enter the usual day, and the unreadable 6th is skipped, so 7200
    // seconds alone make the usual 2h 00m.
    store({"2026-03-05", {{"Brief", 600}}});
    preferences.setData("tavrin.screentime.v2.2026-03-06", R"({"day":"2026-03-06","apps":{"Broken":9000}})");
    ScreenDay today{.day = "2026-03-10", .unlocks = 12, .longestStretch = 3900};
    // 400 times the sum of 1 to 7 is 11200 seconds, or 3h 06m, which is 4000 more than usual. Talk
    // gets App 1 and App 5, together 2400 seconds, hence 40m.
    for (int i = 1; i <= 7; ++i) {
        const QString name = QString("App %1").arg(i);
        const AppKind kind = AppKind(i % 4);
        today.apps[name] = 400 * i;
        today.appKinds[name] = kind;
        today.halfHours[Json::nameOf(kind)].resize(48);
        today.halfHours[Json::nameOf(kind)][16 + i] = 400 * i;
    }
    store(today);
    launch();
    EXPECT_EQ(tool->topApps().size(), 5);

    Stage stage(clock, workspace);
    stage.showPage(*tool);
    EXPECT_THAT(stage.names(), IsSupersetOf({"TODAY", "3h 06m", "↑ 1h 06m more than usual",
                                             "Usual day 2h 00m", "1h 05m", "12 times", "App 2"}));
    EXPECT_FALSE(stage.shows("App 1"));
    stage.picture("screentime-full");
    stage.click("Talk 40m");
    EXPECT_TRUE(stage.shows("App 1"));
    EXPECT_FALSE(stage.shows("App 7"));
    // The filter for Talk stays on and that day has only fun, so the page looks empty until All is
    // chosen.
    stage.click("Wed, 4 Mar, 2h 00m");
    EXPECT_THAT(
        stage.names(),
        IsSupersetOf({"THAT DAY", "Nothing yet. Tavrin counts the apps you use while it's running."}));
    stage.click("All 2h 00m");
    EXPECT_TRUE(stage.shows("Old"));
}

// The day's row of half hours is one drawing, which must look as the row of rounded rectangles it stands for.
TEST_F(ScreenTime, TheDayTimelineLooksAsARowOfRoundedRectangles) {
    Stage stage(clock, workspace);
    stage.window.resize(400, 60);
    stage.window.setColor(Qt::black);
    // The fractional width makes the pitch 317.5 / 48, about 6.61, so rounding varies the bars:
    // the first starts at 0 and is 6 wide, the second starts at 7 and is 5 wide.
    stage.showSource(R"(
        import Tavrin.ScreenTime
        Item {
            readonly property var colours: Array.from({length: 48}, (_, i) => i % 5 === 0 ? "#40ffffff"
                : i % 3 === 0 ? "#f5a623" : Qt.rgba(0.49, 0.83, 0.7, i % 2 ? 0.25 : 1))
            Item {
                x: 7; y: 5; width: 316.5; height: 18
                Repeater {
                    model: 48
                    Rectangle {
                        required property int index
                        readonly property real pitch: (parent.width + 1) / 48
                        x: Math.round(index * pitch)
                        width: Math.round((index + 1) * pitch) - x - 1
                        height: parent.height
                        radius: 2
                        color: parent.parent.colours[index]
                    }
                }
            }
            DayTimeline { x: 7; y: 35; width: 316.5; height: 18; colours: parent.colours }
        })");
    const QImage picture = stage.picture();
    const int scale = int(stage.window.devicePixelRatio());
    const QImage rectangles = picture.copy(7 * scale, 5 * scale, 318 * scale, 18 * scale),
                 drawn = picture.copy(7 * scale, 35 * scale, 318 * scale, 18 * scale);
    // Two blank crops would also be equal, so a pixel in the first bar must be lit.
    EXPECT_GT(rectangles.pixel(scale, 9 * scale), qRgb(0, 0, 0));
    EXPECT_EQ(drawn, rectangles);
}
