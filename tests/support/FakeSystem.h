/*
 * Supplies hardware readings, Bluetooth devices, display sleep and the dark setting from plain
 * fields that the test may change between calls. The coroutines finish without suspending. Display
 * sleep alone has a life cycle: the assertions it hands out keep a count in the fake that made
 * them, and can change state later when the test says so.
 */
#pragma once

#include "platform/Appearance.h"
#include "platform/Bluetooth.h"
#include "platform/DisplaySleep.h"
#include "platform/SystemProbe.h"

// A machine whose readings the test sets.

struct FakeProbe final : SystemProbe {
    QList<PowerSource> powerSources() const override { return sources; }
    BatteryWear batteryWear() const override { return wear; }
    std::optional<ProcessorTicks> processorTicks() const override {
        // Counts how often the ticks were read, even when there are none to give. The counter is
        // mutable because the reading is const.
        ++samples;
        return ticks;
    }
    std::optional<Memory> memory() const override { return ram; }
    QHash<QString, InterfaceBytes> interfaces() const override { return network; }
    std::optional<Disk> disk() const override { return volume; }
    ThermalState thermalState() const override { return heat; }
    double uptimeSeconds() const override { return uptime; }
    // The requested process IDs are ignored; the whole table comes back.
    QCoro::Task<QHash<qint32, double>> processLoads(QList<qint32>) const override { co_return loads; }

    QList<PowerSource> sources;
    BatteryWear wear;
    std::optional<ProcessorTicks> ticks;
    std::optional<Memory> ram;
    QHash<QString, InterfaceBytes> network;
    std::optional<Disk> volume;
    ThermalState heat = ThermalState::unknown;
    double uptime = 0;
    QHash<qint32, double> loads;
    mutable int samples = 0;
};

struct FakeBluetooth final : Bluetooth {
    QCoro::Task<QList<Device>> connectedDevices() override { co_return devices; }

    QList<Device> devices;
};

struct FakeDisplaySleep final : DisplaySleep {
    struct Counted final : Assertion {
        // The count follows the object's lifetime and not its state, so an assertion that has only
        // been asked for counts too. Two alive make `held` 2, and dropping one makes it 1.
        Counted(int& count, State state) : held(count), now(state) { ++held; }
        ~Counted() override { --held; }
        State state() const override { return now; }
        void become(State state) {
            now = state;
            // A copy is called, since the listener may replace `changed` or destroy this assertion
            // while it runs. For the same reason no member is touched after the call.
            if (const std::function<void()> tell = changed)
                tell();
        }
        // Refers to the counter in the fake, which must therefore outlive its assertions.
        int& held;
        State now;
    };

    std::unique_ptr<Assertion> prevent(const QString&) override {
        // A refusal changes neither the count nor `latest`.
        if (refuses)
            return nullptr;
        auto made =
            std::make_unique<Counted>(held, answersLater ? Assertion::State::asked : Assertion::State::held);
        // The caller gets the ownership; this pointer is for the test, to call `become` on.
        latest = made.get();
        return made;
    }

    bool refuses = false;
    /// Then the test decides through `latest`, while the assertion lasts.
    bool answersLater = false;
    int held = 0;
    Counted* latest = nullptr;
};

struct FakeAppearance final : Appearance {
    bool isDark() override { return dark; }

    bool dark = false;
};
