#!/usr/bin/env python3
"""The main window under a real window manager (openbox, on an X server of
the test's own): the window offers no resize and no maximise, and keeps its
766 x 541 pixels whatever is asked of the window manager.

From ctest: KARVENLO (the program, with Data/ beside it) and
REQUEST_WINDOW_STATE (sends _NET_WM_STATE requests as a taskbar does).
"""
import os
import re
import shutil
import subprocess
import sys
import unittest

from road_test import wait_for

KARVENLO = os.environ.get("KARVENLO", "")
REQUEST_WINDOW_STATE = os.environ.get("REQUEST_WINDOW_STATE", "")
SIZE = (766, 541)


class WindowManagerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A display of our own: the window manager must not reach other
        # tests' windows.
        read_end, write_end = os.pipe()
        cls.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            cls.env = dict(os.environ, DISPLAY=":" + numbers.readline().strip(), QT_QPA_PLATFORM="xcb")
        cls.openbox = subprocess.Popen(["openbox"], env=cls.env, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: "window id" in cls.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")):
            raise RuntimeError("openbox did not start")
        cls.program = subprocess.Popen([KARVENLO], env=cls.env)
        cls.window = wait_for(lambda: cls.x("xdotool", "search", "--onlyvisible", "--name", "^Karvenlo$"))
        if not cls.window:
            raise RuntimeError("the main window did not show")
        cls.window = cls.window.split()[0]

    @classmethod
    def tearDownClass(cls):
        for process in (cls.program, cls.openbox, cls.xvfb):
            process.kill()
            process.wait()

    @classmethod
    def x(cls, *command):
        return subprocess.run(command, env=cls.env, capture_output=True, text=True).stdout

    def property(self, name):
        return self.x("xprop", "-id", self.window, name)

    def geometry(self):
        fields = dict(line.split("=") for line in
                      self.x("xdotool", "getwindowgeometry", "--shell", self.window).splitlines())
        return {name: int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT")}

    def size(self):
        geometry = self.geometry()
        return geometry["WIDTH"], geometry["HEIGHT"]

    def assert_size_stays(self):
        # The window manager answers requests in order: once a move asked for
        # after the request shows, the request has been answered too.
        before = self.geometry()
        self.x("xdotool", "windowmove", self.window, str(before["X"] + 7), str(before["Y"] + 5))
        self.assertTrue(wait_for(lambda: self.geometry()["X"] != before["X"]), "the window did not take a move asked for after the request")
        self.assertEqual(self.size(), SIZE)

    def test_size_hints_fix_the_size(self):
        hints = self.property("WM_NORMAL_HINTS")
        self.assertRegex(hints, r"minimum size: 766 by 541")
        self.assertRegex(hints, r"maximum size: 766 by 541")

    def test_the_window_manager_offers_minimise_but_no_resize_or_maximise(self):
        actions = self.property("_NET_WM_ALLOWED_ACTIONS")
        self.assertIn("_NET_WM_ACTION_MINIMIZE", actions)
        self.assertIsNone(re.search(r"_NET_WM_ACTION_(RESIZE|MAXIMIZE)", actions), actions)

    def test_a_resize_request_leaves_the_size(self):
        self.x("xdotool", "windowsize", self.window, "1000", "800")
        self.assert_size_stays()

    def test_a_maximise_request_leaves_the_size(self):
        self.x(REQUEST_WINDOW_STATE, self.window, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ")
        self.assert_size_stays()
        self.assertNotIn("MAXIMIZED", self.property("_NET_WM_STATE"))


if __name__ == "__main__":
    if not shutil.which("openbox"):
        print("openbox is not installed: skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
