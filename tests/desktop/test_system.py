"""Stats, keep awake, dark mode and screen time, against real windows and the desktop's services."""

import datetime
import re
import signal
import subprocess
import unittest

import dbus
import dbusmock
from driver import *
from Xlib import display

SAVER = "org.freedesktop.ScreenSaver"
SESSION = "org.freedesktop.login1.Session"
SCHEME = ("org.gnome.desktop.interface", "color-scheme")


class SystemTest(DesktopTest):
    def mock(self, bus, name, *arguments):
        self.spawn(sys.executable, "-m", "dbusmock", *arguments, stdout=subprocess.DEVNULL)
        wait_until(lambda: bus.name_has_owner(name), name)

    def screen_saver(self, inhibit="ret = 42"):
        path = "/org/freedesktop/ScreenSaver"
        self.mock(dbus.SessionBus(), SAVER, SAVER, path, SAVER)
        saver = dbus.Interface(dbus.SessionBus().get_object(SAVER, path), dbusmock.MOCK_IFACE)
        saver.AddMethods(SAVER, [("Inhibit", "ss", "u", inhibit), ("UnInhibit", "u", "", "")])
        return saver

    def application(self, window_class, *options):
        process = self.spawn(sys.executable, Path(__file__).with_name("application.py"), window_class, *options,
                             stdout=subprocess.PIPE, text=True)
        window = process.stdout.readline().strip()
        wait_until(lambda: hex(int(window)) in output("xprop", "-root", "_NET_ACTIVE_WINDOW"), "its window")
        return process

    def install(self, entry, name, window_class, categories):
        folder = HOME / ".local/share/applications"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{entry}.desktop").write_text(
            f"[Desktop Entry]\nType=Application\nName={name}\nExec=true\nIcon=folder\n"
            f"StartupWMClass={window_class}\nCategories={categories}\n")

    def today(self):
        return Preferences.read(f"tavrin.screentime.v2.{datetime.date.today()}")

    def test_stats_quits_a_busy_application_and_lists_bluetooth_batteries(self):
        self.install("org.example.Mill", "Number Mill", "Grinder", "Science;")
        self.application("", "busy")
        mill = self.application("Grinder", "busy")
        tavrin = self.launch()
        tavrin.open_tool("Stats")
        tavrin.find("No Bluetooth devices connected.")
        tavrin.click("Busiest apps")
        tavrin.find("Quit App")
        tavrin.click("Quit Number Mill")
        self.assertEqual(mill.wait(30), 0)
        tavrin.wait_gone("Number Mill")

        self.mock(dbus.SystemBus(), "org.bluez", "--template", "bluez5")
        bluez = dbus.Interface(dbus.SystemBus().get_object("org.bluez", "/"), "org.bluez.Mock")
        bluez.AddAdapter("hci0", "computer")
        bluez.AddDevice("hci0", "11:22:33:44:55:66", "Far away")
        buds = dbus.SystemBus().get_object("org.bluez", bluez.AddDevice("hci0", "11:22:33:44:55:77", "Buds"))
        buds.UpdateProperties("org.bluez.Device1", {"Connected": True}, dbus_interface=dbusmock.MOCK_IFACE)
        buds.AddProperties("org.bluez.Battery1", {"Percentage": dbus.Byte(85)}, dbus_interface=dbusmock.MOCK_IFACE)
        tavrin.click("Check again")
        tavrin.find("Buds")
        tavrin.find("85%")
        self.assertFalse(tavrin.shows("Far away"))

    def test_keep_awake_inhibits_the_desktops_screen_saver(self):
        saver = self.screen_saver()
        tavrin = self.launch()
        tavrin.open_tool("Keep awake")
        tavrin.click("30 min")
        self.assertEqual(wait_until(lambda: saver.GetMethodCalls("Inhibit"))[0][1], ["Tavrin", "Tavrin: Keep awake"])
        tavrin.click("Turn off")
        self.assertEqual(wait_until(lambda: saver.GetMethodCalls("UnInhibit"))[0][1], [42])

    def test_keep_awake_stays_off_when_the_screen_saver_refuses(self):
        saver = self.screen_saver('raise dbus.exceptions.DBusException("Not now", name="org.example.Error.Refused")')
        tavrin = self.launch()
        tavrin.open_tool("Keep awake")
        tavrin.click("1 hour")
        wait_until(lambda: saver.GetMethodCalls("Inhibit"), "the request")
        tavrin.find("Off")
        self.assertFalse(tavrin.shows("Turn off"))
        tavrin.close()
        self.assertFalse(tavrin.shows("Keep awake is on"))

    def test_keep_awake_holds_the_servers_screen_saver_until_the_process_ends(self):
        root = display.Display().screen().root
        is_saving = lambda: root.screensaver_query_info().state == 1
        tavrin = self.launch()
        tavrin.open_tool("Keep awake")
        tavrin.click("Until off")
        tavrin.close()
        tavrin.find("Keep awake is on")
        output("xset", "s", 1)
        self.addCleanup(output, "xset", "s", "off", "s", "reset")
        wait_until(lambda: root.screensaver_query_info().idle > 2500, "the user to be idle")
        self.assertFalse(is_saving())
        tavrin.stop(signal.SIGKILL)
        wait_until(is_saving, "the screen saver")

    def test_dark_mode_flips_and_follows_the_setting(self):
        tavrin = self.launch()
        tavrin.open_tool("Dark mode")
        tavrin.click("Switch to dark")
        tavrin.find("Dark mode is on")
        self.assertEqual(output("gsettings", "get", *SCHEME), "'prefer-dark'")
        output("gsettings", "set", *SCHEME, "default")
        tavrin.find("Light mode is on")

    def test_screen_time_credits_the_application_in_front_also_while_the_island_has_the_keyboard(self):
        self.install("firefox-esr", "Fox", "Foxy", "Network;")
        self.install("org.example.Chat", "Chatter", "Chatty", "Network;InstantMessaging;")
        tavrin = self.launch()
        self.application("Foxy")
        tavrin.open_tool("Screen time")
        tavrin.find("Fox")
        self.application("Chatty")
        tavrin.search_tools("Screen time")
        tavrin.click("Open Screen time")
        tavrin.find("Chatter")
        tavrin.stop()
        self.assertEqual(self.today()["appKinds"], {"Fox": "browse", "Chatter": "talk"})

    def test_an_unlock_counts_once_and_only_for_this_session(self):
        saver = self.screen_saver()
        self.mock(dbus.SystemBus(), "org.freedesktop.login1", "--template", "logind")
        logind = dbus.Interface(dbus.SystemBus().get_object("org.freedesktop.login1", "/org/freedesktop/login1"),
                                dbusmock.MOCK_IFACE)
        ours, other = (dbus.Interface(dbus.SystemBus().get_object(
            "org.freedesktop.login1", logind.AddSession(name, "seat0", 1000, "user", True)), dbusmock.MOCK_IFACE)
            for name in ("c1", "c2"))
        tavrin = self.launch(env={"XDG_SESSION_ID": "c1"})
        wait_until(lambda: logind.GetMethodCalls("GetSession"), "the question for its session")
        tavrin.open_tool("Screen time")

        for name in ("Lock", "Unlock"):
            ours.EmitSignal(SESSION, name, "", [])
        tavrin.find("1 times")
        saver.EmitSignal(SAVER, "ActiveChanged", "b", [False])
        for name in ("Lock", "Unlock"):
            other.EmitSignal(SESSION, name, "", [])
        for is_active in (True, False):
            saver.EmitSignal(SAVER, "ActiveChanged", "b", [is_active])
        tavrin.find("2 times")
        tavrin.stop()
        self.assertEqual(self.today()["unlocks"], 2)


if __name__ == "__main__":
    unittest.main()
