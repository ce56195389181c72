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
        ++samples;
        return ticks;
    }
    std::optional<Memory> memory() const override { return ram; }
    QHash<QString, InterfaceBytes> interfaces() const override { return network; }
    std::optional<Disk> disk() const override { return volume; }
    ThermalState thermalState() const override { return heat; }
    double uptimeSeconds() const override { return uptime; }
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
        explicit Counted(int& count) : held(count) { ++held; }
        ~Counted() override { --held; }
        int& held;
    };

    std::unique_ptr<Assertion> prevent(const QString&) override {
        return refuses ? nullptr : std::make_unique<Counted>(held);
    }

    bool refuses = false;
    int held = 0;
};

struct FakeAppearance final : Appearance {
    bool isDark() override { return dark; }

    bool dark = false;
};
