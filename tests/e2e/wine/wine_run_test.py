#!/usr/bin/env python3
"""The Windows build's wine-run (cmake/wine-run.in): a test program that ran
is never started again, whatever its status; a program that Wine failed to
start is started once more, and that is said.

Needs, from ctest, WINE_RUN (the build's wine-run) and RUN_COUNTER (a test
program of the build that counts its runs).
"""
import os
import shutil
import subprocess
import tempfile
import unittest

WINE_RUN = os.environ.get("WINE_RUN", "")
RUN_COUNTER = os.environ.get("RUN_COUNTER", "")
NOTE = "wine-run: Wine did not start"


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class WineRunTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="karvenlo-wine-run-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def run_program(self, *arguments):
        return subprocess.run([WINE_RUN, *arguments], capture_output=True, text=True, errors="replace", timeout=300)

    def test_a_program_that_ran_is_run_once_whatever_its_status(self):
        for status in [0, 1, 3]:
            count = os.path.join(self.folder, f"count-{status}")
            result = self.run_program(RUN_COUNTER, windows_path(count), str(status))
            self.assertEqual(result.returncode, status)
            with open(count) as runs:
                self.assertEqual(runs.read(), "ran\n", status)
            self.assertNotIn(NOTE, result.stderr)

    def test_a_program_wine_cannot_start_is_started_once_more(self):
        # An executable's mark and nothing a loader can use after it.
        broken = os.path.join(self.folder, "broken.exe")
        with open(broken, "wb") as file:
            file.write(b"MZ" + bytes(4094))
        result = self.run_program(broken)
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stderr.count(NOTE), 1, result.stderr)


if __name__ == "__main__":
    unittest.main()
