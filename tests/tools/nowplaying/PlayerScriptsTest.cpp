/*
 * Checks the scripts for players in two ways: by running the JavaScript embedded in them against a
 * small fake page, and by comparing the AppleScript text around it. The page's state lives in the
 * engine, so the commands a test sends show up in its next poll.
 */
#include "tools/nowplaying/PlayerScripts.h"

#include "support/Testing.h"

#include <QJSEngine>
#include <QRegularExpression>

using PlayerScripts::controlScript;

/// A stand-in for a video page, in which the JavaScript inside a script is run.
struct MediaPage : testing::Test {
    MediaPage() {
        // The byline contains the field separator, which has to be replaced or it would split the
        // record. querySelector here tries the selectors in the order given and yields undefined,
        // not null, when none matches.
        evaluate(R"(
            var media = { paused: true, duration: 200, currentTime: 12.5,
                          play() { this.paused = false }, pause() { this.paused = true } }
            var skips = 0
            var elements = { 'audio': media,
                             'ytmusic-player-bar .byline a': { textContent: ' Ada|~|Band\n' },
                             '.ytp-next-button': { click() { skips++ } } }
            var document = { querySelector: list => list.split(',').map(s => elements[s.trim()]).find(Boolean) })");
    }

    QString evaluate(const QString& code) {
        const QJSValue result = engine.evaluate(code);
        EXPECT_FALSE(result.isError()) << qPrintable(result.toString());
        return result.toString();
    }
    QString run(const Script& script) {
        // The capture ends at the next double quote, so embedded JavaScript that contained one
        // would be cut short.
        return evaluate(QRegularExpression(R"re("(\(function[^"]*)")re").match(script.source).captured(1));
    }
    QString poll() { return run(PlayerScripts::pollScript(MediaSource::chrome)); }
    void send(const QString& command) { run(controlScript(MediaSource::brave, command, "1,1").value()); }

    QJSEngine engine;
};

TEST_F(MediaPage, AnswersThePollAndObeysTheCommands) {
    EXPECT_EQ(poll(), "paused|~|Ada Band|~|200|~|12.5");
    send("playpause");
    send("previous track");
    send("next track");
    EXPECT_EQ(poll(), "playing|~|Ada Band|~|200|~|0");
    EXPECT_EQ(evaluate("skips"), "1");

    send("playpause");
    // An endless length is reported as 0, and without a byline the artist stays empty.
    evaluate("media.duration = Infinity; elements = { video: media }");
    EXPECT_EQ(run(PlayerScripts::pollScript(MediaSource::safari)), "paused|~||~|0|~|0");
    evaluate("elements = {}");
    // evaluate() fails the test on a script error, so the commands must cope with a page that has
    // no media.
    for (const char* command : {"playpause", "next track", "previous track"})
        send(command);
    EXPECT_EQ(poll(), "none");
}

TEST(PlayerScripts, OnlyTwoPositiveWholeNumbersAddressATab) {
    EXPECT_TRUE(
        controlScript(MediaSource::safari, "playpause", "2,5")->source.endsWith(R"(" in tab 5 of window 2)"));
    EXPECT_TRUE(controlScript(MediaSource::edge, "playpause", "2,5")
                    ->source.startsWith(
                        R"(tell application "Microsoft Edge" to execute tab 5 of window 2 javascript "()"));
    EXPECT_EQ(controlScript(MediaSource::spotify, "next track", "")->source,
              R"(tell application "Spotify" to next track)");
    // The numbers end up in the script's text, so anything besides them must be refused, be it a
    // trailing line break or further words.
    for (const char* tab : {"", "2", "1,2,3", "0,1", "-1,1", "1.5,1", "1,1\n", "1,1 to quit"})
        EXPECT_FALSE(controlScript(MediaSource::chrome, "playpause", tab)) << tab;
}
