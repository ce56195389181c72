/*
 * Times what a two-second step of the fake clock sets off while the Stats page is shown, with
 * readings from the real kernel.
 */
#include "Report.h"
#include "linux/ColorSchemeSetting.h"
#include "linux/KernelProbe.h"
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/system/StatsTool.h"

struct System : testing::Test, FakeServices {};

TEST_F(System, SamplingTick) {
    const KernelProbe kernel;
    ColorSchemeSetting scheme;
    SystemTool engine(clock, kernel, displaySleep, scheme, appleScript);
    StatsTool stats(engine, clock, kernel, applications, bluetooth);
    Stage stage(clock, workspace);
    stage.showPage(stats);
    // The median of nine steps, so a single slow reading does not decide the figure.
    Report::atMost("A sampling tick of this machine, with the Stats page bound to it",
                   Report::milliseconds(9, [&] { clock.advance(2s); }), 5, "ms");
}
