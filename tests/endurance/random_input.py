"""Random clicks, drags and keys across the pages, for ten minutes or the seconds given; a seed may follow."""

import random

from driver import *

# These run commands, stop processes, sign in, or open windows that hold the pointer.
LEFT_OUT = {"Commands", "Ports", "Stats", "AI usage", "Files", "Ruler", "Colour picker", "Contrast"}
KEYS = "Return Tab BackSpace Delete Up Down Left Right Home End ctrl+a ctrl+z ctrl+c ctrl+v".split()
TEXTS = ["12", "0", "-1e99", "5 km to mi", "Lon", "<img src=x>", "((2^", "word ", "9:30", "{\"a\":[1]}", "%s%1"]

seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 600
seed = int(sys.argv[2]) if len(sys.argv) > 2 else random.randrange(10**6)
print("Seed", seed, flush=True)
random.seed(seed)


def somewhere():
    return random.uniform(362, 918), random.uniform(106, 330)


def on_a_control(program):
    import pyatspi

    boxes = [node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for node, _ in program.nodes()
             if node.getRoleName() not in ("label", "frame")]
    return [(x + width / 2, y + height / 2) for x, y, width, height in boxes if y >= 106] or [somewhere()]


program = Tavrin()
program.open()
tools = [tool for tool in ["Home"] + program.tool_names() if tool not in LEFT_OUT]
actions, deadline = 0, time.monotonic() + seconds
while time.monotonic() < deadline:
    tool = random.choice(tools)
    click_at(*NOTCH)  # closes a menu that is open
    program.open_tool(tool)
    for _ in range(3):
        if not program.shows(tool, "heading"):
            break
        try:
            places = on_a_control(program)
        except Exception:  # a control went away while it was read
            continue
        # A widget of Home opens another tool, which must get no click.
        for _ in range(1 if tool == "Home" else 8):
            place = random.choice(places) if random.random() < 0.7 else somewhere()
            random.choices([lambda: click_at(*place), lambda: click_at(*place, random.choice([3, 4, 5])),
                            lambda: drag(place, somewhere()), lambda: press(random.choice(KEYS)),
                            lambda: type_text(random.choice(TEXTS))], weights=[10, 2, 1, 4, 4])[0]()
            actions += 1
    assert program.printed() == "", f"On {tool}: {program.printed()}"
program.stop()
print(f"{actions} actions in {seconds:g} s ended without a crash or a warning.")
