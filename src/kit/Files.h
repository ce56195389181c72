#pragma once

#include <QQuickItem>

/// What views do with a file by its path: name it, show its icon, open it, reveal it and drag it out.
class Files : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QString name(const QString& path);
    /// Whether any of a drag's addresses is a file on this machine.
    Q_INVOKABLE static bool anyLocal(const QList<QUrl>& urls);
    /// For a `Picture`.
    Q_INVOKABLE QVariant icon(const QString& path) const;
    Q_INVOKABLE void open(const QString& path) const;
    Q_INVOKABLE void reveal(const QString& path) const;
    /// The drag goes on when `from` is destroyed under it, as it is when the island closes.
    Q_INVOKABLE void startDrag(QQuickItem* from, const QString& path);
};
