#include "linux/QtHttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QThread>
#include <QTimer>

#include <QCoroFuture>

namespace {

constexpr int mostRedirects = 5;

/// Qt calls an error status an error too, but its body has arrived like any other.
bool isWhole(const QNetworkReply& reply) {
    const bool isErrorStatus = reply.error() >= QNetworkReply::ContentAccessDenied &&
                               reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
    return reply.isFinished() && (reply.error() == QNetworkReply::NoError || isErrorStatus);
}

std::optional<QByteArray> fetch(const QUrl& url, const QtHttpClient::Limits& limits) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(mostRedirects);

    QByteArray body;
    QNetworkAccessManager manager;
    QEventLoop loop;
    QNetworkReply* reply = manager.get(request);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > limits.bytes)
            loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(limits.time, &loop, &QEventLoop::quit);
    loop.exec();
    return isWhole(*reply) && body.size() <= limits.bytes ? std::optional(body) : std::nullopt;
}

} // namespace

QtHttpClient::~QtHttpClient() {
    for (QThread* thread : findChildren<QThread*>()) {
        thread->quit();
        thread->wait();
    }
}

QCoro::Task<std::optional<QByteArray>> QtHttpClient::get(QUrl url) {
    if (url.scheme() != "https" && url.scheme() != "http")
        co_return std::nullopt;

    const auto promise = std::make_shared<QPromise<std::optional<QByteArray>>>();
    auto answer = promise->future();
    promise->start();
    QThread* thread = QThread::create([promise, url, limits = m_limits] {
        promise->addResult(fetch(url, limits));
        promise->finish();
    });
    thread->setParent(this);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    co_return co_await answer;
}
