#!/usr/bin/env python3
"""The typing test of tests/e2e/app (typing_test.py) with karvenlo.exe under
Wine and the Win32 stand-in game: real keys from the X server reach the
program through Wine's queue, where a load looks for them. Under Wine a pass
over a catalogue is many times slower, so the catalogue is shorter.

Needs DISPLAY and, from ctest, the environment of windows_road_test.py with
KARVENLO.
"""
import os
import sys
import unittest

from wine_road_test import WineGame, from_its_folder
import windows_road_test
from windows_road_test import WindowsProgram

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import road_test  # noqa: E402
import typing_test  # noqa: E402


class WindowsTypingTest(typing_test.TypingTest):
    catalogues = "long:10000"

    def start_program(self):
        return WindowsProgram(self.root, self.catalogues)

    def start_game(self):
        game = WineGame(self.root, from_its_folder)
        self.assertIn("ready", game.lines(), "the game did not start")
        return game

    # Read as Windows sees it, from the game's log, as the road test does.
    assert_in_front_again = windows_road_test.ProgramRoadTest.assert_in_front_again


if __name__ == "__main__":
    if not os.environ.get("DISPLAY"):
        print("no X display: skipped")
        sys.exit(77)
    if not os.path.isfile(road_test.KARVENLO):
        print("karvenlo.exe is not built yet: skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
