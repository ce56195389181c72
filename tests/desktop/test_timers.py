from driver import *
from sound import Ear


class Timers(DesktopTest):
    def test_a_timer_set_on_the_dial_counts_down_in_the_wing_and_ends_with_its_sound(self):
        ear = Ear(self)
        program = self.launch()
        program.open_tool("Timers")
        x, y = program.centre("Timer set to 10 minutes")
        drag((x, y + 60), (x + 60, y), lambda: program.shows("Timer set to 15 minutes"), (x + 4, y - 60))
        program.find("Timer set to 1 minutes")
        program.click("Start", "push button")
        program.close()
        program.find(re.compile(r"^0:[1-5]\d$"))
        self.assertEqual(max(ear.peaks), 0)
        wait_until(lambda: program.shows("1 min timer done"), "the notice", patience=90)
        wait_until(lambda: max(ear.peaks) > 0.01, "the sound")

    def test_a_glass_is_taken_away_by_its_named_action(self):
        program = self.launch()
        program.open_tool("Timers")
        program.click("Log a glass of water. 0 of 8 today")
        action = program.find("Log a glass of water. 1 of 8 today").queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        self.assertIn("Press", names)
        action.doAction(names.index("Remove one glass"))
        program.find("Log a glass of water. 0 of 8 today")

    def test_the_scenes_are_heard_the_volume_acts_and_stopping_is_silence(self):
        ear = Ear(self)
        program = self.launch()
        program.open_tool("Sounds")
        for scene in ("Sound bath", "Nature", "Ambient", "Wind chimes"):
            program.click(f"Play {scene}")
            ear.hears()
            program.click(f"Stop {scene}")
            ear.hears_nothing()

        program.click("Play Rain")
        x, y, width, height = program.box("Sound volume")
        click_at(x + width - 2, y + height / 2)
        ear.wait_for(lambda peak: peak > 0.02, 5, "loud rain")
        click_at(x + width * 0.1, y + height / 2)
        ear.wait_for(lambda peak: 0 < peak < 0.02, 5, "soft rain")
        program.click("Stop Rain")
        wait_until(lambda: output("pactl", "list", "short", "sink-inputs") == "", "the stream to close")

    def test_a_scene_is_heard_whenever_there_is_a_sound_server(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        env = {**os.environ, "PULSE_SERVER": f"unix:{folder}/native", "PULSE_RUNTIME_PATH": folder}
        program = self.launch(env=env)
        program.open_tool("Sounds")
        program.click("Play Rain")
        program.find("Stop Rain")
        for _ in range(2):
            server = self.spawn("pulseaudio", "-n", "--exit-idle-time=-1", "--realtime=no", "--use-pid-file=no",
                                "--load=module-null-sink sink_name=spare", "--load=module-native-protocol-unix",
                                env={**env, "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent"},
                                stderr=subprocess.DEVNULL)
            wait_until(lambda: subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0)
            Ear(self, "spare", env).hears()
            server.kill()
            server.wait()
        program.click("Stop Rain")
        program.find("Play Rain")

    def test_the_tally_is_saved_at_quit(self):
        Preferences.store("tavrin.breaks.eyes", True)
        self.spawn("xmessage", "-geometry", "+20+500", "Working", stderr=subprocess.DEVNULL)
        wait_until(lambda: subprocess.run(["xdotool", "getactivewindow"], capture_output=True).returncode == 0)
        program = self.launch()
        program.open_tool("Breaks")
        program.find("Next in about 19 min")
        program.stop()
        self.assertTrue(Preferences.read(time.strftime("tavrin.screentime.%Y-%m-%d")))


if __name__ == "__main__":
    unittest.main()
