#pragma once

#include "framework/IslandTool.h"

#include <QUrl>

class Preferences;

/// Keeps dropped files at hand, by their paths. It never copies, moves or deletes a file.
class ShelfTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QStringList files READ files NOTIFY filesChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY filesChanged)
    Q_PROPERTY(QString selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    explicit ShelfTool(Preferences& preferences);

    View expandedView() const override { return View::of("Shelf/ShelfView", this); }

    /// Oldest first.
    const QStringList& files() const { return m_files; }
    void setFiles(const QStringList& files);
    QString headerText() const;
    /// The file whose actions the page shows; empty for none.
    const QString& selected() const { return m_selected; }
    void setSelected(const QString& path);

    /// Adds the local files of a drop; false when it has none.
    Q_INVOKABLE bool accept(const QList<QUrl>& urls);
    /// Appends those that are not there yet, and selects the last.
    void add(const QStringList& paths);
    Q_INVOKABLE void remove(const QString& path);
    Q_INVOKABLE void clear();

signals:
    void filesChanged();
    void selectedChanged();

private:
    Preferences& m_preferences;
    QStringList m_files;
    QString m_selected;
};
