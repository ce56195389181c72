#pragma once

#include "platform/Dictionary.h"

/// Definitions from WordNet, which also finds the base forms of an inflected word, shown at length by
/// GoldenDict, which Debian packages with WordNet's entries.
class WordNetDictionary final : public Dictionary {
public:
    QCoro::Task<std::optional<QString>> definition(QString word) override;
    bool hasViewer() const override;
    void show(const QString& word) override;
};
