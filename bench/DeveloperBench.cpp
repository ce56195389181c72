/*
 * Times the JSON formatter on about 5 MB of input, then the drawing of the page that holds that
 * input and its result.
 */
#include "Report.h"
#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/developer/DeveloperFaces.h"

TEST(DeveloperBench, LargeJson) {
    FakeServices s;
    DeveloperTool tool(s.clock, s.preferences, s.pasteboard, s.workspace, s.ports);
    const QString record = R"({"name":"Ada Lovelace","id":9007199254740993,"tags":["a","b"],"score":12.5},)";
    // Each record ends in a comma, so the closing null is what makes the array valid JSON.
    tool.setUtilityInput("[" + record.repeated(5'000'000 / record.size()) + "null]");
    Report::atMost("Formatting 5 MB of JSON", Report::milliseconds(5, [&] { tool.formatJSON(true); }), 200,
                   "ms");

    Stage stage(s.clock, s.workspace);
    const auto show = [&] {
        stage.showPage(DevUtilitiesTool(tool));
        stage.picture();
    };
    Report::atMost("Showing that input and its result", Report::milliseconds(5, show), 50, "ms");
}
