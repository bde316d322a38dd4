#!/usr/bin/env python3
"""The whole road against the game as Linux players run it: a Win32 stand-in
game under Wine, started in each way a player or a launcher starts it, from a
folder whose name holds a blank and Chinese characters. The real program,
driven with real clicks (xdotool), has to find the Wine window and the game's
folder, write JX there and type the console keys into the window.

Needs DISPLAY and, from ctest, WINE, WINEBOOT, WINESERVER, WINE_PREFIX,
WIN32_GAME, WIN32_LAUNCHER besides what road_test.py needs. With
--make-prefix it only makes the private Wine prefix (once) and returns.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import road_test  # noqa: E402
from road_test import ACTION, QUANTITY_BOX, WEAPONS, row_centre, wait_for, xdotool  # noqa: E402

WINE = os.environ.get("WINE", "")
WINEBOOT = os.environ.get("WINEBOOT", "")
WINESERVER = os.environ.get("WINESERVER", "")
WINE_PREFIX = os.environ.get("WINE_PREFIX", "")
WIN32_GAME = os.environ.get("WIN32_GAME", "")
WIN32_LAUNCHER = os.environ.get("WIN32_LAUNCHER", "")
# Wine reads the Unix command line in the locale's encoding; the Windows
# build's tests choose zh_CN.UTF-8, whose ANSI code page is 936.
WINE_LOCALE = os.environ.get("WINE_LOCALE", "C.UTF-8")

GAME_FOLDER_NAME = "游戏 机"

# What the game's window receives for one command, as "<vk> <scan code>":
# console key, "bat JX" (Shift held for the capitals), Enter, console key.
COMMAND_KEYS = [
    "down C0 29", "up C0 29",
    "down 42 30", "up 42 30", "down 41 1E", "up 41 1E", "down 54 14", "up 54 14",
    "down 20 39", "up 20 39",
    "down 10 2A", "down 4A 24", "up 4A 24", "up 10 2A",
    "down 10 2A", "down 58 2D", "up 58 2D", "up 10 2A",
    "down 0D 1C", "up 0D 1C",
    "down C0 29", "up C0 29",
]


def wine_environment():
    environment = dict(os.environ)
    environment.update({
        "WINEPREFIX": WINE_PREFIX,
        "WINEDEBUG": "-all",
        # No installer dialogs for Mono and Gecko, which nothing here needs.
        "WINEDLLOVERRIDES": "mscoree,mshtml=",
        "LC_ALL": WINE_LOCALE,
    })
    return environment


def make_prefix():
    if not os.path.exists(os.path.join(WINE_PREFIX, "system.reg")):
        subprocess.run([WINEBOOT, "-i"], env=wine_environment(), check=True)
    # A server left running would answer the tests from outside their
    # process namespace.
    subprocess.run([WINESERVER, "-w"], env=wine_environment(), check=True)


def windows_path(unix_path):
    return "Z:" + unix_path.replace("/", "\\")


class WineGame(road_test.Game):
    """The Win32 stand-in in <root>/游戏 机, started in one of four ways; its
    log and command file are read as the native stand-in's are."""

    def __init__(self, root, start_style, folder_name=GAME_FOLDER_NAME):
        self.folder = os.path.join(root, folder_name)
        os.makedirs(self.folder)
        shutil.copy(WIN32_GAME, os.path.join(self.folder, "Fallout4.exe"))
        shutil.copy(WIN32_LAUNCHER, root)
        self.log_path = os.path.join(self.folder, "stand-in.log")
        self.drive_c_link = None
        command, working_folder = start_style(self, root)
        self.process = subprocess.Popen([WINE, *command], cwd=working_folder, env=wine_environment())
        wait_for(lambda: "ready" in self.lines(), timeout=30)
        wait_for(lambda: road_test.find_window("Fallout4"), timeout=10)

    def link_under_drive_c(self, name):
        self.drive_c_link = os.path.join(WINE_PREFIX, "drive_c", name)
        os.symlink(self.folder, self.drive_c_link)
        return "C:\\" + name

    def keys(self):
        return [line for line in self.lines() if line.startswith(("down ", "up "))]

    def stop(self):
        # Ends every process of the prefix, a launcher's child included.
        subprocess.run([WINESERVER, "-k"], env=wine_environment(), check=False)
        self.process.wait(timeout=30)
        if self.drive_c_link:
            os.unlink(self.drive_c_link)


def from_its_folder(game, root):
    return ["Fallout4.exe"], game.folder


def by_unix_path(game, root):
    return [os.path.join(game.folder, "Fallout4.exe")], root


def as_child_with_z_path(game, root):
    return ["launcher.exe", windows_path(os.path.join(game.folder, "Fallout4.exe"))], root


def as_child_with_c_path(game, root):
    folder = game.link_under_drive_c(f"{os.path.basename(game.folder)} {os.path.basename(root)}")
    return ["launcher.exe", folder + "\\Fallout4.exe"], root


START_STYLES = [from_its_folder, by_unix_path, as_child_with_z_path, as_child_with_c_path]


class WineRoadTest(unittest.TestCase):
    program_folder = road_test.GBK_FOLDERS["program"]
    game_folder = GAME_FOLDER_NAME

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="karvenlo-wine-")
        self.addCleanup(shutil.rmtree, self.root, True)

    def start_program(self):
        return road_test.Program(self.root, folder=self.program_folder)

    def assert_in_front_again(self, program, game):
        # The program is busy for the whole key sequence; it answers again
        # once the main window is back in front.
        self.assertTrue(wait_for(lambda: xdotool("getwindowfocus") == program.window, timeout=5),
                        "the main window is in front again")

    def drive(self, start_style):
        game = WineGame(self.root, start_style, self.game_folder)
        self.addCleanup(game.stop)
        self.assertIn("ready", game.lines(), "the game did not start")
        program = self.start_program()
        self.addCleanup(program.stop)
        self.assertTrue(program.wait_shown())

        self.assertTrue(program.choose(WEAPONS, 3))
        program.click(row_centre(3))
        program.type_into(QUANTITY_BOX, "25")
        program.click(ACTION[0])
        self.assertTrue(wait_for(lambda: "console ran bat JX" in game.lines(), timeout=10),
                        f"the game ran no command: {game.lines()}")
        self.assert_in_front_again(program, game)
        self.assertEqual(game.command_file(), b"player.additem 000E5A03 25")
        ran = [line for line in game.lines() if line.startswith("JX ")]
        self.assertEqual(ran, ["JX " + b"player.additem 000E5A03 25".hex()])
        self.assertEqual(game.keys(), COMMAND_KEYS)


for style in START_STYLES:
    setattr(WineRoadTest, f"test_game_started_{style.__name__}",
            lambda self, style=style: self.drive(style))


if __name__ == "__main__":
    if "--make-prefix" in sys.argv:
        make_prefix()
        sys.exit(0)
    if not (WINE and WIN32_GAME):
        print("no Wine or no mingw-w64 compiler: skipped")
        sys.exit(77)
    if not os.environ.get("DISPLAY"):
        print("no X display: skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
