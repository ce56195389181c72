#pragma once

#include <QList>
#include <QString>

#include <optional>

class QIcon;

/// A program that has an ordinary window. What is not known of it is empty, or 0.
struct RunningApplication {
    /// In the user's language.
    QString name;
    QString bundleID;
    /// Such as "public.app-category.games".
    QString category;
    qint32 processID = 0;

    bool operator==(const RunningApplication&) const = default;
};

/// The other applications on the desktop.
class Applications {
public:
    virtual ~Applications() = default;

    /// While the island has the keyboard, the one that had it before.
    virtual std::optional<RunningApplication> frontmost() = 0;
    /// Each process once, in the order in which their windows appeared.
    virtual QList<RunningApplication> running() = 0;
    /// Null when no such application is installed.
    virtual QIcon icon(const QString& bundleID) = 0;
    /// Brings the window that it opened last to the front.
    virtual void activate(qint32 processID) = 0;
    /// Asks politely; the application may refuse.
    virtual void terminate(qint32 processID) = 0;
};
