/*
 * Gives the to-dos their own tab; the view is bound to the shared engine, so it reads and changes
 * `NotesTool` directly.
 */
#pragma once

#include "framework/LinkedTool.h"
#include "tools/notes/NotesTool.h"

/// The list of to-dos.
class TodosTool : public LinkedTool<NotesTool> {
public:
    explicit TodosTool(NotesTool& engine) : LinkedTool("todos", "To-dos", "checklist", "Writing", engine) {}

    double islandHeight() const override { return 240; }
    View expandedView() const override { return View::of("Notes/TodosSection", &engine()); }
};
