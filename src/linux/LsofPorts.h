#pragma once

#include "platform/ListeningPorts.h"

/// Listening ports as lsof sees them.
class LsofPorts final : public ListeningPorts {
public:
    QCoro::Task<QString> listing() override;
    QString fullName(qint32 pid, const QString& listedName) const override;
    void terminate(qint32 pid) override;
};
