/*
 * Builds the AppleScript text that polls a player or sends it a command. A poll answers "stopped"
 * or a record joined by |~| in the order state, title, artist, duration, position, cover, tab,
 * page, which Track::parse() reads by index. Spotify and Music are asked directly; for a browser,
 * the script searches the tabs for media sites and runs JavaScript in them. The tab field later
 * comes back to controlScript(), so that a command goes to the tab it names.
 */
#include "tools/nowplaying/PlayerScripts.h"

#include "platform/MediaPlayers.h"

#include <QRegularExpression>

namespace {

// Looked for anywhere in a tab's URL. For youtube.com itself the watch pages count, while the
// other sites count with any page.
constexpr std::array mediaSites{"youtube.com/watch", "music.youtube.com", "soundcloud.com", "vimeo.com",
                                "twitch.tv"};

// What runs inside a page has no double quotes, so it can stand in a script's string as it is.
constexpr auto pageScript =
    "(function(){var m=document.querySelector('video,audio');if(!m)return 'none';var a='';"
    "var c=document.querySelector('#owner #channel-name a, ytmusic-player-bar .byline a, "
    ".playbackSoundBadge__lightLink');if(c)a=c.textContent.trim().split('|~|').join(' ');"
    "return "
    "(m.paused?'paused':'playing')+'|~|'+a+'|~|'+(isFinite(m.duration)?m.duration:0)+'|~|'+m.currentTime;"
    "})()";
constexpr auto playPauseAction = "(function(){var m=document.querySelector('video,audio');"
                                 "if(m){if(m.paused){m.play()}else{m.pause()}}})()";
constexpr auto nextAction =
    "(function(){var b=document.querySelector('.ytp-next-button, ytmusic-player-bar .next-button, "
    ".skipControl__next');if(b)b.click();})()";
constexpr auto restartAction =
    "(function(){var m=document.querySelector('video,audio');if(m)m.currentTime=0;})()";

// A tell would launch an application that is not running, hence the test around it. %2 supplies
// the fields from the duration on.
constexpr auto playerTemplate = R"script(if application "%1" is running then
    tell application "%1"
        if player state is stopped then return "stopped"
        set t to current track
        return (player state as string) & "|~|" & (name of t) & "|~|" & (artist of t) & "|~|" & %2
    end tell
end if
return "stopped")script";
// The division turns 240000 into 240 seconds. The two separators at the end leave tab and page
// empty, which brings the record to the eight fields that Track::parse() needs.
constexpr auto spotifyFields =
    R"((((duration of t) / 1000) as string) & "|~|" & ((player position) as string))"
    R"( & "|~|" & (artwork url of t) & "|~||~|")";
constexpr auto musicFields =
    R"(((duration of t) as string) & "|~|" & ((player position) as string) & "|~||~||~|")";

// Returns the first tab that is playing, or else the first hit. The info is preset to an unknown
// state, so a tab whose page refuses the script is still reported, while a page with no media
// element answers "none" and is passed over. The outer try keeps an error in one window from
// ending the search. splitText puts the delimiters back, since they apply to the whole script.
constexpr auto browserTemplate = R"script(if application "%1" is running then
  tell application "%1"
    set firstHit to ""
    set wi to 0
    repeat with w in windows
      set wi to wi + 1
      try
        set us to URL of tabs of w
        repeat with ti from 1 to count of us
          set u to item ti of us
          if u is not missing value and (%2) then
            set t to tab ti of w
            set info to "unknown|~||~|0|~|0"
            try
              set info to (%3)
            end try
            if info is not "none" then
              set parts to my splitText(info)
              set hit to %4
              if (item 1 of parts) is "playing" then return hit
              if firstHit is "" then set firstHit to hit
            end if
          end if
        end repeat
      end try
    end repeat
    if firstHit is not "" then return firstHit
  end tell
end if
return "stopped"

on splitText(theText)
  set oldDelims to AppleScript's text item delimiters
  set AppleScript's text item delimiters to "|~|"
  set theItems to text items of theText
  set AppleScript's text item delimiters to oldDelims
  return theItems
end splitText)script";
// The cover stays empty, and wi and ti become "2,5" for the fifth tab of the second window.
constexpr auto tabRecord = R"((item 1 of parts) & "|~|" & (%1) & "|~|" & (item 2 of parts) & "|~|" & )"
                           R"((item 3 of parts) & "|~|" & (item 4 of parts) & "|~||~|" & )"
                           R"((wi as string) & "," & (ti as string) & "|~|" & u)";

QString pollSource(MediaSource source, const QString& app) {
    using PlayerScripts::browserScript;
    switch (source) {
    case MediaSource::spotify:
        return QString(playerTemplate).arg(app, spotifyFields);
    case MediaSource::music:
        return QString(playerTemplate).arg(app, musicFields);
    case MediaSource::safari:
        return browserScript(app, QString(R"(do JavaScript "%1" in t)").arg(pageScript), "name of t");
    default:
        return browserScript(app, QString(R"(execute t javascript "%1")").arg(pageScript), "title of t");
    }
}

bool isPositiveWholeNumber(const QString& text) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("0*[1-9][0-9]*"));
    return pattern.match(text).hasMatch();
}

} // namespace

Script PlayerScripts::pollScript(MediaSource source) {
    const QString app = MediaSources::applicationName(source);
    return {pollSource(source, app), app, MediaPlayers::pollRequest, {}};
}

QString PlayerScripts::browserScript(const QString& app, const QString& runJS, const QString& titleOf) {
    QStringList tests;
    for (const char* site : mediaSites)
        tests << QString(R"(u contains "%1")").arg(site);
    // Given several strings, arg() fills all the places in one pass, so a % within an inserted
    // text is not taken for a place.
    return QString(browserTemplate).arg(app, tests.join(" or "), runJS, QString(tabRecord).arg(titleOf));
}

std::optional<Script> PlayerScripts::controlScript(MediaSource source, const QString& command,
                                                   const QString& tab) {
    const QString app = MediaSources::applicationName(source);
    if (!MediaSources::isBrowser(source))
        return Script{QString(R"(tell application "%1" to %2)").arg(app, command), app, command, {}};

    const QStringList numbers = tab.split(u',', Qt::SkipEmptyParts);
    // The numbers go into the script as text, so "0,1", "-1,2" or an empty tab gives no script.
    if (numbers.size() != 2 || !std::ranges::all_of(numbers, isPositiveWholeNumber))
        return std::nullopt;
    // Any command but the first two restarts the media, which is how a page answers "previous
    // track".
    const QString action = command == "playpause"    ? playPauseAction
                           : command == "next track" ? nextAction
                                                     : restartAction;
    const QString text = source == MediaSource::safari
                             ? R"(tell application "%1" to do JavaScript "%2" in tab %4 of window %3)"
                             : R"(tell application "%1" to execute tab %4 of window %3 javascript "%2")";
    // The record names the window first: "2,5" fills %3 with 2 and %4 with 5, the fifth tab of
    // window 2.
    return Script{text.arg(app, action, numbers[0], numbers[1]), app, command, numbers};
}
