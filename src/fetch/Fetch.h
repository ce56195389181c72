#pragma once

#include <QUrl>

#include <chrono>
#include <optional>

/// One web request through Qt and the system's proxy, which blocks its thread until it ends.
namespace Fetch {

struct Limits {
    /// For the whole request, so that a server cannot hold it open by trickling.
    std::chrono::milliseconds time = std::chrono::seconds(30);
    qsizetype bytes = 16 << 20;
};

/// The body of the answer, whatever its status; none when no whole answer comes within the limits.
std::optional<QByteArray> get(const QUrl& url, const Limits& limits);

} // namespace Fetch
