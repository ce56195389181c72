from driver import *
from sound import Ear

EQUALISER = "mpv is playing"


def song(folder, title, colour):
    """Five minutes of a tagged tone, in a folder with a cover."""
    path = Path(folder, colour, "song.mp3")
    path.parent.mkdir()
    output("convert", "-size", "300x300", f"xc:{colour}", path.with_name("cover.jpg"))
    output("ffmpeg", "-f", "lavfi", "-i", "sine=r=8000:d=300", "-metadata", f"title={title}", "-metadata", "artist=Ada",
           path)
    return path


class NowPlaying(DesktopTest):
    def play(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        return self.spawn("mpv", "--really-quiet", "--vo=x11", "--ao=pulse", "--geometry=200x200+20+500",
                          song(folder, "<b>First</b>", "red"), song(folder, "Second", "blue"),
                          stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def test_a_real_player_is_shown_controlled_and_raised(self):
        program = self.launch()
        player = self.play()
        program.find(EQUALISER)
        program.open_tool("Now Playing")
        for name in ("<b>First</b>", "Ada · mpv", re.compile(r"^5:0[01]$")):
            program.find(name)
        position = program.find(re.compile(r"^[0-4]:\d\d$"))
        before = position.name
        wait_until(lambda: position.name > before, "the position to move")

        cover = program.centre("Open the app that's playing")
        colour = lambda: screenshot(area=(*map(round, cover), 1, 1)).getpixel((0, 0))
        wait_until(lambda: colour()[0] > 200, "the red cover")
        program.click("Next")
        program.find("Second")
        wait_until(lambda: colour()[2] > 200, "the blue cover")
        program.click("Previous")
        program.find("<b>First</b>")
        program.click("Pause")
        program.find("Play")
        Ear(self).hears_nothing()

        visible = ["xdotool", "search", "--onlyvisible", "--class", "mpv"]
        window = lambda: subprocess.run(visible, capture_output=True, text=True).stdout.strip()
        output("xdotool", "windowminimize", wait_until(window, "the player's window"))
        wait_until(lambda: not window(), "the window to go")
        click_at(*cover)
        wait_until(window, "the window to come back")

        player.kill()
        program.find("Nothing playing")

    def test_the_outputs_are_listed_switched_and_followed(self):
        self.addCleanup(output, "pactl", "set-default-sink", "speakers")
        self.play()
        program = self.launch()
        program.find(EQUALISER)
        program.open_tool("Audio output")
        program.find("Speakers, selected")
        program.click("Play sound through Headphones")
        program.find("Headphones, selected")
        Ear(self, "headphones").hears()

        module = output("pactl", "load-module", "module-null-sink", "sink_properties=device.description=HDMI")
        program.find("Play sound through HDMI")
        output("pactl", "unload-module", module)
        program.wait_gone("Play sound through HDMI")


if __name__ == "__main__":
    unittest.main()
