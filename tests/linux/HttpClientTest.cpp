#include "linux/QtHttpClient.h"

#include "support/LoopbackServer.h"
#include "support/Testing.h"

using namespace std::chrono_literals;
using Response = LoopbackServer::Response;

struct Http : testing::Test {
    std::optional<QByteArray> get(const QString& address) { return resultOf(client.get(QUrl(address))); }

    LoopbackServer server;
    QtHttpClient client{{.bytes = 100'000}, TAVRIN_FETCH};
};

TEST_F(Http, GivesTheBodyWhateverTheStatusAndFollowsRedirects) {
    server.respond = [](const auto& request) -> Response {
        if (request.target == "/moved")
            return {"elsewhere", 302, {{"Location", "/200"}}};
        return {"at " + request.target, request.target.mid(1, 3).toInt()};
    };

    EXPECT_EQ(get(server.address("/200?q=a%26b%2C%20")), "at /200?q=a%26b%2C%20");
    EXPECT_EQ(get(server.address("/400")), "at /400");
    EXPECT_EQ(get(server.address("/503")), "at /503");
    EXPECT_EQ(get(server.address("/moved")), "at /200");
}

TEST_F(Http, GivesNothingForAnAnswerThatIsCutShortTooLargeOrLeadsAstray) {
    const Scratch scratch;
    const QString file = "file://" + scratch.write("secret", "secret");
    const QMap<QByteArray, Response> responses{{"/cut", {"{", 200, {{"Content-Length", "50"}}}},
                                               {"/large", {QByteArray(100'001, ' ')}},
                                               {"/loop", {"", 302, {{"Location", "/loop"}}}},
                                               {"/file", {"", 302, {{"Location", file.toUtf8()}}}}};
    server.respond = [&](const auto& request) { return responses[request.target]; };

    for (const QByteArray& target : responses.keys())
        EXPECT_EQ(get(server.address(target)), std::nullopt) << target.constData();
    EXPECT_EQ(get(file), std::nullopt);
    const QString closedPort = LoopbackServer().address();
    EXPECT_EQ(get(closedPort), std::nullopt);
    EXPECT_EQ(resultOf(QtHttpClient({}, "/nonexistent/tavrin-fetch").get(QUrl(server.address("/200")))),
              std::nullopt);
}

TEST_F(Http, ASilentServerHoldsUpNeitherTheCallerNorQuitting) {
    server.respond = [](const auto&) { return std::nullopt; };
    auto patient = std::make_unique<QtHttpClient>(QtHttpClient::Limits{.time = 1h}, TAVRIN_FETCH);
    auto pending = patient->get(QUrl(server.address()));
    ASSERT_TRUE(eventually([&] { return !server.requests.isEmpty(); }));
    patient.reset();
    EXPECT_EQ(resultOf(std::move(pending)), std::nullopt);

    EXPECT_EQ(resultOf(QtHttpClient({.time = 100ms}, TAVRIN_FETCH).get(QUrl(server.address()))),
              std::nullopt);
}
