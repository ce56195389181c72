/*
 * Puts four entries in front of a DesignKitTool: each passes its own name and icon to LinkedTool
 * and opens its own page with a pointer to the engine it was given. Entries built on the same
 * engine share its state, so a colour picked through one becomes a colour that the contrast check
 * rates.
 */
#pragma once

#include "framework/LinkedTool.h"
#include "tools/designkit/DesignKitTool.h"

// The tools over the design kit engine.

struct ColourPickerTool final : LinkedTool<DesignKitTool> {
    explicit ColourPickerTool(DesignKitTool& engine)
        : LinkedTool("colourpicker", "Colour picker", "eyedropper", "Design", engine) {}

    View expandedView() const override { return View::of("DesignKit/ColourPickerView", &engine()); }
};

struct ContrastTool final : LinkedTool<DesignKitTool> {
    explicit ContrastTool(DesignKitTool& engine)
        : LinkedTool("contrast", "Contrast", "circle.lefthalf.filled", "Design", engine) {}

    View expandedView() const override { return View::of("DesignKit/ContrastView", &engine()); }
};

struct RulerTool final : LinkedTool<DesignKitTool> {
    explicit RulerTool(DesignKitTool& engine) : LinkedTool("ruler", "Ruler", "ruler", "Design", engine) {}

    View expandedView() const override { return View::of("DesignKit/RulerSection", &engine()); }
};

struct FontsTool final : LinkedTool<DesignKitTool> {
    explicit FontsTool(DesignKitTool& engine)
        : LinkedTool("fonts", "Fonts", "textformat", "Design", engine) {}

    // The other three tools keep the inherited height.
    double islandHeight() const override { return 250; }
    View expandedView() const override { return View::of("DesignKit/FontsSection", &engine()); }
};
