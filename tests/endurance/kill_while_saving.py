"""Kills the program 100 times while it saves a note. What it had shown as saved must be there each time."""

import random
import string

from driver import *

EDITOR = "Start typing. The first line becomes the title."
KEY = "tavrin.notes.v1"

# Many other notes make each save long enough to be hit.
Preferences.store(KEY, [{"id": f"00000000-0000-4000-8000-{i:012}", "body": "x " * 1000 if i else "", "updated": 0,
                         "starred": False} for i in range(500)])
for attempt in range(100):
    program = Tavrin()
    program.open_tool("Notes")
    program.fill(EDITOR, "")
    field = program.find(EDITOR, "text").queryText()
    text = "".join(random.choices(string.ascii_lowercase, k=300))
    typist = subprocess.Popen(["xdotool", "type", "--delay", "20", text])
    time.sleep(random.uniform(0.1, 0.4))
    shown = field.getText(0, -1)
    time.sleep(random.uniform(0, 0.02))
    program.stop(signal.SIGKILL)
    typist.kill()
    typist.wait()
    output("xdotool", "keyup", "--delay", "0", *string.ascii_lowercase)

    notes = Preferences.read(KEY)
    assert len(notes) == 500 and notes[0]["body"].startswith(shown), (attempt, shown, notes[0]["body"])
    assert text.startswith(notes[0]["body"]), (attempt, text, notes[0]["body"])
    assert not list(DATA.glob("*unreadable*")), attempt
print("The preferences opened whole after each of 100 kills.")
