/*
 * Puts the converter, with a real HTTP client, before a local server that gives first a rate and
 * then an error page. It checks the note shown for each and the requests that reached the server.
 */
#include "linux/QtHttpClient.h"
#include "support/FakeServices.h"
#include "support/LoopbackServer.h"
#include "tools/units/UnitsConverterTool.h"

using testing::ElementsAre;

// The converter with the real HTTP client, against a server of the test's own.
TEST(ExchangeRates, ArriveOverHttpAndFailWhenTheServerDoes) {
    using Response = LoopbackServer::Response;
    FakeServices fakes;
    LoopbackServer server;
    QtHttpClient http{{}, TAVRIN_FETCH};
    UnitsConverterTool tool(fakes.clock, http, fakes.pasteboard, fakes.preferences, server.address("/v1"));
    const auto noteAfter = [&](const QString& line, const Response& response) {
        // Copied into the handler, which stays installed after the argument is gone.
        server.respond = [=](const auto&) { return response; };
        tool.setInput(line);
        // A note left from the line before would end this wait at once, so the second call relies
        // on its having been cleared.
        EXPECT_TRUE(eventually([&] { return !tool.rateNote().isEmpty(); }));
        return tool.rateNote();
    };

    EXPECT_EQ(noteAfter("2 usd in eur",
                        {R"({"amount":1.0,"base":"USD","date":"2026-03-09","rates":{"EUR":0.92}})"}),
              "1 USD = 0.92 EUR · European Central Bank, 2026-03-09");
    EXPECT_EQ(noteAfter("2 usd in gbp", {"<h1>Bad gateway</h1>", 502}),
              "Couldn't get today's rate. Check your internet.");
    EXPECT_THAT(server.targets(), ElementsAre("/v1/latest?from=USD&to=EUR", "/v1/latest?from=USD&to=GBP"));
}
