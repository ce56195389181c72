#include "linux/WebHostBrowser.h"

#include "linux/WebHostSite.h"

#include <QCoreApplication>

std::unique_ptr<WebSite> WebHostBrowser::site(const QUrl& origin, const QString& userAgent) {
    const QString program =
        m_program.isEmpty() ? QCoreApplication::applicationDirPath() + "/tavrin-webhost" : m_program;
    return std::make_unique<WebHostSite>(program, m_dataFolder + '/' + origin.authority(), origin, userAgent);
}
