#pragma once

#include "platform/HttpClient.h"

#include <QObject>

#include <chrono>

/// Web requests through Qt and the system's proxy. Each runs in a short-lived program of its own, so that the
/// resident process never loads the HTTP and TLS stack nor keeps what loading the certificates costs.
class QtHttpClient final : public QObject, public HttpClient {
public:
    struct Limits {
        /// For the whole request, so that a server cannot hold it open by trickling.
        std::chrono::milliseconds time = std::chrono::seconds(30);
        qsizetype bytes = 16 << 20;
    };

    /// The program is tavrin-fetch beside this one unless another is named.
    explicit QtHttpClient(QString program = {});
    explicit QtHttpClient(Limits limits, QString program = {});
    ~QtHttpClient() override;

    QCoro::Task<std::optional<QByteArray>> get(QUrl url) override;

private:
    const Limits m_limits;
    const QString m_program;
};
