/*
 * Holds the to-dos, the three goals and the notes in memory and writes them to the preferences as
 * they change. To-do edits work on a copy that `setTodos` swaps in, and goal edits do the same
 * through `setTop`. Note edits change the list in place and finish in `storeNotes`, which saves
 * and signals. `m_notes` and `m_encodedNotes` run in parallel, so whatever adds or removes a note
 * must do so in both at the same position.
 */
#include "tools/notes/NotesTool.h"

#include "core/Assign.h"
#include "core/Persist.h"
#include "core/Text.h"
#include "framework/Celebrations.h"
#include "framework/NotchPins.h"

namespace {

// Stored data is found by these keys, so a changed key leaves the user's earlier data behind.
constexpr auto todosKey = "tavrin.todos";
constexpr auto topKey = "tavrin.top3";
constexpr auto notesKey = "tavrin.notes.v1";
constexpr auto scratchpadKey = "tavrin.scratchpad";

} // namespace

// The members are initialised in the order of their declaration, and that order matters:
// `loadNotes` reads the preferences and the clock, and the encodings and the selection need the
// loaded notes.
NotesTool::NotesTool(Clock& clock, Preferences& preferences, Celebrations& celebrations, NotchPins& pins)
    : IslandTool("notes", "Notes", "note.text", "Other"),
      m_clock(clock),
      m_preferences(preferences),
      m_celebrations(celebrations),
      m_pins(pins),
      m_todos(Persist::load<QList<Todo>>(preferences, todosKey).value_or(QList<Todo>())),
      m_top{Dates::dayKey(clock.now())},
      m_notes(loadNotes()),
      m_encodedNotes(m_notes.size()),
      m_selectedNoteID(firstNoteID()) {
    const auto stored = Persist::load<TopThree>(preferences, topKey);
    // Goals from another day are ignored. The sizes are checked because `goalRows` uses one index
    // for both lists.
    if (stored && stored->day == m_top.day && stored->items.size() == 3 && stored->done.size() == 3)
        m_top = *stored;
    connect(this, &NotesTool::todosChanged, this, &IslandTool::changed);
    connect(this, &NotesTool::topChanged, this, &IslandTool::changed);
}

void NotesTool::setTodos(const QList<Todo>& todos) {
    m_todos = todos;
    Persist::save(m_preferences, m_todos, todosKey);
    emit todosChanged();
}

QVariantList NotesTool::todoRows() const {
    QVariantList rows;
    for (const Todo& todo : m_todos)
        rows << QVariantMap{{"id", todo.id.toString()}, {"text", todo.text}, {"done", todo.done}};
    return rows;
}

bool NotesTool::hasDoneTodos() const {
    return std::ranges::any_of(m_todos, &Todo::done);
}

void NotesTool::addTodo(const QString& text) {
    if (const QString trimmed = Text::trimSpacesAndBreaks(text); !trimmed.isEmpty())
        setTodos(QList{Todo{QUuid::createUuid(), trimmed}} + m_todos);
}

void NotesTool::toggle(const QUuid& id) {
    QList<Todo> todos = m_todos;
    const auto todo = std::ranges::find(todos, id, &Todo::id);
    if (todo == todos.end())
        return;
    // Only ticking celebrates; taking a tick away does not.
    const bool isDone = todo->done = !todo->done;
    setTodos(todos);
    if (isDone)
        m_celebrations.fire();
}

void NotesTool::remove(const QUuid& id) {
    QList<Todo> todos = m_todos;
    todos.removeIf([&](const Todo& todo) { return todo.id == id; });
    setTodos(todos);
}

void NotesTool::clearDone() {
    QList<Todo> todos = m_todos;
    todos.removeIf([](const Todo& todo) { return todo.done; });
    setTodos(todos);
}

void NotesTool::setTop(const TopThree& top) {
    // Compared before `m_top` is replaced, so only the step from some goal open to none open
    // counts, and saving a finished list again stays quiet.
    const bool becomesDone = m_top.done.contains(false) && !top.done.contains(false);
    m_top = top;
    Persist::save(m_preferences, m_top, topKey);
    emit topChanged();
    // Qt treats a null string as equal to an empty one, so a single blank goal holds the
    // celebration back.
    if (becomesDone && !m_top.items.contains(QString()))
        m_celebrations.fire();
}

QVariantList NotesTool::goalRows() const {
    QVariantList rows;
    for (int i = 0; i < m_top.items.size(); ++i)
        rows << QVariantMap{{"id", i}, {"text", m_top.items[i]}, {"done", m_top.done[i]}};
    return rows;
}

void NotesTool::setGoal(int position, const QString& text) {
    TopThree top = m_top;
    top.items[position] = text;
    setTop(top);
}

void NotesTool::toggleGoal(int position) {
    TopThree top = m_top;
    top.done[position] = !top.done[position];
    setTop(top);
}

void NotesTool::refreshDay() {
    if (const QString today = Dates::dayKey(m_clock.now()); today != m_top.day)
        setTop({today});
}

const Note* NotesTool::note(const QUuid& id) const {
    const auto found = std::ranges::find(m_notes, id, &Note::id);
    // The pointer leads into `m_notes` and holds only until that list next changes.
    return found == m_notes.end() ? nullptr : &*found;
}

void NotesTool::setSelectedNoteID(std::optional<QUuid> id) {
    if (assign(m_selectedNoteID, id))
        emit changed();
}

const Note* NotesTool::selectedNote() const {
    const Note* selected = m_selectedNoteID ? note(*m_selectedNoteID) : nullptr;
    // An id that matches no note falls back to the first one, just as no selection does; the
    // result is null only when the list is empty.
    return selected || m_notes.isEmpty() ? selected : &m_notes.first();
}

QUuid NotesTool::newNote() {
    const QUuid id = QUuid::createUuid();
    m_notes.prepend({id, "", m_clock.now()});
    m_encodedNotes.prepend({});
    // Set directly and not through the setter, so that `changed` goes out once, from `storeNotes`,
    // when the note is both selected and saved.
    m_selectedNoteID = id;
    storeNotes();
    return id;
}

void NotesTool::updateNote(const QUuid& id, const QString& body) {
    Note* note = noteToChange(id);
    // Without a real change the time stays as it was and nothing is saved. The encoding that
    // `noteToChange` cleared is then made again at the next store.
    if (!note || !assign(note->body, body))
        return;
    note->updated = m_clock.now();
    storeNotes();
    m_pins.updateNote(id, body);
}

void NotesTool::toggleStar(const QUuid& id) {
    if (Note* note = noteToChange(id)) {
        note->starred = !note->starred;
        storeNotes();
    }
}

void NotesTool::deleteNote(const QUuid& id) {
    // The notch holds a text of its own, so a pinned note has to be taken down there too.
    if (m_pins.isPinned(id))
        m_pins.setNote(std::nullopt);
    // Going backwards, a removal shifts only the positions already visited.
    for (qsizetype i = m_notes.size() - 1; i >= 0; --i) {
        if (m_notes.at(i).id == id) {
            m_notes.removeAt(i);
            m_encodedNotes.removeAt(i);
        }
    }
    // This waits for the removal, or the first note could be the one being deleted.
    if (m_selectedNoteID == id)
        m_selectedNoteID = firstNoteID();
    storeNotes();
}

QList<Note> NotesTool::loadNotes() {
    if (const auto stored = Persist::load<QList<Note>>(m_preferences, notesKey))
        return *stored;
    // Before there were notes there was one scratchpad.
    const QString scratchpad = m_preferences.string(scratchpadKey).value_or(QString());
    if (Text::trimSpacesAndBreaks(scratchpad).isEmpty())
        return {};
    // The new note is not stored here, so the scratchpad is read again at each start until some
    // change stores the notes. Its text is kept untrimmed.
    return {{QUuid::createUuid(), scratchpad, m_clock.now()}};
}

std::optional<QUuid> NotesTool::firstNoteID() const {
    return m_notes.isEmpty() ? std::nullopt : std::optional(m_notes.first().id);
}

Note* NotesTool::noteToChange(const QUuid& id) {
    const auto found = std::ranges::find(m_notes, id, &Note::id);
    if (found == m_notes.end())
        return nullptr;
    // Clearing marks the note for encoding, so a caller that changes it must go on to
    // `storeNotes`.
    m_encodedNotes[found - m_notes.begin()].clear();
    return &*found;
}

void NotesTool::storeNotes() {
    // Two bytes for the brackets, and one for a comma after each note. Encodings of 10 and 20
    // bytes reserve 34 and use 33, so the list is built without growing.
    qsizetype size = 2;
    for (qsizetype i = 0; i < m_notes.size(); ++i) {
        if (m_encodedNotes.at(i).isEmpty())
            m_encodedNotes[i] = *Json::encode(m_notes.at(i));
        size += m_encodedNotes.at(i).size() + 1;
    }
    QByteArray list("[");
    list.reserve(size);
    for (const QByteArray& note : std::as_const(m_encodedNotes))
        list.append(list.size() > 1 ? "," : "").append(note);
    m_preferences.setData(notesKey, list.append(']'));
    emit changed();
}
