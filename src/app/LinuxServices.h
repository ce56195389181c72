/*
 * Builds the program's services as members of one object and gathers them into the bundle that the
 * tools and the island are made from. Some members are built on others: the two sound services
 * share one PulseAudio connection, and the three near the end take services from above them. A
 * few, such as the readers for the text fields, are handed to the kit's engine by AppDelegate
 * directly.
 */
#pragma once

#include "core/Clock.h"
#include "core/Preferences.h"
#include "framework/AppleScript.h"
#include "framework/Celebrations.h"
#include "framework/NotchPins.h"
#include "framework/Services.h"
#include "linux/BlueZ.h"
#include "linux/ColorSchemeSetting.h"
#include "linux/KernelProbe.h"
#include "linux/LsofPorts.h"
#include "linux/MprisPlayers.h"
#include "linux/NoHaptics.h"
#include "linux/PortalOpenPanel.h"
#include "linux/PulseOutputs.h"
#include "linux/PulseStream.h"
#include "linux/QtHttpClient.h"
#include "linux/QtPasteboard.h"
#include "linux/ScreenSaverInhibitor.h"
#include "linux/SessionPresence.h"
#include "linux/SharingPrograms.h"
#include "linux/ThemeSounds.h"
#include "linux/WebHostBrowser.h"
#include "linux/WordNetDictionary.h"
#include "linux/X11Applications.h"
#include "linux/X11ColorSampler.h"
#include "linux/X11Panel.h"
#include "linux/X11PasteboardReader.h"
#include "linux/X11PointerMoves.h"
#include "linux/X11ScreenCover.h"
#include "linux/XdgWorkspace.h"

/// The real thing behind each of the services.
struct LinuxServices {
    MprisPlayers players{applications};
    X11ColorSampler colorSampler;
    WordNetDictionary dictionary;
    LsofPorts ports;
    // Stands above the outputs and the stream that use it, so it is made before them and destroyed
    // after them.
    PulseConnection pulse;

    ColorSchemeSetting appearance;
    X11Applications applications;
    PulseOutputs audioOutputs{pulse};
    BlueZ bluetooth;
    SystemClock clock;
    ScreenSaverInhibitor displaySleep;
    NoHaptics haptics;
    QtHttpClient http;
    SharingPrograms nearbySharing;
    PortalOpenPanel openPanel;
    X11PanelMaker panels;
    QtPasteboard pasteboard;
    // The clipboard tool's reader, apart from the two below, which serve text fields.
    X11PasteboardReader pasteboardReader;
    X11PointerMoves pointerMoves;
    /// The text fields' own, for pastes of up to 32 MB.
    X11PasteboardReader pasteReader{32 << 20};
    /// Theirs for the middle button, which pastes what is selected.
    X11PasteboardReader selectionReader{32 << 20, "PRIMARY"};
    // The folder comes from a static function, so it is known before the workspace member exists.
    // AppDelegate::main claims it for one instance before these members are made.
    Preferences preferences{XdgWorkspace::supportFolder() + "/preferences.db"};
    SessionPresence presence;
    X11ScreenCover screenCover;
    KernelProbe probe;
    ThemeSounds sounds;
    PulseStream soundStream{pulse, audioOutputs};
    WebHostBrowser webBrowser{XdgWorkspace::supportFolder() + "/Websites"};
    XdgWorkspace workspace;

    AppleScript appleScript{{&appearance, &players}};
    Celebrations celebrations{clock, haptics};
    NotchPins pins{clock};

    // Comes last, when every member it may draw on has been made.
    const Services services = Services::of(*this);
};
