#pragma once

#include <QJsonObject>

#include <functional>

/// Standard input and output as a channel of JSON objects, one to a line. It takes both away from the rest of
/// the process, so that neither the engine nor its children can read or disturb it.
class ParentPipe {
public:
    ParentPipe();

    void send(const QJsonObject& message) const;
    /// Both are called on the main thread. Should that hang, the process still ends soon after the input
    /// does.
    void listen(std::function<void(const QJsonObject&)> onMessage, std::function<void()> onEnd) const;

private:
    FILE* m_input;
    FILE* m_output;
};
