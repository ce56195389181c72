#include "core/Staging.h"

#include <QFile>

#include <cstdlib>
#include <filesystem>

Staging::Staging(const QString& parent) {
    QByteArray pattern = QFile::encodeName(parent + "/.tavrin-XXXXXX");
    if (::mkdtemp(pattern.data()))
        m_path = QFile::decodeName(pattern);
}

// Not through QDir, which cannot name a file whose name is not UTF-8.
Staging::~Staging() {
    std::error_code ignored;
    if (isValid())
        std::filesystem::remove_all(QFile::encodeName(m_path).toStdString(), ignored);
}
