"""The colour sampler and the ruler over another program's window."""

from driver import *
from Xlib import display

# Of the one odd pixel in the window, in pixels: at scale 2 it lies between two points.
SPOT = (200 * SCALE + 1, 600 * SCALE + 1)


def is_showing(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True).returncode == 0


def colour_at(x, y):
    return screenshot(area=(x, y, 1, 1)).convert("RGB").getpixel((0, 0))


class DesignKitTest(DesktopTest):
    def setUp(self):
        super().setUp()
        server = display.Display()
        self.addCleanup(server.close)
        window = server.screen().root.create_window(0, 400 * SCALE, 500 * SCALE, 350 * SCALE, 0, 0,
                                                    background_pixel=0x2060C0, override_redirect=True)
        window.create_window(SPOT[0], SPOT[1] - 400 * SCALE, 1, 1, 0, 0, background_pixel=0x12AB7F).map()
        window.map()
        server.sync()
        wait_until(lambda: colour_at(50, 500) == (0x20, 0x60, 0xC0), "the coloured window")
        self.tavrin = self.launch()

    def start(self, tool, button, title):
        self.tavrin.open_tool(tool)
        self.tavrin.click(button)
        wait_until(lambda: is_showing(title), title)

    def test_the_exact_pixel_is_picked_and_escape_cancels(self):
        self.start("Colour picker", "Pick colour", "Colour sampler")
        press("Escape")
        wait_until(lambda: not is_showing("Colour sampler"), "the sampler to close")
        self.assertIsNone(Preferences.read("tavrin.colors"))

        self.start("Colour picker", "Pick colour", "Colour sampler")
        output("xdotool", "mousemove", *SPOT, "click", 1)
        self.assertEqual(wait_until(lambda: Preferences.read("tavrin.colors")), ["#12AB7F"])
        wait_until(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True).stdout
                   == b"#12AB7F", "the colour on the clipboard")

    def test_the_ruler_measures_a_drag_and_escape_closes_the_island_first(self):
        self.start("Ruler", "Start measuring", "Screen ruler")
        press("Escape")
        self.tavrin.wait_gone("All tools", "push button")
        self.assertTrue(is_showing("Screen ruler"))

        drag((220, 548), (100, 500))
        # Orange at the corners, and the window showing through between them.
        wait_until(lambda: colour_at(100, 500) == colour_at(220, 548) == (255, 159, 10), "the outline")
        self.assertGreater(colour_at(150, 520)[2], 140)
        press("Escape")
        wait_until(lambda: not is_showing("Screen ruler"), "the ruler to close")


if __name__ == "__main__":
    unittest.main()
