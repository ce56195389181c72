// tavrin-fetch MOST-BYTES MOST-MILLISECONDS: one web request for Tavrin, which so never loads the HTTP and
// TLS stack, nor holds its memory all day. The address comes on standard input, where no other user can read
// it as they can read a command line. The body goes to standard output, and the exit status is 0 only for a
// whole answer.

#include "fetch/Fetch.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {

constexpr qsizetype mostAddressBytes = 1 << 16;

/// All of standard input, or none when it is longer than any address.
std::optional<QByteArray> readInput() {
    QByteArray input;
    char chunk[4096];
    for (ssize_t count; (count = ::read(STDIN_FILENO, chunk, sizeof chunk)) != 0;) {
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        input.append(chunk, std::max<ssize_t>(count, 0));
        if (input.size() > mostAddressBytes)
            return std::nullopt;
    }
    return input;
}

} // namespace

int main(int count, char** arguments) {
    if (count != 3)
        return 2;
    const std::optional<QByteArray> address = readInput();
    if (!address)
        return 2;
    const QCoreApplication application(count, arguments);
    const Fetch::Limits limits{std::chrono::milliseconds(QByteArray(arguments[2]).toLongLong()),
                               QByteArray(arguments[1]).toLongLong()};
    const std::optional<QByteArray> body = Fetch::get(QUrl(QString::fromUtf8(*address)), limits);
    if (!body)
        return 1;
    for (qsizetype written = 0; written < body->size();) {
        const ssize_t step =
            ::write(STDOUT_FILENO, body->constData() + written, size_t(body->size() - written));
        if (step <= 0)
            return 1;
        written += step;
    }
    return 0;
}
