"""The converter, typed into, with no network."""

import subprocess
import unittest

from driver import *


class UnitsTest(DesktopTest):
    def test_a_typed_conversion_is_copied_and_its_pair_outlasts_the_program(self):
        tavrin = self.launch()
        tavrin.open_tool("Units")
        tavrin.find("Couldn't get today's rate. Check your internet.")
        tavrin.fill("Try: 5 ft in cm", "26.2 miles to km")
        tavrin.find("42.16")
        tavrin.click("km ▾")
        tavrin.click("metres (m)")
        tavrin.find("42,164.81")
        tavrin.click("Copy")
        wait_until(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True).stdout
                   == b"42,164.81")
        tavrin.stop()

        tavrin = self.launch()
        tavrin.open_tool("Units")
        tavrin.click("mi → m")
        tavrin.find("160,934.4")


if __name__ == "__main__":
    unittest.main()
