/*
 * Pastes into a text field in steps driven by the reader's signals. `read` notes the field, its
 * text, selection and cursor, and asks for the types; their arrival asks for the text, and `take`
 * inserts it if nothing has changed meanwhile. One paste is pending at a time, held in members
 * that `drop` clears: a new paste, lost focus or the field's end abandons it.
 */
#include "kit/Pasting.h"

#include "kit/KitEngine.h"
#include "platform/PasteboardReader.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>

Pasting::Pasting(PasteboardReader& clipboard, PasteboardReader& selection, QObject* parent)
    : QObject(parent), m_clipboard(clipboard), m_selection(selection) {
    // Both readers stay connected, so an answer counts only while its reader is the one being
    // pasted from.
    for (PasteboardReader* reader : {&clipboard, &selection}) {
        connect(reader, &PasteboardReader::typesRead, this, [this, reader] {
            if (m_field && m_reader == reader)
                reader->requestText();
        });
        connect(reader, &PasteboardReader::textRead, this, [this, reader](const QString& text) {
            if (m_reader == reader)
                take(text);
        });
    }
}

Pasting* Pasting::create(QQmlEngine* engine, QJSEngine*) {
    Pasting* pasting = &static_cast<KitEngine*>(engine)->pasting();
    QJSEngine::setObjectOwnership(pasting, QJSEngine::CppOwnership);
    return pasting;
}

void Pasting::paste(QQuickItem* field, const QJSValue& takes) {
    read(m_clipboard, field, takes);
}

void Pasting::pasteSelection(QQuickItem* field, const QJSValue& takes) {
    read(m_selection, field, takes);
}

void Pasting::read(PasteboardReader& reader, QQuickItem* field, const QJSValue& takes) {
    drop();
    if (!field || field->property("readOnly").toBool())
        return;
    m_reader = &reader;
    m_field = field;
    m_takes = takes;
    m_place = placeOf(*field);
    // Noted before the request, so that a change of the clipboard during the reading shows in
    // `take`.
    m_changeCount = reader.changeCount();
    connect(field, &QQuickItem::activeFocusChanged, this, [this](bool has) {
        if (!has)
            drop();
    });
    connect(field, &QObject::destroyed, this, &Pasting::drop);
    reader.requestTypes();
}

Pasting::Place Pasting::placeOf(const QQuickItem& field) {
    return {field.property("text").toString(), field.property("selectionStart").toInt(),
            field.property("selectionEnd").toInt(), field.property("cursorPosition").toInt()};
}

void Pasting::drop() {
    // Cuts both connections made in `read`; otherwise each paste into the same field would add
    // another pair.
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
    m_field.clear();
    m_takes = {};
    m_reader = nullptr;
}

void Pasting::take(const QString& text) {
    // Copied out because `drop` below clears the members. It runs before the callback, so that a
    // paste started from there would not be wiped.
    QQuickItem* field = m_field;
    const QJSValue takes = m_takes;
    const int from = m_place.selectionStart, to = m_place.selectionEnd;
    // If a letter was typed while the text was on its way, the field no longer matches `m_place`
    // and the paste is abandoned. Text that an input method is still composing stops it as well.
    const bool isCurrent = field && field->hasActiveFocus() && m_reader->changeCount() == m_changeCount &&
                           placeOf(*field) == m_place && field->property("preeditText").toString().isEmpty();
    drop();
    if (!isCurrent)
        return;
    // The callback gets the text and the range it would replace; a true answer means that nothing
    // is left to insert.
    if (takes.isCallable() && takes.call({text, from, to}).toBool())
        return;
    insert(*field, text);
}

// Undo takes back the paste alone, as after the field's own.
void Pasting::insert(QQuickItem& field, const QString& text) {
    // Into an editor's text itself, since what comes in as typed has its no-break spaces made plain.
    if (const auto* editor = field.property("textDocument").value<QQuickTextDocument*>()) {
        QTextCursor cursor(editor->textDocument());
        cursor.setPosition(field.property("selectionStart").toInt());
        // Keeping the anchor selects the range, which `insertText` then replaces.
        cursor.setPosition(field.property("selectionEnd").toInt(), QTextCursor::KeepAnchor);
        // A step of its own in the undo history, which would otherwise join it to the typing before it.
        cursor.beginEditBlock();
        cursor.insertText(text);
        cursor.endEditBlock();
        field.setProperty("cursorPosition", cursor.position());
        return;
    }
    // Into a line as typed text, so that its own rules apply. It merges typing into one step of its undo
    // history until the cursor moves.
    const auto separate = [&] {
        if (field.property("length").toInt() == 0)
            return;
        const Place place = placeOf(field);
        // A step away and back ends the merging: from 3 to 2 and to 3 again, or from 0 to 1 and
        // back. An empty line has nowhere to step. Moving the cursor loses a selection, so that is
        // set again.
        field.setProperty("cursorPosition", place.cursor > 0 ? place.cursor - 1 : place.cursor + 1);
        if (place.selectionStart == place.selectionEnd)
            field.setProperty("cursorPosition", place.cursor);
        else
            QMetaObject::invokeMethod(&field, "select", Q_ARG(int, place.selectionStart),
                                      Q_ARG(int, place.selectionEnd));
    };
    separate();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&field, &commit);
    // Once more, so that typing after the paste does not join its step.
    separate();
}
