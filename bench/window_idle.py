#!/usr/bin/env python3
"""How much of the processor a game window takes, under Xvfb (where nothing waits for a display's
refresh and OpenGL is drawn in software):

- idle: the dining room and the main menu opened in a 1280x720 window and left alone for 60 s; the
  processor time of the game's process over that minute, in % of one core (target: <= 25 %);
- a drag: a finger carries the sandwich around the dining room for 20 s (window_drag.script); the
  time each frame takes to make (input, game step, drawing; not the wait for the next refresh),
  as the script's `timing` report gives it (target: p99 <= 16.7 ms).

    bench/window_idle.py [--playtown build/default/playtown] [--seconds 60] [--display :97]

Starts its own Xvfb (unless --display names one that runs), uses a fresh data folder for every
run, and exits 1 when a target is missed.
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SIZE = "1280x720"
IDLE_TARGET = 25.0
P99_TARGET_MS = 16.7
# Let the scene open and its opening animations finish before measuring.
SETTLE_SECONDS = 5.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks  # utime, stime


def game(args, data_dir, extra):
    env = dict(os.environ, DISPLAY=args.display, SDL_AUDIODRIVER="dummy")
    command = [args.playtown, "--size", SIZE, "--data-dir", data_dir] + extra
    return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)


def idle(args, scene):
    data_dir = tempfile.mkdtemp(prefix="playtown-idle-")
    try:
        process = game(args, data_dir, ["--scene", scene])
        time.sleep(SETTLE_SECONDS)
        if process.poll() is not None:
            sys.exit(f"window_idle: the game exited with {process.returncode} on {scene!r}")
        before, start = cpu_seconds(process.pid), time.monotonic()
        time.sleep(args.seconds)
        used, wall = cpu_seconds(process.pid) - before, time.monotonic() - start
        process.send_signal(signal.SIGTERM)
        process.wait(timeout=60)
        return 100.0 * used / wall
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


def drag(args):
    data_dir = tempfile.mkdtemp(prefix="playtown-drag-")
    try:
        process = game(args, data_dir, ["--scene", "7. Dining Room Scene", "--script",
                                        os.path.join(HERE, "window_drag.script")])
        out, _ = process.communicate(timeout=120)
        if process.returncode != 0:
            sys.exit(f"window_idle: the drag run exited with {process.returncode}")
        for line in out.splitlines():
            data = json.loads(line)
            if "timing" in data:
                return data["timing"]
        sys.exit("window_idle: the drag run printed no timing")
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--playtown", default=os.path.join(ROOT, "build", "default", "playtown"))
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--display", default=":97")
    args = parser.parse_args()

    xvfb = None
    if subprocess.run(["xdpyinfo", "-display", args.display], capture_output=True).returncode != 0:
        xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", SIZE + "x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
    try:
        ok = True
        for scene in ("7. Dining Room Scene", "1. Main Menu Scene"):
            share = idle(args, scene)
            ok = ok and share <= IDLE_TARGET
            print(f"idle {scene!r}, {args.seconds:.0f} s: {share:.1f} % of one core (target <= {IDLE_TARGET:.0f} %)")
        timing = drag(args)
        ok = ok and timing["p99Ms"] <= P99_TARGET_MS
        print(f"drag, {timing['frames']} frames: frame time mean {timing['meanMs']:.2f} ms, p50 "
              f"{timing['p50Ms']:.2f}, p95 {timing['p95Ms']:.2f}, p99 {timing['p99Ms']:.2f} (target <= "
              f"{P99_TARGET_MS} ms), max {timing['maxMs']:.2f}; {timing['cpuPercent']:.1f} % of one core")
        sys.exit(0 if ok else 1)
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
