/*
 * Gathers the fakes into one object and builds the real `Preferences`, `AppleScript`,
 * `Celebrations` and `NotchPins` beside them. A test changes a fake's fields and passes
 * `services`, or single members, to the code under test. Because the real objects receive the same
 * clock, haptics and scripts that the test holds, advancing `clock` or reading `haptics` concerns
 * them too.
 */
#pragma once

#include "core/Preferences.h"
#include "framework/AppleScript.h"
#include "framework/Celebrations.h"
#include "framework/NotchPins.h"
#include "framework/Services.h"
#include "support/FakeActivity.h"
#include "support/FakeClock.h"
#include "support/FakeDesktop.h"
#include "support/FakeFileServices.h"
#include "support/FakeHttp.h"
#include "support/FakePasteboardReader.h"
#include "support/FakeSound.h"
#include "support/FakeSystem.h"
#include "support/FakeWebBrowser.h"
#include "support/FakeWorkbench.h"

/// Every service, with a fake wherever the real one would reach outside the process.
struct FakeServices {
    FakeAppearance appearance;
    FakeApplications applications;
    FakeAudioOutputs audioOutputs;
    FakeBluetooth bluetooth;
    FakeClock clock;
    FakeColorSampler colorSampler;
    FakeDictionary dictionary;
    FakeDisplaySleep displaySleep;
    FakeHaptics haptics;
    FakeHttp http;
    FakeNearbySharing nearbySharing;
    FakeOpenPanel openPanel;
    FakePanels panels;
    FakePasteboard pasteboard;
    // These three readers are separate objects, each with its own contents, change count and
    // `hangs` flag, so a test can stall one while the others answer.
    FakePasteboardReader pasteboardReader;
    FakePasteboardReader pasteReader;
    FakePasteboardReader selectionReader;
    FakePlayers players;
    FakePorts ports;
    Preferences preferences;
    FakePresence presence;
    FakeScreenCover screenCover;
    FakeProbe probe;
    FakeScripts scripts;
    FakeSounds sounds;
    FakeSoundStream soundStream;
    FakeWebBrowser webBrowser;
    FakeWorkspace workspace;

    // Members are constructed in the order of declaration and destroyed in reverse, so these three
    // must stay below the fakes they are given.
    AppleScript appleScript{{&scripts}};
    Celebrations celebrations{clock, haptics};
    NotchPins pins{clock};

    // This is built from the whole object and therefore comes last, when each member it could
    // refer to exists.
    const Services services = Services::of(*this);
};
