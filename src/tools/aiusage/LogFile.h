#pragma once

#include <QFileInfo>

#include <functional>
#include <stop_token>
#include <string_view>

/// The lines of a JSON-lines log, read in pieces, so that its size does not matter and another program may
/// write or cut it meanwhile. What cannot be read has no lines.
class LogFile {
public:
    /// Longer lines are passed over.
    static constexpr size_t longestLine = 4 << 20;

    /// The logs in a folder and below it, leaving out what is hidden and folders that are only linked.
    static QFileInfoList findAll(const QString& folder);

    LogFile(const QString& path, std::stop_token stop);
    ~LogFile();
    Q_DISABLE_COPY_MOVE(LogFile)

    /// Visits the lines that contain `word`.
    void forEachLine(std::string_view word, const std::function<void(std::string_view)>& visit) const;
    /// Visits them from the last to the first, until one is accepted.
    bool findLastLine(std::string_view word, const std::function<bool(std::string_view)>& accepts) const;

private:
    /// Shorter than asked for where the file has ended.
    std::string_view read(std::string& buffer, qint64 start, qint64 end) const;

    const int m_descriptor;
    const std::stop_token m_stop;
    qint64 m_size = 0;
};
