#pragma once

#include <QUrl>

#include <QCoroTask>

#include <optional>

/// Fetches documents from the web.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// The body of the answer, whatever its status. None when no whole answer comes: no connection, a bad
    /// certificate, a time-out, an answer that is too large, or an address that is not http or https.
    /// It always ends, and possibly after the caller is gone.
    virtual QCoro::Task<std::optional<QByteArray>> get(QUrl url) = 0;
};
