#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The installed font families, for the Fonts page.
class FontFamilies : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Those whose name holds the search text, in either case.
    Q_INVOKABLE static QStringList matching(const QString& search);
};
