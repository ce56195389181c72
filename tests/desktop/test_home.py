"""Home in the real program: live data from the other tools, and editing by a real drag."""

import unittest

from driver import *

LAYOUT = "tavrin.home.layout.v1"


class Home(DesktopTest):
    def test_it_shows_what_the_other_tools_know_and_leads_to_them(self):
        Preferences.store(LAYOUT, [{"widget": widget, "size": "S"} for widget in ("nowplaying", "upnext", "clipboard")])
        track = HOME / "track.ogg"
        output("ffmpeg", "-y", "-f", "lavfi", "-i", "sine=d=120", "-metadata", "title=Low Tide", track)
        program = self.launch()
        self.spawn("mpv", "--no-video", "--ao=null", "--really-quiet", track, stdin=subprocess.DEVNULL)
        owner = self.spawn("xclip", "-quiet", "-selection", "clipboard", stdin=subprocess.PIPE, stderr=subprocess.DEVNULL)
        owner.stdin.write(b"Copied elsewhere")
        owner.stdin.close()
        owner.stdin = None

        program.open()
        program.find("Low Tide")
        program.find("mpv")
        program.find("Copied elsewhere")
        program.click("Pause")
        program.find("Play")

        program.click("Nothing coming up")
        # The dial's own button: "Start over" and "Start stopwatch" begin nothing that is coming up.
        program.click("Start", "push button")
        program.find("Running", "push button")
        program.click("Back to Home")
        program.wait_gone("Back to Home")
        program.find("Up next")
        self.assertFalse(program.shows("Nothing coming up"))

    def test_a_dragged_layout_outlives_a_restart(self):
        program = self.launch()
        program.open()
        program.click("Edit widgets")
        program.find("Done")
        drag((420, 200), (420, 290))
        program.click("Done")
        program.find("Edit widgets")
        program.stop()

        program = self.launch()
        program.open()
        self.assertLess(program.box("Up next", "push button")[1], program.box("Now playing", "push button")[1])


unittest.main()
