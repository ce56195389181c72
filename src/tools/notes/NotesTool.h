#pragma once

#include "framework/IslandTool.h"
#include "tools/notes/Note.h"

class Celebrations;
class Clock;
class NotchPins;
class Preferences;

/// The engine of the notes, the to-dos and the day's top three. Every change is stored before it returns.
class NotesTool : public IslandTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tools come from the catalogue")
    /// Maps of `id`, `text` and `done`.
    Q_PROPERTY(QVariantList todoRows READ todoRows NOTIFY todosChanged)
    Q_PROPERTY(bool hasDoneTodos READ hasDoneTodos NOTIFY todosChanged)
    /// Maps of `id` (the position), `text` and `done`.
    Q_PROPERTY(QVariantList goalRows READ goalRows NOTIFY topChanged)

public:
    using Note = ::Note;

    struct Todo {
        QUuid id;
        QString text;
        bool done = false;

        static constexpr auto jsonFields() {
            return std::tuple{Json::field("id", &Todo::id), Json::field("text", &Todo::text),
                              Json::field("done", &Todo::done)};
        }
        bool operator==(const Todo&) const = default;
    };

    /// Always three goals and three flags.
    struct TopThree {
        QString day;
        QStringList items{"", "", ""};
        QList<bool> done{false, false, false};

        static constexpr auto jsonFields() {
            return std::tuple{Json::field("day", &TopThree::day), Json::field("items", &TopThree::items),
                              Json::field("done", &TopThree::done)};
        }
        bool operator==(const TopThree&) const = default;
    };

    NotesTool(Clock& clock, Preferences& preferences, Celebrations& celebrations, NotchPins& pins);

    /// Newest first.
    const QList<Todo>& todos() const { return m_todos; }
    void setTodos(const QList<Todo>& todos);
    QVariantList todoRows() const;
    bool hasDoneTodos() const;
    Q_INVOKABLE void addTodo(const QString& text);
    Q_INVOKABLE void toggle(const QUuid& id);
    Q_INVOKABLE void remove(const QUuid& id);
    Q_INVOKABLE void clearDone();

    const TopThree& top() const { return m_top; }
    /// Celebrates when this makes all three written goals done.
    void setTop(const TopThree& top);
    QVariantList goalRows() const;
    Q_INVOKABLE void setGoal(int position, const QString& text);
    Q_INVOKABLE void toggleGoal(int position);
    /// Starts a fresh top three when the present one is not today's.
    Q_INVOKABLE void refreshDay();

    /// The latest made first.
    const QList<Note>& notes() const { return m_notes; }
    const Note* note(const QUuid& id) const;
    std::optional<QUuid> selectedNoteID() const { return m_selectedNoteID; }
    void setSelectedNoteID(std::optional<QUuid> id);
    /// The selected note, else the first; null when there is none.
    const Note* selectedNote() const;
    QUuid newNote();
    void updateNote(const QUuid& id, const QString& body);
    void toggleStar(const QUuid& id);
    void deleteNote(const QUuid& id);

signals:
    void todosChanged();
    void topChanged();

private:
    QList<Note> loadNotes();
    std::optional<QUuid> firstNoteID() const;
    /// The note, to be changed and then stored; null when there is none.
    Note* noteToChange(const QUuid& id);
    void storeNotes();

    Clock& m_clock;
    Preferences& m_preferences;
    Celebrations& m_celebrations;
    NotchPins& m_pins;

    QList<Todo> m_todos;
    TopThree m_top;
    QList<Note> m_notes;
    /// The JSON of each note, or empty while it is not known. All notes are stored at every keystroke, and
    /// this way only the changed one is encoded.
    QByteArrayList m_encodedNotes;
    std::optional<QUuid> m_selectedNoteID;
};
