"""Listens to a null sink of the sound server."""

import array
import subprocess
import threading

from driver import wait_until

RATE = 8000


class Ear:
    """Records a sink's monitor until the test ends. `peaks` has the loudest sample of each tenth of a second."""

    def __init__(self, test, sink="speakers", env=None):
        self.peaks = []
        recorder = subprocess.Popen(
            ["parec", f"--device={sink}.monitor", "--format=float32le", "--channels=1", f"--rate={RATE}",
             "--latency-msec=50"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        threading.Thread(target=self._listen, args=[recorder], daemon=True).start()
        test.addCleanup(recorder.kill)
        wait_until(lambda: self.peaks, "the recording to begin")

    def _listen(self, recorder):
        with recorder:
            while block := recorder.stdout.read(4 * RATE // 10):
                self.peaks.append(max(map(abs, array.array("f", block))))

    def wait_for(self, condition, tenths, what):
        """Until the peaks of so many new tenths in a row meet the condition."""
        start = len(self.peaks)
        wait_until(lambda: len(self.peaks) >= start + tenths and all(map(condition, self.peaks[-tenths:])),
                   lambda: f"{what}, after {self.peaks[-10:]}")

    def hears(self):
        self.wait_for(lambda peak: peak > 0.001, 3, "sound")

    def hears_nothing(self):
        self.wait_for(lambda peak: peak == 0, 5, "silence")
