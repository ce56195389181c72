#pragma once

#include <QString>

#include <QCoroTask>

/// The programs that wait for TCP connections.
class ListeningPorts {
public:
    virtual ~ListeningPorts() = default;

    /// The table that lsof prints, or why there is none.
    virtual QCoro::Task<QString> listing() = 0;
    /// The whole name of a process, of which the table may hold only the start.
    virtual QString fullName(qint32 pid, const QString& listedName) const = 0;
    /// Asks a process to end. A refusal goes unnoticed.
    virtual void terminate(qint32 pid) = 0;
};
