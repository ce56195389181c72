#pragma once

#include "core/Json.h"

/// One note. Its first line with text is its title.
struct Note {
    QUuid id;
    QString body;
    QDateTime updated;
    bool starred = false;

    QString title() const;
    /// The lines after the title, as one.
    QString preview() const;

    static constexpr auto jsonFields() {
        return std::tuple{Json::field("id", &Note::id), Json::field("body", &Note::body),
                          Json::field("updated", &Note::updated), Json::field("starred", &Note::starred)};
    }
    bool operator==(const Note&) const = default;
};
