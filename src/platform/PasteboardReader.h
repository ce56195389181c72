#pragma once

#include <QObject>
#include <QStringList>

/// The desktop's clipboard, for reading. Its contents come from whichever program owns them, so they are
/// asked for and arrive later: never, if that program hangs, has nothing, or the clipboard changes meanwhile.
class PasteboardReader : public QObject {
    Q_OBJECT

public:
    /// Among the types whenever the contents are marked as a secret, in whatever way the desktop does that.
    static constexpr auto concealedType = "org.nspasteboard.ConcealedType";

    /// Grows with every copy. Costs nothing to ask.
    virtual qint64 changeCount() const = 0;
    virtual void requestTypes() = 0;
    /// The plain text of the contents whose types were read last.
    virtual void requestText() = 0;

signals:
    void typesRead(const QStringList& types);
    void textRead(const QString& text);
};
