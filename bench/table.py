#!/usr/bin/env python3
"""The benchmark table of `make bench`: each figure of the game next to its floor, a bare program
measured on the same machine in the same run (absolute times on these machines are noisy), with
the ratio, the goal and PASS or MISS.

Usage: bench/table.py BUILD_DIR

The game runs under its own Xvfb screen (1280 x 2000), with the dummy audio driver and its
documents in a temporary folder. Each figure is measured on the renderers the game chooses
between (ZELMOR_RENDERER=software: SDL's software renderer, its choice where there is no
graphics card; gl: OpenGL, here Mesa's llvmpipe on the two threads the game asks for), each
against a floor on the same renderer and thread count.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

STARTUP_RUNS = 11
IDLE_SECONDS = 20
IDLE_SETTLE = 3
BUSY_FRAMES = 150
SIM_RUNS = 11
FRAME_BUDGET_MS = 1000 / 30
RENDERER_NAMES = {"software": "software", "gl": "OpenGL"}


def median(xs):
    return statistics.median(xs)


class Screen:
    """An Xvfb server of its own, on the first free display from :40 (the ones below are left
    to people and their own servers)."""

    def __init__(self):
        for number in range(40, 100):
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            self.proc = subprocess.Popen(
                ["Xvfb", f":{number}", "-screen", "0", "1280x2000x24", "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists(f"/tmp/.X11-unix/X{number}") or self.proc.poll() is not None:
                    break
                time.sleep(0.05)
            if self.proc.poll() is None:
                self.display = f":{number}"
                return
        raise SystemExit("bench: Xvfb did not start")

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class Bench:
    def __init__(self, build):
        self.build = os.path.abspath(build)
        self.tmp = tempfile.TemporaryDirectory(prefix="zelmor-bench-")
        self.screen = Screen()
        self.env = dict(os.environ, DISPLAY=self.screen.display, SDL_AUDIODRIVER="dummy",
                        XDG_DATA_HOME=os.path.join(self.tmp.name, "data"),
                        XDG_CACHE_HOME=os.path.join(self.tmp.name, "cache"),
                        # the game remembers its window's size there: a size left by another run
                        # would not be the floors' window
                        XDG_CONFIG_HOME=os.path.join(self.tmp.name, "config"))
        self.env.pop("SDL_VIDEODRIVER", None)
        self.rows = []
        self.notes = []
        self.renderers = {}
        self.idle_s = {}
        self.busy_ms = {}

    def on(self, renderer, threads=None):
        """The environment for a renderer ("software" or "gl") and llvmpipe thread count."""
        env = dict(self.env, ZELMOR_RENDERER=renderer)
        if threads:
            env["LP_NUM_THREADS"] = str(threads)
        return env

    def exe(self, name):
        return os.path.join(self.build, name)

    def close(self):
        self.screen.close()
        self.tmp.cleanup()

    # ---- helpers ----

    def run(self, cmd, timeout=300, env=None):
        p = subprocess.run(cmd, env=env or self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                           text=True, timeout=timeout)
        if p.returncode != 0:
            raise SystemExit(f"bench: {' '.join(cmd)} failed with status {p.returncode}")
        return p.stdout

    def presents(self, cmd, env):
        """Runs cmd while watching the screen. Returns (launch time, its output, the times its
        window was drawn into), all on the steady clock."""
        watcher = subprocess.Popen([self.exe("bench/zelmor_presents")], env=self.env,
                                   stdout=subprocess.PIPE, text=True)
        if watcher.stdout.readline().strip() != "ready":
            raise SystemExit("bench: zelmor_presents did not start")
        t0 = time.monotonic_ns()
        out = self.run(cmd, timeout=60, env=env)
        time.sleep(0.05)
        watcher.terminate()
        rest, _ = watcher.communicate()
        damage = [int(line.split()[1]) for line in rest.splitlines() if line.startswith("damage ")]
        return t0, out, damage

    @staticmethod
    def first_after(times, t):
        later = [d for d in times if d > t]
        if not later:
            raise SystemExit("bench: a frame never reached the screen")
        return later[0]

    def row(self, figure, game, floor, ratio, goal, ok):
        self.rows.append((figure, game, floor, ratio, goal, "" if ok is None else ("PASS" if ok else "MISS")))

    # ---- the figures ----

    def startup(self):
        for r in ("software", "gl"):
            self.startup_on(r)

    def startup_on(self, renderer):
        env = self.on(renderer)
        name = RENDERER_NAMES[renderer]
        game, first, floor, floor_memory = [], [], [], []
        for i in range(STARTUP_RUNS + 1):  # the first of each warms the caches and is not counted
            t0, out, damage = self.presents([self.exe("zelmor"), "--bench-startup"], env)
            frames = [line.split() for line in out.splitlines() if line.startswith("frame ")]
            at = next(k for k, f in enumerate(frames) if f[3] == "1" and f[5] == "1")
            began = int(frames[at - 1][1]) if at > 0 else t0
            if i:
                game.append((self.first_after(damage, began) - t0) / 1e6)
                first.append((self.first_after(damage, t0) - t0) / 1e6)

            t0, out, damage = self.presents([self.exe("bench/zelmor_floor_startup")], env)
            began = int(next(line.split()[1] for line in out.splitlines() if line.startswith("frame ")))
            for line in out.splitlines():
                if line.startswith("renderer "):
                    self.renderers[renderer] = line.split(" ", 1)[1]
                if line.startswith("memory "):
                    floor_memory.append(int(line.split()[1]) / 1024)
            if i:
                floor.append((self.first_after(damage, began) - t0) / 1e6)
        g, f, g1 = median(game), median(floor), median(first)
        # the menu waits 100 ms of game time before it fades in, and takes a tap one frame later
        tap_goal = g1 / f + (100 + 2 * FRAME_BUDGET_MS) / f
        self.row(f"[{name}] start-up to the first frame (the menu still fading in), median of {STARTUP_RUNS}",
                 f"{g1:.0f} ms", f"{f:.0f} ms", f"{g1 / f:.2f} x", "<= 1.25 x", g1 / f <= 1.25)
        self.row(f"[{name}] start-up to the first interactive menu frame",
                 f"{g:.0f} ms", f"{f:.0f} ms", f"{g / f:.2f} x", f"<= {tap_goal:.2f} x (first + wait + 2 frames)",
                 g / f <= tap_goal + 1e-9)
        if renderer == "software":
            self.floor_memory = median(floor_memory)

    def cpu_seconds(self, pid):
        with open(f"/proc/{pid}/stat") as s:
            fields = s.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def peak_kb(self, pid):
        with open(f"/proc/{pid}/status") as s:
            for line in s:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def idle(self, cmd, env):
        p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(IDLE_SETTLE)
        c0 = self.cpu_seconds(p.pid)
        time.sleep(IDLE_SECONDS)
        c1 = self.cpu_seconds(p.pid)
        peak = self.peak_kb(p.pid)
        p.terminate()  # SDL turns it into a quit
        p.wait(timeout=10)
        return c1 - c0, peak / 1024

    def idle_cpu(self):
        soft, self.menu_memory = self.idle([self.exe("zelmor")], self.on("software"))
        gl, _ = self.idle([self.exe("zelmor")], self.on("gl"))
        floor_soft, _ = self.idle([self.exe("bench/zelmor_floor_idle")], self.on("software"))
        floor_gl, _ = self.idle([self.exe("bench/zelmor_floor_idle")], self.on("gl"))
        threads = os.cpu_count()
        floor_gl_all, _ = self.idle([self.exe("bench/zelmor_floor_idle")], self.on("gl", threads))
        what = f"idle CPU on the menu, CPU time over {IDLE_SECONDS} s"
        self.row(f"[software] {what}, against the bare loop on OpenGL (llvmpipe, its default {threads} threads)",
                 f"{soft:.2f} s", f"{floor_gl_all:.2f} s", f"{soft / floor_gl_all:.2f} x", "<= 1.5 x (aim 1.0)",
                 soft / floor_gl_all <= 1.5)
        self.row(f"[software] {what}, against the bare loop on the software renderer", f"{soft:.2f} s",
                 f"{floor_soft:.2f} s", f"{soft / floor_soft:.2f} x", "<= 3 x", soft / floor_soft <= 3)
        self.row(f"[OpenGL] {what}, against the bare loop on OpenGL (llvmpipe, 2 threads)", f"{gl:.2f} s",
                 f"{floor_gl:.2f} s", f"{gl / floor_gl:.2f} x", "reported", None)
        self.row(f"software path against the OpenGL path, {what}", f"{soft:.2f} s", f"{gl:.2f} s (OpenGL)",
                 f"{soft / gl:.2f} x", "reported", None)

    def frames(self):
        self.memory = {}
        for r in ("software", "gl"):
            self.frames_on(r)
        for w, h in ((640, 960), (1280, 1920)):
            s, g = self.busy_ms[("software", w)], self.busy_ms[("gl", w)]
            self.row(f"software path against the OpenGL path, busiest frame {w} x {h}, median", f"{s:.1f} ms",
                     f"{g:.1f} ms (OpenGL)", f"{s / g:.2f} x", "reported", None)

    def frames_on(self, renderer):
        env = self.on(renderer)
        name = RENDERER_NAMES[renderer]
        for w, h in ((640, 960), (1280, 1920)):
            record = os.path.join(self.tmp.name, f"quads-{renderer}-{w}x{h}.txt")
            cmd = [self.exe("bench/zelmor_frame_bench"), str(w), str(h), "--frames", str(BUSY_FRAMES),
                   "--record", record]
            if w != 640 or renderer != "software":
                cmd += ["--undrawn-run"]  # the memory figure is the @2x run's; here only the busy frames count
            game = parse(self.run(cmd, env=env))
            floor = parse(self.run([self.exe("bench/zelmor_floor_quads"), record], env=env))["frames"]
            gm, fm = median(game["frames"]), median(floor)
            gw, fw = max(game["frames"]), max(floor)
            self.busy_ms[(renderer, w)] = gm
            self.row(f"[{name}] busiest frame {w} x {h}, median of {BUSY_FRAMES}", f"{gm:.1f} ms", f"{fm:.1f} ms",
                     f"{gm / fm:.2f} x", "<= 1.1 x", gm / fm <= 1.1)
            self.row(f"[{name}] busiest frame {w} x {h}, worst", f"{gw:.1f} ms", f"{fw:.1f} ms", f"{gw / fw:.2f} x",
                     "<= 1.1 x, < 33 ms", gw / fw <= 1.1 and gw < FRAME_BUDGET_MS)
            self.notes.append(f"[{name}] busiest frame {w} x {h}: {game['quads'][0]} textured and {game['quads'][1]} plain "
                              f"quads, {game['texts_rasterised'][0]} texts rasterised in {BUSY_FRAMES} frames "
                              f"(the bonus count's clock and score), {game['pictures_cached'][0]} pictures; the game's frame "
                              f"in ms (median): engine and digest {game['parts_median_ms'][0]}, handing the scene to "
                              f"the renderer {game['parts_median_ms'][1]}, presenting {game['parts_median_ms'][2]}")
            if w == 640 and renderer == "software":
                self.memory = game

    def peak_memory(self):
        m = self.memory
        peak = float(m["memory_peak"][0])
        stage = dict(zip(m["memory_stage"][0::2], map(float, m["memory_stage"][1::2])))
        self.row("[software] peak memory after a run to level 8 at @2x", f"{peak:.0f} MB", f"{self.floor_memory:.0f} MB",
                 f"{peak / self.floor_memory:.1f} x", "<= 100 MB", peak <= 100)
        self.row("[software] peak memory of zelmor on the idle menu", f"{self.menu_memory:.0f} MB",
                 f"{self.floor_memory:.0f} MB", f"{self.menu_memory / self.floor_memory:.1f} x", "reported", None)
        self.notes.append(
            f"[software] memory at @2x: {stage['start']:.0f} MB at launch, +{stage['window']:.0f} MB the window and its "
            f"renderer, +{stage['game']:.0f} MB the start-up (the faces and every screen; the {m['memory_sounds'][0]} "
            f"sounds, {float(m['memory_sounds'][1]):.0f} MB decoded, as each first plays), "
            f"+{stage['menu']:.0f} MB the menu's first frames, "
            f"+{stage['level8']:.0f} MB the run to level 8; {m['memory_pictures'][0]} pictures drawn, "
            f"{float(m['memory_pictures'][1]):.0f} MB as textures. After {BUSY_FRAMES} frames of the bonus count "
            f"(far longer than a real one, a frame per second left on the clock) the peak is {float(m['memory_peak_busy'][0]):.0f} MB")

    def simulator(self):
        script = ["seed 5", "start", "advance 300", "press Play"]
        advanced = 300
        for level in range(1, 9):
            script += ["finish", "get tablero1.resttotal", "advance 4500"]
            advanced += 4500
            if level < 8:
                script.append("tap 160 235")
        script += ["expect partida.nivel 9", "quit"]
        path = os.path.join(self.tmp.name, "levels1to8.sim")
        with open(path, "w") as f:
            f.write("\n".join(script) + "\n")
        walls = []
        for _ in range(SIM_RUNS):
            t0 = time.monotonic_ns()
            out = self.run([self.exe("zelmor-sim"), path])
            walls.append((time.monotonic_ns() - t0) / 1e9)
        played = [int(line.split("=")[1]) for line in out.splitlines() if line.startswith("tablero1.resttotal=")]
        game = (advanced + sum(played) + len(played) * FRAME_BUDGET_MS) / 1000
        wall = median(walls)
        self.row(f"simulator, levels 1 to 8 with finish (median of {SIM_RUNS}, whole process)",
                 f"{game:.1f} s of game in {wall * 1000:.0f} ms", "real time", f"{game / wall:.0f} x",
                 ">= 3000 x", game / wall >= 3000)
        # what a process that only starts and quits costs: loading its 70 shared libraries
        with open(path, "w") as f:
            f.write("quit\n")
        bare = []
        for _ in range(SIM_RUNS):
            t0 = time.monotonic_ns()
            self.run([self.exe("zelmor-sim"), path])
            bare.append((time.monotonic_ns() - t0) / 1e9)
        net = wall - median(bare)
        self.row("simulator, the same without the process's start and exit",
                 f"{game:.1f} s of game in {net * 1000:.0f} ms", "real time", f"{game / net:.0f} x", "reported", None)

    def board(self):
        out = self.run([self.exe("bench/zelmor_bench"), "--benchmark_format=json"])
        for b in json.loads(out)["benchmarks"]:
            name = {"BM_generaLaberinto_9x11": "board generation, level 8 (9 x 11)",
                    "BM_saltoInteligente_peor": "hint look-ahead, worst board"}.get(b["name"], b["name"])
            unit = b["time_unit"]
            self.row(name, f"{b['real_time']:.1f} {unit.replace('us', 'µs')}", "", "", "reported", None)

    def print(self):
        cpu = "?"
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
        affinity = len(os.sched_getaffinity(0))
        print(f"Machine: {os.cpu_count()} cores ({affinity} usable by the bench), {cpu}; Xvfb 1280 x 2000")
        for r, n in self.renderers.items():
            print(f"- {RENDERER_NAMES[r]}: SDL renderer {n}")
        print()
        print("| figure | zelmor | floor | ratio | goal | |")
        print("|---|---|---|---|---|---|")
        for r in self.rows:
            print("| " + " | ".join(r) + " |")
        print()
        for n in self.notes:
            print("- " + n)


def parse(out):
    """Lines of 'key value value ...' into {key: [values]}; 'frames' into floats."""
    d = {}
    for line in out.splitlines():
        key, _, rest = line.partition(" ")
        d[key] = [float(x) for x in rest.split()] if key == "frames" else rest.split()
    return d


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: bench/table.py BUILD_DIR")
    bench = Bench(sys.argv[1])
    try:
        for step in (bench.startup, bench.frames, bench.idle_cpu, bench.peak_memory, bench.simulator, bench.board):
            t = time.monotonic()
            step()
            print(f"bench: {step.__name__} took {time.monotonic() - t:.0f} s", file=sys.stderr)
        bench.print()
    finally:
        bench.close()


if __name__ == "__main__":
    main()
