#!/usr/bin/env python3
"""Kills the game at random moments while it plays the dining room by script, and checks what it
leaves behind.

    kill_rooms.py PLAYTOWN ROOMSTATE [--rounds N] [--seed S] [--work DIR]

Every round plays play.script headless in a fresh data folder and kills the game (SIGKILL) at a
moment drawn at random over the play (one round in ten: over the start-up), timed from the line the
run printed last before it, since the start-up takes longer than the play and not always as long.
Then:

- every room file in the folder reads (`roomstate dump`) and fits the room: the game, started
  again on it, applies it without setting it aside;
- the store opens: SQLite finds it whole (PRAGMA integrity_check) and the game reads it without an
  error;
- nothing the room had shown in a saved frame is lost: play.script prints a dump only once the
  room has saved itself after a change, so the room that check.script finds after the restart must
  show, for every object, its state as of the last group of dumps the killed run printed, or of the
  group after it (saved, but killed before it was printed). The water lever agrees with its
  stored key, and its water runs while it is open, except into the full glass under the tap.

Prints one line per failed round and the figures at the end; exits 1 when a round failed.
"""

import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SCENE = "7. Dining Room Scene"
LEVER = "DiningWaterLever"
GLASS = "glass"  # the one under the tap, dumped after the restart only
WATER = "Running Water"  # follows the lever and the glass: checked with the lever, not by the groups
FIELDS = ("path", "activeSelf", "sortingLayer", "minOrder")


def component_field(entry, component, field):
    for c in entry.get("components", []):
        if c["type"] == component:
            return c["fields"].get(field)
    return None


def summary(entry):
    """What a room file keeps of an object, as a dump shows it."""
    out = {k: entry[k] for k in FIELDS}
    out["position"] = [round(v, 2) for v in entry["position"][:2]]
    out["localScale"] = [round(v, 2) for v in entry["localScale"][:2]]
    for component, field in (("Interactable", "isAllowToDrag"), ("CharacterManager", "isAllowToDrag"),
                             ("SwitcherObject", "touchCount"), ("DispenserLeverScript", "isOpen"),
                             ("CandyMachineHandler", "coinEntered"), ("FillGlassScript", "isGlassFull")):
        value = component_field(entry, component, field)
        if value is not None:
            out[component + "." + field] = value
    return out


def groups(lines):
    """The groups a run printed: each a `prefs` line followed by dumps, as a dict from object name
    to its summary (and "prefs" to the stored keys). A group cut short by the kill counts."""
    out = []
    for line in lines:
        try:
            data = json.loads(line)
        except json.JSONDecodeError:
            continue  # the last line of a killed run may be cut short
        if "prefs" in data:
            out.append({"prefs": data["prefs"]})
        elif data.get("objects") and out:
            entry = data["objects"][0]
            out[-1][entry["name"]] = summary(entry)
            out[-1]["camera x"] = round(data["camera"]["position"][0], 2)
    return out


def room_after(reference, k):
    """The room as the reference run had saved it after its group k: each object's latest state."""
    room = {}
    for group in reference[:k + 1]:
        room.update(group)
    return room


def play(playtown, data_dir, script, kill=None):
    """Runs the game on a script. `kill` = (line, seconds): SIGKILL that many seconds after the game
    printed that many lines (0: after the start). Returns the exit status, the lines printed, the log,
    and when (seconds after the start) each line came."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    command = [playtown, "--headless", "--data-dir", data_dir, "--scene", SCENE, "--script", script]
    with tempfile.TemporaryFile("w+") as log:
        start = time.monotonic()
        game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=log, env=env, text=True)
        lines, times = [], []

        def read_line():
            line = game.stdout.readline()
            if line:
                lines.append(line)
                times.append(time.monotonic() - start)
            return bool(line)

        if kill is not None:
            after_line, seconds = kill
            while len(lines) < after_line and read_line():
                pass
            since = start if after_line == 0 else start + times[-1] if times else start
            time.sleep(max(0.0, seconds - (time.monotonic() - since)))
            game.send_signal(signal.SIGKILL)
        while read_line():
            pass
        game.wait()
        log.seek(0)
        return game.returncode, lines, log.read(), times


def check_round(args, reference, round_number, kill, work):
    data_dir = os.path.join(work, f"round{round_number}")
    shutil.rmtree(data_dir, ignore_errors=True)
    os.makedirs(data_dir)
    status, lines, _, _ = play(args.playtown, data_dir, os.path.join(HERE, "play.script"), kill)
    killed = status == -signal.SIGKILL
    # The last group the killed run printed was saved; the next one may have been saved unprinted.
    seen = len(groups(lines))
    problems = []

    room_files = [f for f in os.listdir(data_dir) if f.endswith(".dat")]
    for name in room_files:
        dumped = subprocess.run([args.roomstate, "dump", os.path.join(data_dir, name)], capture_output=True,
                                text=True)
        if dumped.returncode != 0:
            problems.append(f"{name} does not read: {dumped.stderr.strip()}")
    store = os.path.join(data_dir, "prefs.sqlite3")
    if os.path.exists(store):
        with sqlite3.connect(store) as db:
            result = db.execute("PRAGMA integrity_check").fetchone()[0]
        if result != "ok":
            problems.append(f"the store is damaged: {result}")

    status, lines, log, _ = play(args.playtown, data_dir, os.path.join(HERE, "check.script"))
    if status != 0:
        problems.append(f"the game started again exits {status}")
    # Set aside as NAME.bad-1, NAME.bad-2, ... (and their journals).
    if any(".bad-" in f for f in os.listdir(data_dir)):
        problems.append("a file was set aside as unusable")
    for line in log.splitlines():
        if line.startswith("[Error]"):
            problems.append("after the restart: " + line)
    found = groups(lines)
    found = found[0] if found else {}
    if seen > 0:
        allowed = [room_after(reference, seen - 1), room_after(reference, seen)]
        for name, state in found.items():
            if name not in ("prefs", GLASS, WATER) and all(state != room.get(name) for room in allowed):
                problems.append(f"{name}: {json.dumps(state)} is none of "
                                f"{json.dumps([room.get(name) for room in allowed])}")
    lever, water, prefs = found.get(LEVER), found.get(WATER), found.get("prefs")
    glass = found.get(GLASS, {})
    if lever and water and prefs is not None:
        stored = prefs.get(LEVER, 0) == 1
        running = stored and not glass.get("FillGlassScript.isGlassFull", False)
        if not (lever["DispenserLeverScript.isOpen"] == stored and water["activeSelf"] == running):
            problems.append(f"the lever ({lever['DispenserLeverScript.isOpen']}), its water "
                            f"({water['activeSelf']}), its key ({stored}) and the glass under the tap "
                            f"(full: {glass.get('FillGlassScript.isGlassFull')}) disagree")
    return killed, len(room_files) > 0, seen, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("playtown")
    parser.add_argument("roomstate")
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", help="folder for the rounds' data (default: a temporary one, removed)")
    args = parser.parse_args()

    work = args.work or tempfile.mkdtemp(prefix="playtown-kill-")
    try:
        # A whole run, not killed: how long it takes, and what it shows after each saved change.
        reference_dir = os.path.join(work, "reference")
        os.makedirs(reference_dir, exist_ok=True)
        start = time.monotonic()
        status, lines, log, times = play(args.playtown, reference_dir, os.path.join(HERE, "play.script"))
        length = time.monotonic() - start
        if status != 0 or not times:
            sys.exit(f"kill_rooms: the whole run exits {status}:\n{log}")
        reference = groups(lines)

        randomness = random.Random(args.seed)
        failed = killed = with_file = 0
        printed_total = 0
        for n in range(args.rounds):
            # A moment of the play, measured from the line printed last before it (the start-up
            # takes longer than the play itself, and not always as long); one round in ten during
            # the start-up.
            if randomness.random() < 0.1:
                kill = (0, randomness.uniform(0.0, times[0]))
            else:
                moment = randomness.uniform(times[0], length)
                line = max(i for i, t in enumerate(times) if t <= moment) + 1
                kill = (line, moment - times[line - 1])
            moment = kill[1] if kill[0] == 0 else times[kill[0] - 1] + kill[1]
            was_killed, had_file, printed, problems = check_round(args, reference, n, kill, work)
            killed += was_killed
            with_file += had_file
            printed_total += printed
            if problems:
                failed += 1
                print(f"round {n} (killed after {moment * 1000:.0f} ms, {printed} dumps seen):")
                for p in problems:
                    print("    " + p)
        print(f"kill_rooms: {args.rounds} rounds over a {length * 1000:.0f} ms run; {killed} killed before "
              f"the end; {with_file} left a room file; {printed_total / max(args.rounds, 1):.1f} of "
              f"{len(reference)} saved states seen a round on average; {failed} rounds lost or broke "
              f"something")
        sys.exit(1 if failed else 0)
    finally:
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
