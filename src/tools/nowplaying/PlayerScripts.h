#pragma once

#include "platform/ScriptTarget.h"
#include "tools/nowplaying/MediaSource.h"

/// The scripts that ask a player what it plays and that send it commands.
namespace PlayerScripts {

/// Its result is a track record, or "stopped".
Script pollScript(MediaSource source);
/// `runJS` is the expression that runs the page script in the tab `t`, and `titleOf` gives that tab's title.
QString browserScript(const QString& app, const QString& runJS, const QString& titleOf);

/// None for a browser unless `tab` is two positive whole numbers with a comma between them.
std::optional<Script> controlScript(MediaSource source, const QString& command, const QString& tab);

} // namespace PlayerScripts
