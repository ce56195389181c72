#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

/// Turns one file into a new one beside it, by the id of a recipe. The source is never changed.
namespace Converters {

struct Options {
    /// Where the result goes when the source's folder cannot be written.
    QString downloads;
    /// Gets fractions from 0 to 1, on the calling thread. Only video and sound report any.
    std::function<void(double)> progress = [](double) {};
    std::stop_token stop;
};

/// Blocks until the new file is whole, and gives its path. A failure gives none and leaves nothing behind.
std::optional<QString> make(const QString& id, const QString& source, const Options& options);

/// False only when the image converter is there and lacks WebP. Blocks.
bool canWriteWebP();

} // namespace Converters
