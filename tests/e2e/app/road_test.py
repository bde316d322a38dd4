#!/usr/bin/env python3
"""The whole road under X11: the real program, driven with real clicks and
keys (xdotool, XTest), sends console commands into a stand-in game.

Needs DISPLAY (an X server without a window manager, as scripts/test starts)
and, from ctest, KARVENLO, STAND_IN_GAME and WRITE_CATALOGUES.
"""
import os
import pwd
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
ROWS_SHOWN = 8  # above the list's scroll bar
# Inside the frame a selected row draws along its edges.
ROW_TEXT_LEFT, ROW_TEXT_WIDTH = 26, 716
# A command's keys as the game sees them, Shift left out.
COMMAND_KEYS = ["grave", "b", "a", "t", "space", "J", "X", "Return", "grave"]
EARLIER_COMMAND = b"player.removeitem 000F0001 1"
# Where a made-up game folder in the system folder (the Linux stand-in's)
# would put the command file.
SYSTEM_COMMAND_FILE = "/usr/lib/JX"


# Runs a program as another user than the files' owner.
AS_NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]

# What may stand in place of a catalogue file and is not a file: what it
# is, the variant of catalogues written, the file it replaces in Data/, and
# how it is made at a path.
SPECIAL_FILES = [
    ("a FIFO", "", "SPEL.esm", os.mkfifo),
    ("a folder", "", "SPEL.esm", os.mkdir),
    ("a link to /dev/zero", "", "SPEL.esm", lambda path: os.symlink("/dev/zero", path)),
    ("a link to itself", "", "SPEL.esm", lambda path: os.symlink(os.path.basename(path), path)),
    ("a FIFO as the memo file", "memo", "SPEL.EDT", os.mkfifo),
]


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


def pointer():
    """Where the pointer is (X, Y) and the window under it (WINDOW)."""
    return dict(line.split("=") for line in xdotool("getmouselocation", "--shell").splitlines())


def keyboard_target():
    """The window that keys sent now reach: the one with the focus, or while
    the focus follows the pointer (as for Wine's windows without a window
    manager), the one under the pointer."""
    return xdotool("getwindowfocus") or pointer()["WINDOW"]


def window_pixels(window, x, y, width, height):
    """The window's pixels in that rectangle, as raw RGB bytes."""
    return subprocess.run(["import", "-window", window, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "rgb:-"],
                          check=True, capture_output=True).stdout


def glyph_columns(line):
    """Where a line of RGB pixels shows the list's text: bright green on any
    ground, plain, selected or under the mouse."""
    return [column for column, (red, green, blue) in enumerate(zip(line[0::3], line[1::3], line[2::3]))
            if green > 140 and green > red + 60 and green > blue + 60]


# The folders the program and the game run from, below the test's own. The
# first: names whose UTF-8 bytes would hide the separator after them from a
# GBK-aware cut, were they not taken as GBK. The second: names GBK cannot
# hold, as in a home folder like /home/jörg.
GBK_FOLDERS = {"program": "工具箱", "game": "游戏机"}
FOLDERS_BEYOND_GBK = {"program": "Jörg/Spiele-ä 游戏/工具箱", "game": "Jörg/Spiele-ä 游戏/游戏机"}


class Program:
    """One run of karvenlo from its own run directory."""

    def __init__(self, root, catalogue_variant="", run_as=(), special=None, folder=GBK_FOLDERS["program"],
                 environment=None):
        """special: (file name in Data/, how to make what replaces it)."""
        self.run_dir = os.path.join(root, folder)
        self.environment = environment or {}
        os.makedirs(self.run_dir)
        shutil.copy(KARVENLO, self.run_dir)
        data = os.path.join(self.run_dir, "Data")
        self.write_catalogues(data, catalogue_variant)
        if special:
            name, make = special
            os.remove(os.path.join(data, name))
            make(os.path.join(data, name))
        self.run_as = list(run_as)
        self.process = self.launch(os.path.join(self.run_dir, os.path.basename(KARVENLO)), root)
        self.window = None

    def write_catalogues(self, folder, variant):
        subprocess.run([WRITE_CATALOGUES, folder] + ([variant] if variant else []), check=True)

    def launch(self, executable, working_folder):
        return subprocess.Popen([*self.run_as, executable], cwd=working_folder,
                                env=dict(os.environ, **self.environment))

    def wait_shown(self, rows=1):
        """The main window, once it shows the first category's rows (the
        spells', one) where they are to be clicked."""
        self.window = wait_for(lambda: find_window("Karvenlo"))
        if self.window and not wait_for(lambda: len(self.list_rows()) == rows):
            return None
        return self.window

    def origin(self):
        geometry = dict(line.split("=") for line in
                        xdotool("getwindowgeometry", "--shell", self.window).splitlines())
        return int(geometry["X"]), int(geometry["Y"])

    def click(self, point, button=1):
        # The program takes its input in order: what a click leads to is
        # done before the next click or key is handled.
        x, y = self.origin()
        target = (x + point[0], y + point[1])
        # A move to where the pointer already is never ends with --sync.
        position = pointer()
        if (int(position["X"]), int(position["Y"])) != target:
            xdotool("mousemove", "--sync", *target)
        xdotool("click", button)

    def press_keys_in(self, point, *keys):
        self.click(point)
        wait_for(lambda: keyboard_target() == self.window)
        xdotool("key", *keys)

    def type_into(self, point, text):
        self.press_keys_in(point, "ctrl+a", "BackSpace")
        if text:
            xdotool("type", "--delay", "30", text)

    def list_rows(self):
        """The rows the list shows, each as the places of its glyphs' pixels,
        so a row reads the same selected, under the mouse or neither; empty
        rows are left out."""
        pixels = window_pixels(self.window, ROW_TEXT_LEFT, LIST_TOP, ROW_TEXT_WIDTH, ROWS_SHOWN * ROW_HEIGHT)
        line_bytes = ROW_TEXT_WIDTH * 3
        rows = []
        for row in range(ROWS_SHOWN):
            # The glyphs' band, clear of the lines along a row's edges.
            lines = range(row * ROW_HEIGHT + 6, row * ROW_HEIGHT + ROW_HEIGHT - 6)
            glyphs = tuple(tuple(glyph_columns(pixels[line * line_bytes:(line + 1) * line_bytes])) for line in lines)
            if any(glyphs):
                rows.append(glyphs)
        return rows

    def show(self, change, rows):
        """Makes a change that reloads the list (a category button's click, a
        search text) and waits until the list shows the rows it gives."""
        before = self.list_rows()
        change()

        def shown():
            now = self.list_rows()
            return len(now) == rows and now != before
        return wait_for(shown)

    def choose(self, category, rows):
        return self.show(lambda: self.click(category), rows)

    def search(self, text, rows):
        return self.show(lambda: self.type_into(SEARCH_BOX, text), rows)

    def files(self):
        return sorted(os.path.relpath(os.path.join(folder, name), self.run_dir)
                      for folder, _, names in os.walk(self.run_dir) for name in names)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


class Game:
    """The stand-in game in a folder of its own; it logs what it receives.
    Run as another user, it can still write its log into its folder."""

    def __init__(self, root, user=None, folder=GBK_FOLDERS["game"]):
        self.folder = os.path.join(root, folder)
        os.makedirs(self.folder)
        shutil.copy(STAND_IN_GAME, self.folder)
        self.log_path = os.path.join(self.folder, "stand-in.log")
        as_user = {}
        if user:
            os.chmod(root, 0o755)
            os.chmod(self.folder, 0o777)
            as_user = {"user": user, "group": pwd.getpwnam(user).pw_gid, "extra_groups": []}
        self.process = subprocess.Popen([os.path.join(self.folder, "Fallout4.exe")], cwd=self.folder, **as_user)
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

    def sync(self):
        """Sends the game's window a key of its own and waits for it: then the
        log holds all that the X server had delivered to the game before."""
        before = self.lines().count("up F12")
        xdotool("key", "--window", find_window("Fallout4"), "F12")
        return wait_for(lambda: self.lines().count("up F12") > before)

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

    def start(self, variant="", run_as=(), folder=GBK_FOLDERS["program"], environment=None):
        program = Program(self.root, variant, run_as, folder=folder, environment=environment)
        self.addCleanup(program.stop)
        return program

    def start_game(self, user=None, folder=GBK_FOLDERS["game"]):
        game = Game(self.root, user, folder)
        self.addCleanup(game.stop)
        return game

    def send_and_wait(self, program, game, button, since=None):
        """Sends a command and waits for it. The game must have received
        exactly this one command since the mark (see click_sending_nothing)."""
        since = len(game.lines()) if since is None else since
        started = time.monotonic()
        program.click(ACTION[button])
        self.assertTrue(wait_for(lambda: "console closed" in game.lines()[since:]), "the game ran no command")
        # The program is busy for the whole key sequence; it answers again
        # once the main window is back in front.
        wait_for(lambda: xdotool("getwindowfocus") == program.window, timeout=5)
        received = game.lines()[since:]
        keys = [line[5:] for line in received if line.startswith("down ") and "Shift" not in line]
        self.assertEqual(keys, COMMAND_KEYS, "the game received another command too")
        self.assertEqual(len([line for line in received if line.startswith("JX ")]), 1)
        return time.monotonic() - started

    def click_sending_nothing(self, program, game, button):
        """A click that must send nothing; returns the mark for the next
        send_and_wait. The program handles clicks in order, so whatever this
        one sent would reach the game before the next command does."""
        since = len(game.lines())
        program.click(ACTION[button])
        return since

    def assert_refused(self, program, game):
        """An action button's click shows a message and sends the game
        nothing."""
        since = len(game.lines())
        # The second message shows only once the first command has ended.
        for _ in range(2):
            program.click(ACTION[0])
            box = wait_for(message_box)
            self.assertTrue(box, "no message")
            close_box(box)
        self.assertTrue(game.sync(), "the game does not answer")
        self.assertEqual(game.lines()[since:], ["down F12", "up F12"], "the game received something")

    def commands_reach_the_game(self, folders):
        game = self.start_game(folder=folders["game"])
        program = self.start(folder=folders["program"])
        self.assertTrue(program.wait_shown())

        # Right after start-up no row is selected: nothing is sent.
        since = self.click_sending_nothing(program, game, 0)

        self.assertTrue(program.choose(WEAPONS, 3))
        program.click(row_centre(3))
        program.type_into(QUANTITY_BOX, "25")
        seconds = self.send_and_wait(program, game, 0, since)
        self.assertEqual(game.command_file(), b"player.additem 000E5A03 25")
        self.assertIn("console ran bat JX", game.lines())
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
        self.assertTrue(program.search("Pipe", 1))
        since = self.click_sending_nothing(program, game, 0)
        program.click(row_centre(1))
        self.send_and_wait(program, game, 0, since)
        self.assertEqual(game.command_file(), b"player.additem 000E5A02 1")

        # Books: the third button reads "无操作" and sends nothing; the second
        # removes.
        self.assertTrue(program.choose(BOOKS, 1))
        program.click(row_centre(1))
        since = self.click_sending_nothing(program, game, 2)
        self.send_and_wait(program, game, 1, since)
        self.assertEqual(game.command_file(), b"player.removeitem 0002B001 1")

        # A code holding a line break is refused with a message.
        self.assertTrue(program.choose(EQUIPMENT, 1))
        program.click(row_centre(1))
        since = len(game.lines())
        program.click(ACTION[0])
        box = wait_for(message_box, timeout=5)
        self.assertTrue(box, "no message for the invalid code")
        close_box(box)
        self.assertEqual(game.command_file(), b"player.removeitem 0002B001 1")

        # Non-player characters are placed, not added; nothing came before.
        self.assertTrue(program.choose(NPC, 1))
        program.click(row_centre(1))
        self.send_and_wait(program, game, 0, since)
        self.assertEqual(game.command_file(), b"player.placeatme 00000007 1")

    def test_a_password_setting_gbk_cannot_hold_ends_the_program_before_its_window(self):
        program = self.start(environment={"KARVENLO_CATALOGUE_PASSWORD": "pässword"})
        assert_password_refused(self, program)

    def test_ctrl_k_in_the_search_box_reloads_the_list(self):
        game = self.start_game()
        program = self.start()
        self.assertTrue(program.wait_shown())
        self.assertTrue(program.choose(WEAPONS, 3))
        self.assertTrue(program.search("zzz", 0))
        program.click(row_centre(3))
        since = self.click_sending_nothing(program, game, 0)  # the list is empty

        # The box empties by X11's delete-to-end key: the whole list is back.
        self.assertTrue(program.show(lambda: program.press_keys_in(SEARCH_BOX, "Home", "ctrl+k"), 3))
        program.click(row_centre(3))
        self.send_and_wait(program, game, 0, since)
        self.assertEqual(game.command_file(), b"player.additem 000E5A03 1")

    def test_without_a_game_only_the_first_message_shows(self):
        program = self.start()
        self.assertTrue(program.wait_shown())
        self.assertTrue(program.choose(WEAPONS, 3))
        program.click(row_centre(1))
        program.click(ACTION[0])
        box = wait_for(message_box, timeout=5)
        self.assertTrue(box)
        close_box(box)
        self.assertIsNone(message_box())

    def assert_command_refused(self, game, program):
        self.assertTrue(program.wait_shown())
        self.assertTrue(program.choose(WEAPONS, 3))
        program.click(row_centre(1))
        self.assert_refused(program, game)

    def command_file_refused(self, block):
        """JX cannot be written: the game would run the one already there, an
        earlier command. What stands in its place is left as it is."""
        game = self.start_game()
        elsewhere = os.path.join(self.root, "elsewhere")
        with open(elsewhere, "wb") as file:
            file.write(EARLIER_COMMAND)
        block(os.path.join(game.folder, "JX"), elsewhere)
        self.assert_command_refused(game, self.start())
        with open(elsewhere, "rb") as file:
            self.assertEqual(file.read(), EARLIER_COMMAND)

    def test_a_game_of_another_user_gives_no_folder(self):
        try:
            game = self.start_game(user="nobody")
        except OSError as error:
            self.skipTest(f"no process of another user can be made here: {error}")
        existed = os.path.exists(SYSTEM_COMMAND_FILE)
        if not existed:
            self.addCleanup(lambda: os.path.exists(SYSTEM_COMMAND_FILE) and os.remove(SYSTEM_COMMAND_FILE))
        # The program may not look into another user's processes: as root,
        # that is root without CAP_SYS_PTRACE.
        program = self.start(run_as=["setpriv", "--bounding-set", "-sys_ptrace", "--"])
        self.assert_command_refused(game, program)
        self.assertEqual(os.path.exists(SYSTEM_COMMAND_FILE), existed, "a command file in the system folder")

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
        self.assertTrue(program.wait_shown(rows=0))

    def test_a_special_file_in_place_of_a_catalogue_is_reported_at_once(self):
        """Whatever stands in place of the spells catalogue or its memo file
        and is not a file gives the missing-file box at once, also to a user
        who may not write it (a FIFO kept an open for reading waiting for a
        writer for ever)."""
        another_user = subprocess.run(AS_NOBODY + ["true"], capture_output=True).returncode == 0
        for what, variant, name, make in SPECIAL_FILES:
            for as_nobody in (False, True):
                with self.subTest(what, as_nobody=as_nobody):
                    if as_nobody and not another_user:
                        self.skipTest("no other user to run the program as")
                    # Open to the program whoever it runs as.
                    root = tempfile.mkdtemp(prefix="karvenlo-special-")
                    self.addCleanup(shutil.rmtree, root, True)
                    os.chmod(root, 0o755)
                    program = Program(root, variant, AS_NOBODY if as_nobody else (), (name, make))
                    try:
                        box = wait_for(message_box, timeout=10)
                        self.assertTrue(box, "no message box")
                        self.assertIsNone(find_window("Karvenlo"), "the main window waits for the message")
                        close_box(box)
                        self.assertTrue(program.wait_shown(rows=0))
                    finally:
                        program.stop()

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

        def caption_pixels(left):
            # The inner part of a category button.
            return window_pixels(program.window, left + 8, 75, 40, 18)

        def green(pixels):
            return sum(1 for i in range(0, len(pixels), 3)
                       if pixels[i + 1] > 150 and pixels[i] < 120 and pixels[i + 2] < 120)

        spells, equipment = caption_pixels(21), caption_pixels(77)
        self.assertGreater(green(spells), 20, "法术 shows no green text")
        self.assertGreater(green(equipment), 20, "装备 shows no green text")
        # Missing glyphs would be drawn as the same empty boxes.
        self.assertNotEqual(spells, equipment)


BLOCKED_COMMAND_FILES = {
    "a_folder": lambda command_file, elsewhere: os.mkdir(command_file),
    "a_link_to_a_file_elsewhere": lambda command_file, elsewhere: os.symlink(elsewhere, command_file),
}
for name, block in BLOCKED_COMMAND_FILES.items():
    setattr(RoadTest, f"test_command_file_that_is_{name}_is_refused",
            lambda self, block=block: self.command_file_refused(block))

for name, folders in (("in_gbk_folders", GBK_FOLDERS), ("in_folders_beyond_gbk", FOLDERS_BEYOND_GBK)):
    setattr(RoadTest, f"test_commands_reach_the_game_{name}",
            lambda self, folders=folders: self.commands_reach_the_game(folders))


def assert_password_refused(test, program):
    """The message for a password setting that GBK cannot hold comes before
    any window, and the program ends with 1 once it is closed."""
    box = wait_for(message_box, timeout=30)
    test.assertTrue(box, "no message for the password setting")
    test.assertIsNone(find_window("Karvenlo"), "the main window waits for the message")
    close_box(box)
    test.assertEqual(program.process.wait(timeout=30), 1)
    test.assertIsNone(find_window("Karvenlo"))


if __name__ == "__main__":
    if not os.environ.get("DISPLAY"):
        print("no X display: skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
