"""Saves a picture of the open island at the path given."""

import sys
import time

from driver import Tavrin, screenshot

program = Tavrin()
program.open()
time.sleep(1)
screenshot(sys.argv[1])
program.stop()
