#pragma once

#include <QStringList>

#include <QCoroTask>

#include <optional>

/// A request to another application: its source text, and beside it what that text asks and of whom, so that
/// a desktop without AppleScript can answer it without reading the text.
struct Script {
    QString source;
    QString application;
    QString request;
    QStringList arguments;

    bool operator==(const Script&) const = default;
};

/// Answers the scripts addressed to some applications.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;

    virtual bool handles(const QString& application) const = 0;
    /// None when the script fails or has no text for a result. Must always end: later scripts wait for it.
    virtual QCoro::Task<std::optional<QString>> answer(Script script) = 0;
};
