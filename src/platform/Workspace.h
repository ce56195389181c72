#pragma once

#include <QString>
#include <QUrl>

class QIcon;

/// The user's folders, and the programs that open and show files.
class Workspace {
public:
    enum class Folder { home, desktop, downloads, pictures, /** Tavrin's own. */ support };

    virtual ~Workspace() = default;

    virtual QString folder(Folder folder) const = 0;
    /// Hands a file or an address to its default application.
    virtual void open(const QUrl& url) = 0;
    /// Shows a file, selected, in the file manager.
    virtual void reveal(const QString& path) = 0;
    virtual QIcon fileIcon(const QString& path) const = 0;
};
