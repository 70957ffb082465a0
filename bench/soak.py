#!/usr/bin/env python3
"""A long soak: random play over every scene of the game, headless, for an hour of game time.

    python3 bench/soak.py PLAYTOWN ROOMSTATE [--minutes 60] [--seed 1] [--work DIR]

Every minute of game time is one round: the round opens a scene of the game's build list (each in
turn: the menu, the map, every room that has a scene file), lets random taps and drags (`monkey`) play
it for 55 s (a look at where the play has gone every 11 s) — they find the rooms' exits, back buttons, next buttons and the map's buildings as a
child would —, presses the back key and lets 4 s pass. All buildings are open from the start, so the
taps on the map can enter every room. Prints one line per round and a summary:

- the minutes played, the scenes visited (from the run's dumps), how often the game ended by itself
  (the exit question answered yes: it is started again on the same data folder and goes on) and
  crashes (an exit other than 0, or a signal);
- sanitizer reports (AddressSanitizer, LeakSanitizer, undefined behaviour) and the log's error and
  warning lines, each distinct line with its count;
- that every room file left in the data folder reads (`roomstate dump`);
- the resident memory (VmRSS) sampled at the end of every minute, and whether it stayed flat: the last
  ten minutes' peak within 5 % of the first ten's (per run of the program).
Exits 1 on a crash, a sanitizer report, a room file that does not read, or memory that grew. Not part
of CI (an hour of play); bench/README.md gives the last figures.
"""

import argparse
import collections
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")
LOG_LINE = re.compile(r"^\[(Error|Warning)\] (.*)$")
NUMBER = re.compile(r"-?[0-9]+(\.[0-9]+)?")


def build_list():
    with open(os.path.join(ROOT, "game", "ProjectSettings.h"), encoding="utf-8") as f:
        text = f.read()
    names = dict(re.findall(r'inline constexpr std::string_view (k\w+) = "([^"]+)";', text))
    listed = re.search(r"kBuildList\{([^}]*)\}", text).group(1)
    scenes = [names[k.strip()] for k in listed.split(",") if k.strip()]
    return [s for s in scenes if os.path.exists(os.path.join(ROOT, "assets", "scenes", s + ".json"))]


def round_script(minute, scenes, seed):
    """One minute: a scene opened, five stretches of random play each followed by a look at where the
    play has gone (a dump), the back key, and the minute's mark (the store's keys, one line)."""
    scene = scenes[minute % len(scenes)]
    play = "".join(f'monkey 11 {(seed * 1000 + minute) * 10 + i}\ndump "/Main Camera"\n' for i in range(5))
    return f"load {scene}\nwait 1\n{play}key back\nwait 4\nprefs\n"


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("playtown")
    parser.add_argument("roomstate")
    parser.add_argument("--minutes", type=int, default=60)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", help="keep the data folder and logs here (default: a temporary folder)")
    args = parser.parse_args()

    scenes = build_list()
    work = args.work or tempfile.mkdtemp(prefix="playtown-soak-")
    os.makedirs(work, exist_ok=True)
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    env = {**os.environ, "SDL_AUDIODRIVER": "dummy", "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0:quarantine_size_mb=16")}

    minute, runs, quits, crashes = 0, 0, 0, []
    visited = collections.Counter()
    logs = collections.Counter()
    sanitizer = []
    rss_per_run = []
    started = time.monotonic()
    while minute < args.minutes:
        runs += 1
        script = "setpref CurrentLevel int 5\n" if runs == 1 else ""
        script += "".join(round_script(m, scenes, args.seed) for m in range(minute, args.minutes))
        script_path = os.path.join(work, f"run-{runs}.script")
        with open(script_path, "w") as f:
            f.write(script)
        err_path = os.path.join(work, f"run-{runs}.log")
        with open(err_path, "w") as err:
            game = subprocess.Popen([args.playtown, "--headless", "--size", "1280x720", "--data-dir", data,
                                     "--seed", str(args.seed + runs), "--script", script_path],
                                    stdout=subprocess.PIPE, stderr=err, text=True, env=env)
            samples = []
            seen = set()
            for line in game.stdout:
                try:
                    entry = json.loads(line)
                except json.JSONDecodeError:
                    continue
                if "scene" in entry:
                    visited[entry["scene"]] += 1
                    seen.add(entry["scene"])
                    continue
                samples.append(rss_kib(game.pid))
                minute += 1
                print(f"minute {minute:3d}: rss {samples[-1] or 0:7d} KiB, played in {', '.join(sorted(seen))} "
                      f"({time.monotonic() - started:.0f} s)", flush=True)
                seen.clear()
            code = game.wait()
        rss_per_run.append([s for s in samples if s])
        with open(err_path, errors="replace") as f:
            for text in f:
                if SANITIZER.search(text):
                    sanitizer.append(text.strip())
                m = LOG_LINE.match(text.strip())
                if m:
                    # Numbers (positions, counts) vary from line to line: count the kind of line.
                    kind = NUMBER.sub("N", m.group(2))[:160]
                    logs[f"[{m.group(1)}] {kind}"] += 1
        if code != 0:
            crashes.append(f"run {runs} ended with {code} after minute {minute} (log: {err_path})")
            minute += 1  # go on with the next round rather than repeat the one that failed
        elif minute < args.minutes:
            quits += 1  # the game quit by itself (the exit question): start it again and go on

    room_files = [n for n in os.listdir(data) if n.endswith(".dat")] if os.path.isdir(data) else []
    unreadable = []
    for name in room_files:
        run = subprocess.run([args.roomstate, "dump", os.path.join(data, name)], capture_output=True, text=True)
        if run.returncode != 0:
            unreadable.append(f"{name}: {run.stderr.strip()[:200]}")

    grew = []
    for i, samples in enumerate(rss_per_run, 1):
        if len(samples) >= 20:
            first, last = max(samples[:10]), max(samples[-10:])
            if last > first * 1.05:
                grew.append(f"run {i}: peak {first} KiB in its first ten minutes, {last} KiB in its last ten")

    print()
    print(f"soak: {args.minutes} minutes of game time in {time.monotonic() - started:.0f} s wall, {runs} run(s)")
    print(f"soak: scenes visited (looks at where the play was, five a minute): " + ", ".join(f"{s} {n}" for s, n in sorted(visited.items())))
    print(f"soak: the game quit by itself {quits} time(s); crashes {len(crashes)}")
    for c in crashes:
        print("  " + c)
    print(f"soak: sanitizer reports {len(sanitizer)}")
    for s in sanitizer[:20]:
        print("  " + s)
    print(f"soak: error lines {sum(n for k, n in logs.items() if k.startswith('[Error]'))}, "
          f"warning lines {sum(n for k, n in logs.items() if k.startswith('[Warning]'))}")
    for k, n in logs.most_common(15):
        print(f"  {n:6d} x {k}")
    print(f"soak: room files {len(room_files)}, unreadable {len(unreadable)}")
    for u in unreadable:
        print("  " + u)
    for i, samples in enumerate(rss_per_run, 1):
        if samples:
            print(f"soak: run {i} rss at its first minute {samples[0]} KiB, at its last {samples[-1]} KiB, "
                  f"peak {max(samples)} KiB over {len(samples)} samples")
    for g in grew:
        print("soak: memory grew: " + g)
    print(f"soak: work folder {work}")
    return 1 if crashes or sanitizer or unreadable or grew else 0


if __name__ == "__main__":
    sys.exit(main())
