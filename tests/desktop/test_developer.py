"""Saved commands against zsh, ports against lsof, the dictionary against WordNet, and pastes from other programs."""

import Xlib.error
from Xlib import X, display

from driver import *

INPUT = "Paste text, JSON, Base64 or a timestamp…"


def shows_in(application_name, role, name):
    """Whether another program on the desktop shows a node with that role and name."""
    import pyatspi
    from gi.repository import GLib

    while GLib.MainContext.default().iteration(False):
        pass

    def search(node):
        return any(child and child.getState().contains(pyatspi.STATE_SHOWING) and
                   ((child.getRoleName(), child.name) == (role, name) or search(child)) for child in node)

    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application and application.name == application_name:
                application.set_cache_mask(pyatspi.cache.NONE)
                if search(application):
                    return True
        except GLib.Error:
            continue
    return False


def viewer_lists_words():
    """Whether the viewer shows its popup list, a window that bypasses the window manager."""
    server = display.Display()
    try:
        for window in server.screen().root.query_tree().children:
            try:
                if window.get_attributes().override_redirect and window.get_attributes().map_state == X.IsViewable:
                    if (window.get_wm_class() or ("", ""))[1] == "GoldenDict":
                        return True
            except Xlib.error.BadWindow:
                continue
        return False
    finally:
        server.close()


def end_viewer():
    """Ends the viewer whose windows are on this desktop."""
    windows = subprocess.run(["xdotool", "search", "--class", "GoldenDict"], capture_output=True, text=True).stdout
    for window in windows.split():
        pid = subprocess.run(["xdotool", "getwindowpid", window], capture_output=True, text=True).stdout.strip()
        if pid.isdigit():
            try:
                os.kill(int(pid), signal.SIGTERM)
            except ProcessLookupError:
                pass


class DeveloperTest(DesktopTest):
    def test_a_saved_command_runs_at_home(self):
        tavrin = self.launch()
        tavrin.open_tool("Commands")
        tavrin.fill("Name", "Where")
        tavrin.fill("Command, e.g. npm run dev", "print $ZSH_NAME $PWD\n")
        tavrin.click("Run Where")
        tavrin.find(f"zsh {HOME}")

    def test_a_listening_program_is_listed_by_its_whole_name_and_stopped(self):
        name = f"a-long-server-name-{os.getpid()}"
        program = HOME / name
        program.symlink_to(sys.executable)
        # The lowest free port, so that its row is in view whatever else listens on this machine.
        server = self.spawn(program, "-c", """
import signal, socket
for port in range(1, 65536):
    try:
        listener = socket.create_server(("127.0.0.1", port))
        break
    except OSError:
        pass
print(port, flush=True)
signal.pause()
""", stdout=subprocess.PIPE, text=True)
        port = server.stdout.readline().strip()

        tavrin = self.launch()
        tavrin.open_tool("Ports")
        tavrin.find(f"Open localhost:{port}")
        tavrin.click(f"Stop {name}")
        tavrin.find("Click again to stop")
        self.assertIsNone(server.poll())
        tavrin.click("Click again to stop")
        self.assertEqual(server.wait(30), -signal.SIGTERM)
        tavrin.wait_gone(name)

    def test_words_are_defined_in_their_inflected_forms_and_never_taken_for_options(self):
        tavrin = self.launch()
        tavrin.open_tool("Dictionary")
        for word, shown in {
            "geese": re.compile(r"\Agoose · noun\n1\. web-footed .* ducks\n2\. a man .* — also fathead"),
            "Ice cream": re.compile(r"\Aice cream · noun\n1\. frozen dessert"),
            "-l": "No definition found for “-l”.",
        }.items():
            tavrin.fill("Type a word and press Enter", word + "\n")
            tavrin.find(shown)

    def test_the_book_opens_the_dictionary_viewer_on_the_word(self):
        tavrin = self.launch()
        tavrin.open_tool("Dictionary")
        tavrin.fill("Type a word and press Enter", " Ice cream\n")
        tavrin.find(re.compile(r"\Aice cream · noun"))
        tavrin.click("Open in GoldenDict")
        # The viewer outlives the island; ended with the test, its list of words cannot hold the next one's pointer.
        self.addCleanup(end_viewer)
        # Its first start indexes the dictionary.
        wait_until(lambda: shows_in("GoldenDict", "page tab", "Ice cream"), "the viewer's page of the word", 90)
        wait_until(lambda: shows_in("GoldenDict", "check box", "WordNet 3.0 (En-En)"), "the viewer's dictionary")

        # The viewer already open takes the next word, which is no option of its own, into its history.
        def open_in_viewer(word, shown, kept):
            tavrin.fill("Type a word and press Enter", word + "\n")
            tavrin.find(shown)
            tavrin.click("Open in GoldenDict")
            # A busy machine keeps the viewer's answer for many seconds.
            wait_until(lambda: shows_in("GoldenDict", "list item", kept), "the viewer's history of " + word, 90)

        open_in_viewer("-ism", "No definition found for “-ism”.", "ism")
        # Then it lists the words that begin alike, and the list holds the pointer until it is dismissed: a click
        # meant for the island would only close it. The island closes meanwhile, as the pointer is taken from it.
        wait_until(viewer_lists_words, "the viewer's list of words", 90)
        press("Escape")
        wait_until(lambda: not viewer_lists_words(), "the viewer's list to close")
        tavrin.close()
        tavrin.open()
        open_in_viewer("crème brûlée", re.compile(r"\A(creme brulee · noun|No definition found for “crème brûlée”)"),
                       "crème brûlée")

    def own_clipboard(self, text, selection="clipboard"):
        """Another program that owns the clipboard, or the selection, once this returns."""
        server = display.Display()
        clipboard = server.intern_atom(selection.upper())
        before = server.get_selection_owner(clipboard)
        owner = self.spawn("xclip", "-quiet", "-selection", selection, stdin=subprocess.PIPE,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        wait_until(lambda: server.get_selection_owner(clipboard) != before, "xclip to own the clipboard")
        return owner

    def test_a_paste_keeps_every_character_and_an_owner_that_hangs_freezes_nothing(self):
        tavrin = self.launch()
        tavrin.open_tool("Dev utilities")
        self.own_clipboard("a\r\nb")
        tavrin.click(INPUT)
        tavrin.wait_for_keyboard()
        press("ctrl+v")
        tavrin.find("Clear", "push button")
        tavrin.click("Base64 ↑")
        tavrin.find("YQ0KYg==")

        tavrin.open_tool("Calculator")
        self.own_clipboard("6*7")
        tavrin.click("e.g. (18 + 6) * 4.5 / 2", "text")
        tavrin.wait_for_keyboard()
        press("ctrl+v")
        tavrin.find("= 42")
        press("ctrl+z")
        tavrin.wait_gone("= 42")

        # Tavrin first hears of this owner when it no longer answers anybody.
        tavrin.process.send_signal(signal.SIGSTOP)
        hung = self.own_clipboard("late")
        hung.send_signal(signal.SIGSTOP)
        tavrin.process.send_signal(signal.SIGCONT)
        start = time.monotonic()
        press("ctrl+v")
        type_text("2+3")
        tavrin.find("= 5")
        # Waiting for the owner took five seconds a time.
        self.assertLess(time.monotonic() - start, 3)
        hung.send_signal(signal.SIGCONT)

        # The middle button pastes what another program has selected, where it is clicked.
        self.own_clipboard("*10", "primary")
        tavrin.click("e.g. (18 + 6) * 4.5 / 2", "text", button=2)
        tavrin.find("= 32")


if __name__ == "__main__":
    unittest.main()
