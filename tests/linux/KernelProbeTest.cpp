/*
 * Gives KernelProbe a scratch folder laid out like /sys and /proc, and checks how it filters, adds
 * up and converts what it reads. Successive writes build on each other: a later one replaces just
 * the files it names, and the same probe is then asked again. The last two tests use a probe
 * without a given root and compare it with the machine they run on.
 */
#include "linux/KernelProbe.h"

#include "support/Machine.h"

struct Kernel : testing::Test {
    /// Each of `files` is "name=content".
    void write(const QString& folder, const QStringList& files) {
        // Splits at the first '=' and keeps later ones in the content. "device=" makes a file that
        // holds just a line break, which is enough where its presence is what counts.
        for (const QString& file : files)
            root.write("sys/class/" + folder + u'/' + file.section(u'=', 0, 0),
                       file.section(u'=', 1).toUtf8() + '\n');
    }

    // Declared before the probe, which is built from its path.
    Scratch root;
    KernelProbe probe{root.path()};
};

TEST_F(Kernel, MissingFilesGiveNothing) {
    EXPECT_TRUE(probe.powerSources().isEmpty());
    EXPECT_FALSE(probe.batteryWear().cycleCount);
    EXPECT_FALSE(probe.processorTicks());
    EXPECT_FALSE(probe.memory());
    EXPECT_TRUE(probe.interfaces().isEmpty());
    EXPECT_EQ(probe.thermalState(), SystemProbe::ThermalState::unknown);
}

TEST_F(Kernel, ReadsTheMachinesOwnBatteriesAsOne) {
    write("power_supply/0mouse", {"type=Battery", "scope=Device", "capacity=3", "status=Discharging"});
    write("power_supply/AC", {"type=Mains", "online=0"});
    // Neither a battery of scope Device nor the mains alone makes a power source.
    EXPECT_TRUE(probe.powerSources().isEmpty());

    write("power_supply/BAT0",
          {"type=Battery", "status=Discharging", "energy_now=5000000", "energy_full=45000000",
           "energy_full_design=50000000", "power_now=10000000", "cycle_count=212"});
    write("power_supply/BAT1",
          {"type=Battery", "status=Not charging", "energy_now=20000000", "energy_full=20000000"});
    // Both batteries are added up: 5'000'000 + 20'000'000 now, 45'000'000 + 20'000'000 when full.
    // At a draw of 10'000'000 the 25'000'000 last 2.5 hours, hence 150 minutes.
    const auto source = probe.powerSources().at(0);
    EXPECT_EQ(source.currentCapacity, 25'000'000);
    EXPECT_EQ(source.maxCapacity, 65'000'000);
    EXPECT_EQ(source.minutesToEmpty, 150);
    EXPECT_FALSE(source.onPower);
    EXPECT_EQ(probe.batteryWear().cycleCount, 212);
    // The design capacity comes out a thousand times smaller than energy_full_design, which BAT0
    // alone states.
    EXPECT_EQ(probe.batteryWear().designCapacity, 50'000);

    write("power_supply/AC", {"online=1"});
    write("power_supply/BAT0", {"status=Charging"});
    EXPECT_TRUE(probe.powerSources().at(0).onPower);
    EXPECT_TRUE(probe.powerSources().at(0).isCharging);
    // power_now is still there, but while charging it says nothing about the time to empty.
    EXPECT_FALSE(probe.powerSources().at(0).minutesToEmpty);
}

TEST_F(Kernel, CountsTrafficOnceWhereThereIsHardware) {
    // After the colon, the first number is the bytes received and the ninth the bytes sent.
    // 4294967301 is 2^32 + 5 and is expected as 5, so counters are taken modulo 2^32. wg0 has
    // counters but no device entry and is left out.
    root.write("proc/net/dev", "Inter-| Receive\n face |bytes\n"
                               " wlan0:4294967301 1 0 0 0 0 0 0 7 1 0 0 0 0 0 0\n"
                               "   wg0: 100 1 0 0 0 0 0 0 100 1 0 0 0 0 0 0\n");
    write("net/wlan0", {"device=", "ifindex=3"});
    EXPECT_EQ(probe.interfaces().keys(), QStringList{"wlan0#3"});
    EXPECT_EQ(probe.interfaces()["wlan0#3"].received, 5u);
    EXPECT_EQ(probe.interfaces()["wlan0#3"].sent, 7u);
}

TEST_F(Kernel, TheThermalStateFollowsTheTripPoints) {
    // Passive is at 90000 and critical at 105000. 80000 already gives state 1, 92000 is past
    // passive and gives 2, and 101000, just short of critical, gives 3. The active point at 40000
    // does not count, as 50000 still gives 0.
    write("thermal/thermal_zone0",
          {"trip_point_0_type=critical", "trip_point_0_temp=105000", "trip_point_1_type=active",
           "trip_point_1_temp=40000", "trip_point_2_type=passive", "trip_point_2_temp=90000"});
    int state = 0;
    for (const char* temperature : {"temp=50000", "temp=80000", "temp=92000", "temp=101000"}) {
        write("thermal/thermal_zone0", {temperature});
        EXPECT_EQ(probe.thermalState(), SystemProbe::ThermalState(state++));
    }
}

TEST_F(Kernel, AgreesWithThisMachine) {
    const KernelProbe real;
    EXPECT_EQ(real.memory().value().total, double(::sysconf(_SC_PHYS_PAGES)) * double(::getpagesize()));
    EXPECT_EQ(real.disk().value().total, shellOutput("df -B1 --output=size / | tail -1", "/").toLongLong());
    EXPECT_GT(real.processorTicks().value().idle, 0);
}

TEST_F(Kernel, AChildsLoadCountsToItsNearestListedAncestor) {
    QProcess busy;
    busy.start("sh", {"-c", "while :; do :; done"});
    ASSERT_TRUE(busy.waitForStarted());
    const qint32 self = ::getpid(), child = qint32(busy.processId());
    const KernelProbe real;
    // With only this process listed, the load of the busy shell goes to its parent. Once the shell
    // is listed too, it keeps its load for itself.
    EXPECT_TRUE(eventually([&] { return resultOf(real.processLoads({self})).value(self) > 10; }));
    EXPECT_TRUE(eventually([&] {
        const auto loads = resultOf(real.processLoads({self, child}));
        return loads.value(child) > loads.value(self);
    }));
    busy.kill();
    busy.waitForFinished();
}
