#include "webhost/ParentPipe.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr unsigned secondsToEnd = 10;

FILE* take(int descriptor, const char* mode) {
    FILE* taken = ::fdopen(::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1), mode);
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    ::dup2(nothing, descriptor);
    ::close(nothing);
    return taken;
}

} // namespace

ParentPipe::ParentPipe() : m_input(take(STDIN_FILENO, "r")), m_output(take(STDOUT_FILENO, "w")) {
    std::signal(SIGPIPE, SIG_IGN);
}

void ParentPipe::send(const QJsonObject& message) const {
    std::fputs(QJsonDocument(message).toJson(QJsonDocument::Compact).append('\n'), m_output);
    std::fflush(m_output);
}

void ParentPipe::listen(std::function<void(const QJsonObject&)> onMessage,
                        std::function<void()> onEnd) const {
    std::thread([input = m_input, onMessage, onEnd] {
        char* line = nullptr;
        size_t room = 0;
        while (::getline(&line, &room, input) > 0) {
            const QJsonObject message = QJsonDocument::fromJson(line).object();
            QMetaObject::invokeMethod(qApp, [=] { onMessage(message); });
        }
        std::free(line);
        ::alarm(secondsToEnd);
        QMetaObject::invokeMethod(qApp, onEnd);
    }).detach();
}
