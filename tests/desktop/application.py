"""Another application, whose window has the class given, or none. It ends when asked to close.

With "busy" after the class it keeps a processor at work.
"""

import sys
import threading

from Xlib import X, display


def work():
    while True:
        pass


server = display.Display()
screen = server.screen()
window = screen.root.create_window(20, 560, 60, 60, 0, screen.root_depth, background_pixel=screen.white_pixel)
if sys.argv[1]:
    window.set_wm_class(sys.argv[1].lower(), sys.argv[1])
window.set_wm_protocols([server.intern_atom("WM_DELETE_WINDOW")])
window.map()
server.sync()
print(window.id, flush=True)
if "busy" in sys.argv[2:]:
    threading.Thread(target=work, daemon=True).start()
while server.next_event().type != X.ClientMessage:
    pass
