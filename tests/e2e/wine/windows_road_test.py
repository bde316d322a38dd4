#!/usr/bin/env python3
"""The Windows build's road under Wine: its programs and the Win32 stand-in
game in one private prefix, where "WScript.Shell" is the stand-in automation
server of this folder (WScriptShellStandIn.cpp), since Wine's types nothing.

ConsoleBridgeTest: the real console bridge on the real Win32 calls
(send_console_command.exe around RunConsoleCommand) against the game started
from a folder named "游戏 机", under the Chinese locale (code page 936).
ProgramRoadTest: karvenlo.exe itself, clicked with xdotool in each way the
Wine road test starts the game, the program and the game in folders whose
names GBK cannot hold, under the locale that WINE_LOCALE names (ctest: a
Western one); skipped (exit 77) while the build makes none.
SpecialFileRoadTest: karvenlo.exe with what is not a file in place of a
catalogue.

What only Wine shows: key events reach the game through wineserver's queue,
not a real keyboard driver; activation has no foreground lock to pass (an
unfocused process may take the foreground under Wine, not always on Windows).

Needs DISPLAY and, from ctest, WINE, WINEBOOT, WINESERVER, WINE_PREFIX,
WINE_LOCALE, WIN32_GAME, WIN32_LAUNCHER, WSCRIPT_SHELL_STAND_IN,
SEND_CONSOLE_COMMAND, WRITE_CATALOGUES, and KARVENLO for the program. With
--make-prefix it makes the prefix, registers the stand-in and returns.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import wine_road_test
from wine_road_test import (COMMAND_KEYS, START_STYLES, WINE, WINESERVER, WineGame, from_its_folder, wine_environment,
                            windows_path)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import road_test  # noqa: E402
from road_test import wait_for  # noqa: E402

WSCRIPT_SHELL_STAND_IN = os.environ.get("WSCRIPT_SHELL_STAND_IN", "")
SEND_CONSOLE_COMMAND = os.environ.get("SEND_CONSOLE_COMMAND", "")

STAND_IN_CLASS = "{8E6B5C9A-3F1D-4C2B-9A7E-5D4C3B2A1F0E}"  # WScriptShellStandIn.cpp's
# Wine 8 looks classes and ProgIDs up in the machine's classes only; Windows
# would also take the user's (HKCU\Software\Classes) first.
CLASSES = "HKLM\\Software\\Classes"

GAME_NOT_RUNNING = "未检测到进程Fallout4.exe，请先运行游戏！".encode("gbk")
COMMAND_FILE_NOT_WRITTEN = "写入命令文件失败，执行控制台操作失败！".encode("gbk")
EXCLAMATION_TASK_MODAL = 0x30 | 0x2000


def make_prefix():
    wine_road_test.make_prefix()
    server = f"{CLASSES}\\CLSID\\{STAND_IN_CLASS}\\InprocServer32"
    for key, value_name, value in [
        (f"{CLASSES}\\WScript.Shell\\CLSID", None, STAND_IN_CLASS),
        (server, None, windows_path(WSCRIPT_SHELL_STAND_IN)),
        (server, "ThreadingModel", "Both"),
    ]:
        name = ["/v", value_name] if value_name else ["/ve"]
        subprocess.run([WINE, "reg", "add", key, *name, "/d", value, "/f"],
                       env=wine_environment(), check=True, capture_output=True)
    subprocess.run([WINESERVER, "-w"], env=wine_environment(), check=True)


def send_console_command(*arguments):
    """Runs the driver to its end; its output lines."""
    result = subprocess.run([WINE, SEND_CONSOLE_COMMAND, *arguments], env=wine_environment(),
                            capture_output=True, text=True, timeout=60, check=True)
    return result.stdout.splitlines()


# Commands as the action buttons compose them, and their bytes in JX.
COMMANDS = {
    "plain": b"player.additem 0000000F 100",
    # "^" (0x5E) and "~" (0x7E) as second bytes of GBK characters, then as
    # characters of their own: only the file holds them, nothing is typed.
    "escapable_characters_and_gbk_bytes": b"player.additem 0001F66B +^%~ \x81\x5E\x81\x7E\xD6\xD0",
    "empty": b"",
}


class ConsoleBridgeTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="karvenlo-windows-")
        self.addCleanup(shutil.rmtree, self.root, True)

    def start_game(self, start_style=from_its_folder, folder_name=wine_road_test.GAME_FOLDER_NAME):
        game = WineGame(self.root, start_style, folder_name)
        self.addCleanup(game.stop)
        self.assertIn("ready", game.lines(), "the game did not start")
        return game

    def assert_command_ran(self, game, command):
        self.assertTrue(wait_for(lambda: "JX " + command.hex() in game.lines(), timeout=10),
                        f"the game ran no command: {game.lines()}")
        self.assertEqual(game.command_file(), command)

    def command_reaches_the_game(self, command, start_style=from_its_folder,
                                 folder_name=wine_road_test.GAME_FOLDER_NAME):
        game = self.start_game(start_style, folder_name)
        output = send_console_command(command.hex())
        self.assert_command_ran(game, command)
        self.assertTrue(wait_for(lambda: "console closed" in game.lines(), timeout=10))
        self.assertEqual(game.keys(), COMMAND_KEYS)
        self.assertEqual(output, ["main window in front"])

    def test_command_reaches_a_game_whose_path_fills_a_short_buffer(self):
        # 140 characters of two GBK bytes each: fewer characters than Windows
        # allows a path, more bytes than the 255 its module path was read into.
        self.command_reaches_the_game(COMMANDS["plain"], folder_name=os.path.join("游" * 70, "戏" * 70))

    def test_shorter_command_leaves_nothing_of_the_longer_one(self):
        game = self.start_game()
        send_console_command(b"player.additem 0000000F 100000".hex())
        send_console_command(b"tgm".hex())
        self.assert_command_ran(game, b"tgm")

    def test_without_a_game_only_the_first_message_shows(self):
        output = send_console_command(b"player.additem 0000000F 1".hex())
        self.assertEqual(output[0], f"box {GAME_NOT_RUNNING.hex()} {b'Error'.hex()} {EXCLAMATION_TASK_MODAL}")
        self.assertEqual(len(output), 2)

    def test_a_command_file_that_is_a_folder_is_refused(self):
        # The game would run the JX already there, an earlier command.
        game = self.start_game()
        os.mkdir(os.path.join(game.folder, "JX"))
        output = send_console_command(b"player.additem 0000000F 1".hex())
        self.assertEqual(output, [f"box {COMMAND_FILE_NOT_WRITTEN.hex()} {b'Error'.hex()} {EXCLAMATION_TASK_MODAL}",
                                  "main window in front"])
        # Keys sent to the game would reach it before these.
        send_console_command("--type", b"x".hex())
        self.assertTrue(wait_for(lambda: "console ran x" in game.lines(), timeout=10), game.lines())
        self.assertEqual(game.keys(), ["down C0 29", "up C0 29", "down 58 2D", "up 58 2D", "down 0D 1C", "up 0D 1C"])

    def test_escaped_characters_arrive_as_themselves(self):
        game = self.start_game()
        # "~" is left out: on a US keyboard it is Shift and the console key.
        text = b"player+1^2%3"
        send_console_command("--type", text.hex())
        self.assertTrue(wait_for(lambda: "console ran player+1^2%3" in game.lines(), timeout=10),
                        f"typed otherwise: {game.lines()}")


for name, command in COMMANDS.items():
    setattr(ConsoleBridgeTest, f"test_command_reaches_the_game_{name}",
            lambda self, command=command: self.command_reaches_the_game(command))
# The game's folder as its process shows it, however the game was started.
for style in (style for style in START_STYLES if style is not from_its_folder):
    setattr(ConsoleBridgeTest, f"test_command_reaches_the_game_started_{style.__name__}",
            lambda self, style=style: self.command_reaches_the_game(COMMANDS["plain"], style))


class WindowsProgram(road_test.Program):
    """karvenlo.exe run under Wine from its folder below <root>, beside its Data/."""

    def write_catalogues(self, folder, variant):
        # The Windows writer takes its folder as ANSI text: an ASCII one,
        # copied into place afterwards.
        staging = tempfile.mkdtemp(prefix="karvenlo-catalogues-")
        try:
            subprocess.run([WINE, road_test.WRITE_CATALOGUES, windows_path(staging)] + ([variant] if variant else []),
                           env=wine_environment(), check=True)
            shutil.copytree(staging, folder)
        finally:
            shutil.rmtree(staging, True)

    def launch(self, executable, working_folder):
        return subprocess.Popen([WINE, executable], cwd=working_folder,
                                env=dict(wine_environment(), **self.environment))


# 155 Chinese characters, in folders of 31 (a Linux folder name takes 255
# bytes): 310 bytes in GBK, more than Windows' MAX_PATH.
LONG_CHINESE_FOLDER = "/".join(["游" * 31] * 5)


class SpecialFileRoadTest(unittest.TestCase):
    """karvenlo.exe with something that is not a file in place of the spells
    catalogue or its memo file: the missing-file box at once."""

    def test_a_special_file_in_place_of_a_catalogue_is_reported_at_once(self):
        for what, variant, name, make in road_test.SPECIAL_FILES:
            with self.subTest(what):
                root = tempfile.mkdtemp(prefix="karvenlo-special-")
                self.addCleanup(shutil.rmtree, root, True)
                program = WindowsProgram(root, variant, special=(name, make))
                try:
                    box = wait_for(road_test.message_box, timeout=30)
                    self.assertTrue(box, "no message box")
                    self.assertIsNone(road_test.find_window("Karvenlo"), "the main window waits for the message")
                    road_test.close_box(box)
                    self.assertTrue(program.wait_shown(rows=0))
                finally:
                    program.stop()


class ProgramRoadTest(wine_road_test.WineRoadTest):
    """The Wine road test's four starts of the game, with karvenlo.exe run
    from a folder longer than MAX_PATH in GBK, both in folders whose names GBK
    cannot hold; from ctest under a locale whose ANSI code page is not 936."""
    program_folder = f"{road_test.FOLDERS_BEYOND_GBK['program']}/{LONG_CHINESE_FOLDER}"
    game_folder = f"{os.path.dirname(road_test.FOLDERS_BEYOND_GBK['game'])}/{wine_road_test.GAME_FOLDER_NAME}"

    def start_program(self, environment=None):
        return WindowsProgram(self.root, folder=self.program_folder, environment=environment)

    def test_a_password_setting_gbk_cannot_hold_ends_the_program_before_its_window(self):
        program = self.start_program({"KARVENLO_CATALOGUE_PASSWORD": "pässword"})
        self.addCleanup(program.stop)
        road_test.assert_password_refused(self, program)

    def assert_in_front_again(self, program, game):
        # Both windows are Wine's: without a window manager Wine gives X's
        # focus to neither, so the front is read as Windows sees it: the game
        # is no longer the foreground window once the command has run.
        def back_in_front():
            lines = game.lines()
            ran = lines.index("console ran bat JX") if "console ran bat JX" in lines else len(lines)
            return "inactive" in lines[ran:]
        self.assertTrue(wait_for(back_in_front, timeout=5), f"the main window is in front again: {game.lines()}")


if __name__ == "__main__":
    if "--make-prefix" in sys.argv:
        make_prefix()
        sys.exit(0)
    if not os.environ.get("DISPLAY"):
        print("no X display: skipped")
        sys.exit(77)
    if {"ProgramRoadTest", "SpecialFileRoadTest"} & set(sys.argv) and not os.path.isfile(road_test.KARVENLO):
        print("karvenlo.exe is not built yet: skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
