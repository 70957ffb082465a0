#!/usr/bin/env python3
"""Installs the game from a build into a folder, moves the installation somewhere else, and plays it
from there, so that what an installed game needs is shown to be in the installation and found from
wherever it ends up.

    install_check.py BUILD_DIR SOURCE_DIR

Checks:
- the installation holds the program, the assets (scenes, prefabs, pictures, sounds), the font, the
  desktop entry, the icon (scalable and 48, 64, 128 and 256 px PNGs of those sizes) and the
  AppStream file; the desktop entry starts a program the installation has and names its icon;
- moved to another folder, the program (started as the desktop entry says, from a working folder with
  no assets) opens the main menu headless from its own data, says so in its log, reads nothing of the
  source tree, and draws the menu's text with its own font.
Exits 1 naming what failed.
"""

import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile

APP_ID = "org.playtown.Playtown"
# The grown-ups' privacy question of a first launch answered, so the menu's own buttons show.
SCRIPT = """setpref Consent int 1
load 1. Main Menu Scene
wait 0.5
expect - scene == "1. Main Menu Scene"
expect /Canvas/RateUsButton activeInHierarchy == true
screenshot {shot}
"""


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    build, source = sys.argv[1], os.path.abspath(sys.argv[2])
    problems = []
    with tempfile.TemporaryDirectory(prefix="playtown-install-") as work:
        staged = os.path.join(work, "staged")
        run = subprocess.run(["cmake", "--install", build, "--prefix", staged], capture_output=True, text=True)
        if run.returncode != 0:
            print("cmake --install failed:\n" + run.stdout + run.stderr)
            return 1
        # Moved after installing: the program must find its data from its own folder.
        prefix = os.path.join(work, "moved", "usr")
        os.makedirs(os.path.dirname(prefix))
        shutil.move(staged, prefix)

        data = os.path.join(prefix, "share", "playtown")
        for rel in ["bin/playtown", "share/playtown/assets/scenes/1. Main Menu Scene.json",
                    "share/playtown/assets/prefabs", "share/playtown/assets/art/app/icon.svg",
                    "share/playtown/assets/sounds", "share/playtown/fonts/Andika-Regular.ttf",
                    f"share/applications/{APP_ID}.desktop", f"share/metainfo/{APP_ID}.metainfo.xml",
                    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"]:
            if not os.path.exists(os.path.join(prefix, rel)):
                problems.append(f"the installation has no {rel}")
        for size in (48, 64, 128, 256):
            png = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
            got = png_size(png) if os.path.exists(png) else None
            if got != (size, size):
                problems.append(f"the {size} px icon is {got or 'missing'}")
        readmes = [os.path.join(d, f) for d, _, fs in os.walk(data) for f in fs if f.endswith(".md")]
        if readmes:
            problems.append(f"developer notes were installed: {readmes[:3]}")

        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(prefix, f"share/applications/{APP_ID}.desktop"))
        desktop = entry["Desktop Entry"] if entry.has_section("Desktop Entry") else {}
        command = desktop.get("Exec", "").split()
        if not command or not os.path.exists(os.path.join(prefix, "bin", command[0])):
            problems.append(f"the desktop entry starts {command!r}, which the installation does not have")
        if desktop.get("Icon") != APP_ID:
            problems.append(f"the desktop entry's icon is {desktop.get('Icon')!r}")

        if command:
            elsewhere = os.path.join(work, "somewhere")
            os.makedirs(elsewhere)
            shot = os.path.join(work, "menu.png")
            env = {k: v for k, v in os.environ.items() if k not in ("PLAYTOWN_ASSETS", "PLAYTOWN_FONTS")}
            env["SDL_AUDIODRIVER"] = "dummy"
            played = subprocess.run(
                [os.path.join(prefix, "bin", command[0]), *command[1:], "--headless", "--size", "640x360",
                 "--data-dir", os.path.join(work, "data"), "--script", "-"],
                input=SCRIPT.format(shot=shot), capture_output=True, text=True, cwd=elsewhere, env=env,
                timeout=120)
            if played.returncode != 0:
                problems.append(f"the installed game exited {played.returncode}:\n{played.stdout}{played.stderr}")
            wanted = f"assets from {os.path.join(data, 'assets')}, fonts from {os.path.join(data, 'fonts')}"
            if wanted not in played.stderr:
                problems.append(f"the installed game did not say '{wanted}':\n{played.stderr[:2000]}")
            if source in played.stderr:
                problems.append("the installed game's log names the source tree:\n" + played.stderr[:2000])
            if "[Error]" in played.stderr:
                problems.append("the installed game logged errors:\n" + played.stderr[:2000])
            if not os.path.exists(shot) or png_size(shot) != (640, 360):
                problems.append("the installed game took no screenshot of the menu")

    for p in problems:
        print("install: " + p)
    sys.stdout.flush()
    print(f"install: {'FAILED' if problems else 'ok'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
