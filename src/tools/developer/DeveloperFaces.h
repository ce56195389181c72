/*
 * Offers three entries over a DeveloperTool: each names itself to LinkedTool, asks for an island
 * 240 high and opens its own page with a pointer to the engine it was given. These types declare
 * no fields, so the saved commands, the listeners and the utility texts stay in the engine and are
 * common to entries built on the same one.
 */
#pragma once

#include "framework/LinkedTool.h"
#include "tools/developer/DeveloperTool.h"

// The tools over the developer engine.

struct CommandsTool final : LinkedTool<DeveloperTool> {
    explicit CommandsTool(DeveloperTool& engine)
        : LinkedTool("commands", "Commands", "terminal", "Developer", engine) {}

    double islandHeight() const override { return 240; }
    View expandedView() const override { return View::of("Developer/CommandsSection", &engine()); }
};

struct PortsTool final : LinkedTool<DeveloperTool> {
    explicit PortsTool(DeveloperTool& engine)
        : LinkedTool("ports", "Ports", "powerplug", "Developer", engine) {}

    double islandHeight() const override { return 240; }
    View expandedView() const override { return View::of("Developer/PortsSection", &engine()); }
};

struct DevUtilitiesTool final : LinkedTool<DeveloperTool> {
    explicit DevUtilitiesTool(DeveloperTool& engine)
        : LinkedTool("devutils", "Dev utilities", "curlybraces", "Developer", engine) {}

    double islandHeight() const override { return 240; }
    View expandedView() const override { return View::of("Developer/UtilitiesSection", &engine()); }
};
