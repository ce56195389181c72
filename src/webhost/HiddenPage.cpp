#include "webhost/HiddenPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <QWebEngineLoadingInfo>

namespace {

constexpr int longestResult = 4 << 20;

/// The origin is checked inside the page, where no navigation can come between the check and the script.
/// Nothing that a page can redefine, such as the spreading of a list, may touch the values before that.
constexpr auto scriptFrame = R"(((origin, mark, id, longest, values) => {
    if (location.origin !== origin)
        return false;
    const report = result => console.debug(mark + JSON.stringify([id, result]));
    (async ({%1}) => {
%2
    })(values).then(result => report(result?.length <= longest ? result : null), () => report(null));
    return true;
})(%3))";

} // namespace

HiddenPage::HiddenPage(QWebEngineProfile& profile, QString origin)
    : QWebEnginePage(&profile), m_origin(std::move(origin)), m_mark(QUuid::createUuid().toString()) {
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& load) {
        if (load.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            emit settled(true);
        else if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            emit settled(load.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain);
    });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { emit settled(false); });
}

void HiddenPage::run(int id, const QString& body, const QJsonObject& arguments) {
    const QJsonDocument values(QJsonArray{m_origin, m_mark, id, longestResult, arguments});
    const QString withoutBrackets =
        QString::fromUtf8(values.toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
    const QString script = QString(scriptFrame).arg(arguments.keys().join(", "), body, withoutBrackets);
    // The engine also calls back, with no value, while the page is being destroyed.
    runJavaScript(script, [this, id](const QVariant& hasStarted) {
        if (hasStarted.isValid() && !hasStarted.toBool())
            emit ran(id, {});
    });
}

void HiddenPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                          const QString&) {
    if (!message.startsWith(m_mark))
        return;
    const QJsonDocument report = QJsonDocument::fromJson(message.sliced(m_mark.size()).toUtf8());
    emit ran(report[0].toInt(), report[1]);
}
