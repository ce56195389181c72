/*
 * Puts fake players on the session bus and checks how MprisPlayers turns their properties into
 * records, and commands into calls. A Player answers GetAll from two maps, signals each change to
 * them and notes the other calls it gets. The fixture polls one application at a time and splits
 * its record into fields. News travels over the bus, so a test first waits with reports() or
 * eventually() and only then compares whole records.
 */
#include "linux/MprisPlayers.h"

#include "support/FakeActivity.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr auto path = "/org/mpris/MediaPlayer2";

/// A player on a bus connection of its own, which answers whatever the test gives it.
class Player final : public QDBusVirtualObject {
public:
    // The position is in microseconds, so 5'000'000 shows up in a record as "5.000". The metadata
    // is a plain QVariant so that a test can pass something that is no map.
    Player(const QString& name, const QString& status, const QVariant& metadata = QVariantMap(),
           const QVariantMap& application = {})
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)),
          m_application(application),
          m_playback{{"PlaybackStatus", status}, {"Metadata", metadata}, {"Position", qint64(5'000'000)}} {
        // The object is registered before the name, so whoever sees the name appear can already
        // ask it for its properties.
        m_bus.registerVirtualObject(path, this);
        m_bus.registerService("org.mpris.MediaPlayer2." + name);
    }
    ~Player() override {
        // Taken off the connection first, so that no further message is handed to an object under
        // destruction. The bus drops the name when the connection closes.
        m_bus.unregisterObject(path);
        QDBusConnection::disconnectFromBus(m_bus.name());
    }

    // Changes the map before it signals, so a GetAll sent in response to the signal finds the new
    // value.
    void set(const QString& property, const QVariant& value) {
        m_playback[property] = value;
        announce("org.mpris.MediaPlayer2.Player", property, value);
    }
    void rename(const QString& identity) {
        m_application["Identity"] = identity;
        announce("org.mpris.MediaPlayer2", "Identity", identity);
    }

    // While set, GetAll stays without a reply. No signal tells of it, so a listener can notice
    // only by asking.
    bool hangs = false;
    // Members called other than GetAll, in order of arrival.
    QStringList calls;

private:
    void announce(const QString& interface, const QString& property, const QVariant& value) {
        // The signal carries the interface, the changed properties with their values, and the
        // names of those to be fetched anew; the last list is empty because the value is sent
        // along.
        m_bus.send(QDBusMessage::createSignal(path, "org.freedesktop.DBus.Properties", "PropertiesChanged")
                   << interface << QVariantMap{{property, value}} << QStringList());
    }
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        // Runs answer() in the thread this object lives in, so the maps and the list of calls are
        // used from there alone. Returning true claims the message: QtDBus then sends no error of
        // its own, even if a reply never comes.
        QMetaObject::invokeMethod(this, [this, message] { answer(message); });
        return true;
    }
    void answer(const QDBusMessage& message) {
        // The argument of GetAll is an interface name and picks the map. Other calls are noted and
        // get no reply.
        if (message.member() != "GetAll")
            calls << message.member();
        else if (!hangs)
            m_bus.send(message.createReply(message.arguments()[0] == "org.mpris.MediaPlayer2" ? m_application
                                                                                              : m_playback));
    }

    QDBusConnection m_bus;
    QVariantMap m_application;
    QVariantMap m_playback;
};

QVariantMap titled(const QString& title) {
    return {{"xesam:title", title}};
}

} // namespace

struct Mpris : testing::Test {
    Mpris() { players.running(); }

    // A full record has nine fields: state, title, artists, length and position in seconds, cover,
    // tab reference, address and player name. A stopped application gives the single field
    // "stopped".
    QStringList record(const QString& application) {
        return resultOf(players.answer({{}, application, MediaPlayers::pollRequest, {}}))
            .value()
            .split("|~|");
    }
    [[nodiscard]] bool reports(const QString& application, const QString& state, const QString& title = {}) {
        // value(1) yields an empty string where a stopped record has no second field, which
        // matches the default title.
        return eventually(
            [&] { return record(application)[0] == state && record(application).value(1) == title; });
    }
    void send(const QString& application, const QString& command, const QStringList& tab = {}) {
        resultOf(players.answer({{}, application, command, tab}));
    }

    FakeApplications applications;
    // Built from the applications, so it has to be declared after them.
    MprisPlayers players{applications};
};

TEST_F(Mpris, PlayersStandAsTheirSources) {
    const Player mirror("playerctld", "Playing"), stopped("vlc", "Stopped");
    const Player spotify("spotify", "Paused",
                         QVariantMap{{"xesam:title", "Song"},
                                     {"xesam:artist", QStringList{"Ada", "Bo"}},
                                     {"mpris:length", quint64(200'500'000)},
                                     {"mpris:artUrl", "https://covers.example/1"},
                                     {"xesam:url", "https://songs.example/1"}});
    // The identity decides over the bus name: this chromium instance counts as Brave Browser,
    // whereas one without an identity counts as Google Chrome in a test further down.
    const Player brave("chromium.instance7", "Playing", titled("Clip"), {{"Identity", "Brave"}});
    ASSERT_TRUE(reports("Brave Browser", "playing", "Clip"));
    ASSERT_TRUE(reports("Spotify", "paused", "Song"));
    // The length of 200'500'000 microseconds becomes "200.500". Without an mpris:trackid the tab
    // reference stays empty.
    EXPECT_THAT(record("Spotify"),
                ElementsAre("paused", "Song", "Ada, Bo", "200.500", "5.000", "https://covers.example/1", "",
                            "https://songs.example/1", "spotify"));
    // Players without an application of their own stand as Music. That is the stopped vlc here;
    // had playerctld counted, the state would be "playing".
    EXPECT_THAT(record("Music"), ElementsAre("stopped"));
    EXPECT_THAT(players.running(),
                UnorderedElementsAre("com.apple.Music", "com.spotify.client", "com.brave.Browser"));
}

TEST_F(Mpris, APlayerGoesByItsCurrentNameAndCommandsReachTheOneShownAlsoAfterItPauses) {
    Player first("first", "Paused", titled("One"), {{"Identity", "VLC media player"}});
    ASSERT_TRUE(reports("Music", "paused", "One"));
    EXPECT_EQ(record("Music").value(8), "VLC media player");
    // A playing player takes over from a paused one, and the blanks around its identity are
    // dropped.
    Player second("second.instance3", "Playing", titled("Two"), {{"Identity", " mpv "}});
    ASSERT_TRUE(reports("Music", "playing", "Two"));
    EXPECT_EQ(record("Music").value(8), "mpv");
    // Without an identity the name falls back on the bus name, less its ".instance3".
    second.rename("");
    EXPECT_TRUE(eventually([&] { return record("Music").value(8) == "second"; }));
    second.rename("Celluloid");
    EXPECT_TRUE(eventually([&] { return record("Music").value(8) == "Celluloid"; }));
    // Now both are paused, and the one shown last keeps its place, so the commands below must go
    // to it and none to the first.
    second.set("PlaybackStatus", "Paused");
    ASSERT_TRUE(reports("Music", "paused", "Two"));

    for (const char* command : {"playpause", "next track", "previous track"})
        send("Music", command);
    ASSERT_TRUE(eventually([&] { return second.calls.size() == 3; }));
    EXPECT_THAT(second.calls, ElementsAre("PlayPause", "Next", "Previous"));
    EXPECT_TRUE(first.calls.isEmpty());
    players.activate("com.apple.Music");
    // This player does not say that it can be raised, so the process behind its connection is
    // activated instead, which is the test program itself.
    EXPECT_THAT(applications.activated, ElementsAre(QCoreApplication::applicationPid()));
}

TEST_F(Mpris, ATitleCannotShiftTheTabReference) {
    // The title holds a whole separator and ends in the start of another, which the artist would
    // complete. Joined as they are, "b|~", "|~|" and "~|9,9" would split into "b", "~" and "9,9",
    // one field too many. A whole separator therefore becomes a space, and a space follows the
    // dangling "|~".
    Player browser("chromium.instance1", "Playing",
                   QVariantMap{{"xesam:title", "a|~|b|~"},
                               {"xesam:artist", "~|9,9"},
                               {"mpris:trackid", QVariant::fromValue(QDBusObjectPath("/track"))}},
                   {{"CanRaise", true}});
    ASSERT_TRUE(reports("Google Chrome", "playing", "a b|~ "));
    const QStringList fields = record("Google Chrome");
    ASSERT_EQ(fields.size(), 9);
    // Hands the tab reference back with the command. With it, "previous track" arrives as
    // SetPosition and not as Previous.
    send("Google Chrome", "previous track", fields[6].split(u','));
    players.activate("com.google.Chrome");
    ASSERT_TRUE(eventually([&] { return browser.calls.size() == 2; }));
    EXPECT_THAT(browser.calls, ElementsAre("SetPosition", "Raise"));
}

TEST_F(Mpris, WrongTypesReadAsNothing) {
    // Metadata that is no map reads as no title, yet the state still counts.
    Player odd("odd", "Paused", QVariant::fromValue(QList<int>{1, 2}));
    ASSERT_TRUE(reports("Music", "paused"));
    odd.set("Metadata", QVariantMap{{"xesam:title", "Odd"},
                                    {"xesam:artist", 7},
                                    {"mpris:length", qInf()},
                                    {"mpris:artUrl", QVariantMap()}});
    ASSERT_TRUE(reports("Music", "paused", "Odd"));
    // The number as artist, the infinite length and the map as cover each fall back on an empty or
    // zero field and leave the title standing.
    EXPECT_THAT(record("Music"), ElementsAre("paused", "Odd", "", "0.000", "5.000", "", "", "", "odd"));
    odd.set("PlaybackStatus", 3);
    EXPECT_TRUE(reports("Music", "stopped"));
}

TEST_F(Mpris, AHungPlayerCountsAsStoppedUntilItIsBackAndMayQuitInMidCall) {
    {
        Player player("slow", "Playing", titled("Song"));
        ASSERT_TRUE(reports("Music", "playing", "Song"));
        player.hangs = true;
        ASSERT_TRUE(reports("Music", "stopped"));
        player.hangs = false;
        ASSERT_TRUE(reports("Music", "playing", "Song"));
        player.hangs = true;
        // The player replies neither to this command nor to a GetAll, and the end of the block
        // then takes it off the bus.
        send("Music", "playpause");
    }
    EXPECT_TRUE(eventually([&] { return players.running().isEmpty(); }));
    // With no player left the command has no target, and its result must still arrive.
    send("Music", "playpause");
}
