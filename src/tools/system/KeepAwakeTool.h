#pragma once

#include "framework/LinkedTool.h"
#include "tools/system/SystemTool.h"

/// Keeps the display on for a chosen time.
class KeepAwakeTool : public LinkedTool<SystemTool> {
public:
    explicit KeepAwakeTool(SystemTool& engine)
        : LinkedTool("keepawake", "Keep awake", "cup.and.saucer", "System", engine) {}

    std::optional<View> compactView() const override { return engine().keepAwakeCompact(); }
    int compactPriority() const override { return 1; }
    View expandedView() const override { return View::of("System/KeepAwakeView", &engine()); }
};
