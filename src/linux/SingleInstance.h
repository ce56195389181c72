#pragma once

#include <QString>

/// Keeps two running programs from sharing one set of preferences.
namespace SingleInstance {

/// False when another process holds the claim on this folder. It lasts until the process ends, however it
/// does.
bool claim(const QString& folder);

} // namespace SingleInstance
