"""Files dragged between the island and another program, and the desktop's dialogs."""

import re
import subprocess
import tempfile
import unittest
from pathlib import Path

import dbus
import dbusmock
from driver import *
from peer import PEER, Peer

PORTAL, CHOOSER = "org.freedesktop.portal.Desktop", "org.freedesktop.portal.FileChooser"
# Inside every page, beside its cards.
PAGE = (800, 150)


class FilesTest(DesktopTest):
    def setUp(self):
        super().setUp()
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.photo = self.folder / "my photo #1.png"
        output("convert", "-size", "64x48", "plasma:", self.photo)

    def drop(self, tavrin, tool, *paths):
        """Onto the page of a tool, by way of the closed island."""
        tavrin.open_tool(tool)
        tavrin.close()
        peer = Peer(self, "window", *(path.as_uri() for path in paths))
        drag(PEER, NOTCH, lambda: tavrin.box(tool, "heading"), PAGE)
        peer.wait_for("copied")
        return peer

    def drag_out(self, tavrin, name, peer, path):
        drag(tavrin.centre(name, "push button"), PEER, lambda: not tavrin.is_open(), (PEER[0] + 20, PEER[1]))
        peer.wait_for(f"got {path}")

    def test_a_drop_on_the_closed_island_is_shelved_and_a_drag_out_outlives_the_page(self):
        tavrin = self.launch()
        tavrin.open_tool("Downloads")
        tavrin.close()
        peer = Peer(self, "window", self.photo.as_uri(), self.folder.as_uri())
        drag(PEER, NOTCH, tavrin.is_open)
        peer.wait_for("copied")
        tavrin.find("2 files · drag them out to use them")
        self.assertEqual(Preferences.read("tavrin.shelf"), [str(self.photo), str(self.folder)])

        self.drag_out(tavrin, self.photo.name, peer, self.photo)
        tavrin.open()
        self.drag_out(tavrin, self.folder.name, peer, self.folder)
        tavrin.open()
        tavrin.click("Clear all")
        tavrin.find("Drop files here")

    def test_a_web_address_is_refused_and_the_island_closes_after_it(self):
        tavrin = self.launch()
        peer = Peer(self, "window", "https://example.org/a.png")
        drag(PEER, NOTCH, tavrin.is_open, (NOTCH[0] + 10, NOTCH[1]))
        peer.wait_for("refused")
        move(*AWAY)
        tavrin.wait_gone("All tools")
        self.assertIsNone(Preferences.read("tavrin.shelf"))

    def test_a_dropped_photo_is_converted_and_the_result_dragged_out(self):
        tavrin = self.launch()
        peer = self.drop(tavrin, "Files", self.photo)
        tavrin.click("JPEG", "push button")
        made = self.folder / "my photo #1 (JPEG).jpeg"
        self.drag_out(tavrin, made.name, peer, made)
        self.assertEqual(output("identify", "-format", "%m %wx%h", made), "JPEG 64x48")
        self.assertIsNone(Preferences.read("tavrin.shelf"))

    def test_a_dropped_file_is_zipped_and_the_archive_dragged_out(self):
        tavrin = self.launch()
        peer = self.drop(tavrin, "Zip", self.photo)
        made = self.photo.with_suffix(".zip")
        self.drag_out(tavrin, made.name, peer, made)
        self.assertEqual(output("unzip", "-Z1", made), self.photo.name)

    def test_airdrop_hands_one_drop_to_the_installed_sender(self):
        sender = self.folder / "blueman-sendto"
        sender.write_text('#!/bin/sh\nprintf "%s\\n" "$@" > "$0.new" && /bin/mv "$0.new" "$0.got"\n')
        sender.chmod(0o755)
        tavrin = self.launch(env={"PATH": str(self.folder)})
        self.drop(tavrin, "AirDrop", self.photo, sender)
        tavrin.find("Choose who to send 2 files to")
        wait_until(sender.with_suffix(".got").exists)
        self.assertEqual(sender.with_suffix(".got").read_text(), f"{self.photo}\n{sender}\n")

    def test_the_open_panel_lies_above_the_island_and_has_the_keys(self):
        tavrin = self.launch()
        tavrin.open_tool("Files")
        tavrin.click("Choose files…")
        dialog = output("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Open$")
        wait_until(lambda: output("xdotool", "getwindowfocus", "-f") == dialog, "the dialog to have the keys")
        output("xdotool", "windowmove", "--sync", dialog, 400, 100)

        def is_above():
            tree = output("xwininfo", "-root", "-tree")
            return tree.index(f"{int(dialog):#x}") < tree.index(f"{tavrin.window():#x}")

        wait_until(is_above, "the dialog to lie above the island")
        type_text(str(self.photo))
        press("Return")
        move(*NOTCH)
        tavrin.find(re.compile(" · photo$"))

    def test_the_desktop_portal_chooses_where_there_is_one(self):
        portal = self.spawn("/usr/bin/python3", "-m", "dbusmock", PORTAL, "/org/freedesktop/portal/desktop", CHOOSER,
                            stdout=subprocess.DEVNULL)
        bus = dbus.SessionBus()
        wait_until(lambda: bus.name_has_owner(PORTAL))
        mock = dbus.Interface(bus.get_object(PORTAL, "/org/freedesktop/portal/desktop"), dbusmock.MOCK_IFACE)
        request = "/org/freedesktop/portal/desktop/request/1/a"
        mock.AddObject(request, "org.freedesktop.portal.Request", dbus.Dictionary({}, "sv"), dbus.Array([], "(ssss)"))
        mock.AddMethod(CHOOSER, "OpenFile", "ssa{sv}", "o", f"ret = '{request}'")
        tavrin = self.launch()
        tavrin.open_tool("Files")
        tavrin.click("Choose files…")
        options = wait_until(lambda: mock.GetMethodCalls("OpenFile"))[0][1][2]
        self.assertIn((1, "application/pdf"), options["filters"][0][1])

        def answered():
            results = dbus.Dictionary({"uris": dbus.Array([self.photo.as_uri()], "s")}, "sv")
            bus.get_object(PORTAL, request).EmitSignal("", "Response", "ua{sv}", [dbus.UInt32(0), results],
                                                       dbus_interface=dbusmock.MOCK_IFACE)
            return tavrin.shows(self.photo.name)

        wait_until(answered)

        # A portal that ends while it is asked must not hold the island open for good.
        tavrin.click("Remove file")
        tavrin.click("Choose files…")
        wait_until(lambda: len(mock.GetMethodCalls("OpenFile")) == 2)
        portal.kill()
        wait_until(lambda: click_at(*AWAY) or not tavrin.is_open(), "the island to close")


if __name__ == "__main__":
    unittest.main()
