/*
 * Builds a focus timer on the fakes of `s`, so that the test can drive it through them.
 */
#pragma once

#include "support/FakeServices.h"
#include "tools/focus/FocusTimerTool.h"

/* The braces construct the tool directly in the caller's storage, so it need not be movable. */
inline FocusTimerTool makeFocusEngine(FakeServices& s) {
    return {s.clock, s.preferences, s.celebrations, s.sounds, s.soundStream, s.presence, s.applications};
}
