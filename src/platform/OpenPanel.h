#pragma once

#include <QObject>
#include <QStringList>

/// The desktop's dialog for choosing one existing file.
class OpenPanel : public QObject {
    Q_OBJECT

public:
    /// Offers the files of these MIME types, which `description` sums up. `finished` always follows.
    virtual void open(const QString& description, const QStringList& mimeTypes) = 0;

signals:
    /// The path is empty when nothing was chosen.
    void finished(const QString& path);
};
