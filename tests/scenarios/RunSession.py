#!/usr/bin/env python3
"""Plays the game several times on one data folder, the way a child comes back to it, and checks
every run's exit status.

    RunSession.py PLAYTOWN DATA_DIR SCENE RUN [RUN...]

Each RUN is SCRIPT or SCRIPT:END, where END says how that run of the game ends:

    end      the script plays to its end (the default); the game must exit with 0
    term     SIGTERM as soon as the script has written its first line on standard output (put a
             `prefs` where the game should be stopped, and let the script wait after it); exit 0
    int      the same with SIGINT (Ctrl-C); exit 0
    kill     the same with SIGKILL: the game gets no chance to save anything more
    window   appended to any of these (term+window): the run opens a window (SDL's dummy video
             driver, so no display is needed) instead of running headless

Every run starts on SCENE. The data folder is made fresh before the first run.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

SIGNALS = {"term": signal.SIGTERM, "int": signal.SIGINT, "kill": signal.SIGKILL}
# A stopped game that does not exit within this long has hung on its way out.
EXIT_TIMEOUT = 60


def play(playtown, data_dir, scene, script, end):
    how, _, where = end.partition("+")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    command = [playtown, "--data-dir", data_dir, "--scene", scene, "--script", script]
    if where == "window":
        env["SDL_VIDEODRIVER"] = "dummy"
    else:
        command.insert(1, "--headless")
    # The log goes to a file: a full pipe would stall the game while it is being waited for.
    with tempfile.TemporaryFile("w+") as log:
        game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=log, env=env, text=True)
        failure = None
        if how in SIGNALS:
            if game.stdout.readline():
                game.send_signal(SIGNALS[how])
            else:
                failure = f"{script}: the game ended before the script's marker line"
        try:
            out, _ = game.communicate(timeout=EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            game.kill()
            out, _ = game.communicate()
            failure = f"{script}: the game did not exit within {EXIT_TIMEOUT} s after the {how}"
        expected = -signal.SIGKILL if how == "kill" else 0
        if not failure and game.returncode != expected:
            failure = f"{script} ({end}): exit status {game.returncode}, expected {expected}"
        sys.stdout.write(out)
        log.seek(0)
        return failure, log.read()


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    playtown, data_dir, scene = sys.argv[1:4]
    shutil.rmtree(data_dir, ignore_errors=True)
    os.makedirs(data_dir)
    for run in sys.argv[4:]:
        script, _, end = run.partition(":")
        failure, err = play(playtown, data_dir, scene, script, end or "end")
        if failure:
            sys.stderr.write(err)
            sys.exit(failure)


if __name__ == "__main__":
    main()
