/*
 * Makes an asynchronous request blocking by running a local event loop until the reply finishes,
 * the body grows too large or the time is up. The loop does not tell which of these ended it, so
 * the reply and the size are checked afterwards. The manager owns the reply, and an unfinished
 * request ends with it on return.
 */
#include "fetch/Fetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr int mostRedirects = 5;

/// Qt calls an error status an error too, but its body has arrived like any other.
bool isWhole(const QNetworkReply& reply) {
    // A 404 with its page counts as whole, while a lost connection does not.
    const bool isErrorStatus = reply.error() >= QNetworkReply::ContentAccessDenied &&
                               reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
    return reply.isFinished() && (reply.error() == QNetworkReply::NoError || isErrorStatus);
}

} // namespace

std::optional<QByteArray> Fetch::get(const QUrl& url, const Limits& limits) {
    if (url.scheme() != "https" && url.scheme() != "http")
        return std::nullopt;
    QNetworkRequest request(url);
    // A redirect from https to http is refused.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(mostRedirects);

    QByteArray body;
    QNetworkAccessManager manager;
    QEventLoop loop;
    QNetworkReply* reply = manager.get(request);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        // A body of exactly `limits.bytes` still passes.
        if (body.size() > limits.bytes)
            loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(limits.time, &loop, &QEventLoop::quit);
    loop.exec();
    return isWhole(*reply) && body.size() <= limits.bytes ? std::optional(body) : std::nullopt;
}
