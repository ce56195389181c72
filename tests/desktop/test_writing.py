"""Notes, messages and the teleprompter in the real program."""

import signal
import unittest

from driver import *

EDITOR = "Start typing. The first line becomes the title."


class Writing(DesktopTest):
    def test_every_character_outlives_a_kill(self):
        # A layout with a real dead key: one that xdotool borrows is given back before a busy program has read it.
        output("setxkbmap", "us", "intl")
        self.addCleanup(output, "setxkbmap", "us", "basic")
        program = self.launch()
        program.open_tool("Notes")
        program.click("New note")
        program.fill(EDITOR, "Groceries <b>\nmilk and caf")
        press("dead_acute", "e")
        program.find(re.compile("milk and café$"))
        program.stop(signal.SIGKILL)

        program = self.launch()
        program.open_tool("Notes")
        text = program.find(EDITOR, "text").queryText().getText(0, -1)
        self.assertEqual(text.splitlines(), ["Groceries <b>", "milk and café"])

        program.click("Put on Shelf as a text file")
        program.click("Show on notch")
        program.close()
        program.find("Groceries <b> · milk and café")
        program.open_tool("Shelf")
        program.find("Groceries <b>.txt")

    def test_a_message_moves_across_the_closed_island(self):
        program = self.launch()
        program.open_tool("Message")
        program.click("Recording")
        program.click("Keep showing")
        program.close()
        program.find("Recording")
        strip = (400, 0, 480, 24)
        first = screenshot(area=strip)
        wait_until(lambda: screenshot(area=strip) != first, "the message to move")

    def test_the_running_teleprompter_holds_the_island_open(self):
        Preferences.store("tavrin.prompter.script", "Good evening. " * 200)
        program = self.launch()
        program.open_tool("Teleprompter")
        program.click("Start")
        program.find("Pause")
        click_at(*AWAY)
        program.click("Stop")
        program.close()


unittest.main()
