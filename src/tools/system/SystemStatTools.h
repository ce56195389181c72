#pragma once

#include "core/Json.h"
#include "framework/LinkedTool.h"
#include "tools/system/SystemTool.h"

enum class SystemStatKind { battery, processor, memory, network, disk };

constexpr auto jsonNames(SystemStatKind) {
    return std::array{"battery", "processor", "memory", "network", "disk"};
}

/// One statistic as a tool of its own. A catalogue that lists one gives it its identity.
template <SystemStatKind kind>
class SystemStatTool : public LinkedTool<SystemTool> {
public:
    using LinkedTool::LinkedTool;

    View expandedView() const override {
        return {"System/SystemStatView",
                {{"engine", QVariant::fromValue(&engine())}, {"kind", Json::nameOf(kind)}}};
    }
};

class BatteryTool : public SystemStatTool<SystemStatKind::battery> {
public:
    using SystemStatTool::SystemStatTool;

    std::optional<View> compactView() const override { return engine().lowBatteryCompact(); }
    int compactPriority() const override { return 18; }
    std::optional<IslandMood> mood() const override { return engine().mood(); }
};

using ProcessorTool = SystemStatTool<SystemStatKind::processor>;
using MemoryTool = SystemStatTool<SystemStatKind::memory>;
using NetworkTool = SystemStatTool<SystemStatKind::network>;
using DiskTool = SystemStatTool<SystemStatKind::disk>;
