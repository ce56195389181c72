"""The island among other programs' windows, and the program's start and end."""

import select
import unittest

from driver import *

WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def colour_at(x, y):
    return screenshot(area=(x, y, 1, 1)).getpixel((0, 0))[:3]


def next_line(process):
    wait_until(lambda: select.select([process.stdout], [], [], 0)[0], "the other window to hear something")
    return process.stdout.readline().decode().strip()


class Island(DesktopTest):
    def other_window(self, kind="ordinary"):
        script = Path(__file__).with_name("plain_window.py")
        process = self.spawn(sys.executable, script, kind, stdout=subprocess.PIPE, bufsize=0)
        process.window = next_line(process)
        wait_until(lambda: colour_at(20, 300) == WHITE, "the other window to show")
        return process

    def test_hover_opens_it_and_clicks_beside_it_go_through(self):
        program = self.launch()
        below = self.other_window("fullscreen")
        wait_until(lambda: colour_at(640, 10) == BLACK, "the island to show above the full-screen window")
        self.assertEqual([colour_at(x, 12) for x in (544, 545, 734, 735)], [WHITE, BLACK, BLACK, WHITE])
        click_at(640, 100)
        self.assertEqual(next_line(below), "click")

        program.open()
        wait_until(lambda: max(colour_at(355, 200)) < 30, "glass through which nothing can be read")
        self.assertFalse(program.has_keyboard())
        move(*AWAY)
        program.wait_gone("All tools")
        program.open()

    def test_it_borrows_the_keyboard_for_a_field_and_gives_it_back(self):
        below = self.other_window()
        program = self.launch()
        for leave in (lambda: press("Escape"), lambda: click_at(320, 500)):
            program.open()
            program.search_tools("zzz")
            program.find("No tools match “zzz”.")
            leave()
            program.wait_gone("All tools")
            wait_until(lambda: output("xdotool", "getwindowfocus", "-f") == below.window, "the focus to return")
        press("a")
        self.assertEqual([next_line(below), next_line(below)], ["click", "key"])

    def test_it_stays_under_a_lock_screen(self):
        self.other_window()
        self.other_window("lock")
        program = self.launch()
        self.other_window()
        stack = output("xwininfo", "-root", "-children")
        lock = re.search(r"\(has no name\): \(\)  1280x800\+0\+0", stack)
        self.assertLess(lock.start(), stack.index(hex(program.window())))
        self.assertEqual(colour_at(640, 10), WHITE)

    def test_it_follows_a_change_of_screens_and_keeps_its_selection(self):
        program = self.launch()
        program.open_tool("Shelf")
        self.addCleanup(output, "xrandr", "--delmonitor", "left")
        output("xrandr", "--setmonitor", "*left", "1000/260x800/210+0+0", "screen")
        output("xrandr", "--output", "screen", "--primary")
        wait_until(lambda: colour_at(420, 10) == BLACK and colour_at(700, 10) != BLACK, "the island to move")
        move(500, 10)
        program.find("Shelf", "heading")

    def test_a_second_launch_leaves_the_first_running(self):
        program = self.launch()
        second = subprocess.run([PROGRAM], capture_output=True, timeout=30)
        self.assertEqual((second.returncode, second.stderr), (0, b""))
        program.open()

    def test_without_a_display_it_says_so_in_one_line(self):
        result = subprocess.run([PROGRAM], capture_output=True, text=True, env={**os.environ, "DISPLAY": ""})
        self.assertEqual((result.returncode, len(result.stderr.splitlines())), (1, 1))


unittest.main()
