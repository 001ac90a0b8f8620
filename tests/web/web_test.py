#!/usr/bin/env python3
"""The browser's game in a real headless Chromium: load, menu, level 1 played by clicks, a run's
end, reload.

Usage: web_test.py BUILD_DIR [--shots DIR]

Serves BUILD_DIR (a browser build made with ZELMOR_WEB_HOOK=ON) on 127.0.0.1, starts Debian's
Chromium headless and drives it over the DevTools protocol (python3-websocket). The game's
values are read through the page's test hook, `zelmor_get(NAME)`, which answers what the
simulator's `get NAME` prints. Screenshots of the menu and of level 1 go to DIR (default
BUILD_DIR/shots). Prints the download's size and the times to the first frame and the first
tap; exits 1 at the first check that fails.
"""
import argparse
import base64
import functools
import gzip
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

# Level 1's board is the ring of the eight squares around the middle, walked by knight's moves.
RING = [(0, 0), (1, 2), (2, 0), (0, 1), (2, 2), (1, 0), (0, 2), (2, 1)]
# The menu's Play button, where the simulator's `texts` shows it.
PLAY = (160, 235)
# The close button of level 1's rule card.
CLOSE_CARD = (275, 143)


class Fallo(Exception):
    pass


class Pagina:
    """One tab of the browser, spoken to over its DevTools web socket."""

    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=60, suppress_origin=True)
        self.n = 0
        self.console = []

    def call(self, method, **params):
        self.n += 1
        self.ws.send(json.dumps({"id": self.n, "method": method, "params": params}))
        while True:
            m = json.loads(self.ws.recv())
            if m.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in m["params"]["args"]))
            if m.get("method") == "Runtime.exceptionThrown":
                d = m["params"]["exceptionDetails"]
                self.console.append("exception: " + d.get("exception", {}).get("description", d.get("text", ""))[:800])
            if m.get("id") == self.n:
                if "error" in m:
                    raise Fallo(f"{method}: {m['error']}")
                return m["result"]

    def js(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise Fallo(f"{expression}: {r['exceptionDetails'].get('text')} {r['result'].get('description', '')}")
        return r["result"].get("value")

    def get(self, name):
        return self.js(f"Module.ccall('zelmor_get', 'string', ['string'], [{json.dumps(name)}])")

    def wait(self, what, check, seconds=30):
        end = time.time() + seconds
        last = None
        while time.time() < end:
            try:
                last = check()
                if last:
                    return last
            except Fallo as e:
                last = e
            time.sleep(0.05)
        raise Fallo(f"waited {seconds} s for {what}; last: {last!r}; console: {self.console[-8:]}")

    def tap_content(self, x, y):
        """A click at the content's (X, Y), 320 x 480 units filling the 2:3 canvas."""
        r = self.js("(() => { const b = Module.canvas.getBoundingClientRect();"
                    " return [b.left, b.top, b.width, b.height]; })()")
        px, py = r[0] + x * r[2] / 320, r[1] + y * r[3] / 480
        # a real mouse moves there first (SDL takes the position of a click from the moves)
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=px, y=py)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=px, y=py, button="left", clickCount=1)
            time.sleep(0.05)

    def touch_content(self, x, y):
        """A finger's tap at the content's (X, Y)."""
        r = self.js("(() => { const b = Module.canvas.getBoundingClientRect();"
                    " return [b.left, b.top, b.width, b.height]; })()")
        point = {"x": r[0] + x * r[2] / 320, "y": r[1] + y * r[3] / 480}
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        time.sleep(0.05)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def shot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        path.write_bytes(base64.b64decode(data))


class Silencioso(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def servir(directory):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Silencioso, directory=str(directory)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def chromium(profile, *extra):
    exe = shutil.which("chromium") or shutil.which("chromium-browser")
    if not exe:
        raise Fallo("no chromium: scripts/setup.sh web installs it")
    proc = subprocess.Popen([exe, "--headless=new", "--no-sandbox", "--disable-gpu-sandbox", "--no-first-run",
                             "--no-default-browser-check", "--remote-debugging-port=0", f"--user-data-dir={profile}",
                             "--window-size=480,720", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                             *extra, "about:blank"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = pathlib.Path(profile) / "DevToolsActivePort"
    end = time.time() + 30
    while not port_file.exists() or not port_file.read_text().strip():
        if time.time() > end or proc.poll() is not None:
            proc.kill()
            raise Fallo("chromium did not open its DevTools port")
        time.sleep(0.1)
    return proc, int(port_file.read_text().split()[0])


def tab(port):
    targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
    page = next(t for t in targets if t["type"] == "page")
    return Pagina(page["webSocketDebuggerUrl"])


def abrir(p, url):
    """Loads the page and waits for its first frame and the menu; the load's times in ms."""
    p.call("Page.navigate", url=url)
    p.wait("the first frame", lambda: p.js("window.zelmorTimes && window.zelmorTimes.firstFrame"), 60)
    p.wait("the menu", lambda: p.get("fasejuego") == "0" and p.get("juegocargado") == "true", 30)
    t = p.js("window.zelmorTimes")
    t["menu"] = p.js("performance.now()")
    return t


def sin_webgl(url, shots):
    """A browser without WebGL gets the page's message, not a blank canvas."""
    profile = tempfile.mkdtemp(prefix="zelmor-web-test-")
    proc, port = chromium(profile, "--disable-webgl", "--disable-3d-apis")
    try:
        p = tab(port)
        p.call("Page.enable")
        p.call("Runtime.enable")
        p.call("Page.navigate", url=url)
        text = p.wait("the message", lambda: p.js("document.getElementById('mensaje').textContent.includes('WebGL')"
                                                   " && document.getElementById('mensaje').textContent"), 20)
        p.shot(shots / "no-webgl.png")
        print(f"web-test: without WebGL the page says: {text}")
    finally:
        proc.terminate()
        proc.wait(10)
        shutil.rmtree(profile, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", type=pathlib.Path)
    ap.add_argument("--shots", type=pathlib.Path)
    a = ap.parse_args()
    shots = a.shots or a.build / "shots"
    shots.mkdir(parents=True, exist_ok=True)
    sizes = {f.name: f.stat().st_size for f in a.build.glob("index.*")}
    if "index.html" not in sizes:
        raise Fallo(f"no page in {a.build}: make web-test builds it")

    server = servir(a.build)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    profile = tempfile.mkdtemp(prefix="zelmor-web-test-")
    proc, port = chromium(profile)
    try:
        p = tab(port)
        p.call("Page.enable")
        p.call("Runtime.enable")
        t = abrir(p, url)
        print(f"web-test: first frame {t['firstFrame'] - t['start']:.0f} ms after the page began, "
              f"the game loaded by {t['menu'] - t['start']:.0f} ms")
        # the menu fades in; it takes taps once its Play button shows
        time.sleep(1.0)
        p.shot(shots / "menu.png")
        before = p.js("performance.now()")
        p.tap_content(*PLAY)
        p.wait("level 1", lambda: p.get("fasejuego") == "1" and p.get("partida.nivel") == "1")
        t = p.js("window.zelmorTimes")
        print(f"web-test: Play clicked {before - t['start']:.0f} ms after the page began (after the menu's fade), "
              f"first tap taken at {t['firstTap'] - t['start']:.0f} ms")
        # the browser lets sound start only at a gesture: the page starts it at the first tap
        sound = p.wait("the sound to start", lambda: p.js("Module.SDL2 && Module.SDL2.audioContext"
                                                            " && Module.SDL2.audioContext.state") == "running", 5)
        print(f"web-test: sound started by the first tap ({sound})")
        if p.get("tablero1.laberinto") != "2,1,1,1,0,1,1,1,1":
            raise Fallo("level 1 is not the ring: " + p.get("tablero1.laberinto"))
        # the rule card shows 2 s into the first level and its close button takes a tap once it
        # is in: closed and tried again until the first jump is made
        knight = tuple(int(v) for v in p.get("tablero1.caballo").split(","))
        at = RING.index(knight)

        def jump(k):
            c, r = RING[(at + k) % 8]
            cx, cy = (float(v) for v in
                      p.js(f"Module.ccall('zelmor_cell', 'string', ['number', 'number'], [{c}, {r}])").split(","))
            p.tap_content(cx, cy)
            try:
                p.wait(f"the knight on {c},{r}", lambda: p.get("tablero1.caballo") == f"{c},{r}", 1.5)
                return True
            except Fallo:
                return False

        time.sleep(2.0)
        shot = False
        for _ in range(10):
            if not shot:
                p.shot(shots / "level1-card.png")
                shot = True
            p.tap_content(*CLOSE_CARD)
            time.sleep(0.5)
            if jump(1):
                break
        else:
            raise Fallo("the first jump of level 1 was never made")
        p.shot(shots / "level1.png")
        for k in range(2, 8):
            if not jump(k):
                raise Fallo(f"jump {k} of the ring was not made; console: {p.console[-5:]}")
        p.wait("the board complete", lambda: p.get("tablero1.estaCompletado") == "true", 5)
        if p.get("partida.score") != "700":
            raise Fallo("the score after the ring is " + p.get("partida.score"))
        p.shot(shots / "level1-done.png")
        p.wait("the level card", lambda: p.get("fasejuego") == "4", 15)
        print(f"web-test: score 700 after the ring, then the card of level {p.get('partida.nivel')}")
        # The run's end saves the best score: level 2 is left to its clock. Its L lesson halts
        # the clock 16 s in and can be closed 8 s after it opens.
        time.sleep(0.6)
        p.tap_content(160, 235)
        p.wait("level 2", lambda: p.get("fasejuego") == "1" and p.get("partida.nivel") == "2", 5)
        p.wait("the L lesson", lambda: p.get("ayuda3mostrada") == "true", 40)
        time.sleep(8.5)
        p.tap_content(265, 50)
        p.wait("the run's end", lambda: p.get("fasejuego") == "5", 60)
        best = p.get("jugadores[1].bestscore")
        if best in ("", "0", "?"):
            raise Fallo("the run's end kept no best score: " + best)
        # the save went to the browser's storage: a reload brings it back
        p.wait("the storage's copy", lambda: p.js("!copiando"), 10)
        time.sleep(0.5)
        abrir(p, url)
        again = p.get("jugadores[1].bestscore")
        if again != best:
            raise Fallo(f"after the reload the best score is {again!r}, was {best!r}")
        print(f"web-test: after the reload the best score is {again}")
        # the keys are the desktop's: Tab puts the focus on a button (once the menu is in)
        time.sleep(1.0)
        before_focus = p.get("foco")
        for kind in ("rawKeyDown", "keyUp"):
            p.call("Input.dispatchKeyEvent", type=kind, key="Tab", code="Tab", windowsVirtualKeyCode=9)
        focus = p.wait("the focus", lambda: p.get("foco") not in ("none", before_focus) and p.get("foco"), 3)
        print(f"web-test: Tab puts the focus on {focus}")
        # a finger plays as the mouse does
        p.touch_content(*PLAY)
        p.wait("level 1 by a finger's tap", lambda: p.get("fasejuego") == "1", 5)
        # a tab out of sight gets no frames: the run is paused at once, as on a lost focus
        p.js("Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
             "Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
             "document.dispatchEvent(new Event('visibilitychange')); true")
        p.wait("the pause", lambda: p.get("estaenpausa") == "true", 3)
        print("web-test: a hidden tab pauses the run")
        packed = {n: len(gzip.compress((a.build / n).read_bytes())) for n in sizes}
        print("web-test: download " + ", ".join(f"{n} {s / 1e6:.2f} MB" for n, s in sorted(sizes.items()))
              + f"; {sum(sizes.values()) / 1e6:.2f} MB in all, {sum(packed.values()) / 1e6:.2f} MB gzipped")
        sin_webgl(url, shots)
        print(f"web-test: screenshots in {shots}")
        print("web-test: 1 passed, 0 failed")
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    try:
        main()
    except Fallo as e:
        print(f"web-test: FAILED: {e}", file=sys.stderr)
        print("web-test: 0 passed, 1 failed")
        sys.exit(1)
