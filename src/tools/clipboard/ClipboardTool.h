#pragma once

#include "core/Clock.h"
#include "framework/IslandTool.h"

#include <QUuid>

class Pasteboard;
class PasteboardReader;

/// The texts copied since launch, in memory only. What is marked as a secret is never read.
class ClipboardTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)

public:
    struct Clip {
        QUuid id;
        QString text;
        QDateTime date;

        /// The first line that is not blank, or more of it than any row can show.
        QString preview() const;
        QString tooltip() const;
        bool operator==(const Clip&) const = default;
    };

    ClipboardTool(Clock& clock, Pasteboard& pasteboard, PasteboardReader& reader);

    View expandedView() const override { return View::of("Clipboard/ClipboardView", this); }

    /// Newest first.
    const QList<Clip>& clips() const { return m_clips; }
    void setClips(const QList<Clip>& clips);
    /// What was last copied back from the history.
    const std::optional<QString>& lastCopiedText() const { return m_lastCopiedText; }

    /// Puts the text back on the clipboard, from where it returns to the top of the history.
    void copy(const Clip& clip);
    Q_INVOKABLE void copyRow(int index);
    Q_INVOKABLE void clear();

    QVariantList rows() const;
    QString headerText() const;
    Q_INVOKABLE static QString ageText(const QDateTime& date, const QDateTime& now);

private:
    void checkPasteboard();
    void record(const QString& text);

    Clock& m_clock;
    Pasteboard& m_pasteboard;
    PasteboardReader& m_reader;
    QList<Clip> m_clips;
    std::optional<QString> m_lastCopiedText;
    qint64 m_lastChangeCount;
    Clock::Timer m_timer;
};
