#!/usr/bin/env python3
"""Plays the touches of a record on the real game under Xvfb while the game records itself.

    tools/replay/play_on_xvfb.py GAME PLAN OUT [--resolution=640x1136] [--view-width=320] [--lang=en_US.UTF-8]
                                 [--home=DIR]

GAME is the game binary (it runs in its own folder, with a throwaway home: a first start; or in
the home DIR of an earlier run, whose saved files the plan must start from). PLAN
is a record whose touches are played (record_play writes such plans); they are sent with
xdotool at the plan's ticks (1/60 s each) after the window appears, as mouse moves and left
button presses scaled from view points to the window. The game runs with --record OUT and is
ended (SIGTERM, which SDL turns into a quit) after the plan's last tick, so OUT is a record of a
real run. Needs xvfb-run and xdotool.
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def options(argv):
    opts = {"resolution": "640x1136", "view-width": "320", "lang": "en_US.UTF-8", "offset": "0.3"}
    rest = []
    for arg in argv:
        if arg.startswith("--") and "=" in arg:
            key, value = arg[2:].split("=", 1)
            opts[key] = value
        else:
            rest.append(arg)
    return opts, rest


def read_plan(path):
    touches, end, start, progress = [], 0, 0, {}
    with open(path, encoding="latin-1") as plan:
        for line in plan:
            parts = line.split()
            if parts and parts[0] == "t":
                touches.append((int(parts[1]), parts[2], float(parts[4]), float(parts[5])))
            elif parts and parts[0] == "end":
                end = int(parts[1])
            elif parts and parts[0] == "start":
                start = int(parts[1])
            elif parts and parts[0] == "setting" and parts[1].startswith("progress."):
                progress[parts[1].split(".", 1)[1]] = int(parts[2])
    return touches, end, start, progress


def xdo(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def inner(game, plan, out, opts):
    touches, end, plan_start, progress = read_plan(plan)
    home = opts.get("home") or tempfile.mkdtemp(prefix="pikto-real-run-")
    # The plan's keys are dealt from its calendar second: the run starts on the same second
    # (developer.clock_offset_seconds), with the plan's progress constants and a salt of its own.
    progress["salt"] = "ÄÖÜß" + "".join(chr(ord("a") + i % 26) for i in range(50))
    os.makedirs(home + "/.config/piktoterra", exist_ok=True)
    while time.time() % 1 > 0.05:
        time.sleep(0.01)
    settings = {"progress": progress, "developer": {"clock_offset_seconds": plan_start - int(time.time())}}
    with open(home + "/.config/piktoterra/settings.json", "w", encoding="utf-8") as file:
        json.dump(settings, file, ensure_ascii=False)
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=home + "/.local/share", XDG_CONFIG_HOME=home + "/.config",
               XDG_CACHE_HOME=home + "/.cache", SDL_AUDIODRIVER="dummy", LANG=opts["lang"], LC_ALL=opts["lang"])
    env.pop("SDL_VIDEODRIVER", None)
    log = open(os.path.join(home, "game.log"), "w")
    proc = subprocess.Popen([game, "--resolution=" + opts["resolution"], "--record", out],
                            cwd=os.path.dirname(game), env=env, stdout=log, stderr=subprocess.STDOUT)
    window = xdo("search", "--sync", "--onlyvisible", "--pid", str(proc.pid)).split()[0]
    start = time.monotonic() + float(opts["offset"])
    geometry = xdo("getwindowgeometry", window)
    width = int(geometry.split("Geometry:")[1].split("x")[0])
    scale = width / float(opts["view-width"])
    for tick, phase, x, y in touches:
        delay = start + tick / 60.0 - time.monotonic()
        if delay > 0:
            time.sleep(delay)
        px, py = str(round(x * scale)), str(round(y * scale))
        if phase == "d":
            xdo("mousemove", "--window", window, px, py, "mousedown", "1")
        elif phase == "m":
            xdo("mousemove", "--window", window, px, py)
        else:
            xdo("mousemove", "--window", window, px, py, "mouseup", "1")
    delay = start + end / 60.0 - time.monotonic()
    if delay > 0:
        time.sleep(delay)
    proc.send_signal(signal.SIGTERM)
    proc.wait(timeout=30)
    log.close()
    print("play_on_xvfb: %d touches played, window %s scaled %.3f; game log %s/game.log" %
          (len(touches), geometry.split("Geometry:")[1].strip(), scale, home))
    return proc.returncode


def main():
    opts, rest = options(sys.argv[1:])
    if rest and rest[0] == "--inner":
        return inner(*rest[1:4], opts)
    if len(rest) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    game, plan, out = (os.path.abspath(p) for p in rest)
    for tool in ("xvfb-run", "xdotool"):
        if not shutil.which(tool):
            print("play_on_xvfb: please install " + tool, file=sys.stderr)
            return 2
    return subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 1600x1200x24", sys.executable, os.path.abspath(__file__),
                            "--inner", game, plan, out] + ["--%s=%s" % kv for kv in opts.items()])


if __name__ == "__main__":
    sys.exit(main())
