"""Every tool in the real program, from its launch to its status menu."""

import unittest

from driver import *


class WholeProgram(DesktopTest):
    def test_every_tool_opens_and_the_status_menu_quits(self):
        program = self.launch()
        program.open()
        program.find("Home", "heading")
        tools = program.tool_names()
        self.assertEqual(len(tools), 38)
        for tool in tools:
            program.open_tool(tool)
        program.close()

        # Qt leaves pop-up menus out of the accessibility tree, so the menu is known by its pixels.
        beside_tray = (1130, 750, 25, 50)
        desktop = screenshot(area=beside_tray)
        click_at(1280 - 12, 800 - 13, button=3)
        wait_until(lambda: screenshot(area=beside_tray) != desktop, "the status menu")
        press("Down", "Return")
        self.assertEqual(program.process.wait(30), 0)


unittest.main()
