#!/usr/bin/env python3
"""Typing into the search box while a long catalogue loads, with real keys
through the X server (xdotool, XTest): each key overtakes the load under
way, which gives up, so the word costs about one pass over the catalogue,
and the list ends as the whole word's.

The work is counted as the bytes the program reads (/proc/<pid>/io): a pass
over the catalogue reads it whole (and, under Wine, talks to the Wine server
as often for every pass), whatever the machine's pace. The load for a
single key, run alone, is the measure of one pass.

Needs DISPLAY (an X server without a window manager) and, from ctest,
KARVENLO, STAND_IN_GAME and WRITE_CATALOGUES.
"""
import os
import shutil
import sys
import tempfile
import unittest

from road_test import ACTION, SEARCH_BOX, Game, Program, find_window, keyboard_target, row_centre, wait_for, xdotool

# A pass over the long catalogue takes seconds; a busy machine may take many
# times as long.
LONG_WAIT = 300


def bytes_read(process):
    with open(f"/proc/{process.pid}/io") as io:
        return next(int(line.split()[1]) for line in io if line.startswith("rchar:"))


class TypingTest(unittest.TestCase):
    # The spells, loaded at start-up, are the long catalogue.
    catalogues = "long"  # 100,000 records

    def start_program(self):
        return Program(self.root, self.catalogues)

    def start_game(self):
        return Game(self.root)

    def assert_in_front_again(self, program, game):
        # The keys typed next go where X's focus is.
        self.assertTrue(wait_for(lambda: xdotool("getwindowfocus") == program.window, timeout=LONG_WAIT),
                        "the main window is not in front again")

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="karvenlo-typing-")
        self.addCleanup(shutil.rmtree, self.root, True)

    def bytes_to_command(self, program, game, typing):
        """Types, sends the command for the list's second row and waits for
        the game to run it; the bytes the program read meanwhile. The press
        and the click are taken only after the loads that the keys began."""
        before = bytes_read(program.process)
        commands = len(game.commands_run())
        typing()
        program.click(row_centre(2))
        program.click(ACTION[0])
        self.assertTrue(wait_for(lambda: len(game.commands_run()) > commands, timeout=LONG_WAIT),
                        "the game ran no command")
        read = bytes_read(program.process) - before
        self.assert_in_front_again(program, game)
        return read

    def test_a_word_typed_during_the_loads_costs_about_one_pass(self):
        game = self.start_game()
        self.addCleanup(game.stop)
        program = self.start_program()
        self.addCleanup(program.stop)
        program.window = wait_for(lambda: find_window("Karvenlo"), timeout=LONG_WAIT)
        self.assertTrue(program.window, "the main window never showed")
        program.click(SEARCH_BOX)
        self.assertTrue(wait_for(lambda: keyboard_target() == program.window), "the keys would go elsewhere")

        # At a typist's pace: each key comes while the load of the one before runs.
        word = self.bytes_to_command(program, game, lambda: xdotool("type", "--delay", "150", "Laser"))
        # The second LaserRifle; the list for "L" has a LeverGun there.
        self.assertEqual(game.command_file(), b"player.addspell 000A0003 1", "the list is not the whole word's")
        # One key alone: one pass ("Lase" keeps the rows that "Laser" does).
        one_pass = self.bytes_to_command(program, game, lambda: xdotool("key", "BackSpace"))
        self.assertEqual(game.command_file(), b"player.addspell 000A0003 1")

        # One whole pass for the word, and the beginnings of the passes that
        # its keys gave up; a load run to its end for "L" as well would make
        # two.
        print(f"the word cost {word / one_pass:.2f} passes over the catalogue ({word} and {one_pass} bytes)")
        self.assertLess(word, 1.5 * one_pass, f"{word / one_pass:.2f} passes over the catalogue")


if __name__ == "__main__":
    if not os.environ.get("DISPLAY"):
        print("no X display: skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
