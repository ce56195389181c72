/*
 * Runs a program without blocking the caller and gives the end of its combined output, with
 * whether it exited with 0. run starts a detached thread and awaits its future; on that thread
 * runAndWait makes a pipe, spawns the child, reads until the pipe closes and then collects the
 * exit status.
 */
#include "core/Shell.h"

#include <QFile>
#include <QPromise>

#include <QCoroFuture>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

/// Gives 0 or the number of the error.
int spawn(pid_t& child, QByteArrayList words, const QByteArray& folder, int output) {
    // The pointers refer to the bytes in words, this function's own copy, so the list must stay
    // unchanged until the spawn.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, output, STDERR_FILENO);
    // The actions run in the order they were added. Closing everything from 3 up has to follow the
    // two duplications, as it closes the original pipe end too.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&files, folder);

    // Qt ignores SIGPIPE, and a pipeline that inherits that never ends. A session of its own keeps the child
    // from asking for a password on the terminal that started us.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    const int error = posix_spawnp(&child, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

// Lets the buffer grow to twice the kept size before cutting, so not every chunk moves the tail.
// Keeping 100000 bytes, three full chunks make 196608 and stay; a fourth makes 262144, which is
// cut to 100000.
QByteArray readTail(int input, qsizetype keptBytes) {
    QByteArray bytes;
    char chunk[65536];
    for (ssize_t count; (count = ::read(input, chunk, sizeof chunk)) != 0;) {
        if (count < 0 && errno != EINTR)
            break;
        bytes.append(chunk, std::max<ssize_t>(count, 0));
        if (bytes.size() > 2 * keptBytes)
            bytes = bytes.last(keptBytes);
    }
    return bytes.right(keptBytes);
}

Shell::Result runAndWait(const QByteArrayList& words, const QByteArray& folder, qsizetype keptBytes) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {qt_error_string(errno), false};
    pid_t child = 0;
    const int error = spawn(child, words, folder, ends[1]);
    ::close(ends[1]);
    // Our own write end is closed by now, or the read would never meet the end. Reading comes
    // before waiting because a child facing a full pipe would block and not exit.
    const QByteArray output = readTail(ends[0], keptBytes);
    ::close(ends[0]);
    if (error != 0)
        return {QFile::decodeName(words.first()) + ": " + qt_error_string(error), false};

    // -1 does not count as a normal exit, so a failed wait reports no success; neither does a
    // child ended by a signal.
    int status = -1;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return {QString::fromUtf8(output), WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

} // namespace

// The parameters are taken by value so that the coroutine holds its own copies.
QCoro::Task<Shell::Result> Shell::run(QString program, QStringList arguments, QString folder,
                                      qsizetype keptBytes) {
    QByteArrayList words{QFile::encodeName(program)};
    for (const QString& argument : std::as_const(arguments))
        words << QFile::encodeName(argument);

    QPromise<Result> promise;
    // Taken before the promise moves into the thread. The thread also copies the words, folder and
    // size, so it needs nothing from the coroutine afterwards.
    QFuture<Result> result = promise.future();
    promise.start();
    // A thread of its own, not the pool's: a program that never ends must hold up neither others nor
    // quitting.
    std::thread([=, promise = std::move(promise)]() mutable {
        promise.addResult(runAndWait(words, QFile::encodeName(folder), keptBytes));
        promise.finish();
    }).detach();
    co_return co_await result;
}
