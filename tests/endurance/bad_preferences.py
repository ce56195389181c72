"""Starts the program with each of several bad values under every key, and opens every tool.

Arguments choose among the values by their positions, so that several runs can share the work.
"""

import datetime

from driver import *

sources = "".join(path.read_text() for path in (Path(__file__).parents[2] / "src").rglob("*.cpp"))
endings = [datetime.date.today().isoformat(), "claude", "chatgpt", "cursor"]
keys = [key + ending for key in sorted(set(re.findall(r'"(tavrin\.[\w.]+)"', sources)))
        for ending in (endings if key.endswith(".") else [""])]

BAD = [("string", "\x01<b>garbage"), ("data", b"\xff\x00{["), ("data", b'[{"id":1e999},null,"x"]'), ("data", b'["x"]'),
       ("int", -2**63), ("real", 1e308), ("strings", "[1,"), ("bool", "text"), ("no such kind", None)]
for kind, value in [BAD[int(position)] for position in sys.argv[1:]] or BAD:
    shutil.rmtree(DATA, ignore_errors=True)
    for key in keys:
        Preferences.store(key, value, kind)
    program = Tavrin()
    program.open()
    for tool in program.tool_names():
        program.open_tool(tool)
    program.stop()
    print(f"{len(keys)} keys holding {kind} {value!r}: every tool opened.", flush=True)
