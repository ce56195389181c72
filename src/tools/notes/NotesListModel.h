#pragma once

#include "core/Clock.h"
#include "kit/KeyedModel.h"
#include "tools/notes/NotesListTool.h"

/// The state of the notes page: the search, the list that it leaves, and the note in the editor.
///
/// A row is a map of `heading`, or of `id`, `title`, `meta`, `isSelected` and `isPinned`. Its texts are
/// worked out only when a view asks, so the number of notes costs a keystroke next to nothing.
class NotesListModel : public KeyedModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IslandTool* tool READ tool WRITE setTool)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    /// Empty while the list has rows.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    /// The shown note's `id`, `body`, `status`, `starred` and `isPinned`; empty when there is none.
    Q_PROPERTY(QVariantMap shown READ shown NOTIFY changed)
    Q_PROPERTY(bool confirmDelete READ confirmDelete NOTIFY changed)

public:
    IslandTool* tool() const { return m_tool; }
    void setTool(IslandTool* tool);
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    QString emptyText() const;
    QVariantMap shown() const;
    bool confirmDelete() const { return m_armedID.has_value(); }

    QVariant data(const QModelIndex& index, int role) const override;

    Q_INVOKABLE void select(const QUuid& id);
    /// Gives its row, or −1 while the search hides it.
    Q_INVOKABLE int newNote();
    Q_INVOKABLE void edit(const QUuid& id, const QString& body) { m_tool->engine().updateNote(id, body); }

    // These act on the shown note.
    Q_INVOKABLE void togglePin() { m_tool->togglePin(*shownNote()); }
    Q_INVOKABLE void toggleStar() { m_tool->engine().toggleStar(shownNote()->id); }
    Q_INVOKABLE void copy() { m_tool->copy(*shownNote()); }
    Q_INVOKABLE void sendToShelf() { m_tool->sendToShelf(*shownNote()); }
    Q_INVOKABLE void armDelete();
    Q_INVOKABLE void deleteArmed();

    static QString wordCount(const QString& text);
    static QString when(const QDateTime& date, const QDateTime& now);

signals:
    void changed();

private:
    const Note* shownNote() const { return m_tool ? m_tool->engine().selectedNote() : nullptr; }
    QString status(const QString& body) const;
    bool matches(const Note& note);
    void refresh();
    void disarm();

    NotesListTool* m_tool = nullptr;
    QString m_query;
    QString m_wanted;
    /// For each note, the body last searched and whether it matched.
    QHash<QUuid, std::pair<QString, bool>> m_searched;
    /// The body last counted and its status line.
    mutable std::pair<QString, QString> m_counted;
    std::optional<QUuid> m_armedID;
    std::vector<Clock::Timer> m_disarmTimers;
};
