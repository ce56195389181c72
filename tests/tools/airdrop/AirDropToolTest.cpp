#include "tools/airdrop/AirDropTool.h"

#include "support/FakeServices.h"

TEST(AirDrop, EachDropIsOneRequest) {
    FakeNearbySharing sharing;
    AirDropTool tool(sharing);

    EXPECT_TRUE(tool.accept({QUrl("file:///docs/Report.pdf")}));
    EXPECT_EQ(tool.status(), "Choose who to send Report.pdf to");
    EXPECT_TRUE(tool.accept({QUrl("file:///a"), QUrl("https://example.org"), QUrl("file:///b")}));
    EXPECT_FALSE(tool.accept({QUrl("https://example.org")}));
    EXPECT_EQ(tool.status(), "Choose who to send 2 files to");
    EXPECT_EQ(sharing.requests, (QList<QStringList>{{"/docs/Report.pdf"}, {"/a", "/b"}}));

    sharing.isAvailable = false;
    tool.send({"/a"});
    EXPECT_EQ(tool.status(), "AirDrop isn't available right now (is Wi-Fi or Bluetooth off?)");
}
