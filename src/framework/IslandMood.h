#pragma once

#include <QMetaType>

/// The faces that tools ask for and the island shows.
enum class IslandMood { idle, focused, grooving, celebrating, alert, sleepy };

Q_DECLARE_METATYPE(IslandMood)
