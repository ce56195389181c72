/*
 * Bundles references to the shared services, so that they can be handed on as one value. It owns
 * none of them: whatever object is given to `of` must keep its services alive for as long as the
 * bundle or a copy of it is used. `of` matches the services by member name and needs no common
 * base class for its owners.
 */
#pragma once

// Forward declarations are enough for members that are references, so including this header does
// not pull in the services' own headers. Code that calls a service has to include that service's
// header itself.
class Appearance;
class AppleScript;
class Applications;
class AudioOutputs;
class Bluetooth;
class Celebrations;
class Clock;
class ColorSampler;
class Dictionary;
class DisplaySleep;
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
class SystemProbe;
class SystemSounds;
class UserPresence;
class WebBrowser;
class Workspace;

/// Everything that the island and the tools share. The catalogue hands each engine the parts that it uses.
struct Services {
    // As references, the members must all be bound when the struct is made and cannot be pointed
    // elsewhere later. A copy of the struct refers to the same services.
    Appearance& appearance;
    AppleScript& appleScript;
    Applications& applications;
    AudioOutputs& audioOutputs;
    Bluetooth& bluetooth;
    Celebrations& celebrations;
    Clock& clock;
    ColorSampler& colorSampler;
    Dictionary& dictionary;
    DisplaySleep& displaySleep;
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
    SystemProbe& probe;
    SystemSounds& sounds;
    SoundStream& soundStream;
    WebBrowser& webBrowser;
    Workspace& workspace;

    /// From anything that has members of the same names: the real services, or the fakes of the tests.
    template <class Owner>
    static Services of(Owner& owner) {
        // Designated initialisers must follow the order in which the members are declared, so a
        // new service goes to the same place in both lists. One that is declared but left out here
        // does not compile, because a reference cannot stay unbound. The owner's member may also
        // be of a derived class, whose definition must then be known where `of` is used.
        return {
            .appearance = owner.appearance,
            .appleScript = owner.appleScript,
            .applications = owner.applications,
            .audioOutputs = owner.audioOutputs,
            .bluetooth = owner.bluetooth,
            .celebrations = owner.celebrations,
            .clock = owner.clock,
            .colorSampler = owner.colorSampler,
            .dictionary = owner.dictionary,
            .displaySleep = owner.displaySleep,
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
            .probe = owner.probe,
            .sounds = owner.sounds,
            .soundStream = owner.soundStream,
            .webBrowser = owner.webBrowser,
            .workspace = owner.workspace,
        };
    }
};
