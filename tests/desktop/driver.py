"""Drives the real program on the virtual desktop: real pointer and key events in, the accessibility tree out."""

import json
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
import warnings
from contextlib import closing
from pathlib import Path

if "TAVRIN_VIRTUAL_DESKTOP" not in os.environ:
    sys.exit("Run this through scripts/desktop: it moves the pointer and erases preferences.")

PROGRAM = os.environ.get("TAVRIN_PROGRAM", str(Path(__file__).resolve().parents[2] / "build/tavrin"))
SCALE = int(os.environ["QT_SCALE_FACTOR"])
HOME = Path.home()
DATA = HOME / ".local/share/Tavrin"
# In points, as all positions here are.
NOTCH, AWAY, PANEL = (640, 10), (100, 700), (300, 0, 680, 530)
SEARCH = re.compile(r"^Search \d+ tools$")


def wait_until(condition, what="the condition", patience=30):
    """Gives the condition's first true value."""
    deadline = time.monotonic() + patience
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Gave up waiting for {what() if callable(what) else what}")
        time.sleep(0.03)
    return value


def output(*command):
    return subprocess.run([str(word) for word in command], check=True, capture_output=True, text=True).stdout.strip()


def move(x, y):
    output("xdotool", "mousemove", round(x * SCALE), round(y * SCALE))


def click_at(x, y, button=1):
    move(x, y)
    output("xdotool", "click", "--delay", "1", button)


def drag(start, *stops):
    """Presses at `start`, glides through the stops and lets go. A stop that is a function is waited for."""
    move(*start)
    output("xdotool", "mousedown", 1)
    for stop in stops:
        if callable(stop):
            wait_until(stop)
            continue
        for step in range(1, 13):
            move(*(a + (b - a) * step / 12 for a, b in zip(start, stop)))
            time.sleep(0.02)
        start = stop
    output("xdotool", "mouseup", 1)


def bind_keys(text):
    """Gives each character that no key types a spare key of its own, for good.

    xdotool would lend it a key only for the moment of typing, and a busy program that reads the keyboard's map
    after the loan has ended sees a key that types nothing.
    """
    from Xlib import display

    server = display.Display()
    try:
        keysyms = {ord(c) if ord(c) < 0x100 else 0x01000000 + ord(c) for c in text if ord(c) > 0x7E}
        missing = [keysym for keysym in keysyms if not server.keysym_to_keycode(keysym)]
        first = server.display.info.min_keycode
        mapping = server.get_keyboard_mapping(first, server.display.info.max_keycode - first + 1)
        spare = [first + index for index, symbols in enumerate(mapping) if not any(symbols)]
        for keycode, keysym in zip(reversed(spare), missing):
            server.change_keyboard_mapping(keycode, [(keysym, keysym)])
        server.sync()
    finally:
        server.close()


def type_text(text):
    bind_keys(text)
    output("xdotool", "type", "--delay", "15", "--", text.replace("\n", "\r"))  # only the latter is Return


def press(*keys):
    output("xdotool", "key", *keys)


def screenshot(path=None, area=PANEL):
    """A PIL image of the panel, or of another area (x, y, width, height)."""
    from PIL import ImageGrab

    x, y, width, height = (value * SCALE for value in area)
    image = ImageGrab.grab((x, y, x + width, y + height), xdisplay=os.environ["DISPLAY"])
    if path:
        image.save(path)
    return image


class Preferences:
    """The stored preferences, by key. `store` picks the kind from the value unless it is given one."""

    KINDS = {bool: "bool", int: "int", float: "real", str: "string", bytes: "data"}

    @staticmethod
    def _run(statement, *values):
        DATA.mkdir(parents=True, exist_ok=True)
        with closing(sqlite3.connect(DATA / "preferences.db", isolation_level=None)) as database:
            database.execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)")
            return database.execute(statement, values).fetchone()

    @classmethod
    def store(cls, key, value, kind=None):
        kind = kind or cls.KINDS.get(type(value), "data")
        if isinstance(value, (list, dict)):
            value = json.dumps(value) if kind == "strings" else json.dumps(value).encode()
        cls._run("REPLACE INTO preferences VALUES(?, ?, ?)", key, kind, value)

    @classmethod
    def read(cls, key):
        kind, value = cls._run("SELECT kind, value FROM preferences WHERE key = ?", key) or (None, None)
        return json.loads(value) if kind in ("data", "strings") else value


class Tavrin:
    """The running program. Names are exact texts or compiled patterns; roles are AT-SPI's, as "push button"."""

    def __init__(self, env=None, accessible=True):
        move(*AWAY)
        self.log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen([PROGRAM], stdout=self.log, stderr=self.log, env={**os.environ, **(env or {})})
        wait_until(self.window, lambda: f"the island's window. {self.printed()}")
        if accessible:
            wait_until(self._application, "the accessibility tree")

    def window(self):
        search = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid), "--name", "^Tavrin$"]
        for window in subprocess.run(search, capture_output=True, text=True).stdout.split():
            geometry = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True)
            if f"{PANEL[2] * SCALE}x{PANEL[3] * SCALE}" in geometry.stdout:
                return int(window)
        return None

    def printed(self):
        self.log.seek(0)
        return self.log.read()

    def stop(self, how=signal.SIGTERM):
        """Ends the program and checks that it ended well and printed nothing."""
        if self.log.closed:
            return
        self.process.send_signal(how)
        try:
            status = self.process.wait(30)
        finally:
            self.process.kill()
        printed = self.printed()
        self.log.close()
        assert printed == "", f"The program printed:\n{printed}"
        assert status == (-how if how == signal.SIGKILL else 0), f"The program ended with status {status}"

    def _application(self):
        import pyatspi
        from gi.repository import GLib

        while GLib.MainContext.default().iteration(False):
            pass
        for application in pyatspi.Registry.getDesktop(0):
            try:
                if application and application.get_process_id() == self.process.pid:
                    application.set_cache_mask(pyatspi.cache.NONE)
                    return application
            except GLib.Error:
                continue
        return None

    def nodes(self):
        """Everything that is showing. The tree is read again when it changes under the reader."""
        import pyatspi
        from gi.repository import GLib

        def showing(node):
            for child in node:
                if child and child.getState().contains(pyatspi.STATE_SHOWING):
                    yield child, child.name
                    yield from showing(child)

        def read():
            assert self.process.poll() is None, f"The program ended ({self.process.returncode}). {self.printed()}"
            try:
                return [list(showing(self._application() or []))]
            except (GLib.Error, IndexError):
                return None

        return wait_until(read, "the accessibility tree")[0]

    def names(self):
        return [name for _, name in self.nodes() if name]

    def look_for(self, name, role=None):
        from gi.repository import GLib

        for node, found in self.nodes():
            try:
                if (name.search(found) if isinstance(name, re.Pattern) else name == found):
                    if role in (None, node.getRoleName()):
                        return node
            except GLib.Error:
                continue
        return None

    def shows(self, name, role=None):
        return self.look_for(name, role) is not None

    def find(self, name, role=None):
        """Waits for it."""
        return wait_until(lambda: [node] if (node := self.look_for(name, role)) is not None else None,
                          lambda: f"{name!r} among {self.names()}. {self.printed()}")[0]

    def wait_gone(self, name, role=None):
        wait_until(lambda: not self.shows(name, role), f"{name!r} to go")

    def box(self, name, role=None):
        """Its (x, y, width, height) on the screen, once it has stopped moving."""
        import pyatspi
        from gi.repository import GLib

        def settled():
            try:
                component = self.find(name, role).queryComponent()
                before = tuple(component.getExtents(pyatspi.DESKTOP_COORDS))
                time.sleep(0.06)
                return before if before == tuple(component.getExtents(pyatspi.DESKTOP_COORDS)) else None
            except (GLib.Error, NotImplementedError):
                return None

        return wait_until(settled, f"{name!r} to come to rest")

    def centre(self, name, role=None):
        x, y, width, height = self.box(name, role)
        return x + width / 2, y + height / 2

    def click(self, name, role=None, button=1):
        click_at(*self.centre(name, role), button)

    def fill(self, name, text):
        """Replaces the text of a field."""
        self.click(name, "text")
        self.wait_for_keyboard()
        press("ctrl+a", "BackSpace")
        type_text(text)

    def has_keyboard(self):
        focus = subprocess.run(["xdotool", "getwindowfocus", "-f"], capture_output=True, text=True).stdout
        return focus.strip() == str(self.window())

    def wait_for_keyboard(self):
        wait_until(self.has_keyboard, "the island to take the keyboard")

    def is_open(self):
        return self.shows("All tools", "push button")

    def open(self):
        if not self.is_open():
            move(*AWAY)
        move(*NOTCH)
        self.find("All tools", "push button")

    def close(self):
        click_at(*AWAY)
        self.wait_gone("All tools", "push button")

    def tabs(self):
        """The centre of each tab, by its name. Qt reports them as plain buttons: they are those beside "more"."""
        import pyatspi

        more = re.compile(r"^Show all tools, ")
        self.box(more)
        row = [node for node in self.find(more).parent if node.name and not more.search(node.name)]
        boxes = {node.name: node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for node in row}
        return {name: (x + width / 2, y + height / 2) for name, (x, y, width, height) in boxes.items()}

    def search_tools(self, text):
        if not self.shows("All tools", "heading"):
            self.click("All tools", "push button")
        self.fill(SEARCH, text)

    def tool_names(self):
        """Of every tile of the all-tools grid, by scrolling through it."""
        self.search_tools("")
        count = int(re.search(r"of (\d+)", self.find(re.compile(r"^\d+ of \d+ starred$")).name)[1])
        found = {}

        def scroll():
            found.update({name[5:]: None for name in self.names() if name.startswith("Open ")})
            click_at(640, 300, button=5)
            return len(found) == count

        wait_until(scroll, lambda: f"all tiles, not just {list(found)}", patience=120)
        return list(found)

    def open_tool(self, name):
        """By its tab if it has one, else through the search of the all-tools grid."""
        self.open()
        if tab := self.tabs().get(name):
            click_at(*tab)
        else:
            self.search_tools(name)
            self.click(f"Open {name}")
        self.find(name, "heading")
        self.wait_gone(re.compile(r"^\d+ of \d+ starred$"))
        move(*NOTCH)


class DesktopTest(unittest.TestCase):
    """Each test starts with no preferences, and fails if the program prints anything or ends badly."""

    def setUp(self):
        warnings.simplefilter("ignore")  # pyatspi warns of its own insides
        shutil.rmtree(DATA, ignore_errors=True)

    def launch(self, **options):
        program = Tavrin(**options)
        self.addCleanup(program.stop)
        return program

    def spawn(self, *command, **options):
        """Another program, which ends with the test."""
        process = subprocess.Popen([str(word) for word in command], **options)
        self.addCleanup(process.communicate)
        self.addCleanup(process.kill)
        return process
