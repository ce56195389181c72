/*
 * Exercises QtHttpClient against a loopback server and watches the process that does the fetching
 * through /proc. A test sets server.respond first: a Response is sent back, while nullopt leaves
 * the request unanswered. The result is an optional body, so a refused, cut or timed-out request
 * reads as nullopt, whereas an HTTP error status still gives its body. The disabled test at the
 * end is the body of a second process, which another test starts and kills.
 */
#include "linux/QtHttpClient.h"

#include "support/LoopbackServer.h"
#include "support/Testing.h"

#include <QDir>
#include <QProcess>

#include <csignal>

using namespace std::chrono_literals;
using Response = LoopbackServer::Response;

namespace {

struct Stat {
    char state = 0;
    qint64 parent = 0;
};

/// None once the process has gone.
std::optional<Stat> statOf(qint64 process) {
    QFile file(QString("/proc/%1/stat").arg(process));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = file.readAll();
    // The second field is the program's name in parentheses and may itself hold spaces or a ')',
    // so the split starts two characters past the last one. From "7 (a) b) S 1 0" it yields "S",
    // "1" and "0": the state, then the parent.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 2)
        return std::nullopt;
    return Stat{fields[0].at(0), fields[1].toLongLong()};
}

QList<qint64> childrenOf(qint64 parent) {
    QList<qint64> children;
    // Names that are no number, such as "self", convert to 0 and fall out through the > 0 test. A
    // process that ends between the listing and the read gives no stat and is passed over.
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs))
        if (const auto stat = statOf(name.toLongLong());
            name.toLongLong() > 0 && stat && stat->parent == parent)
            children << name.toLongLong();
    return children;
}

bool hasEnded(qint64 process) {
    const auto stat = statOf(process);
    // A dead process keeps its /proc entry in state Z until its parent collects it, so an entry
    // alone does not mean that it still runs.
    return !stat || stat->state == 'Z';
}

} // namespace

struct Http : testing::Test {
    std::optional<QByteArray> get(const QString& address) { return resultOf(client.get(QUrl(address))); }

    LoopbackServer server;
    // The limit is one byte below the 100'001 that "/large" answers with.
    QtHttpClient client{{.bytes = 100'000}, TAVRIN_FETCH};
};

TEST_F(Http, GivesTheBodyWhateverTheStatusAndFollowsRedirects) {
    server.respond = [](const auto& request) -> Response {
        if (request.target == "/moved")
            return {"elsewhere", 302, {{"Location", "/200"}}};
        // The status comes from the target itself: "/400" gives "400" and so status 400. The body
        // repeats the whole target, which shows that escapes such as %26 reach the server
        // unchanged.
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
    // "/cut" promises 50 bytes and sends one. "/file" leads to a file that exists, so nothing
    // coming back cannot be put down to a missing file.
    const QMap<QByteArray, Response> responses{{"/cut", {"{", 200, {{"Content-Length", "50"}}}},
                                               {"/large", {QByteArray(100'001, ' ')}},
                                               {"/loop", {"", 302, {{"Location", "/loop"}}}},
                                               {"/file", {"", 302, {{"Location", file.toUtf8()}}}}};
    server.respond = [&](const auto& request) { return responses[request.target]; };

    for (const QByteArray& target : responses.keys())
        EXPECT_EQ(get(server.address(target)), std::nullopt) << target.constData();
    EXPECT_EQ(get(file), std::nullopt);
    // The temporary server is destroyed at the end of this statement; only its address is kept.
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
    // With a limit of an hour, it is the client's destruction and not the time running out that
    // has to complete the pending result.
    patient.reset();
    EXPECT_EQ(resultOf(std::move(pending)), std::nullopt);

    // The temporary client lives until the whole expression is done, so here the 100 ms limit has
    // to end the request.
    EXPECT_EQ(resultOf(QtHttpClient({.time = 100ms}, TAVRIN_FETCH).get(QUrl(server.address()))),
              std::nullopt);
}

TEST_F(Http, KeepsTheAddressOffTheCommandLineAndEndsWithTheProgramThatAsked) {
    server.respond = [](const auto&) { return std::nullopt; };
    auto patient = std::make_unique<QtHttpClient>(QtHttpClient::Limits{.time = 1h}, TAVRIN_FETCH);
    auto pending = patient->get(QUrl(server.address("/forecast?latitude=51.5")));
    // Once the server has seen the target, the fetching process must be running and must have been
    // told the address, so its command line is read at a moment when a leak would show.
    ASSERT_TRUE(eventually([&] { return server.targets().contains("/forecast?latitude=51.5"); }));
    const QList<QProcess*> fetches = patient->findChildren<QProcess*>();
    ASSERT_EQ(fetches.size(), 1);
    QFile commandLine(QString("/proc/%1/cmdline").arg(fetches.first()->processId()));
    ASSERT_TRUE(commandLine.open(QIODevice::ReadOnly));
    // The words are separated by NUL bytes. contains() searches across them, while the failure
    // message stops at the first.
    const QByteArray words = commandLine.readAll();
    EXPECT_FALSE(words.contains("latitude") || words.contains("127.0.0.1")) << words.constData();
    patient.reset();
    EXPECT_EQ(resultOf(std::move(pending)), std::nullopt);

    // This program again, as one that asks and then is killed outright.
    QProcess asker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TAVRIN_TEST_ADDRESS", server.address("/asker"));
    asker.setProcessEnvironment(environment);
    asker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    asker.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=Http.DISABLED_AsksASilentServer", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(eventually([&] { return server.targets().contains("/asker"); }));
    // The child has to be found while the asker lives: once its parent is dead, Linux gives it
    // another one and the search by parent would miss it.
    const QList<qint64> children = childrenOf(asker.processId());
    ASSERT_EQ(children.size(), 1);
    ::kill(pid_t(asker.processId()), SIGKILL);
    // SIGKILL runs no destructors, so the fetching process has to end without any help from the
    // client that started it.
    asker.waitForFinished();
    EXPECT_TRUE(eventually([&] { return hasEnded(children.first()); }, 10s));
}

// Waits for an answer that the server in the other process holds back, which keeps a fetch open
// until this process is killed. Being disabled, it stays out of a normal run, where the address
// would not be set.
TEST_F(Http, DISABLED_AsksASilentServer) {
    QtHttpClient patient({.time = 1h}, TAVRIN_FETCH);
    resultOf(patient.get(QUrl(qEnvironmentVariable("TAVRIN_TEST_ADDRESS"))));
}
