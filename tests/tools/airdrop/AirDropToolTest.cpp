/*
 * Checks the AirDrop tool against a fake sharing service that records requests and answers with an
 * outcome the test chooses. The first test hands URLs straight to the tool and reads its status.
 * The second puts the tool's page on a stage and reads the text there, before and after a sender
 * is installed.
 */
#include "tools/airdrop/AirDropTool.h"

#include "support/FakeServices.h"
#include "support/Stage.h"

TEST(AirDrop, EachDropIsOneRequest) {
    FakeNearbySharing sharing;
    AirDropTool tool(sharing);

    EXPECT_TRUE(tool.accept({QUrl("file:///docs/Report.pdf")}));
    EXPECT_EQ(tool.status(), "Choose who to send Report.pdf to");
    EXPECT_TRUE(tool.accept({QUrl("file:///a"), QUrl("https://example.org"), QUrl("file:///b")}));
    // A drop without any local file is refused, makes no request and leaves the status of the drop
    // before it standing.
    EXPECT_FALSE(tool.accept({QUrl("https://example.org")}));
    EXPECT_EQ(tool.status(), "Choose who to send 2 files to");
    EXPECT_EQ(sharing.requests, (QList<QStringList>{{"/docs/Report.pdf"}, {"/a", "/b"}}));

    using enum NearbySharing::Outcome;
    for (const auto& [outcome, status] :
         {std::pair{noSender,
                    "AirDrop isn't available right now (no Bluetooth sender or KDE Connect is installed)"},
          {oneFileOnly, "AirDrop isn't available right now (KDE Connect sends one file at a time)"}}) {
        sharing.outcome = outcome;
        tool.send({"/a", "/b"});
        EXPECT_EQ(tool.status(), status);
    }
    // The two failed sends above add nothing, so the count is still that of the two accepted
    // drops.
    EXPECT_EQ(sharing.requests.size(), 2);
}

TEST(AirDrop, SaysFromTheStartWhenNothingCanSend) {
    FakeServices services;
    AirDropTool tool(services.nearbySharing);
    Stage stage(services.clock, services.workspace);
    const QString pick = "Drag any file onto the notch or this box, then pick a nearby phone or computer.",
                  none =
                      "AirDrop isn't available right now (no Bluetooth sender or KDE Connect is installed).";

    services.nearbySharing.installed = false;
    stage.showPage(tool);
    EXPECT_TRUE(stage.shows(none));
    EXPECT_FALSE(stage.shows(pick));

    // Shown again after a sender was installed.
    services.nearbySharing.installed = true;
    stage.clear();
    stage.showPage(tool);
    EXPECT_TRUE(stage.shows(pick));
}
