/*
 * Keeps a local copy of one player's D-Bus properties, so that the getters answer at once from the
 * last reply. Signals, commands and keepFresh() lead to read(), which runs at most one
 * readUntilCurrent() at a time and makes it go round again if news came meanwhile. Each round
 * replaces m_playback and m_metadata and restarts m_age, from which position() reckons on. The
 * coroutines may outlive the object, so after a wait they check a QPointer before they touch a
 * member.
 */
#include "linux/MprisPlayer.h"

#include "core/Numbers.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QPointer>

#include <QCoroDBusPendingCall>

#include <cmath>

namespace {

constexpr auto objectPath = "/org/mpris/MediaPlayer2";
constexpr auto applicationInterface = "org.mpris.MediaPlayer2";
constexpr auto playerInterface = "org.mpris.MediaPlayer2.Player";
constexpr auto propertiesInterface = "org.freedesktop.DBus.Properties";

constexpr int patienceMs = 3000;
constexpr int freshMs = 4000;
constexpr double microseconds = 1e6;

QString text(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

/// Of any width: some players send their length unsigned, or as a real number.
double number(const QVariant& value) {
    const double number = value.toDouble();
    return std::isfinite(number) ? std::max(number, 0.0) : 0;
}

QVariantMap dictionary(const QVariant& value) {
    // A nested a{sv} arrives still packed as a QDBusArgument. Any other type gives an empty map,
    // and so does an error reply, whose first argument is a string.
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return {};
    const auto argument = value.value<QDBusArgument>();
    return argument.currentSignature() == "a{sv}" ? qdbus_cast<QVariantMap>(argument) : QVariantMap();
}

} // namespace

MprisPlayer::MprisPlayer(QString busName, QString owner)
    : m_busName(std::move(busName)), m_owner(std::move(owner)) {
    auto bus = QDBusConnection::sessionBus();
    bus.connect(m_owner, objectPath, propertiesInterface, "PropertiesChanged", this,
                SLOT(changed(QDBusMessage)));
    bus.connect(m_owner, objectPath, playerInterface, "Seeked", this, SLOT(read()));
    m_age.start();
    findProcess();
    read();
}

QString MprisPlayer::identity() const {
    return text(m_application["Identity"]);
}

bool MprisPlayer::canRaise() const {
    return m_application["CanRaise"].toBool();
}

MprisPlayer::State MprisPlayer::state() const {
    const QString status = text(m_playback["PlaybackStatus"]);
    return status == "Playing" ? State::playing : status == "Paused" ? State::paused : State::stopped;
}

QString MprisPlayer::title() const {
    return text(m_metadata["xesam:title"]);
}

QString MprisPlayer::artist() const {
    const QVariant artists = m_metadata["xesam:artist"];
    return artists.typeId() == QMetaType::QStringList ? artists.toStringList().join(", ") : text(artists);
}

double MprisPlayer::duration() const {
    // Browsers give a live stream the largest length that there is.
    const double length = number(m_metadata["mpris:length"]);
    // As a double the limit is 2^63, and the largest qint64 rounds to the same value, so the
    // strict comparison turns it into 0.
    return length < double(std::numeric_limits<qint64>::max()) ? length / microseconds : 0;
}

double MprisPlayer::position() const {
    // Time since the last answer is added only while playing: 10 s reported, a rate of 1.5 and an
    // age of 2000 ms give 13 s.
    const double rate = state() == State::playing ? number(m_playback.value("Rate", 1)) : 0;
    return number(m_playback["Position"]) / microseconds + rate * double(m_age.elapsed()) / 1000;
}

QString MprisPlayer::artworkURL() const {
    return text(m_metadata["mpris:artUrl"]);
}

QString MprisPlayer::pageURL() const {
    return text(m_metadata["xesam:url"]);
}

void MprisPlayer::keepFresh() {
    // Without the first test, each call during a slow answer would mark it stale and force a
    // further round.
    if (!m_isReading && (m_playback.isEmpty() || m_age.hasExpired(freshMs)))
        read();
}

void MprisPlayer::command(const QString& method, const QVariantList& arguments) {
    QDBusConnection::sessionBus().send(call(playerInterface, method, arguments));
    // D-Bus keeps the order of messages between two connections, so this question reaches the
    // player after the command.
    read();
}

void MprisPlayer::restart() {
    // Without a track id only a relative jump is left, and it goes one second further back than
    // the reckoned position: at 42 s it is -43000000.
    const QVariant track = m_metadata.value("mpris:trackid");
    if (track.metaType() == QMetaType::fromType<QDBusObjectPath>())
        command("SetPosition", {track, qint64(0)});
    else
        command("Seek", {-Numbers::rounded((position() + 1) * microseconds)});
}

void MprisPlayer::raise() {
    QDBusConnection::sessionBus().send(call(applicationInterface, "Raise", {}));
}

// What a player calls itself may change while it runs.
void MprisPlayer::changed(const QDBusMessage& message) {
    if (message.arguments().value(0).toString() == applicationInterface)
        m_isApplicationStale = true;
    read();
}

void MprisPlayer::read() {
    // Set even when a round is under way: however many calls come during it, they cost one more
    // round.
    m_isStale = true;
    if (!std::exchange(m_isReading, true))
        readUntilCurrent();
}

QCoro::Task<> MprisPlayer::readUntilCurrent() {
    const QPointer self(this);
    while (std::exchange(m_isStale, false)) {
        // The flag falls before the wait, so a change that arrives during it is seen in the next
        // round.
        if (m_application.isEmpty() || std::exchange(m_isApplicationStale, false)) {
            const QVariantMap application = co_await properties(applicationInterface);
            if (!self)
                co_return;
            // A player that does not answer now keeps the name that it gave before.
            if (!application.isEmpty())
                m_application = application;
        }
        const QVariantMap playback = co_await properties(playerInterface);
        if (!self)
            co_return;
        // A failed call gives an empty map, which makes state() stopped and lets keepFresh() ask
        // again at once.
        m_playback = playback;
        m_metadata = dictionary(playback["Metadata"]);
        m_age.start();
    }
    // No wait lies between the loop's last test and this line, so no read() can slip in between
    // and be lost.
    m_isReading = false;
}

QCoro::Task<> MprisPlayer::findProcess() {
    const QPointer self(this);
    const QDBusPendingCall request =
        QDBusConnection::sessionBus().interface()->asyncCall("GetConnectionUnixProcessID", m_owner);
    const QDBusReply<uint> process = co_await request;
    if (self && process.isValid())
        m_processID = qint32(process.value());
}

QDBusMessage MprisPlayer::call(const QString& interface, const QString& method,
                               const QVariantList& arguments) const {
    auto message = QDBusMessage::createMethodCall(m_owner, objectPath, interface, method);
    message.setArguments(arguments);
    return message;
}

QCoro::Task<QVariantMap> MprisPlayer::properties(const char* interface) const {
    const QDBusPendingCall request = QDBusConnection::sessionBus().asyncCall(
        call(propertiesInterface, "GetAll", {QString(interface)}), patienceMs);
    const QDBusMessage reply = co_await request;
    // The object may be gone by now, so nothing from here on may use a member.
    co_return dictionary(reply.arguments().value(0));
}
