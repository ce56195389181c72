#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

class PasteboardReader;

/// The paste key and the middle button of every text field of the kit. The clipboard's owner answers when it
/// will, or never, so the text goes in when it comes, and only if the field still has the focus, the text and
/// the selection that it had when the key was pressed and nothing was copied meanwhile.
class Pasting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Pasting(PasteboardReader& clipboard, PasteboardReader& selection, QObject* parent);
    static Pasting* create(QQmlEngine* engine, QJSEngine*);

    /// Pastes into `field`, a TextInput or a TextEdit, in place of its own paste, which waits for the owner.
    /// `takes`, when given, is asked first with the text and the range pasted over, and returns whether it
    /// took the paste itself.
    Q_INVOKABLE void paste(QQuickItem* field, const QJSValue& takes = {});
    /// The same with what is selected anywhere on the desktop, as the middle button pastes it.
    Q_INVOKABLE void pasteSelection(QQuickItem* field, const QJSValue& takes = {});
    /// Whether a paste still waits for the clipboard.
    bool isWaiting() const { return m_field; }

private:
    struct Place {
        QString text;
        int selectionStart = 0;
        int selectionEnd = 0;
        int cursor = 0;
        bool operator==(const Place&) const = default;
    };

    void read(PasteboardReader& reader, QQuickItem* field, const QJSValue& takes);
    static Place placeOf(const QQuickItem& field);
    void drop();
    void take(const QString& text);
    static void insert(QQuickItem& field, const QString& text);

    PasteboardReader& m_clipboard;
    PasteboardReader& m_selection;
    /// The one that the waiting paste reads.
    PasteboardReader* m_reader = nullptr;
    QPointer<QQuickItem> m_field;
    QJSValue m_takes;
    Place m_place;
    qint64 m_changeCount = 0;
};
