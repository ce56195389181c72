#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

/// The offline dictionary, and a program that shows its entries.
class Dictionary {
public:
    virtual ~Dictionary() = default;
    /// Plain text; none for a word without an entry.
    virtual QCoro::Task<std::optional<QString>> definition(QString word) = 0;

    /// Whether such a program is installed.
    virtual bool hasViewer() const = 0;
    /// Opens it on the word, or on none for an empty word.
    virtual void show(const QString& word) = 0;
};
