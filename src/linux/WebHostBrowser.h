#pragma once

#include "platform/WebBrowser.h"

/// The browser engine in the program tavrin-webhost, which runs for a site only while that has a page or a
/// window. Each site has a store of its own, since the engine cannot remove one site's data from a shared
/// one.
class WebHostBrowser final : public WebBrowser {
public:
    /// The stores are made in `dataFolder`. Without a `program`, it is found beside this one.
    explicit WebHostBrowser(QString dataFolder, QString program = {})
        : m_dataFolder(std::move(dataFolder)), m_program(std::move(program)) {}

    std::unique_ptr<WebSite> site(const QUrl& origin, const QString& userAgent) override;

private:
    const QString m_dataFolder;
    const QString m_program;
};
