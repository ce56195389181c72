"""The weather and the AI usage meters in the real program, behind a proxy that impersonates every site."""

import json
import socketserver
import ssl
import threading

from driver import *


class Impostor(socketserver.ThreadingTCPServer):
    """Answers each tunnel itself, with a certificate for the right names that nobody has signed."""

    daemon_threads = True

    class Handler(socketserver.StreamRequestHandler):
        def handle(self):
            self.server.tunnels.append(self.rfile.readline().split()[1].decode())
            while self.rfile.readline().strip():
                pass
            self.wfile.write(b"HTTP/1.1 200 OK\r\n\r\n")
            try:
                with self.server.tls.wrap_socket(self.connection, server_side=True) as tunnel:
                    self.server.overheard += tunnel.recv(4096)
            except OSError:
                pass

    def __init__(self):
        super().__init__(("127.0.0.1", 0), self.Handler)
        self.tunnels, self.overheard = [], b""
        output("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=impostor", "-addext",
               "subjectAltName=DNS:api.open-meteo.com,DNS:claude.ai", "-keyout", HOME / "key", "-out", HOME / "cert")
        self.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.tls.load_cert_chain(HOME / "cert", HOME / "key")
        threading.Thread(target=self.serve_forever, daemon=True).start()


class WebTools(DesktopTest):
    def test_requests_use_the_proxy_and_refuse_a_false_certificate(self):
        impostor = Impostor()
        self.addCleanup(impostor.server_close)
        self.addCleanup(impostor.shutdown)
        proxy = "http://%s:%d" % impostor.server_address
        Preferences.store("tavrin.weather.city", {"name": "Kota", "region": "", "latitude": 25.2, "longitude": 76})
        Preferences.store("tavrin.aiusage.signedIn.claude", True)
        program = self.launch(env={"http_proxy": proxy, "https_proxy": proxy})

        program.open_tool("Weather")
        program.find("Couldn't reach the weather service. Check your internet.")
        program.open_tool("AI usage")
        program.find("Couldn't reach claude.ai.")

        self.assertLessEqual({"api.open-meteo.com:443", "claude.ai:443"}, set(impostor.tunnels))
        self.assertEqual(impostor.overheard, b"")

    def test_a_limit_from_the_logs_is_pinned_to_the_closed_island(self):
        log = HOME / ".codex/sessions/run.jsonl"
        log.parent.mkdir(parents=True)
        self.addCleanup(shutil.rmtree, HOME / ".codex")
        log.write_text(json.dumps({"payload": {"rate_limits": {"primary": {"used_percent": 81}}}}))
        program = self.launch()

        program.open_tool("AI usage")
        program.find("5-hour, 81%, Reset since last use")
        program.click("Show on the closed notch")
        program.close()
        program.find("Codex 5-hour: 81% used. Reset since last use")

    def test_the_sign_in_window_ends_with_the_program_however_that_ends(self):
        def is_showing():
            search = ["xdotool", "search", "--onlyvisible", "--name", "^Sign in to Claude$"]
            return subprocess.run(search, capture_output=True).returncode == 0

        for how in (signal.SIGTERM, signal.SIGKILL):
            program = self.launch()
            program.open_tool("AI usage")
            program.click("Sign in", "push button")
            wait_until(is_showing, "the sign-in window", patience=120)
            program.stop(how)
            wait_until(lambda: not is_showing(), "the sign-in window to go")


unittest.main()
