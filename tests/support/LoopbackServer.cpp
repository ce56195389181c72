/*
 * Serves HTTP over a local socket so that real network code can be tested. Whenever bytes arrive,
 * `serve` tries to parse all that the connection has sent; a complete request is recorded and
 * passed to `respond`, whose answer is written before the connection closes. It all happens in
 * signal handlers, so the test's event loop must run.
 */
#include "support/LoopbackServer.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace {

/// None while it is incomplete.
std::optional<LoopbackServer::Request> parse(const QByteArray& bytes) {
    // The blank line ends the head. "GET /a?b=1 HTTP/1.1" then gives the method "GET" and the
    // target "/a?b=1".
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    QByteArrayList lines = bytes.first(headEnd).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    LoopbackServer::Request request{words.value(0), words.value(1), {}, bytes.sliced(headEnd + 4)};
    for (const QByteArray& line : std::as_const(lines)) {
        // Lines were split at "\n" alone, so trimming the value also removes the "\r" left at its
        // end.
        const qsizetype colon = line.indexOf(':');
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    // Without a content length the value is 0, and the request is complete once its head is. With
    // a length of 100 and 60 bytes of body so far, it waits for more.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

QByteArray serialise(const LoopbackServer::Response& response) {
    QMap<QByteArray, QByteArray> headers{{"Connection", "close"},
                                         {"Content-Length", QByteArray::number(response.body.size())},
                                         {"Content-Type", "application/json"}};
    // Entries with the same key replace the defaults. Keys compare by case, so "Content-Type"
    // replaces the default where "content-type" would add a second header.
    headers.insert(response.headers);
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    for (auto header = headers.cbegin(); header != headers.cend(); ++header)
        bytes += header.key() + ": " + header.value() + "\r\n";
    return bytes + "\r\n" + response.body;
}

} // namespace

LoopbackServer::LoopbackServer() {
    // Keeps an application-wide proxy from being used for listening.
    m_server.setProxy(QNetworkProxy::NoProxy);
    // No port is named, so the system picks a free one, which `address` then reads back.
    if (!m_server.listen(QHostAddress::LocalHost))
        qWarning("The loopback server cannot listen");
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackServer::address(const QString& target) const {
    return "http://127.0.0.1:" + QString::number(m_server.serverPort()) + target;
}

QByteArrayList LoopbackServer::targets() const {
    QByteArrayList targets;
    for (const Request& request : requests)
        targets << request.target;
    return targets;
}

void LoopbackServer::serve(QTcpSocket& socket) {
    // Peeking leaves the bytes in the buffer, so an incomplete request is parsed again from its
    // start when more arrive.
    const auto request = parse(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    socket.readAll();
    // Recorded before `respond` runs, which can thus already count this request.
    requests << *request;
    if (const auto response = respond(*request)) {
        socket.write(serialise(*response));
        // Closes only after the pending bytes have been written.
        socket.disconnectFromHost();
    }
}
