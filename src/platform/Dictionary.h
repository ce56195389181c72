#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

/// The offline dictionary.
class Dictionary {
public:
    virtual ~Dictionary() = default;
    /// Plain text; none for a word without an entry.
    virtual QCoro::Task<std::optional<QString>> definition(QString word) = 0;
};
