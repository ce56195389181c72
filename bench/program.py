"""Launch, memory, processor and response figures of the real program.

Nothing is measured with the accessibility tree switched on, which few users pay for. A first run with it only
finds out where things are; the measured runs then work by position and watch the screen's pixels. Positions are
in points, as the driver's are; at a scale other than 1 the rows say so, and launch and memory are left to scale 1.
"""

import statistics

from Xlib import X, display
from Xlib.ext import xtest

from driver import *

FLOOR = str(Path(PROGRAM).parent / "bench/bin/floor")
server = display.Display()
earlier_focus = server.get_input_focus().focus


def row(what, figure, budget, unit, budget_text=None, least=False):
    verdict = "met" if (figure >= budget if least else figure <= budget) else "MISSED"
    where = f", at scale {SCALE}" if SCALE != 1 else ""
    bound = "at least" if least else "at most"
    unit = f" {unit}" if unit else ""
    print(f"| {what}{where} | {figure:.2f}{unit} | {bound} {budget_text or f'{budget:g}{unit}'} | {verdict} |",
          flush=True)


def pixels(x, y, width=1, height=1):
    """The screen's pixels under an area in points."""
    area = (round(value * SCALE) for value in (x, y, width, height))
    return server.screen().root.get_image(*area, X.ZPixmap, 0xFFFFFF).data


def milliseconds_until(condition, action):
    start = time.perf_counter()
    result = action()
    while not condition():
        assert time.perf_counter() - start < 20, "The screen never changed"
        time.sleep(0.001)
    return (time.perf_counter() - start) * 1000, result


def point(x, y, click=False):
    xtest.fake_input(server, X.MotionNotify, x=round(x * SCALE), y=round(y * SCALE))
    if click:
        xtest.fake_input(server, X.ButtonPress, 1)
        xtest.fake_input(server, X.ButtonRelease, 1)
    server.sync()


def launch(program):
    """The time to its first frame, and the process."""
    point(*AWAY)
    wait_until(lambda: any(pixels(*NOTCH)), "an empty screen")
    environment = {name: value for name, value in os.environ.items() if "ACCESSIBILITY" not in name}
    return milliseconds_until(lambda: not any(pixels(*NOTCH)), lambda: subprocess.Popen([program], env=environment))


def end(process):
    process.terminate()
    process.wait()


def megabytes(process):
    return int(re.search(r"VmRSS:\s+(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) / 1024


def load(process, seconds=10, meanwhile=lambda: None):
    """In percent of one core."""
    def used():
        return sum(int((task / "schedstat").read_text().split()[0]) for task in Path(f"/proc/{process.pid}/task").iterdir())

    point(*AWAY, click=True)
    time.sleep(2)
    before, start = used(), time.monotonic()
    while time.monotonic() - start < seconds:
        meanwhile()
        time.sleep(0.008)
    return (used() - before) / 1e7 / (time.monotonic() - start)


def survey():
    """Where the controls are that the measured runs click, and the names of the tools."""
    program = Tavrin()
    program.open()
    tabs = program.tabs()
    places = dict(tabs)
    places["grid"] = program.centre("All tools", "push button")
    tools = program.tool_names()
    places["search"] = program.centre(SEARCH)
    for tool in tools:
        program.fill(SEARCH, tool)
        places[f"Open {tool}"] = program.centre(f"Open {tool}")
    for tool, button in {"Message": "Keep showing", "Timers": re.compile("^Start")}.items():
        program.open_tool(tool)
        places[f"{tool} button"] = program.centre(button, "push button")
    program.stop()
    return list(tabs), tools, places


def open_island():
    point(*NOTCH)
    time.sleep(1)


def show(tool, places):
    """Through the grid. The dark plate of the Back button tells that the tool has opened."""
    def has_back_button():
        return max(pixels(372, 9)) > 20

    point(*places["grid"], click=True)
    wait_until(lambda: max(pixels(*map(round, places["search"]))) > 25, "the search field")
    point(*places["search"], click=True)
    wait_until(lambda: not has_back_button() and server.get_input_focus().focus != earlier_focus, "the keys")
    output("xdotool", "key", "--delay", "0", "ctrl+a", "type", "--delay", "0", tool)
    time.sleep(0.1)
    point(*places[f"Open {tool}"], click=True)
    wait_until(has_back_button, tool)
    time.sleep(0.15)


def home_shows():
    """Home's tab row shows its texts over the open island: the area's corners are dark and some of it is light.
    The dark island alone, or the wallpaper beside it, does not count."""
    x, y, width, height = 520, 44, 240, 36
    if any(max(pixels(x + dx, y + dy)) >= 60 for dx in (0, width - 1) for dy in (0, height - 1)):
        return False
    return max(pixels(x, y, width, height)) > 40


def frame_rate():
    """Of one opening, at its longest wait: the changes that the screen shows down the middle of the island, from
    its first frame to its last, which is the end of the opening's motion. One frame held long is a stall that an
    average of the others would hide."""
    point(NOTCH[0] - 1, 40)
    time.sleep(0.3)
    column, changes = pixels(NOTCH[0], 0, 1, 330), []
    start = time.perf_counter()
    point(*NOTCH)
    while time.perf_counter() - start < 0.6:
        if (now := pixels(NOTCH[0], 0, 1, 330)) != column:
            column = now
            changes.append(time.perf_counter())
    time.sleep(0.3)
    point(*AWAY, click=True)
    time.sleep(1)
    assert len(changes) > 1, "The island did not open"
    return 1 / max(later - earlier for earlier, later in zip(changes, changes[1:]))


def measure_launch():
    figures = {}
    for program in (FLOOR, PROGRAM):
        runs = []
        for _ in range(5):
            took, process = launch(program)
            time.sleep(2)
            runs.append((took, megabytes(process)))
            end(process)
        figures[program] = [statistics.median(column) for column in zip(*runs)]
    (floor_time, floor_memory), (took, memory) = figures.values()
    row("Launch to first frame", took, 3 * floor_time, "ms", f"3 × {floor_time:.0f} ms")
    row("Resident memory, closed, after launch", memory, 1.5 * floor_memory, "MB", f"1.5 × {floor_memory:.1f} MB")


def measure_response(tabs, places):
    _, process = launch(PROGRAM)
    time.sleep(3)
    openings = []
    for _ in range(5):
        point(NOTCH[0] - 1, 40)
        openings.append(milliseconds_until(home_shows, lambda: point(*NOTCH))[0])
        time.sleep(0.5)
        point(*AWAY, click=True)
        time.sleep(1)
    row("Pointer on the notch to Home's first frame, first time", openings[0], 50, "ms")
    row("The same, later", statistics.median(openings[1:]), 50, "ms")
    row("Frames a second as Home opens, at its longest wait, the slowest of five", min(frame_rate() for _ in range(5)), 30, "",
        least=True)

    open_island()
    title = (700, 8, 160, 16)
    for visit in ("first visit", "later"):
        times = {}
        for tab in tabs[1:] + tabs[:1]:
            point(*places[tab])
            time.sleep(0.5)
            before = pixels(*title)
            times[tab] = milliseconds_until(lambda: pixels(*title) != before, lambda: point(*places[tab], click=True))[0]
        slowest = max(times, key=times.get)
        row(f"A tab click to its page, {visit}, median", statistics.median(times.values()), 50, "ms")
        row(f"The same, slowest ({slowest})", times[slowest], 50, "ms")
    end(process)


def measure_memory(tools, places):
    _, process = launch(PROGRAM)

    def after_rounds(count):
        for _ in range(count):
            open_island()
            for tool in tools:
                show(tool, places)
            point(*AWAY, click=True)
            time.sleep(0.5)
        time.sleep(3)
        return megabytes(process)

    first = after_rounds(1)
    row("Resident memory after every page was shown", first, 100, "MB")
    row("Growth over 20 further rounds", after_rounds(20) - first, 3, "MB")
    end(process)


def measure_processor(places):
    _, process = launch(PROGRAM)
    time.sleep(5)  # what it does once, soon after launch, is not its rest
    row("Processor, closed and plain", load(process), 0.1, "%")
    row("The same while the pointer moves elsewhere",
        load(process, meanwhile=lambda: point(100 + time.monotonic() % 1 * 900, 650)), 0.1, "%")

    track = HOME / "track.ogg"
    output("ffmpeg", "-y", "-f", "lavfi", "-i", "sine=d=120", track)
    player = subprocess.Popen(["mpv", "--no-video", "--ao=null", "--really-quiet", track], stdin=subprocess.DEVNULL)
    time.sleep(3)
    row("Processor, closed with the equaliser", load(process), 1, "%")
    end(player)

    for tool, what, budget, edge in (("Timers", "the face and a running timer", 0.5, 470), ("Message", "a message", 1, 398)):
        open_island()
        show(tool, places)
        time.sleep(0.5)
        point(*places[f"{tool} button"], click=True)
        time.sleep(0.3)
        figure = load(process)
        assert not any(pixels(edge, 2)) and any(pixels(edge - 10, 20)), f"The closed island did not show {what}"
        row(f"Processor, closed with {what}", figure, budget, "%")
    end(process)


tabs, tools, places = survey()
output("dbus-send", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
       "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:false")
everything = "launch response processor memory" if SCALE == 1 else "response processor"
wanted = os.environ.get("TAVRIN_MEASURE", everything).split()
for name, measure in {"launch": measure_launch, "response": lambda: measure_response(tabs, places),
                      "processor": lambda: measure_processor(places),
                      "memory": lambda: measure_memory(tools, places)}.items():
    if name in wanted:
        measure()
