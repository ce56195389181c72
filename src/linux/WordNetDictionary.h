#pragma once

#include "platform/Dictionary.h"

/// Definitions from WordNet, which also finds the base forms of an inflected word.
class WordNetDictionary final : public Dictionary {
public:
    QCoro::Task<std::optional<QString>> definition(QString word) override;
};
