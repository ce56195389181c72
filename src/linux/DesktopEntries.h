#pragma once

#include <QDateTime>
#include <QStringList>

#include <future>
#include <optional>

/// What the desktop entry of an installed application says of it.
struct DesktopEntry {
    /// The entry's file name, without its extension.
    QString id;
    QString windowClass;
    QString program;
    QString name;
    /// A name of the icon theme, or a path.
    QString icon;
    QString bundleID;
    QString category;
    bool isListed = true;
};

/// The installed applications.
class DesktopEntries {
public:
    /// Starts reading them on another thread, so that the first question need not wait.
    void prepare();

    /// The entry for a window that goes by these names, the most telling one first.
    std::optional<DesktopEntry> forWindow(const QStringList& names);
    std::optional<DesktopEntry> withBundleID(const QString& bundleID);

    /// The identifier by which a well-known program is known on every system; empty for any other.
    static QString wellKnownID(const QString& name);

private:
    const QList<DesktopEntry>& entries();

    QList<DesktopEntry> m_entries;
    std::future<QList<DesktopEntry>> m_reading;
    /// When the folders of entries had last changed at the latest reading.
    std::optional<QList<QDateTime>> m_folderDates;
};
