#!/usr/bin/env python3
"""make_catalogue where a rebuild can go wrong, on the build's own target
(the Linux program, or the Windows one under Wine): both give one outcome.

KilledWriterTest: writers killed mid-write leave their temporary files
beside the catalogue, and the catalogue as it was; the next rebuild of the
same catalogue removes those files, keeps the one a live writer holds (a
writer stopped mid-write), and touches no other file.

FullDiskTest: a rebuild on a full disk (a small tmpfs mounted in the test's
own mount namespace; under Wine the drive K:) fails, says the catalogue is
left as it was, leaves it byte for byte, and leaves no temporary file.

Runs in a PID and mount namespace of its own (tests/e2e/run-isolated).
Needs, from ctest, MAKE_CATALOGUE, and for the Windows build
WINE, WINESERVER and WINE_PREFIX: the tests run in a light prefix of their own (the
build prefix's registry and drive C:, a drive K: for the small disk) with a
Wine server of their own, started inside the mount namespace.
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
from road_test import wait_for  # noqa: E402

MAKE_CATALOGUE = os.environ.get("MAKE_CATALOGUE", "")
WINE = os.environ.get("WINE", "")
WINE_PREFIX = os.environ.get("WINE_PREFIX", "")
WINESERVER = os.environ.get("WINESERVER", "")
PASSWORD = "plorkstimb"
FIELDS = ["Num", "Type", "FormID", "EDID", "Name", "Flags"]
SMALL_DISK = "K:"

# A table whose catalogue takes a writer long enough (tens of megabytes) to
# be caught between creating its temporary file and renaming it.
BIG_ROWS = 100000


def write_table(path, rows, tag):
    with open(path, "w", encoding="utf-8") as table:
        table.write("\t".join(FIELDS) + "\n")
        for n in range(rows):
            table.write(f"{n}\tWEAP\t{tag}{n:06d}\t{tag}Editor{n}\t{tag} 名称 {n}\t\n")


class Target:
    """Runs the build's programs: natively, or under Wine in a light prefix."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.wine = bool(WINE)
        if self.wine:
            self.prefix = os.path.join(scratch, "prefix")
            self._make_light_prefix()

    def _make_light_prefix(self):
        # The build made its prefix when it ran make_catalogue for the demo
        # catalogues. Its server is left alone: one started from inside this
        # mount namespace would answer other tests from here.
        if not os.path.exists(os.path.join(WINE_PREFIX, "system.reg")):
            raise unittest.SkipTest(f"the build's Wine prefix {WINE_PREFIX} is not made yet")
        os.makedirs(os.path.join(self.prefix, "dosdevices"))
        for name in ["system.reg", "user.reg", "userdef.reg", ".update-timestamp"]:
            shutil.copy2(os.path.join(WINE_PREFIX, name), self.prefix)
        os.symlink(os.path.join(WINE_PREFIX, "drive_c"), os.path.join(self.prefix, "dosdevices", "c:"))
        os.symlink("/", os.path.join(self.prefix, "dosdevices", "z:"))

    def stop(self):
        if self.wine:
            subprocess.run([WINESERVER, "-k"], env=self.environment(), check=False)

    def map_drive(self, letter, folder):
        if self.wine:
            os.symlink(folder, os.path.join(self.prefix, "dosdevices", letter.lower()))

    def environment(self):
        environment = dict(os.environ)
        if self.wine:
            environment.update({"WINEPREFIX": self.prefix, "WINEDEBUG": "-all", "LC_ALL": "zh_CN.UTF-8",
                                "WINEDLLOVERRIDES": "mscoree,mshtml=", "KARVENLO_UNDER_WINE": "1"})
        return environment

    def path(self, path, drive=None):
        """A path as the program takes it: under Wine on drive Z: (or on
        drive, mapped to the folder it lies in)."""
        if not self.wine:
            return path
        if drive:
            return drive + "\\" + os.path.basename(path)
        return "Z:" + path.replace("/", "\\")

    def command(self, program, *arguments):
        return ([WINE] if self.wine else []) + [program, *arguments]

    def start_writer(self, table, catalogue, drive=None):
        return subprocess.Popen(self.command(MAKE_CATALOGUE, "--password", PASSWORD, self.path(table),
                                             self.path(catalogue, drive)),
                                env=self.environment(), stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def write(self, table, catalogue, drive=None):
        writer = self.start_writer(table, catalogue, drive)
        out, err = writer.communicate(timeout=600)
        return writer.returncode, out + err


def temporary_files(catalogue):
    return sorted(glob.glob(glob.escape(catalogue) + ".new-*"))


def size_of(path):
    """0 for a file gone meanwhile (renamed, or removed as stale)."""
    try:
        return os.path.getsize(path)
    except FileNotFoundError:
        return 0


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


# The write stamp (header offset 8, 8 bytes) tells two writes of one table
# apart; every other byte is the table's.
STAMP = slice(8, 16)


def without_stamp(data):
    return data[:STAMP.start] + data[STAMP.stop:]


class WriterTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="karvenlo-writer-")
        self.target = Target(self.scratch)
        self.catalogue = os.path.join(self.scratch, "WEAP.esm")
        self.small = os.path.join(self.scratch, "small.tsv")
        write_table(self.small, 10, "S")

    def made_from(self, table):
        """The bytes make_catalogue makes of table, but for the stamp."""
        reference = os.path.join(self.scratch, "reference", os.path.basename(table) + ".esm")
        if not os.path.exists(reference):
            os.makedirs(os.path.dirname(reference), exist_ok=True)
            code, output = self.target.write(table, reference)
            self.assertEqual(code, 0, output)
        return without_stamp(read_bytes(reference))

    def tearDown(self):
        self.target.stop()
        shutil.rmtree(self.scratch, ignore_errors=True)


class KilledWriterTest(WriterTest):
    def catch_writer_mid_write(self, table):
        """A writer of table, stopped (SIGSTOP) once its temporary file
        holds bytes and before its rename: its temporary file, the writer,
        and the catalogue's bytes from before it started. A writer seen too
        late (renamed already) is let finish and another one started, a few
        times at most."""
        for _ in range(5):
            before = set(temporary_files(self.catalogue))
            catalogue = read_bytes(self.catalogue)
            writer = self.target.start_writer(table, self.catalogue)
            fresh = wait_for(lambda: [path for path in temporary_files(self.catalogue)
                                      if path not in before and size_of(path) > 0] or writer.poll() is not None,
                             timeout=600, interval=0.001)
            os.kill(writer.pid, signal.SIGSTOP)
            if isinstance(fresh, list) and fresh and os.path.exists(fresh[0]):
                return fresh[0], writer, catalogue
            os.kill(writer.pid, signal.SIGCONT)
            writer.communicate(timeout=600)
        self.fail("no writer was caught between writing its temporary file and renaming it")

    def kill_writer_mid_write(self, table):
        """A writer of table killed mid-write (SIGKILL: no chance to clean
        up): its temporary file. The catalogue is left as it was."""
        path, writer, catalogue = self.catch_writer_mid_write(table)
        writer.kill()
        writer.communicate(timeout=60)
        self.assertEqual(read_bytes(self.catalogue), catalogue)
        return path

    def test_a_rebuild_removes_the_files_of_killed_writers_and_no_others(self):
        big = os.path.join(self.scratch, "big.tsv")
        write_table(big, BIG_ROWS, "B")
        self.assertEqual(self.target.write(self.small, self.catalogue)[0], 0)

        first_killed = self.kill_writer_mid_write(big)
        self.assertEqual(temporary_files(self.catalogue), [first_killed])
        # A writer stopped mid-write: alive, holding its file.
        live, live_writer, _ = self.catch_writer_mid_write(big)
        self.assertEqual(temporary_files(self.catalogue), [live])
        second_killed = self.kill_writer_mid_write(big)
        self.assertEqual(temporary_files(self.catalogue), sorted([live, second_killed]))

        others = [self.catalogue + ".new-notours.txt", os.path.join(self.scratch, "OTHER.esm.new-00ff"),
                  self.catalogue + ".old"]
        for path in others:
            with open(path, "w") as file:
                file.write("not make_catalogue's")
        code, output = self.target.write(self.small, self.catalogue)
        self.assertEqual(code, 0, output)
        self.assertEqual(temporary_files(self.catalogue), sorted([live, others[0]]))
        for path in others:
            self.assertEqual(read_bytes(path), b"not make_catalogue's", path)
        self.assertEqual(without_stamp(read_bytes(self.catalogue)), self.made_from(self.small))

        os.kill(live_writer.pid, signal.SIGCONT)
        out, err = live_writer.communicate(timeout=600)
        self.assertEqual(live_writer.returncode, 0, out + err)
        self.assertEqual(temporary_files(self.catalogue), [others[0]])
        self.assertEqual(without_stamp(read_bytes(self.catalogue)), self.made_from(big))


class FullDiskTest(WriterTest):
    def setUp(self):
        super().setUp()
        self.disk = os.path.join(self.scratch, "disk")
        os.makedirs(self.disk)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", self.disk], check=True)
        self.target.map_drive(SMALL_DISK, self.disk)

    def tearDown(self):
        subprocess.run(["umount", self.disk], check=False)
        super().tearDown()

    def test_a_rebuild_on_a_full_disk_leaves_the_catalogue_as_it_was(self):
        catalogue = os.path.join(self.disk, "WEAP.esm")
        self.assertEqual(self.target.write(self.small, catalogue, SMALL_DISK)[0], 0)
        old = read_bytes(catalogue)
        larger = os.path.join(self.scratch, "larger.tsv")
        write_table(larger, 20000, "L")  # some megabytes: more than the disk has left

        code, output = self.target.write(larger, catalogue, SMALL_DISK)
        self.assertEqual(code, 1, output)
        self.assertIn("disk full", output)
        self.assertIn("left as it was", output)
        self.assertEqual(read_bytes(catalogue), old)
        self.assertEqual(os.listdir(self.disk), ["WEAP.esm"])


if __name__ == "__main__":
    if not MAKE_CATALOGUE or (WINE and not (WINE_PREFIX and WINESERVER)):
        sys.exit("MAKE_CATALOGUE is needed, and WINE_PREFIX and WINESERVER with WINE")
    unittest.main()
