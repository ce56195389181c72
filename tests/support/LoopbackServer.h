#pragma once

#include <QMap>
#include <QTcpServer>

#include <functional>
#include <optional>

/// A web server on this machine, run by the test's event loop. It answers one request to a connection.
class LoopbackServer {
public:
    struct Request {
        QByteArray method;
        /// The path and the query, as they were sent.
        QByteArray target;
        /// By their names in lower case.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    struct Response {
        QByteArray body;
        int status = 200;
        /// Added to, or in place of, a JSON content type and the body's true length.
        QMap<QByteArray, QByteArray> headers;
    };

    LoopbackServer();

    /// "http://127.0.0.1:port", followed by `target`.
    QString address(const QString& target = {}) const;
    QByteArrayList targets() const;

    /// Without a response the connection stays open and silent.
    std::function<std::optional<Response>(const Request&)> respond = [](const Request&) {
        return Response{.status = 404};
    };
    QList<Request> requests;

private:
    void serve(QTcpSocket& socket);

    QTcpServer m_server;
};
