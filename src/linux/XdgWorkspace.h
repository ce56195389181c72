#pragma once

#include "platform/Workspace.h"

/// The XDG folders, icon theme, default applications and file manager.
class XdgWorkspace final : public Workspace {
public:
    XdgWorkspace();

    /// Usable before the application object exists.
    static QString supportFolder();

    QString folder(Folder folder) const override;
    void open(const QUrl& url) override;
    void reveal(const QString& path) override;
    QIcon fileIcon(const QString& path) const override;
};
