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

        # The tray's slots keep their size in pixels whatever the scale.
        click_at(1280 - 12 / SCALE, 800 - 13 / SCALE, button=3)
        entry = program.find("Quit Tavrin", "menu item")
        self.assertEqual((entry.parent.getRoleName(), entry.parent.name), ("popup menu", "Tavrin"))
        action = entry.queryAction()
        self.assertEqual([(action.getName(0), action.getKeyBinding(0))], [("Press", "Ctrl+Q")])
        press("Escape")
        program.wait_gone("Quit Tavrin", "menu item")
        click_at(1280 - 12 / SCALE, 800 - 13 / SCALE, button=3)
        program.find("Quit Tavrin", "menu item")
        press("Down", "Return")
        self.assertEqual(program.process.wait(30), 0)

    def test_a_panel_that_hosts_status_items_shows_the_menu_and_quits(self):
        self.spawn("gtk-sni-tray-standalone", "--top", "--end", "--watcher", "--size", "30",
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: "org.kde.StatusNotifierWatcher" in output(
            "dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/", "org.freedesktop.DBus.ListNames"),
            "the panel's watcher")
        icon = (1240, 0, 40, 30)
        empty = screenshot(area=icon)
        program = self.launch(accessible=False)
        wait_until(lambda: screenshot(area=icon) != empty, "the status item in the panel")

        # The panel draws the menu itself, below the icon.
        below_icon = (1180, 35, 60, 20)
        before = screenshot(area=below_icon)
        click_at(1265, 15, button=3)
        wait_until(lambda: screenshot(area=below_icon) != before, "the status menu")
        click_at(1215, 46)
        self.assertEqual(program.process.wait(30), 0)


unittest.main()
