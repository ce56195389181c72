/*
 * Feeds made-up player records through the script queue into the tool and checks which track,
 * cover and controls come out. report() writes a record and polls at once, while advancing the
 * clock lets the tool's own polls run. Records stay until a test replaces them, so successive
 * reports build up several players that compete. Downloads wait in the fake http service until a
 * test answers them, which lets answers arrive late or out of order.
 */
#include "tools/nowplaying/NowPlayingTool.h"

#include "support/FakeServices.h"
#include "support/Stage.h"
#include "tools/nowplaying/Artwork.h"
#include "tools/nowplaying/AudioOutputTool.h"

#include <QBuffer>
#include <QPromise>

#include <QCoroFuture>

#include <sys/stat.h>

using enum MediaSource;
using testing::IsSupersetOf;

namespace {

QByteArray png(QSize size, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    image.fill(1);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

} // namespace

struct NowPlaying : testing::Test, FakeServices {
    NowPlaying() {
        // An application without a record yields an empty optional, like a player that does not
        // answer.
        scripts.reply = [this](const Script& script) { return records.value(script.application); };
    }

    void report(MediaSource source, const QString& state, const QString& artwork = {},
                const QString& page = {}) {
        players.bundleIDs << MediaSources::bundleID(source);
        records[MediaSources::applicationName(source)] =
            QStringList{state, "<b>Song</b>", "Ada", duration, "10", artwork, "1,2", page, "mpv"}.join("|~|");
        tool.refresh();
    }
    void expectShown(std::initializer_list<QString> names) {
        EXPECT_THAT(stage.names(), IsSupersetOf(names));
    }

    QString duration = "200";
    QHash<QString, std::optional<QString>> records;
    NowPlayingTool tool{clock, appleScript, players, audioOutputs, http};
    Stage stage{clock, workspace};
};

TEST_F(NowPlaying, PlayingBeatsUnknownBeatsPausedAndThenTheOrderOfSourcesDecides) {
    clock.advance(3s);
    EXPECT_TRUE(scripts.asked.isEmpty());
    // Earlier reports stay in force. Spotify keeps its place over Music when both are paused,
    // Music takes over from Chrome when both play, and Brave, also playing, cannot displace Music.
    const std::tuple<MediaSource, QString, MediaSource> steps[] = {
        {spotify, "paused", spotify}, {music, "paused", spotify}, {safari, "unknown", safari},
        {chrome, "playing", chrome},  {music, "playing", music},  {brave, "playing", music}};
    for (const auto& [source, state, chosen] : steps) {
        report(source, state);
        EXPECT_EQ(tool.track()->source, chosen);
    }
    EXPECT_EQ(tool.mood(), IslandMood::grooving);

    // A bare "stopped" has too few fields to be a track, and the other players now give no answer,
    // so nothing is left to show.
    records = {{"Music", "stopped"}};
    clock.advance(1500ms);
    EXPECT_FALSE(tool.track());
    EXPECT_FALSE(tool.compactView());
}

TEST_F(NowPlaying, ASlowPollIsNotOvertaken) {
    // Holds its answer back until release is finished. It is declared before the queue that points
    // to it, so it is destroyed after it.
    struct Slow final : ScriptTarget {
        bool handles(const QString&) const override { return true; }
        QCoro::Task<std::optional<QString>> answer(Script) override {
            ++asked;
            co_await release.future();
            co_return "paused|~||~||~||~||~||~||~|";
        }
        QPromise<void> release;
        int asked = 0;
    } slow;
    slow.release.start();
    AppleScript queue({&slow});
    players.bundleIDs = {MediaSources::bundleID(music)};
    NowPlayingTool waiting(clock, queue, players, audioOutputs, http);
    // Several polls fall due in these ten seconds, yet the first is still unanswered, so they must
    // not ask again.
    clock.advance(10s);
    slow.release.finish();
    ASSERT_TRUE(eventually([&] { return waiting.track().has_value(); }));
    stage.picture();
    EXPECT_EQ(slow.asked, 1);
}

TEST_F(NowPlaying, ArtworkIsFetchedOnceAndOnlyTheLatestAddressCounts) {
    report(chrome, "playing", "https://covers.example/old");
    report(chrome, "playing", {}, "https://www.youtube.com/watch?v=new");
    clock.advance(3s);
    EXPECT_EQ(http.requests,
              QStringList({"https://covers.example/old", "https://i.ytimg.com/vi/new/hqdefault.jpg"}));
    http.answer(1, png({2, 2}));
    ASSERT_TRUE(eventually([&] { return tool.artwork().width() == 2; }));

    // The first request is answered last. Running another load to its end gives that late answer
    // time to arrive, without which the check could pass too early.
    http.answer(0, png({1, 1}));
    resultOf(Artwork::load(http, QUrl("data:,")));
    EXPECT_EQ(tool.artwork().width(), 2);

    players.bundleIDs.clear();
    clock.advance(1500ms);
    EXPECT_TRUE(tool.artwork().isNull());
}

TEST_F(NowPlaying, ANewTrackNeverKeepsTheOldCover) {
    // Starts from a visible cover, reports another address and tells whether a cover remains. A
    // failed download is simulated only if the address led to a request; otherwise there is
    // nothing to answer.
    const auto shown = [&](const QString& address) {
        report(chrome, "playing", "https://covers.example/good");
        if (tool.artwork().isNull()) {
            http.answerLast(png({2, 2}));
            EXPECT_TRUE(eventually([&] { return !tool.artwork().isNull(); }));
        }
        const qsizetype asked = http.requests.size();
        report(chrome, "playing", address);
        if (http.requests.size() > asked)
            http.answerLast(std::nullopt);
        resultOf(Artwork::load(http, QUrl("data:,")));
        return !tool.artwork().isNull();
    };
    for (const QString address :
         {"cover.jpg", "/covers/a.jpg", "covers.example/a.jpg", "https://", "ftp://covers.example/a",
          "javascript:alert(1)", "https://covers.example/lost", "file:///nowhere/a.jpg"})
        EXPECT_FALSE(shown(address)) << qPrintable(address);
    EXPECT_EQ(http.requests.filter("lost").size(), 1);
    EXPECT_EQ(http.requests.filter("cover.jpg").size(), 0);
}

TEST_F(NowPlaying, ArtworkIsLimitedInSizeAndKind) {
    const auto load = [&](const QByteArray& bytes) {
        return resultOf(Artwork::load(http, QUrl::fromLocalFile(workspace.home.write("a cover", bytes))))
            .value();
    };
    EXPECT_EQ(load(png({1664, 832})).size(), QSize(832, 416));
    // One bit per pixel keeps this image at 4.5 MB in memory, where 32 bits would take 144 MB. A
    // refused picture comes back as a null image, not as a missing result.
    EXPECT_TRUE(load(png({6000, 6000}, QImage::Format_Mono)).isNull());
    EXPECT_TRUE(load(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)").isNull());
    EXPECT_EQ(resultOf(Artwork::load(http, QUrl("data:image/png;base64," + png({3, 3}).toBase64())))->width(),
              3);

    // Opening a pipe for reading normally blocks until something opens it for writing, so the
    // loader has to turn it down instead of waiting for it.
    const QString pipe = workspace.home.path("pipe");
    ASSERT_EQ(::mkfifo(qPrintable(pipe), 0600), 0);
    EXPECT_FALSE(resultOf(Artwork::load(http, QUrl::fromLocalFile(pipe))));
}

TEST_F(NowPlaying, ThePageRunsOnBetweenPollsAndSendsCommands) {
    stage.showPage(tool);
    expectShown({"Nothing playing"});
    report(spotify, "playing");
    clock.advance(1s);
    expectShown({"<b>Song</b>", "Ada · Spotify", "0:11", "3:20"});

    for (const auto& [button, command] :
         {std::pair{"Previous", "previous track"}, {"Next", "next track"}, {"Pause", "playpause"}}) {
        stage.click(button);
        EXPECT_EQ(scripts.asked.last().request, command);
    }
    // Changing the record directly avoids the poll inside report(), so the new state must come to
    // show by itself within 300 ms of the last command.
    records["Spotify"]->replace("playing", "paused");
    clock.advance(300ms);
    expectShown({"Play", "0:10"});
    stage.click("Open the app that's playing");
    EXPECT_EQ(players.activated, QStringList{"com.spotify.client"});

    // A length of zero is shown as live, and the position then reads 0:00 although the record says
    // 10.
    duration = "0";
    report(spotify, "playing");
    expectShown({"0:00", "Live"});
}

TEST_F(NowPlaying, APlayerGoesByItsOwnNameOnThePageAndInTheWing) {
    report(music, "playing");
    stage.showPage(tool);
    expectShown({"Ada · mpv"});
    stage.showCompact(tool);
    expectShown({"mpv is playing"});
}

TEST_F(NowPlaying, APageThatDoesNotAnswerGetsAdviceInPlaceOfControls) {
    report(edge, "unknown");
    stage.showPage(tool);
    expectShown(
        {"To control it from here: in Edge, turn on View › Developer › Allow JavaScript from Apple Events."});
    EXPECT_FALSE(stage.shows("Next"));
    // The one script asked is the poll from report(); the command must add none, even when sent
    // without a button.
    tool.send("playpause");
    EXPECT_EQ(scripts.asked.size(), 1);
}

TEST_F(NowPlaying, TheOutputPageFollowsAndSwitchesDevicesOnlyWhileShown) {
    audioOutputs.devices = {{4, "LG HDMI"}, {7, "Jabra Buds"}};
    audioOutputs.current = 4;
    EXPECT_EQ(tool.currentOutputName(), "Output");
    AudioOutputTool outputs(clock, audioOutputs);
    stage.showPage(outputs);
    expectShown({"LG HDMI, selected"});
    stage.click("Play sound through Jabra Buds");
    expectShown({"Jabra Buds, selected"});

    audioOutputs.devices << AudioOutputDevice{9, "Built-in Audio Analogue Stereo with a very long name"};
    clock.advance(2s);
    EXPECT_EQ(tool.currentOutputName(), "Jabra Buds");
    QStringList symbols;
    for (const QVariant& row : outputs.rows())
        symbols << row.toMap()["symbol"].toString();
    EXPECT_EQ(symbols, QStringList({"display", "airpods", "laptopcomputer"}));
    stage.picture("outputs");

    // With the page gone, neither the signal nor the passing time makes the tool read again, so
    // the three old rows remain.
    stage.clear();
    audioOutputs.devices.clear();
    emit audioOutputs.changed();
    clock.advance(2s);
    EXPECT_EQ(outputs.outputs().size(), 3);
}
