#include "linux/DesktopEntries.h"

#include "core/Assign.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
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

constexpr qint64 mostEntryBytes = 1 << 20;

/// The keys of an entry's main group, with their escapes undone.
using Keys = QHash<QString, QString>;

QString unescaped(QStringView value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        text += next == u's'   ? QChar(u' ')
                : next == u'n' ? QChar(u'\n')
                : next == u't' ? QChar(u'\t')
                : next == u'r' ? QChar(u'\r')
                               : next;
    }
    return text;
}

Keys mainGroup(const QString& path) {
    QFile file(path);
    Keys keys;
    // Only a plain file, and only as much of it as an entry could need: a name can lead to a device or a
    // pipe.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return keys;
    bool isMain = false;
    for (const QByteArray& bytes : file.read(mostEntryBytes).split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.startsWith(u'['))
            isMain = line == "[Desktop Entry]";
        else if (const qsizetype equals = line.indexOf(u'='); isMain && equals > 0 && !line.startsWith(u'#'))
            keys.insert(line.first(equals).trimmed(), unescaped(line.sliced(equals + 1).trimmed()));
    }
    return keys;
}

/// The names that a localised key is looked up by, best first, as the desktop looks them up: for each of the
/// user's languages its language, country and modifier, without the modifier, without the country, alone.
QStringList localeNames() {
    QStringList languages;
    const QByteArray locale = !qgetenv("LC_ALL").isEmpty()        ? qgetenv("LC_ALL")
                              : !qgetenv("LC_MESSAGES").isEmpty() ? qgetenv("LC_MESSAGES")
                                                                  : qgetenv("LANG");
    if (const QByteArray list = qgetenv("LANGUAGE"); !list.isEmpty() && locale != "C" && locale != "POSIX")
        languages = QString::fromLocal8Bit(list).split(u':', Qt::SkipEmptyParts);
    else if (!locale.isEmpty())
        languages = {QString::fromLocal8Bit(locale)};
    QStringList names;
    for (const QString& language : languages) {
        const QString modifier = language.contains(u'@') ? u'@' + language.section(u'@', 1) : QString();
        const QString country = language.section(u'@', 0, 0).section(u'.', 0, 0);
        const QString alone = country.section(u'_', 0, 0);
        for (const QString& name : {country + modifier, country, alone + modifier, alone})
            if (!name.isEmpty() && name != "C" && name != "POSIX" && !names.contains(name))
                names << name;
    }
    return names;
}

QString localised(const Keys& keys, const QString& key) {
    const QStringList names = localeNames();
    for (const QString& name : names)
        if (const auto value = keys.constFind(key + u'[' + name + u']'); value != keys.constEnd())
            return *value;
    return keys.value(key);
}

/// The program of a command line, as the shell would read its first word: quotes and escapes undone.
QString firstWord(const QString& command) {
    QString word;
    QChar quote;
    const QString line = command.trimmed();
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quote == u'\'') {
            if (c == u'\'')
                quote = {};
            else
                word += c;
        } else if (c == u'\\' && i + 1 < line.size() &&
                   (quote != u'"' || QStringView(u"\"`$\\").contains(line[i + 1]))) {
            word += line[++i];
        } else if (c == u'"' || (c == u'\'' && quote.isNull())) {
            quote = quote == c ? QChar() : c;
        } else if (c.isSpace() && quote.isNull()) {
            break;
        } else {
            word += c;
        }
    }
    return word;
}

bool isInstalled(const QString& program) {
    if (!program.contains(u'/'))
        return !QStandardPaths::findExecutable(program).isEmpty();
    const QFileInfo file(program);
    return file.isFile() && file.isExecutable();
}

bool isTrue(const QString& value) {
    return value == "true" || value == "1";
}

/// None for an entry that is hidden, that is no application, or whose program is missing.
std::optional<DesktopEntry> describe(const QString& id, const Keys& keys) {
    const QString tryProgram = keys.value("TryExec"), command = keys.value("Exec");
    if (isTrue(keys.value("Hidden")) || keys.value("Type") != "Application" ||
        (!tryProgram.isEmpty() && !isInstalled(tryProgram)) ||
        (!command.isEmpty() && !isInstalled(firstWord(command))))
        return std::nullopt;
    DesktopEntry entry{.id = id.section(u'.', 0, -2),
                       .windowClass = keys.value("StartupWMClass"),
                       .program = firstWord(command).section(u'/', -1),
                       .name = localised(keys, "Name"),
                       .icon = keys.value("Icon"),
                       .category = categoryOf(keys.value("Categories").split(u';')),
                       .isListed = !isTrue(keys.value("NoDisplay"))};
    const QString known = DesktopEntries::wellKnownID(entry.id);
    entry.bundleID = known.isEmpty() ? entry.id : known;
    return entry;
}

// Read by hand rather than through GIO, which would bring that library and those that it loads (GObject,
// mount tables, SELinux, its own modules) into the resting program for this list alone.
QList<DesktopEntry> readEntries() {
    QList<DesktopEntry> entries;
    // An entry in a folder earlier in the list hides one of the same name further on, also a hidden one.
    QSet<QString> seen;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QDir root(folder);
        // Matched by hand: a name filter would compile a regular expression, and bring its engine in.
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (files.hasNext()) {
            const QString path = files.next();
            if (!path.endsWith(".desktop"))
                continue;
            const QString id = root.relativeFilePath(path).replace(u'/', u'-');
            if (seen.contains(id))
                continue;
            seen.insert(id);
            if (const auto entry = describe(id, mainGroup(path)))
                entries << *entry;
        }
    }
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
