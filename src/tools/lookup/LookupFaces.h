/*
 * Presents one `LookupTool` as two tools, a dictionary and a calculator. Each gives its view the
 * engine and not itself, so the word, the expression and the history live in the engine.
 */
#pragma once

#include "framework/LinkedTool.h"
#include "tools/lookup/LookupTool.h"

// The tools over the lookup engine.

struct DictionaryTool final : LinkedTool<LookupTool> {
    explicit DictionaryTool(LookupTool& engine)
        : LinkedTool("dictionary", "Dictionary", "character.book.closed", "Learning", engine) {}

    double islandHeight() const override { return 240; }
    View expandedView() const override { return View::of("Lookup/DictionarySection", &engine()); }
};

struct CalculatorTool final : LinkedTool<LookupTool> {
    explicit CalculatorTool(LookupTool& engine)
        : LinkedTool("calculator", "Calculator", "plusminus", "Learning", engine) {}

    View expandedView() const override { return View::of("Lookup/CalculatorView", &engine()); }
};
