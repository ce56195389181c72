#pragma once

#include <QList>
#include <QString>

/// One TCP port on which a process waits for connections.
struct Listener {
    QString port;
    QString process;
    qint32 pid = 0;

    QString id() const { return QString::number(pid) + u'-' + port; }
    bool operator==(const Listener&) const = default;
};

/// The rows of lsof's table, sorted by port. Lines that are no rows are skipped.
QList<Listener> parseListeners(const QString& listing);
