"""Another program's window, white and as large as the screen. Prints its id, then each click and key it gets.

With "fullscreen" it asks the window manager for that state; with "lock" it bypasses the window manager.
"""

import sys

from Xlib import X, Xatom, display

kind = sys.argv[1] if len(sys.argv) > 1 else "ordinary"
server = display.Display()
screen = server.screen()
window = screen.root.create_window(
    0, 0, screen.width_in_pixels, screen.height_in_pixels, 0, screen.root_depth, background_pixel=screen.white_pixel,
    override_redirect=kind == "lock", event_mask=X.ButtonPressMask | X.KeyPressMask | X.StructureNotifyMask)
window.change_property(server.intern_atom("_MOTIF_WM_HINTS"), server.intern_atom("_MOTIF_WM_HINTS"), 32, [2, 0, 0, 0, 0])
if kind == "fullscreen":
    window.change_property(
        server.intern_atom("_NET_WM_STATE"), Xatom.ATOM, 32, [server.intern_atom("_NET_WM_STATE_FULLSCREEN")])
window.map()
while True:
    said = {X.MapNotify: window.id, X.ButtonPress: "click", X.KeyPress: "key"}.get(server.next_event().type)
    if said:
        print(said, flush=True)
