#pragma once

#include "framework/LinkedTool.h"
#include "tools/system/SystemTool.h"

/// Switches the desktop between light and dark.
class DarkModeTool : public LinkedTool<SystemTool> {
public:
    explicit DarkModeTool(SystemTool& engine)
        : LinkedTool("darkmode", "Dark mode", "moon", "System", engine) {}

    View expandedView() const override { return View::of("System/DarkModeView", &engine()); }
};
