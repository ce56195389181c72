// tavrin-fetch ADDRESS MOST-BYTES MOST-MILLISECONDS: one web request for Tavrin, which so never loads the
// HTTP and TLS stack, nor holds its memory all day. The body goes to standard output, and the exit status is
// 0 only for a whole answer.

#include "fetch/Fetch.h"

#include <QCoreApplication>

#include <unistd.h>

int main(int count, char** arguments) {
    if (count != 4)
        return 2;
    const QCoreApplication application(count, arguments);
    const Fetch::Limits limits{std::chrono::milliseconds(QByteArray(arguments[3]).toLongLong()),
                               QByteArray(arguments[2]).toLongLong()};
    const std::optional<QByteArray> body = Fetch::get(QUrl(QString::fromUtf8(arguments[1])), limits);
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
