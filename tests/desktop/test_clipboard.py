"""The clipboard history, with other programs owning the clipboard."""

import re
import signal
import subprocess
import unittest

from driver import *
from peer import Peer


class ClipboardTest(DesktopTest):
    def xclip(self, text):
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(owner.wait)
        self.addCleanup(owner.kill)
        owner.stdin.write(text.encode())
        owner.stdin.close()

    def test_copies_of_other_programs_are_listed_and_copied_back(self):
        Peer(self, "copy", "before launch")
        tavrin = self.launch()
        tavrin.open_tool("Clipboard")
        Peer(self, "copy", "<b>héllo</b>\nworld")
        tavrin.find("<b>héllo</b>")
        # Large enough to come in pieces.
        long = "long\n" + "0123456789" * 300_000
        self.xclip(long)
        tavrin.click("long", "push button")
        tavrin.find("Copied")
        self.assertTrue(output("xclip", "-o", "-selection", "clipboard") == long)

        tavrin.click("<b>héllo</b>", "push button")
        wait_until(lambda: tavrin.box("<b>héllo</b>")[1] < tavrin.box("long")[1], "the copy to move to the top")
        tavrin.find(re.compile("^2 recent copies"))

    def test_secrets_floods_and_hung_owners_are_passed_over(self):
        tavrin = self.launch()
        tavrin.open_tool("Clipboard")
        manager = Peer(self, "copy", "hunter2", "secret")
        manager.wait_for("read x-kde-passwordManagerHint")

        self.xclip("x" * 100_000_000)
        wait_until(lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"],
                                          capture_output=True).stdout == b"TARGETS\nUTF8_STRING\n")
        self.let_the_poll_come_round()
        hung = Peer(self, "copy", "late")
        hung.process.send_signal(signal.SIGSTOP)
        self.let_the_poll_come_round()

        Peer(self, "copy", "ordinary", "none")
        tavrin.find("ordinary")
        self.assertNotIn("read text/plain", manager.lines())
        self.assertFalse(tavrin.shows(re.compile("hunter2|xxx")))

    @staticmethod
    def let_the_poll_come_round():
        """These owners can't say when they were asked. Too short a wait only makes the test gentler."""
        time.sleep(1.5)


if __name__ == "__main__":
    unittest.main()
