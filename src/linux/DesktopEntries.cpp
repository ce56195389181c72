#include "linux/DesktopEntries.h"

#include "core/Assign.h"
#include "linux/Gio.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

/// Each identifier, with the entry names and window classes under which its program is packaged.
constexpr std::pair<const char*, const char*> wellKnown[] = {
    {"com.google.Chrome", "google-chrome google-chrome-stable com.google.Chrome"},
    {"org.mozilla.firefox", "firefox firefox-esr firefox_firefox org.mozilla.firefox"},
    {"com.microsoft.edgemac", "microsoft-edge microsoft-edge-stable com.microsoft.Edge"},
    {"com.brave.Browser", "brave brave-browser brave_brave com.brave.Browser"},
    {"com.operasoftware.Opera", "opera opera_opera com.opera.Opera"},
    {"com.vivaldi.Vivaldi", "vivaldi vivaldi-stable com.vivaldi.Vivaldi"},
    {"com.tinyspeck.slackmacgap", "slack slack_slack com.slack.Slack"},
    {"us.zoom.xos", "zoom zoom-client_zoom-client us.zoom.Zoom"},
    {"com.hnc.Discord", "discord discord_discord com.discordapp.Discord"},
    {"ru.keepcoder.Telegram", "telegramdesktop telegram-desktop org.telegram.desktop"},
    {"com.microsoft.teams", "teams teams-for-linux"},
    {"com.spotify.client", "spotify spotify_spotify com.spotify.Client"},
};

/// In order of precedence: a mail program is also of the office, a video editor also of video.
constexpr std::pair<const char*, const char*> categories[] = {
    {"web-browsers", "WebBrowser"},
    {"social-networking", "InstantMessaging Chat IRCClient Email VideoConference Telephony"},
    {"games", "Game"},
    {"productivity", "AudioVideoEditing Recorder Mixer Sequencer Settings"},
    {"music", "Music Audio"},
    {"video", "Video TV"},
    {"entertainment", "AudioVideo Player Amusement"},
    {"sports", "Sports"},
};

QString categoryOf(const QStringList& listed) {
    for (const auto& [category, names] : categories)
        for (const QString& name : QString(names).split(u' '))
            if (listed.contains(name))
                return QString("public.app-category.") + category;
    return {};
}

DesktopEntry describe(const Gio& gio, GDesktopAppInfo* info) {
    g_autofree char* icon = gio.entryString(info, "Icon");
    auto* app = reinterpret_cast<GAppInfo*>(info);
    DesktopEntry entry{.id = QString(gio.applicationID(app)).section(u'.', 0, -2),
                       .windowClass = gio.entryWindowClass(info),
                       .program = QString(gio.applicationProgram(app)).section(u'/', -1),
                       .name = gio.applicationName(app),
                       .icon = icon,
                       .category = categoryOf(QString(gio.entryCategories(info)).split(u';')),
                       .isListed = !gio.entryIsHidden(info)};
    const QString known = DesktopEntries::wellKnownID(entry.id);
    entry.bundleID = known.isEmpty() ? entry.id : known;
    return entry;
}

QList<DesktopEntry> readEntries() {
    QList<DesktopEntry> entries;
    const Gio* gio = Gio::library();
    if (!gio)
        return entries;
    GList* all = gio->allApplications();
    for (const GList* link = all; link; link = link->next)
        if (gio->isA(static_cast<GTypeInstance*>(link->data), gio->desktopEntryType()))
            entries << describe(*gio, static_cast<GDesktopAppInfo*>(link->data));
    g_list_free_full(all, gio->objectUnref);
    // Hidden entries are mostly handlers that start the same program as a listed one.
    std::ranges::sort(entries, {}, [](const DesktopEntry& e) { return std::pair(!e.isListed, e.id); });
    return entries;
}

} // namespace

QString DesktopEntries::wellKnownID(const QString& name) {
    for (const auto& [id, names] : wellKnown)
        if (QString(names).split(u' ').contains(name, Qt::CaseInsensitive))
            return id;
    return {};
}

void DesktopEntries::prepare() {
    QList<QDateTime> dates;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        dates << QFileInfo(folder).lastModified();
    if (!m_reading.valid() && assign(m_folderDates, dates))
        m_reading = std::async(std::launch::async, readEntries);
}

const QList<DesktopEntry>& DesktopEntries::entries() {
    prepare();
    if (m_reading.valid())
        m_entries = m_reading.get();
    return m_entries;
}

std::optional<DesktopEntry> DesktopEntries::forWindow(const QStringList& names) {
    using Key = QString (*)(const DesktopEntry&);
    static constexpr Key keys[] = {[](const DesktopEntry& e) { return e.windowClass; },
                                   [](const DesktopEntry& e) { return e.id; },
                                   [](const DesktopEntry& e) { return e.id.section(u'.', -1); },
                                   [](const DesktopEntry& e) { return e.program; }};
    const QList<DesktopEntry>& all = entries();
    for (const Key key : keys)
        for (const QString& name : names)
            for (const DesktopEntry& entry : all)
                if (name.compare(key(entry), Qt::CaseInsensitive) == 0)
                    return entry;
    return std::nullopt;
}

std::optional<DesktopEntry> DesktopEntries::withBundleID(const QString& bundleID) {
    for (const DesktopEntry& entry : entries())
        if (entry.bundleID == bundleID)
            return entry;
    return std::nullopt;
}
