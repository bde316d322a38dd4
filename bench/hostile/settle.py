#!/usr/bin/env python3
"""How long the program takes to settle on a catalogue, and its peak memory.

    bench/hostile/settle.py <program> <catalogue.esm> [--keys TEXT] [--wine WINE_RUN] [--limit SECONDS]

Copies the program into a fresh run folder, the catalogue (and its memo file,
when there is one beside it) into its Data/ as the spells catalogue, which
the program loads at start-up, and starts it on $DISPLAY (the Windows build
under Wine with --wine and the Windows build folder's wine-run script). Then it reports:

- message box: seconds until a box shows (then closed), when one does;
- window: seconds until the main window shows;
- settled: seconds until the program's CPU time stops growing for a second;
- with --keys, each key typed into the search box and the seconds until the
  program settles again;
- peakMiB: the program's peak resident memory (VmHWM), at the end.

Whatever has not happened within --limit seconds (default 600) of its start
is reported as such, and the program is ended.

A bench, run by hand: the figures depend on the machine and its load.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SEARCH_BOX = (188, 462)  # inside the 766 x 541 window
IDLE_SECONDS = 1.0
TICKS = os.sysconf("SC_CLK_TCK")


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout.strip()


def find_window(title):
    ids = xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()
    return ids[0] if ids else None


def proc_field(pid, name):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith(name + ":"):
                    return int(line.split()[1])
    except FileNotFoundError:
        pass
    return None


def cpu_ticks(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime, stime
    except FileNotFoundError:
        return None


def program_pid(process, run_dir):
    """The program's own process: under Wine the one started from run_dir."""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        found = subprocess.run(["pgrep", "-n", "-f", os.path.basename(run_dir)], capture_output=True,
                               text=True).stdout.split()
        if found:
            return int(found[0])
        time.sleep(0.05)
    return None


def wait_settled(pid, started, limit):
    """Seconds from started until the CPU time has not grown for IDLE_SECONDS;
    None when that is not within limit seconds."""
    last, last_change = cpu_ticks(pid), time.monotonic()
    while time.monotonic() - last_change < IDLE_SECONDS:
        if time.monotonic() - started > limit:
            return None
        time.sleep(0.05)
        now = cpu_ticks(pid)
        if now is None:
            break
        if now != last:
            last, last_change = now, time.monotonic()
    return last_change - started


def seconds(value, limit):
    return f"{value:.2f} s" if value is not None else f"not within {limit:.0f} s"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("catalogue")
    parser.add_argument("--keys", default="")
    parser.add_argument("--wine", metavar="WINE_RUN", default="")
    parser.add_argument("--limit", type=float, default=600)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="karvenlo-settle-") as root:
        run_dir = os.path.join(root, "run")
        data = os.path.join(run_dir, "Data")
        os.makedirs(data)
        program = shutil.copy(arguments.program, run_dir)
        shutil.copy(arguments.catalogue, os.path.join(data, "SPEL.esm"))
        memo = os.path.splitext(arguments.catalogue)[0] + ".EDT"
        if os.path.exists(memo):
            shutil.copy(memo, os.path.join(data, "SPEL.EDT"))

        command = [os.path.abspath(arguments.wine), program] if arguments.wine else [program]
        started = time.monotonic()
        process = subprocess.Popen(command, cwd=run_dir)
        pid = None
        try:
            pid = program_pid(process, root) if arguments.wine else process.pid
            shown = None
            while shown is None and process.poll() is None and time.monotonic() - started < arguments.limit:
                box = find_window("Error")
                if box:
                    # A catalogue refused: the box comes before the window.
                    print(f"message box: {time.monotonic() - started:.2f} s")
                    xdotool("windowfocus", "--sync", box)
                    xdotool("key", "Return")
                    while find_window("Error") == box and process.poll() is None and \
                            time.monotonic() - started < arguments.limit:
                        time.sleep(0.05)
                shown = find_window("Karvenlo")
                time.sleep(0.05)
            if shown is None:
                print(f"window: none within {time.monotonic() - started:.0f} s")
                return 1
            print(f"window: {time.monotonic() - started:.2f} s")
            print(f"settled: {seconds(wait_settled(pid, started, arguments.limit), arguments.limit)}")
            for key in arguments.keys:
                window = find_window("Karvenlo")
                geometry = dict(line.split("=") for line in
                                xdotool("getwindowgeometry", "--shell", window).splitlines())
                xdotool("mousemove", "--sync", int(geometry["X"]) + SEARCH_BOX[0],
                        int(geometry["Y"]) + SEARCH_BOX[1])
                xdotool("click", 1)
                typed = time.monotonic()
                xdotool("type", key)
                settled = wait_settled(pid, typed, arguments.limit)
                print(f"key {key!r}: settled after {seconds(settled, arguments.limit)}")
        finally:
            peak = proc_field(pid, "VmHWM") if pid is not None else None
            print(f"peakMiB: {peak / 1024:.0f}" if peak else "peakMiB: unknown (the program ended)")
            if pid is not None and pid != process.pid and process.poll() is None:
                os.kill(pid, signal.SIGKILL)
            process.kill()
            process.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
