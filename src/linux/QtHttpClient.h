#pragma once

#include "platform/HttpClient.h"

#include <QObject>

#include <chrono>

/// Web requests through Qt and the system's proxy. Each has a thread to itself while it lasts, since loading
/// the certificates and finding the proxy both block.
class QtHttpClient final : public QObject, public HttpClient {
public:
    struct Limits {
        /// For the whole request, so that a server cannot hold it open by trickling.
        std::chrono::milliseconds time = std::chrono::seconds(30);
        qsizetype bytes = 16 << 20;
    };

    QtHttpClient() = default;
    explicit QtHttpClient(Limits limits) : m_limits(limits) {}
    ~QtHttpClient() override;

    QCoro::Task<std::optional<QByteArray>> get(QUrl url) override;

private:
    const Limits m_limits;
};
