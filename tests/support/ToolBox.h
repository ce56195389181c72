/*
 * Provides a tool whose behaviour is set through plain fields, and a box with five of them on top
 * of the fake services. A test sets the fields of a puppet, calls `makeRegistry` and watches how
 * the registry and its users treat it. The puppets are members of the box, so their fields can
 * still be changed after the registry is made.
 */
#pragma once

#include "framework/ToolRegistry.h"
#include "support/FakeServices.h"

/// A tool whose every answer the test sets.
struct PuppetTool final : IslandTool {
    // The ID in capitals serves as the second argument: "notes" gives "NOTES".
    PuppetTool(const QString& id, const QString& category) : IslandTool(id, id.toUpper(), "star", category) {}

    std::optional<View> compactView() const override {
        // What counts is whether a priority is set, not its value: a priority of 0 still has a
        // compact view, although `compactPriority` also gives 0 when there is none.
        return priority ? std::optional(View{"Kit/Label", {{"text", id() + " wing"}}}) : std::nullopt;
    }
    int compactPriority() const override { return priority.value_or(0); }
    bool isAmbient() const override { return ambient; }
    std::optional<IslandMood> mood() const override { return face; }
    double islandHeight() const override { return height; }
    bool keepsIslandOpen() const override { return keepsOpen; }
    View expandedView() const override { return page; }
    void prepareExpandedView(double /*pixelRatio*/) const override { ++prepared; }

    /// With a priority it has a compact view.
    std::optional<int> priority;
    bool ambient = false;
    std::optional<IslandMood> face;
    double height = 210;
    bool keepsOpen = false;
    // The initialiser may call `id()` because the base class is constructed before the members.
    View page{"Kit/Label", {{"text", id() + " page"}}};
    /// How often its page was prepared ahead.
    mutable int prepared = 0;
};

/// A small catalogue of puppets.
struct ToolBox : FakeServices {
    // The registry is given pointers to this box's puppets and its services, so the box must
    // outlive it. Among the starters, "gone" matches no puppet, which puts an unknown ID before
    // the registry, and "scratchpad" is listed as an earlier name of "notes".
    ToolRegistry makeRegistry() {
        return ToolRegistry({.tools = {&home, &shelf, &notes, &weather, &usage},
                             .homeID = "home",
                             .starterIDs = {"weather", "gone", "shelf"},
                             .renamedIDs = {{"scratchpad", "notes"}}},
                            clock, preferences, celebrations, pins);
    }

    PuppetTool home{"home", "Home"}, shelf{"shelf", "Files"}, notes{"notes", "Files"},
        weather{"weather", "Sky"}, usage{"usage", "AI"};
};
