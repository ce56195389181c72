/*
 * Sets up the "top3" tool, whose expanded page, Notes/TopThreeSection, is handed the linked
 * NotesTool engine.
 */
#pragma once

#include "framework/LinkedTool.h"
#include "tools/notes/NotesTool.h"

/// The day's three goals.
class TopThreeTool : public LinkedTool<NotesTool> {
public:
    explicit TopThreeTool(NotesTool& engine) : LinkedTool("top3", "Top 3", "star", "Writing", engine) {}

    View expandedView() const override { return View::of("Notes/TopThreeSection", &engine()); }
};
