#pragma once

#include "core/Background.h"
#include "core/Clock.h"
#include "framework/IslandTool.h"

#include <QUrl>
#include <QUuid>

#include <map>

class OpenPanel;
class Workspace;

/// Holds one file, offers the conversions that suit it, and runs each as a job. Nothing of it is stored.
class FilesTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QString file READ file NOTIFY fileChanged)
    Q_PROPERTY(QString fileDetails READ fileDetails NOTIFY fileChanged)
    Q_PROPERTY(QVariantList recipeRows READ recipeRows NOTIFY fileChanged)
    Q_PROPERTY(QVariantList jobRows READ jobRows NOTIFY jobsChanged)

public:
    enum class FileKind { image, video, pdf, other };

    struct Recipe {
        QString id;
        QString name;
        QString note;
        bool operator==(const Recipe&) const = default;
    };

    struct Job {
        QUuid id;
        QString name;
        double progress = 0;
        std::optional<QString> output;
        qint64 originalSize = 0;
        std::optional<QString> message;

        bool isRunning() const { return !output && !message; }
        /// As the page shows it, with the size that the new file has just now.
        QVariantMap row() const;
    };

    FilesTool(Clock& clock, OpenPanel& openPanel, Workspace& workspace);

    double islandHeight() const override { return 336; }
    bool keepsIslandOpen() const override { return m_isChoosing; }
    bool showsDialog() const override { return m_isChoosing; }
    View expandedView() const override { return View::of("Files/FilesView", this); }

    /// Empty for none.
    const QString& file() const { return m_file; }
    FileKind kind() const { return m_kind; }
    QString fileDetails() const;
    QList<Recipe> recipes() const;
    /// Newest first. One that is pushed off the list still writes its file.
    const QList<Job>& jobs() const { return m_jobs; }
    bool isChoosing() const { return m_isChoosing; }

    /// Uses the last local file of a drop; false when it has none.
    Q_INVOKABLE bool accept(const QList<QUrl>& urls);
    void use(const QString& path);
    Q_INVOKABLE void removeFile();
    Q_INVOKABLE void choose();
    void run(const Recipe& recipe);
    Q_INVOKABLE void runRow(int index);

    QVariantList recipeRows() const;
    QVariantList jobRows() const;

signals:
    void fileChanged();
    void jobsChanged();

private:
    Job* findJob(const QUuid& id);
    void finish(const QUuid& id, const std::optional<QString>& output);

    Clock& m_clock;
    OpenPanel& m_openPanel;
    Workspace& m_workspace;
    QString m_file;
    FileKind m_kind = FileKind::other;
    QList<Job> m_jobs;
    bool m_isChoosing = false;
    /// Asked with the first photo.
    std::optional<bool> m_canWriteWebP;
    std::map<QUuid, Clock::Timer> m_progressCopiers;
    Background m_background;
};
