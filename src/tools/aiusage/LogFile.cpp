/*
 * Walks through a log file line by line, forwards or backwards, and hands the lines that contain a
 * word to a callback. The constructor opens the file and takes its size once; both walks read
 * pieces of at most 256 KiB within that size and cut them at line feeds. A line that spans pieces
 * is put together in a SplitLine. A stop request makes the next read come back empty, which ends
 * either walk.
 */
#include "tools/aiusage/LogFile.h"

#include <QDirIterator>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 pieceSize = 256 << 10;
constexpr size_t none = std::string_view::npos;

/// A line that is gathered from several pieces, unless it grows too long.
class SplitLine {
public:
    void append(std::string_view part) { insert(m_text.size(), part); }
    void prepend(std::string_view part) { insert(0, part); }
    std::string_view text() const { return m_length > LogFile::longestLine ? std::string_view() : m_text; }
    void clear() {
        m_text.clear();
        m_length = 0;
    }

private:
    // The length goes on counting after the text has stopped growing. A line that was once too
    // long therefore stays so until clear, and text gives an empty view, which contains turns
    // down.
    void insert(size_t at, std::string_view part) {
        m_length += part.size();
        if (m_length <= LogFile::longestLine)
            m_text.insert(at, part);
    }

    std::string m_text;
    size_t m_length = 0;
};

bool contains(std::string_view line, std::string_view word) {
    return !line.empty() && ::memmem(line.data(), line.size(), word.data(), word.size());
}

} // namespace

QFileInfoList LogFile::findAll(const QString& folder) {
    QFileInfoList logs;
    for (QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();)
        if (const QFileInfo file = walk.nextFileInfo(); file.fileName().endsWith(".jsonl"))
            logs << file;
    return logs;
}

// Without waiting, in case a pipe has taken the file's place.
LogFile::LogFile(const QString& path, std::stop_token stop)
    : m_descriptor(::open(QFile::encodeName(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
      m_stop(std::move(stop)) {
    // After a failed open the descriptor is -1 and fstat fails as well, so the size stays 0 and
    // neither walk has anything to read.
    struct stat status;
    if (::fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode))
        m_size = status.st_size;
}

LogFile::~LogFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::string_view LogFile::read(std::string& buffer, qint64 start, qint64 end) const {
    buffer.resize(size_t(end - start));
    const ssize_t count =
        m_stop.stop_requested() ? 0 : ::pread(m_descriptor, buffer.data(), buffer.size(), start);
    return {buffer.data(), size_t(qMax<ssize_t>(count, 0))};
}

void LogFile::forEachLine(std::string_view word, const std::function<void(std::string_view)>& visit) const {
    std::string buffer;
    SplitLine line;
    const auto endLine = [&] {
        if (contains(line.text(), word))
            visit(line.text());
        line.clear();
    };
    for (qint64 start = 0; start < m_size;) {
        std::string_view piece = read(buffer, start, qMin(start + pieceSize, m_size));
        if (piece.empty())
            break;
        start += qint64(piece.size());
        // With "a" gathered, a piece "b\nc" completes the line "ab" and leaves "c" to be joined
        // with the next piece.
        for (size_t feed; (feed = piece.find('\n')) != none; piece.remove_prefix(feed + 1)) {
            line.append(piece.substr(0, feed));
            endLine();
        }
        line.append(piece);
    }
    endLine();
}

bool LogFile::findLastLine(std::string_view word,
                           const std::function<bool(std::string_view)>& accepts) const {
    std::string buffer;
    SplitLine line;
    const auto endLine = [&] {
        const bool isAccepted = contains(line.text(), word) && accepts(line.text());
        line.clear();
        return isAccepted;
    };
    for (qint64 end = m_size; end > 0; end -= pieceSize) {
        std::string_view piece = read(buffer, qMax(end - pieceSize, 0), end);
        // A short read here would leave a gap before the text gathered from further on, and the
        // two would be joined to a false line, so the search gives up.
        if (piece.size() < buffer.size())
            return false;
        for (size_t feed; (feed = piece.rfind('\n')) != none; piece = piece.substr(0, feed)) {
            line.prepend(piece.substr(feed + 1));
            if (endLine())
                return true;
        }
        line.prepend(piece);
    }
    return endLine();
}
