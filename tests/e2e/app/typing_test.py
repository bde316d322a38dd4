#!/usr/bin/env python3
"""Typing into the search box while a long catalogue loads, with real keys
through the X server (xdotool, XTest): each key overtakes the load under
way, which gives up, so the word costs about one pass over the catalogue,
and the list ends as the whole word's.

The work is counted as the bytes the program reads (/proc/<pid>/io), which
a pass over the catalogue fixes, whatever the machine's pace.

Needs DISPLAY (an X server without a window manager) and, from ctest,
KARVENLO, STAND_IN_GAME and WRITE_CATALOGUES.
"""
import os
import shutil
import sys
import tempfile
import unittest

from road_test import ACTION, SEARCH_BOX, Game, Program, find_window, row_centre, wait_for, xdotool

# A pass over the 100,000 spells takes seconds; a busy machine may take
# many times as long.
LONG_WAIT = 180


def bytes_read(process):
    with open(f"/proc/{process.pid}/io") as io:
        return next(int(line.split()[1]) for line in io if line.startswith("rchar:"))


class TypingTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="karvenlo-typing-")
        self.addCleanup(shutil.rmtree, self.root, True)

    def test_a_word_typed_during_the_loads_costs_about_one_pass(self):
        game = Game(self.root)
        self.addCleanup(game.stop)
        program = Program(self.root, "long")  # 100,000 spells, loaded at start-up
        self.addCleanup(program.stop)
        program.window = wait_for(lambda: find_window("Karvenlo"), timeout=LONG_WAIT)
        self.assertTrue(program.window, "the main window never showed")
        one_pass = os.path.getsize(os.path.join(program.run_dir, "Data", "SPEL.esm"))

        program.click(SEARCH_BOX)
        before = bytes_read(program.process)
        xdotool("type", "--delay", "30", "Laser")
        # Taken after the final load: a press on its second row, then 添加.
        program.click(row_centre(2))
        program.click(ACTION[0])
        self.assertTrue(wait_for(lambda: game.commands_run(), timeout=LONG_WAIT), "the game ran no command")
        read = bytes_read(program.process) - before

        # The second LaserRifle; the list for "L" has a LeverGun there.
        self.assertEqual(game.command_file(), b"player.addspell 000A0003 1", "the list is not the whole word's")
        # One whole pass for the word, and the beginnings of the passes that
        # its letters gave up; a load run to its end for "L" as well would
        # make two.
        self.assertGreaterEqual(read, one_pass)
        self.assertLess(read, 1.5 * one_pass, f"{read / one_pass:.2f} passes over the catalogue")


if __name__ == "__main__":
    if not os.environ.get("DISPLAY"):
        print("no X display: skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
