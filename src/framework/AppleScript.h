#pragma once

#include "platform/ScriptTarget.h"

#include <QFuture>
#include <QObject>

/// The one queue on which the scripts of all tools run, one at a time and in order.
class AppleScript : public QObject {
public:
    explicit AppleScript(QList<ScriptTarget*> targets);

    /// The script's result, or none when it fails or nobody answers for its application.
    QCoro::Task<std::optional<QString>> run(Script script);

private:
    const QList<ScriptTarget*> m_targets;
    /// Finishes when the script queued last has.
    QFuture<void> m_lastTurn;
};
