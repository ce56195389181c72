#pragma once

#include "platform/PasteboardReader.h"

/// A clipboard whose owner answers at once, or only when told to if it hangs.
struct FakePasteboardReader final : PasteboardReader {
    enum class Question { none, types, text };

    void put(const QString& copied, const QStringList& marks = {}) {
        text = copied;
        types = marks;
        ++changes;
    }

    qint64 changeCount() const override { return changes; }
    void requestTypes() override {
        asked = Question::types;
        if (!hangs)
            answer();
    }
    void requestText() override {
        ++textRequests;
        asked = Question::text;
        if (!hangs)
            answer();
    }

    /// Answers the last question, even one about contents that have gone since.
    void answer() {
        const Question question = std::exchange(asked, Question::none);
        if (question == Question::types)
            emit typesRead(types);
        else if (question == Question::text)
            emit textRead(text);
    }

    QString text;
    QStringList types;
    qint64 changes = 0;
    int textRequests = 0;
    bool hangs = false;
    Question asked = Question::none;
};
