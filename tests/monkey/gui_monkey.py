#!/usr/bin/env python3
"""The GUI monkey test: drives mirax in a private X server with seeded, random but plausible
input (shortcuts, Alt-letter menu walks, numbers and text typed into cells, Enter/Tab/arrows,
F-keys, Escape, clicks, opening fixture and hostile files, histogram and graph windows,
closing windows), restarts the program after every exit, and reports crashes, sanitizer
reports and hangs (the main thread away from its event loop for --hang seconds) with the
seed and the last 50 actions.

Usage: gui_monkey.py --mirax PATH [--seconds N] [--seed S] [--out DIR] [--hang SECONDS]
Exit status 0 when nothing was found, 1 otherwise, 2 when the test could not run.
Needs Xvfb and xdotool; best with a build made with -DMIRAX_SANITIZE=address,undefined.
"""

import argparse
import collections
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# Syscalls in which an idle Qt main thread waits for events (x86_64 and aarch64 numbers).
IDLE_SYSCALLS = {
    "x86_64": {7, 23, 232, 270, 271, 281},
    "aarch64": {22, 72, 73},
}.get(os.uname().machine, set())
IDLE_WCHAN = {"do_sys_poll", "poll_schedule_timeout", "do_select", "ep_poll",
              "do_epoll_wait", "core_sys_select"}
MAIN_TITLE = "Mirax 4 - Program Analizy Danych"
MEMORY_LIMIT_MB = 4096


def log(message):
    print(message, flush=True)


def xdo(display, *args, timeout=5):
    env = dict(os.environ, DISPLAY=display)
    try:
        result = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                                timeout=timeout)
        return result.stdout
    except subprocess.TimeoutExpired:
        return ""


def start_xvfb():
    """A private X server on the first free display from :140 on."""
    for number in range(140, 400):
        if os.path.exists(f"/tmp/.X{number}-lock") or \
                os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        server = subprocess.Popen(
            ["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 20
        while time.time() < deadline and server.poll() is None:
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return server, f":{number}"
            time.sleep(0.1)
        server.kill()
        server.wait()
    raise RuntimeError("no X server could be started")


def png_bytes():
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"\x00" * 52)) + chunk(b"IEND", b""))


def make_files(work, source_data):
    """Fixtures of every kind from the test data, and hostile files beside them."""
    files = os.path.join(work, "pliki")
    os.makedirs(files)
    paths = []
    for root, _, names in os.walk(source_data):
        for name in sorted(names):
            source = os.path.join(root, name)
            if os.path.getsize(source) > 2_000_000:
                continue
            target = os.path.join(files, os.path.basename(root) + "_" + name)
            shutil.copyfile(source, target)
            paths.append(target)

    def write(name, data):
        path = os.path.join(files, name)
        with open(path, "wb") as out:
            out.write(data)
        paths.append(path)
        return path

    write("obraz.mrx", png_bytes())
    write("pusty.mrx", b"")
    write("kolumny_100000.mrx", b"-2.0 @NOCOMMENT\r\n100000 3\r\n" + b"\r\n" * 100000)
    write("skrajne.csv", b"x;y\r\n1.5;1\r\n1e300;2\r\n-1e300;3\r\n2.5;1e-300\r\n")
    write("skrajne.mrx", b"skrajne\r\nx\ty\t\r\n\t\t\r\n@\t@\t\r\n1.5\t1\t\r\n1e300\t2\t\r\n"
                         b"3\t1e308\t\r\n$\r\n\r\n\r\n\r\n\r\n\r\n\r\n$\r\n")
    write("dluga_linia.txt", b"\t".join(b"%d" % i for i in range(20000)) + b"\r\n")
    write("zera.txt", b"0\r\n" * 5000)
    write("smieci.lmn", bytes(random.Random(7).randrange(1, 256) for _ in range(3000)))
    fifo = os.path.join(files, "potok.mrx")
    os.mkfifo(fifo)
    paths.append(fifo)
    os.makedirs(os.path.join(files, "katalog.mrx"))
    paths.append(os.path.join(files, "katalog.mrx"))
    readonly = write("tylko_odczyt.mrx", b"ro\r\nx\t\r\n\t\r\n##.#\t\r\n1\t\r\n$\r\n")
    os.chmod(readonly, 0o444)
    return paths


def stub_programs(work):
    """Calculator and the help document's opener do nothing: the monkey stays in mirax."""
    folder = os.path.join(work, "bin")
    os.makedirs(folder)
    for name in ("xdg-open", "gnome-calculator", "kcalc", "galculator", "mate-calc",
                 "qalculate-gtk", "xcalc", "gio", "kde-open", "gnome-open", "exo-open"):
        path = os.path.join(folder, name)
        with open(path, "w") as out:
            out.write("#!/bin/sh\nexit 0\n")
        os.chmod(path, 0o755)
    return folder


class Monkey:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.recent = collections.deque(maxlen=50)
        self.actions = 0
        self.crashes = 0
        self.hangs = 0
        self.sanitizer_reports = 0
        self.memory_overruns = 0
        self.starts = 0
        self.process = None
        self.window = None
        self.in_dialog = 0
        self.geometry = (0, 0, 1280, 1024)
        self.out = os.path.abspath(args.out)
        os.makedirs(self.out, exist_ok=True)
        self.work = tempfile.mkdtemp(prefix="mirax-monkey-")
        self.sanitizer_dir = os.path.join(self.work, "sanitizer")
        os.makedirs(self.sanitizer_dir)
        self.files = make_files(self.work, args.data)
        self.bin = stub_programs(self.work)
        self.server, self.display = start_xvfb()
        self.mirax = os.path.abspath(args.mirax)
        self.ini = os.path.join(os.path.dirname(self.mirax), "mirax.ini")

    # --- the program -------------------------------------------------------------------

    def start(self):
        # Every run starts from the built-in settings: a random settings change must not
        # slow every later run.
        if os.path.exists(self.ini):
            os.remove(self.ini)
        argv = [self.mirax]
        if self.rng.random() < 0.3:
            argv.append(self.rng.choice(self.files))
            self.record("start with " + os.path.basename(argv[-1]))
        else:
            self.record("start")
        # Recovery copies of the runs it kills stay in its own folder, never the user's; the
        # next start then offers them, which the monkey works like any dialog.
        env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                   XDG_DATA_HOME=os.path.join(self.work, "data"),
                   PATH=self.bin + os.pathsep + os.environ.get("PATH", ""),
                   ASAN_OPTIONS="halt_on_error=1:detect_leaks=0:allocator_may_return_null=1:"
                                "log_path=" + os.path.join(self.sanitizer_dir, "asan"),
                   UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=" +
                                 os.path.join(self.sanitizer_dir, "ubsan"))
        env.pop("QT_QUICK_BACKEND", None)
        self.process = subprocess.Popen(argv, cwd=self.work, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(self.work, "stderr.log"), "ab"))
        self.starts += 1
        self.window = None
        deadline = time.time() + 60
        while time.time() < deadline and self.process.poll() is None:
            # A file opened at the start may show its description dialog before the frame.
            found = xdo(self.display, "search", "--onlyvisible", "--pid",
                        str(self.process.pid)).split()
            if found:
                main = xdo(self.display, "search", "--name", MAIN_TITLE).split()
                self.window = main[-1] if main else found[-1]
                break
            time.sleep(0.3)
        if self.window:
            geometry = xdo(self.display, "getwindowgeometry", "--shell", self.window)
            values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            try:
                self.geometry = (int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
                                 int(values["HEIGHT"]))
            except (KeyError, ValueError):
                pass
            time.sleep(3.5)  # the splash closes itself after three seconds

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def main_thread_idle(self):
        pid = self.process.pid
        try:
            with open(f"/proc/{pid}/syscall") as state:
                fields = state.read().split()
            if fields and fields[0] not in ("running", "-1"):
                return int(fields[0]) in IDLE_SYSCALLS
            if fields and fields[0] == "running":
                return False
        except (OSError, ValueError):
            pass
        try:
            with open(f"/proc/{pid}/wchan") as wchan:
                return wchan.read().strip() in IDLE_WCHAN
        except OSError:
            return True

    def resident_mb(self):
        try:
            with open(f"/proc/{self.process.pid}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1]) / 1024
        except (OSError, ValueError):
            pass
        return 0

    # --- findings ----------------------------------------------------------------------

    def record(self, action, counts=False):
        self.recent.append(f"{time.strftime('%H:%M:%S')} {action}")
        self.actions += counts

    def report(self, kind, details=""):
        name = os.path.join(self.out, f"{kind}-seed{self.args.seed}-{self.actions}.txt")
        with open(name, "w") as out:
            out.write(f"{kind} after {self.actions} actions, seed {self.args.seed}\n")
            out.write(f"command to repeat: {' '.join(sys.argv)}\n\nlast actions:\n")
            out.write("\n".join(self.recent) + "\n")
            if details:
                out.write("\n" + details + "\n")
        log(f"FOUND {kind} after {self.actions} actions (seed {self.args.seed}): {name}")

    def collect_sanitizer_reports(self):
        texts = []
        for name in sorted(os.listdir(self.sanitizer_dir)):
            path = os.path.join(self.sanitizer_dir, name)
            with open(path, errors="replace") as report:
                texts.append(report.read())
            os.remove(path)
        return texts

    def stack_of_hung_program(self):
        if not shutil.which("gdb"):
            return ""
        try:
            result = subprocess.run(
                ["gdb", "-batch", "-p", str(self.process.pid), "-ex", "thread 1", "-ex", "bt 40"],
                capture_output=True, text=True, timeout=60)
            return result.stdout[-12000:]
        except subprocess.TimeoutExpired:
            return ""

    def check(self, settle):
        """Waits up to `settle` seconds for the program to go back to its event loop;
        reports a crash, a sanitizer report, a hang or a memory overrun. False when the
        program has to be started again."""
        busy_since = None
        deadline = time.time() + settle
        while True:
            code = self.process.poll()
            if code is not None:
                reports = self.collect_sanitizer_reports()
                if reports:
                    self.sanitizer_reports += len(reports)
                    self.report("sanitizer", "\n".join(reports)[-20000:])
                elif code != 0:
                    self.crashes += 1
                    self.report("crash", f"exit status {code}")
                else:
                    self.record("program ended normally")
                return False
            if self.resident_mb() > MEMORY_LIMIT_MB:
                self.memory_overruns += 1
                self.report("memory", f"resident memory above {MEMORY_LIMIT_MB} MB")
                self.stop()
                return False
            now = time.time()
            if self.main_thread_idle():
                busy_since = None
                if now >= deadline:
                    return True
            else:
                busy_since = busy_since or now
                if now - busy_since > self.args.hang:
                    self.hangs += 1
                    self.report("hang", f"main thread away from its event loop for "
                                        f"{self.args.hang} s\n" + self.stack_of_hung_program())
                    self.stop()
                    return False
            time.sleep(0.02)

    # --- input -------------------------------------------------------------------------

    def focus_top_window(self):
        found = xdo(self.display, "search", "--onlyvisible", "--pid",
                    str(self.process.pid)).split()
        if found:
            xdo(self.display, "windowfocus", found[-1])
        # Random keys seldom find a way out of a dialog (a file or printer dialog): after a
        # while in one, Escape leaves it, so that the frame gets its turns too.
        self.in_dialog = self.in_dialog + 1 if found and found[-1] != self.window else 0
        if self.in_dialog > 40:
            self.in_dialog = 0
            self.key("Escape")

    def key(self, *keys):
        self.record("key " + " ".join(keys), True)
        xdo(self.display, "key", "--delay", "15", *keys)

    def type(self, text):
        self.record("type " + repr(text), True)
        xdo(self.display, "type", "--delay", "8", text, timeout=30)

    def click(self, button=1):
        x, y, width, height = self.geometry
        at_x = x + self.rng.randrange(max(width, 1))
        at_y = y + self.rng.randrange(max(height, 1))
        self.record(f"click {button} at {at_x},{at_y}", True)
        xdo(self.display, "mousemove", str(at_x), str(at_y), "click", str(button))

    def number(self):
        kind = self.rng.random()
        if kind < 0.6:
            return f"{self.rng.uniform(-100, 100):.{self.rng.randrange(0, 5)}f}"
        if kind < 0.8:
            return str(self.rng.randrange(-5, 50))
        return self.rng.choice(["1e300", "-1e300", "1e-300", "0", "1.5e10", "3,25", "abc",
                                "12345678901234567890", "-0", "1e308", ".5", "1.", "nan"])

    def fill_column(self):
        # Into the data grid, then a run of values down one column.
        x, y, width, height = self.geometry
        at_x = x + self.rng.randrange(60, max(61, min(width, 600)))
        at_y = y + self.rng.randrange(min(180, height - 1), max(min(180, height - 1) + 1,
                                                                  height - 40))
        self.record(f"click 1 at {at_x},{at_y} to fill a column", True)
        xdo(self.display, "mousemove", str(at_x), str(at_y), "click", "1")
        for _ in range(self.rng.randrange(3, 25)):
            self.type(self.number())
            self.key("Return")

    def open_file(self):
        path = self.rng.choice(self.files)
        self.key("ctrl+o")
        self.check(0.8)
        self.type(path)
        self.key("Return")

    def save_file(self):
        name = self.rng.choice(["zapis.mrx", "zapis.csv", "pliki/tylko_odczyt.mrx",
                                "pliki/potok.mrx", "pliki/katalog.mrx", "zapis", "nowy.txt"])
        self.key("ctrl+s")
        self.check(0.8)
        self.type(os.path.join(self.work, name))
        self.key("Return")
        self.check(0.5)
        self.key(self.rng.choice(["Return", "Escape", "alt+t", "alt+n"]))

    def menu_walk(self):
        self.key(self.rng.choice(["alt+p", "alt+n", "alt+o", "alt+c", "alt+r", "alt+e",
                                  "alt+h", "alt+w"]))
        for _ in range(self.rng.randrange(0, 6)):
            self.key(self.rng.choice(["Down", "Down", "Down", "Right", "Left", "Up"]))
        self.key(self.rng.choice(["Return", "Return", "Escape"]))

    def analysis(self):
        self.fill_column()
        self.key(self.rng.choice(["F3", "F4"]))
        self.check(1.0)
        for _ in range(self.rng.randrange(1, 4)):
            self.key(self.rng.choice(["Down", "space", "Tab", "Return"]))
        self.key("Return")

    def act(self):
        roll = self.rng.random()
        if roll < 0.22:
            self.fill_column()
        elif roll < 0.30:
            self.open_file()
        elif roll < 0.35:
            self.save_file()
        elif roll < 0.47:
            self.menu_walk()
        elif roll < 0.57:
            self.analysis()
        elif roll < 0.65:
            self.click(self.rng.choice([1, 1, 1, 3]))
        elif roll < 0.72:
            self.key(self.rng.choice(["F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F12"]))
        elif roll < 0.80:
            self.key(self.rng.choice(["ctrl+n", "ctrl+c", "ctrl+F4", "ctrl+t", "ctrl+k",
                                      "ctrl+d", "ctrl+a", "ctrl+g", "ctrl+Tab"]))
        elif roll < 0.93:
            self.key(*self.rng.choices(["Return", "Tab", "shift+Tab", "Up", "Down", "Left",
                                        "Right", "Delete", "BackSpace", "Escape", "Prior",
                                        "Next", "Home", "End", "space"],
                                       k=self.rng.randrange(1, 6)))
        elif roll < 0.985:
            self.type(self.rng.choice([self.number(), "pomiar", "T [s]", "ąęłóż", "x/y:*?",
                                       "####.##", "#.###", "@", "-", "1;2;3"]))
        else:
            # Quit, answering the questions about changed sheets at random: the program ends
            # now and then and starts again, sometimes with a file.
            self.key("alt+F4")
            for _ in range(self.rng.randrange(1, 4)):
                if not self.check(0.3):
                    return
                self.key(self.rng.choice(["alt+n", "alt+n", "Escape", "Return"]))

    # --- the run -----------------------------------------------------------------------

    def run(self):
        end = time.time() + self.args.seconds
        log(f"monkey: seed {self.args.seed}, {self.args.seconds} s, program {self.mirax}, "
            f"display {self.display}")
        try:
            while time.time() < end:
                if self.process is None or self.process.poll() is not None:
                    self.start()
                    if not self.check(1.0):
                        continue
                self.focus_top_window()
                self.act()
                self.check(self.rng.uniform(0.0, 0.15))
        finally:
            if self.process is not None and self.process.poll() is None:
                self.stop()
            leftover = self.collect_sanitizer_reports()
            if leftover:
                self.sanitizer_reports += len(leftover)
                self.report("sanitizer", "\n".join(leftover)[-20000:])
            self.server.kill()
            self.server.wait()
            shutil.rmtree(self.work, ignore_errors=True)
        log(f"monkey: {self.actions} actions, {self.starts} starts, {self.crashes} crashes, "
            f"{self.hangs} hangs, {self.sanitizer_reports} sanitizer reports, "
            f"{self.memory_overruns} memory overruns")
        return 0 if self.crashes + self.hangs + self.sanitizer_reports + \
            self.memory_overruns == 0 else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--mirax", required=True)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", default="monkey-findings")
    parser.add_argument("--hang", type=float, default=10)
    parser.add_argument("--data", default=os.path.join(here, "..", "data"))
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"gui_monkey: {tool} is missing", file=sys.stderr)
            return 2
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    return Monkey(args).run()


if __name__ == "__main__":
    sys.exit(main())
