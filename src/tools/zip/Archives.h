#pragma once

#include <QStringList>

#include <optional>
#include <stop_token>

/// Packs and unpacks zip archives. Both block, put the result at the first free candidate of `wanted` and
/// give its path; a failure gives none and leaves nothing behind.
namespace Archives {

/// Every item goes in under its own name, equal names being numbered, or nothing is made.
std::optional<QString> pack(const QStringList& items, const QString& wanted, std::stop_token stop = {});
/// Every entry comes out under its name as stored, or the first free one when an earlier entry took it. An
/// archive with an entry that would land outside the new folder fails.
std::optional<QString> unpack(const QString& archive, const QString& wanted, std::stop_token stop = {});

} // namespace Archives
