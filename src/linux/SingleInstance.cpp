#include "linux/SingleInstance.h"

#include "core/FileNames.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

bool SingleInstance::claim(const QString& folder) {
    // The folder itself is locked, which works also where nothing can be written.
    FileNames::makePrivateFolder(folder);
    const int descriptor = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return descriptor < 0 || ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}
