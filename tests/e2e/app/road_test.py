#!/usr/bin/env python3
"""The whole road under X11: the real program, driven with real clicks and
keys (xdotool, XTest), sends console commands into a stand-in game.

Needs DISPLAY (an X server without a window manager, as scripts/test starts)
and, from ctest, KARVENLO, STAND_IN_GAME and WRITE_CATALOGUES.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

KARVENLO = os.environ.get("KARVENLO", "")
STAND_IN_GAME = os.environ.get("STAND_IN_GAME", "")
WRITE_CATALOGUES = os.environ.get("WRITE_CATALOGUES", "")

# Control centres inside the 766 x 541 window.
WEAPONS = (329, 84)
BOOKS = (161, 84)
NPC = (441, 84)
EQUIPMENT = (105, 84)
SEARCH_BOX = (188, 462)
QUANTITY_BOX = (473, 462)
ACTION = [(550, 462), (631, 462), (712, 462)]
CLOSE = (731, 29)
LIST_TOP = 109 + 40  # list top + header height
ROW_HEIGHT = 30


def row_centre(row):
    return (21 + 150, LIST_TOP + ROW_HEIGHT * (row - 1) + ROW_HEIGHT // 2)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=False,
                          capture_output=True, text=True).stdout.strip()


def wait_for(condition, timeout=10.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(interval)
    return condition()


def find_window(title):
    ids = xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()
    return ids[0] if ids else None


class Program:
    """One run of karvenlo from its own run directory."""

    def __init__(self, root, catalogue_variant=""):
        # A folder name whose UTF-8 bytes would hide the separator after it
        # from a GBK-aware cut, were it not taken as GBK.
        self.run_dir = os.path.join(root, "工具箱")
        os.makedirs(self.run_dir)
        shutil.copy(KARVENLO, self.run_dir)
        self.write_catalogues(os.path.join(self.run_dir, "Data"), catalogue_variant)
        self.process = self.launch(os.path.join(self.run_dir, os.path.basename(KARVENLO)), root)
        self.window = None

    def write_catalogues(self, folder, variant):
        subprocess.run([WRITE_CATALOGUES, folder] + ([variant] if variant else []), check=True)

    def launch(self, executable, working_folder):
        return subprocess.Popen([executable], cwd=working_folder)

    def wait_shown(self):
        self.window = wait_for(lambda: find_window("Karvenlo"))
        if self.window:
            time.sleep(0.3)  # let the first paint settle before clicking
        return self.window

    def origin(self):
        geometry = dict(line.split("=") for line in
                        xdotool("getwindowgeometry", "--shell", self.window).splitlines())
        return int(geometry["X"]), int(geometry["Y"])

    def click(self, point, button=1):
        x, y = self.origin()
        xdotool("mousemove", "--sync", x + point[0], y + point[1])
        xdotool("click", button)
        time.sleep(0.15)

    def type_into(self, point, text):
        self.click(point)
        xdotool("key", "ctrl+a", "BackSpace")
        if text:
            xdotool("type", "--delay", "30", text)
        time.sleep(0.2)

    def files(self):
        return sorted(os.path.relpath(os.path.join(folder, name), self.run_dir)
                      for folder, _, names in os.walk(self.run_dir) for name in names)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


class Game:
    """The stand-in game in a folder of its own; it logs what it receives."""

    def __init__(self, root):
        self.folder = os.path.join(root, "游戏机")
        os.makedirs(self.folder)
        shutil.copy(STAND_IN_GAME, self.folder)
        self.log_path = os.path.join(self.folder, "stand-in.log")
        self.process = subprocess.Popen([os.path.join(self.folder, "Fallout4.exe")], cwd=self.folder)
        wait_for(lambda: "ready" in self.lines())

    def lines(self):
        try:
            with open(self.log_path, encoding="latin-1") as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def commands_run(self):
        return [line for line in self.lines() if line.startswith("JX ")]

    def command_file(self):
        with open(os.path.join(self.folder, "JX"), "rb") as file:
            return file.read()

    def stop(self):
        self.process.kill()
        self.process.wait()


def message_box():
    return find_window("Error")


def close_box(box):
    xdotool("windowfocus", "--sync", box)
    xdotool("key", "Return")
    wait_for(lambda: not message_box(), timeout=5)


class RoadTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="karvenlo-road-")
        self.addCleanup(shutil.rmtree, self.root, True)

    def start(self, variant=""):
        program = Program(self.root, variant)
        self.addCleanup(program.stop)
        return program

    def start_game(self):
        game = Game(self.root)
        self.addCleanup(game.stop)
        return game

    def send_and_wait(self, program, game, button):
        before = len(game.commands_run())
        started = time.monotonic()
        program.click(ACTION[button])
        self.assertTrue(wait_for(lambda: len(game.commands_run()) > before), "the game ran no command")
        # The program is busy for the whole key sequence; it answers again
        # once the main window is back in front.
        wait_for(lambda: xdotool("getwindowfocus") == program.window, timeout=5)
        return time.monotonic() - started

    def assert_nothing_sent(self, program, game, button):
        sent = len(game.lines())
        program.click(ACTION[button])
        time.sleep(1.5)  # longer than a command's key sequence
        self.assertEqual(game.lines()[sent:], [], "the game received something")

    def test_commands_reach_the_game(self):
        game = self.start_game()
        program = self.start()
        self.assertTrue(program.wait_shown())

        # Right after start-up no row is selected: nothing is sent.
        self.assert_nothing_sent(program, game, 0)
        self.assertFalse(os.path.exists(os.path.join(game.folder, "JX")))

        program.click(WEAPONS)
        program.click(row_centre(3))
        program.type_into(QUANTITY_BOX, "25")
        seconds = self.send_and_wait(program, game, 0)
        self.assertEqual(game.command_file(), b"player.additem 000E5A03 25")
        self.assertIn("console ran bat JX", game.lines())
        keys = [line[5:] for line in game.lines() if line.startswith("down ") and "Shift" not in line]
        self.assertEqual(keys, ["grave", "b", "a", "t", "space", "J", "X", "Return", "grave"])
        self.assertEqual(xdotool("getwindowfocus"), program.window, "the main window is in front again")
        self.assertGreaterEqual(seconds, 1.2)

        # Twice on the same row: sent twice.
        self.send_and_wait(program, game, 0)
        self.assertEqual(len(game.commands_run()), 2)

        # A shorter command replaces the longer one entirely; an emptied
        # quantity leaves the blank after the code.
        program.type_into(QUANTITY_BOX, "")
        self.send_and_wait(program, game, 2)
        self.assertEqual(game.command_file(), b"player.removeitem 000E5A03 ")

        # A search change reloads the list: nothing is sent until a row is
        # pressed again.
        program.type_into(QUANTITY_BOX, "1")
        program.type_into(SEARCH_BOX, "Pipe")
        self.assert_nothing_sent(program, game, 0)
        program.click(row_centre(1))
        self.send_and_wait(program, game, 0)
        self.assertEqual(game.command_file(), b"player.additem 000E5A02 1")

        # Books: the third button reads "无操作" and sends nothing; the second
        # removes.
        program.click(BOOKS)
        program.click(row_centre(1))
        self.assert_nothing_sent(program, game, 2)
        self.send_and_wait(program, game, 1)
        self.assertEqual(game.command_file(), b"player.removeitem 0002B001 1")

        # Non-player characters are placed, not added.
        program.click(NPC)
        program.click(row_centre(1))
        self.send_and_wait(program, game, 0)
        self.assertEqual(game.command_file(), b"player.placeatme 00000007 1")

        # A code holding a line break is refused with a message.
        program.click(EQUIPMENT)
        program.click(row_centre(1))
        sent = len(game.commands_run())
        program.click(ACTION[0])
        box = wait_for(message_box, timeout=5)
        self.assertTrue(box, "no message for the invalid code")
        close_box(box)
        time.sleep(1.0)
        self.assertEqual(len(game.commands_run()), sent)
        self.assertEqual(game.command_file(), b"player.placeatme 00000007 1")

    def test_ctrl_k_in_the_search_box_reloads_the_list(self):
        game = self.start_game()
        program = self.start()
        self.assertTrue(program.wait_shown())
        program.click(WEAPONS)
        program.type_into(SEARCH_BOX, "zzz")
        program.click(row_centre(3))
        self.assert_nothing_sent(program, game, 0)  # the list is empty

        # The box empties by X11's delete-to-end key: the whole list is back.
        program.click(SEARCH_BOX)
        xdotool("key", "Home", "ctrl+k")
        time.sleep(0.2)
        program.click(row_centre(3))
        self.send_and_wait(program, game, 0)
        self.assertEqual(game.command_file(), b"player.additem 000E5A03 1")

    def test_without_a_game_only_the_first_message_shows(self):
        program = self.start()
        self.assertTrue(program.wait_shown())
        program.click(WEAPONS)
        program.click(row_centre(1))
        program.click(ACTION[0])
        box = wait_for(message_box, timeout=5)
        self.assertTrue(box)
        close_box(box)
        self.assertIsNone(message_box())

    def test_close_button_ends_with_status_zero_and_writes_nothing(self):
        program = self.start()
        self.assertTrue(program.wait_shown())
        files = program.files()
        program.click(WEAPONS)
        program.click(CLOSE)
        self.assertEqual(program.process.wait(timeout=10), 0)
        self.assertEqual(program.files(), files)

    def test_missing_spells_are_reported_before_the_window_shows(self):
        program = self.start("nospells")
        box = wait_for(message_box)
        self.assertTrue(box)
        self.assertIsNone(find_window("Karvenlo"), "the main window waits for the message")
        close_box(box)
        self.assertTrue(program.wait_shown())

    def test_a_field_that_is_not_text_ends_the_program(self):
        program = self.start("fatal")
        box = wait_for(lambda: find_window("错误"))
        self.assertTrue(box, "no fatal error report")
        self.assertIsNone(find_window("Karvenlo"))
        xdotool("windowfocus", "--sync", box)
        xdotool("key", "Return")
        self.assertEqual(program.process.wait(timeout=10), 255)

    def test_chinese_captions_are_drawn_as_glyphs(self):
        program = self.start()
        self.assertTrue(program.wait_shown())
        x, y = program.origin()

        def caption_pixels(left):
            # The inner part of a category button, as raw RGB.
            return subprocess.run(["import", "-window", "root", "-crop", f"40x18+{x + left + 8}+{y + 75}",
                                   "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout

        def green(pixels):
            return sum(1 for i in range(0, len(pixels), 3)
                       if pixels[i + 1] > 150 and pixels[i] < 120 and pixels[i + 2] < 120)

        spells, equipment = caption_pixels(21), caption_pixels(77)
        self.assertGreater(green(spells), 20, "法术 shows no green text")
        self.assertGreater(green(equipment), 20, "装备 shows no green text")
        # Missing glyphs would be drawn as the same empty boxes.
        self.assertNotEqual(spells, equipment)


if __name__ == "__main__":
    if not os.environ.get("DISPLAY"):
        print("no X display: skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
