"""Another program on the desktop, to trade files and copies with."""

import tempfile
from pathlib import Path

from driver import PROGRAM, wait_until

# Inside the peer's window.
PEER = (140, 640)


class Peer:
    """Takes the arguments of Peer.cpp, and ends with the test."""

    def __init__(self, test, *arguments):
        self.log = test.enterContext(tempfile.NamedTemporaryFile("r"))
        with open(self.log.name, "a") as log:
            self.process = test.spawn(Path(PROGRAM).parent / "tests/bin/desktop_peer", *arguments, stdout=log)
        self.wait_for("ready")

    def lines(self):
        return Path(self.log.name).read_text().splitlines()

    def wait_for(self, line):
        wait_until(lambda: line in self.lines(), lambda: f"{line!r} among {self.lines()}")
