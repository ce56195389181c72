#pragma once

class AppleScript;
class Applications;
class AudioOutputs;
class Celebrations;
class Clock;
class ColorSampler;
class Dictionary;
class Haptics;
class HttpClient;
class ListeningPorts;
class MediaPlayers;
class NearbySharing;
class NotchPins;
class OpenPanel;
class PanelMaker;
class Pasteboard;
class PasteboardReader;
class Preferences;
class ScreenCover;
class SoundStream;
class SystemSounds;
class UserPresence;
class WebBrowser;
class Workspace;

/// Everything that the island and the tools share. The catalogue hands each engine the parts that it uses.
struct Services {
    AppleScript& appleScript;
    Applications& applications;
    AudioOutputs& audioOutputs;
    Celebrations& celebrations;
    Clock& clock;
    ColorSampler& colorSampler;
    Dictionary& dictionary;
    Haptics& haptics;
    HttpClient& http;
    NearbySharing& nearbySharing;
    OpenPanel& openPanel;
    PanelMaker& panels;
    Pasteboard& pasteboard;
    PasteboardReader& pasteboardReader;
    NotchPins& pins;
    MediaPlayers& players;
    ListeningPorts& ports;
    Preferences& preferences;
    UserPresence& presence;
    ScreenCover& screenCover;
    SystemSounds& sounds;
    SoundStream& soundStream;
    WebBrowser& webBrowser;
    Workspace& workspace;

    /// From anything that has members of the same names: the real services, or the fakes of the tests.
    template <class Owner>
    static Services of(Owner& owner) {
        return {
            .appleScript = owner.appleScript,
            .applications = owner.applications,
            .audioOutputs = owner.audioOutputs,
            .celebrations = owner.celebrations,
            .clock = owner.clock,
            .colorSampler = owner.colorSampler,
            .dictionary = owner.dictionary,
            .haptics = owner.haptics,
            .http = owner.http,
            .nearbySharing = owner.nearbySharing,
            .openPanel = owner.openPanel,
            .panels = owner.panels,
            .pasteboard = owner.pasteboard,
            .pasteboardReader = owner.pasteboardReader,
            .pins = owner.pins,
            .players = owner.players,
            .ports = owner.ports,
            .preferences = owner.preferences,
            .presence = owner.presence,
            .screenCover = owner.screenCover,
            .sounds = owner.sounds,
            .soundStream = owner.soundStream,
            .webBrowser = owner.webBrowser,
            .workspace = owner.workspace,
        };
    }
};
