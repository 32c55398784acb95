#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says while a blind child plays by keys. Everything is real: an X
# server of its own (Xvfb) with the French AZERTY layout, a D-Bus session and
# the AT-SPI bus (run this script under dbus-run-session), a PulseAudio server
# with a null sink, speech-dispatcher with eSpeak NG, Debian's Orca in its
# default settings speaking French, and the program itself, with a temporary
# home folder holding one player at level 1.
#
# The child's play, by keys only (xdotool): the player's name typed in
# "Qui joue ?", "Jouer", "Commencer", a whole "lire" round played to its end
# with 10 points or more, "Continuer", then a "Représenter" round built with
# the keys and the menus opened by keyboard. After each key, what Orca said
# (the "SPEECH OUTPUT" lines of its debug log, made line-buffered by an
# orca-customizations.py in its preferences folder) is collected until Orca
# has been quiet for a while, within a bound.
#
# Every step is written to a markdown report (action | what Orca says), and
# checked against orca_expect.py: words to hear, words never to hear, and a
# few checks of the window itself read through AT-SPI.
#
# Usage: orca_check.py PATH_TO_CALIMBRA [REPORT.md]
# Environment:
#   ORCA_CHECK_REPORT_ONLY=1  write the report and exit 0 whatever Orca said
#                             (the rig itself failing still exits 1);
#   ORCA_CHECK_LOCALE_DIR     a folder where the French locale, compiled once,
#                             is kept between runs (else a temporary one).
# Exits 77 (skipped) when Xvfb, xdotool, setxkbmap, D-Bus, Orca or
# speech-dispatcher is missing.
import datetime, os, re, shutil, subprocess, sys, tempfile, time

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True     # nothing written beside the sources
import orca_expect  # noqa: E402

PLAYER = "Léa"
NEW_PLAYER = "Zoé"
FIRST_LEVEL = 1              # "lire" on the abacus with the stop at the left
ROUND_SECONDS = 50           # 100 ticks of 500 ms at levels 1 and 2
POINTS_TO_PASS = 10

# The top-row keys of the French layout, pressed without Shift, as a child
# types digits: what they type is the symbol, not the digit.
AZERTY_DIGIT = {"1": "ampersand", "2": "eacute", "3": "quotedbl", "4": "apostrophe", "5": "parenleft",
                "6": "minus", "7": "egrave", "8": "underscore", "9": "ccedilla", "0": "agrave"}
# The keypad's keys with Num Lock off (the X server starts with it off).
KEYPAD_DIGIT = {"1": "KP_End", "2": "KP_Down", "3": "KP_Next", "4": "KP_Left", "5": "KP_Begin",
                "6": "KP_Right", "7": "KP_Home", "8": "KP_Up", "9": "KP_Prior", "0": "KP_Insert"}

# Orca started as /usr/bin/orca starts it, but for its refusal to run beside
# another Orca of the same user anywhere on the machine: this Orca has a
# D-Bus session and an accessibility bus of its own, which no other shares.
ORCA_LAUNCHER = r"""
import runpy, sys
sys.argv[0] = "orca"
main = runpy.run_path("/usr/bin/orca", run_name="orca_check")["main"]
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
"""

# Loaded by Orca from its preferences folder: its debug log is written line
# by line, not when Orca exits.
ORCA_CUSTOMIZATIONS = """\
# SPDX-License-Identifier: GPL-3.0-or-later
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
"""


class RigError(Exception):
    """The rig itself failed (not what Orca said): always a failure."""


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def wait_for(test, seconds, step=0.05):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(step)
    return test()


# ---------------------------------------------------------------- Orca's log

SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?: ?\{.*\})?$", re.S)
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
CONTINUATION = " " * 18


def seconds_of_day(h, m, s):
    return int(h) * 3600 + int(m) * 60 + float(s)


def now_of_day():
    t = datetime.datetime.now()
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


class OrcaLog:
    """What Orca said, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = b""
        self.pending = None          # a SPEECH OUTPUT entry whose text goes on

    def _lines(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return []
        self.offset += len(data)
        data = self.partial + data
        lines = data.split(b"\n")
        self.partial = lines.pop()
        return [line.decode("utf-8", "replace") for line in lines]

    def read(self):
        """The utterances logged since the last read: (seconds of the day, text)."""
        said = []
        for line in self._lines():
            if self.pending is not None:
                if line.startswith(CONTINUATION) and not STAMP.match(line):
                    self.pending += "\n" + line[len(CONTINUATION):]
                    m = SPEECH.match(self.pending)
                    if m:
                        said.append((seconds_of_day(*m.group(1, 2, 3)), m.group(4)))
                        self.pending = None
                    continue
                self.pending = None      # not a text of ours after all
            if " - SPEECH OUTPUT: '" not in line or not STAMP.match(line):
                continue
            m = SPEECH.match(line)
            if m:
                said.append((seconds_of_day(*m.group(1, 2, 3)), m.group(4)))
            else:
                self.pending = line
        return said


# ------------------------------------------------------------ the desktop

class Desktop:
    """Xvfb, the French layout, the accessibility bus, sound, speech and Orca."""

    def __init__(self, root, locale_dir):
        self.root = root
        self.procs = []
        self.home = os.path.join(root, "home")
        runtime = os.path.join(root, "run")
        for d in (self.home, runtime):
            os.makedirs(d, mode=0o700, exist_ok=True)
        self.env = dict(os.environ)
        for var in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "PULSE_SERVER", "SPEECHD_ADDRESS"):
            self.env.pop(var, None)
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        LANG="fr_FR.UTF-8", LANGUAGE="fr_FR:fr", LOCPATH=locale_dir,
                        NO_AT_BRIDGE="0", GTK_MODULES="")
        self.orca_log_path = os.path.join(root, "orca-debug.log")

    def spawn(self, args, **kw):
        kw.setdefault("env", self.env)
        kw.setdefault("stdout", subprocess.DEVNULL)
        kw.setdefault("stderr", subprocess.DEVNULL)
        proc = subprocess.Popen(args, **kw)
        self.procs.append(proc)
        return proc

    def start(self):
        # Sound first: speech-dispatcher looks for it when it starts.
        pulse = None
        if shutil.which("pulseaudio"):
            pulse = self.spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                "--load=module-null-sink sink_name=orca_check",
                                "--load=module-native-protocol-unix"])
        self.start_xvfb()
        # The services the bus starts (the accessibility bus, its registry)
        # get this display, home and language.
        subprocess.run(["dbus-update-activation-environment"] +
                       [f"{k}={self.env[k]}" for k in ("DISPLAY", "HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME",
                                                       "XDG_DATA_HOME", "XDG_CACHE_HOME", "LANG", "LANGUAGE",
                                                       "LOCPATH")],
                       env=self.env, check=True, stderr=subprocess.DEVNULL)
        self.french_layout()
        self.set_screen_reader_status()
        if pulse is not None and not wait_for(
                lambda: os.path.exists(os.path.join(self.env["XDG_RUNTIME_DIR"], "pulse", "native")), 10):
            raise RigError("PulseAudio did not start")
        self.start_speech()
        self.start_orca()

    def start_xvfb(self):
        r, w = os.pipe()
        # -noreset: by default the server starts afresh, with the American
        # layout, each time its last client leaves, as setxkbmap does.
        self.spawn(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(w,))
        os.close(w)
        display = b""
        deadline = time.monotonic() + 20
        while not display.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(r, 16)
            if not chunk:
                break
            display += chunk
        os.close(r)
        if not display.strip():
            raise RigError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display.decode().strip()

    def french_layout(self):
        subprocess.run(["setxkbmap", "fr"], env=self.env, check=True)
        keymap = subprocess.run(["xkbcomp", "-xkb", self.env["DISPLAY"], "-"], env=self.env,
                                capture_output=True, text=True).stdout
        if not re.search(r'xkb_symbols\s+"[^"]*\bfr\b', keymap):
            raise RigError("the French keyboard layout did not take (x11-xkb-utils, xkb-data)")

    def set_screen_reader_status(self):
        # What a desktop does when its screen reader is switched on: the
        # accessibility bus says so to every program.
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            done = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus",
                                   "--object-path", "/org/a11y/bus", "--method",
                                   "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", prop, "<true>"],
                                  env=self.env, capture_output=True, text=True, timeout=30)
            if done.returncode != 0:
                raise RigError(f"the accessibility bus refused {prop}: {done.stderr.strip()}")

    def start_speech(self):
        self.speech_log = os.path.join(self.root, "speechd-log")
        os.makedirs(self.speech_log, exist_ok=True)
        self.spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method",
                    "unix_socket", "--socket-path", "default", "--log-dir", self.speech_log])
        sock = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        if not wait_for(lambda: os.path.exists(sock), 30, 0.1):
            raise RigError("speech-dispatcher did not open its socket")

    def start_orca(self):
        prefs = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(ORCA_CUSTOMIZATIONS)
        self.orca_out = open(os.path.join(self.root, "orca-stderr.log"), "w")
        self.orca = self.spawn(["/usr/bin/python3", "-c", ORCA_LAUNCHER, "--debug-file=" + self.orca_log_path],
                               stdout=self.orca_out, stderr=subprocess.STDOUT)
        self.log = OrcaLog(self.orca_log_path)
        started = wait_for(lambda: self.orca.poll() is not None or
                           "ORCA: Starting ATSPI registry" in self._log_text(), 60, 0.1)
        if not started or self.orca.poll() is not None:
            raise RigError("Orca did not start: " + self._tail(os.path.join(self.root, "orca-stderr.log")))
        if "SPEECH: Not available" in self._log_text():
            raise RigError("Orca has no speech: speech-dispatcher did not answer")

    def _log_text(self):
        try:
            with open(self.orca_log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    @staticmethod
    def _tail(path, lines=15):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except FileNotFoundError:
            return "(no output)"

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait(5)

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)


# ------------------------------------------------------------ the program

def states(node):
    try:
        return {s.value_nick for s in node.get_state_set().get_states()}
    except Exception:
        return set()


class Program:
    """The program on the accessibility bus, looked at as the test needs."""

    def __init__(self, desktop, path, Atspi):
        self.desktop = desktop
        self.path = path
        self.Atspi = Atspi
        self.app = None
        self.proc = None

    def start(self, level):
        folder = os.path.join(self.desktop.home, "Apps_Varnel", "Eleves", "Calimbra1")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, PLAYER), "w", encoding="utf-8") as f:
            f.write(f"Ton niveau :\n{level}\nTes résultats :\n")
        # Qt's messages carry the time of day, so that each is put to its step.
        env = dict(self.desktop.env, QT_QPA_PLATFORM="xcb",
                   QT_MESSAGE_PATTERN="%{time hh:mm:ss.zzz} %{message}")
        self.stderr_path = os.path.join(self.desktop.root, "calimbra-stderr.log")
        self.stderr = open(self.stderr_path, "a")
        self.proc = self.desktop.spawn([self.path], env=env, stderr=self.stderr)
        if not hasattr(self, "listener"):
            self.listen()
        self.app = wait_for(self._find_app, 30, 0.1)
        if self.app is None:
            raise RigError("the program is not on the accessibility bus")
        if not wait_for(lambda: self.find(lambda n: n.get_name() == "Qui joue ?"), 20, 0.1):
            raise RigError("the player choice is not on the accessibility bus")
        # No window manager: the keyboard goes to the window given the focus.
        ids = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "calimbra"],
                                              env=self.desktop.env, capture_output=True,
                                              text=True).stdout.split(), 10, 0.1)
        if not ids:
            raise RigError("the program's window is not on the X server")
        self.window = ids[-1]
        self.desktop.xdo("windowfocus", "--sync", self.window)

    def refocus(self):
        """Without a window manager, the X focus is lost when a message box
        closes: gives it back to the main window, as a window manager would.
        True when it had to."""
        env = self.desktop.env
        focus = subprocess.run(["xdotool", "getwindowfocus"], env=env, capture_output=True, text=True).stdout.strip()
        ours = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "calimbra"], env=env,
                              capture_output=True, text=True).stdout.split()
        if focus in ours:
            return False
        self.desktop.xdo("windowfocus", "--sync", self.window)
        time.sleep(0.2)
        return True

    def stop(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(10)
        self.app = None

    def _find_app(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            a = desktop.get_child_at_index(i)
            try:
                if a is not None and a.get_name() == "calimbra":
                    a.set_cache_mask(self.Atspi.Cache.NONE)
                    return a
            except Exception:
                pass
        return None

    def nodes(self, root=None, depth=0):
        root = root or self.app
        if root is None or depth > 14:
            return
        yield root
        try:
            count = root.get_child_count()
        except Exception:
            return
        for i in range(count):
            try:
                child = root.get_child_at_index(i)
            except Exception:
                continue
            if child is not None:
                yield from self.nodes(child, depth + 1)

    def find(self, test):
        for node in self.nodes():
            try:
                if test(node):
                    return node
            except Exception:
                pass
        return None

    def showing(self, pattern):
        rx = re.compile(pattern, re.I)
        return self.find(lambda n: rx.search(n.get_name() or "") and "showing" in states(n)) is not None

    def ball_nodes(self):
        rx = re.compile(r"^boule\s*(\d+)", re.I)
        return [n for n in self.nodes() if rx.match(n.get_name() or "") and n.get_role_name() != "notification"]

    def active_balls(self):
        count = 0
        for ball in self.ball_nodes():
            name = ball.get_name() or ""
            s = states(ball)
            if "checked" in s or "pressed" in s or re.search(r"\bactive\b", name, re.I):
                count += 1
        return count

    def number_to_build(self):
        rx = re.compile(r"représenter\D*(\d+)", re.I)
        node = self.find(lambda n: n.get_role_name() != "notification" and rx.search(n.get_name() or "")
                         and "showing" in states(n))
        return int(rx.search(node.get_name()).group(1)) if node else None

    def listen(self):
        """Follows the focus events, as Orca does; they are compared with
        the focused state, the truth of where the keys go."""
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.focus = self.last_event = None

        def heard(event):
            if event.detail1 == 1:
                self.focus = self.last_event = event.source
        self.listener = self.Atspi.EventListener.new(heard)
        self.listener.register("object:state-changed:focused")

    def focus_event(self):
        """The node of the last focus event since `forget_focus_event`."""
        while self.context.iteration(False):
            pass
        return self.last_event

    def forget_focus_event(self):
        self.focus_event()
        self.last_event = None

    def focused(self):
        """Where the keys go: the node of the last focus event when it has
        the focused state, else the showing node with that state (a list's
        item only when nothing else has it)."""
        while self.context.iteration(False):
            pass
        if self.focus is not None and {"focused", "showing"} <= states(self.focus):
            return self.focus
        found = [n for n in self.nodes() if {"focused", "showing"} <= states(n)]
        for node in found:
            if node.get_role_name() != "list item":
                return node
        return found[0] if found else None

    def focused_name(self):
        node = self.focused()
        try:
            return f"{node.get_name()} ({node.get_role_name()})" if node else "(nothing)"
        except Exception:
            return "(gone)"

    def who_plays(self):
        return self.find(lambda n: n.get_role_name() == "combo box")

    def who_plays_field(self):
        combo = self.who_plays()
        if combo is None:
            return None
        for node in self.nodes(combo):
            if node.get_role_name() == "text":
                return node
        return None

    def who_plays_text(self):
        field = self.who_plays_field()
        try:
            return self.Atspi.Text.get_text(field, 0, -1) if field else None
        except Exception:
            return None

    def typing_replaces_who_plays(self):
        """The text of "Qui joue ?" is empty or wholly selected, so that a
        name typed takes its place."""
        field = self.who_plays_field()
        text = self.who_plays_text()
        if field is None or text is None:
            return False
        if text == "":
            return True
        try:
            if self.Atspi.Text.get_n_selections(field) > 0:
                sel = self.Atspi.Text.get_selection(field, 0)
                return sel.start_offset == 0 and sel.end_offset >= len(text)
        except Exception:
            pass
        return False

    def focus_in_who_plays(self):
        node = self.focused()
        try:
            return node is not None and (node.get_role_name() == "combo box" or (
                node.get_parent() is not None and node.get_parent().get_role_name() == "combo box"))
        except Exception:
            return False

    def focused_is(self, name):
        node = self.focused()
        try:
            return node is not None and node.get_name() == name
        except Exception:
            return False

    def play_enabled(self):
        button = self.find(lambda n: n.get_name() == "Jouer" and n.get_role_name() == "push button")
        return button is not None and "enabled" in states(button)

    def focus_in_answer(self):
        node = self.focused()
        try:
            return node is not None and (node.get_name() or "").startswith("Ta réponse")
        except Exception:
            return False

    def answer_field(self):
        return self.find(lambda n: (n.get_name() or "").startswith("Ta réponse"))

    def answer_text(self):
        field = self.answer_field()
        if field is None:
            return None
        try:
            return self.Atspi.Text.get_text(field, 0, -1)
        except Exception:
            return None

    def menu_open(self):
        """A menu's list is open (not only its title lit in the menu bar)."""
        def open_item(n):
            parent = n.get_parent()
            return (n.get_role_name() == "menu item" and "showing" in states(n)
                    and parent is not None and parent.get_role_name() in ("menu", "popup menu"))
        return self.find(open_item) is not None

    def in_menu_bar(self):
        node = self.focused()
        try:
            return node is not None and node.get_role_name() in ("menu bar", "menu item", "menu")
        except Exception:
            return False

    def screen(self):
        """Which screen is up, in words, for the report."""
        if self.find(lambda n: n.get_role_name() in ("alert", "dialog") and "showing" in states(n)):
            return "a message box"
        if self.showing(r"^continuer$"):
            return "round over (\"Continuer\")"
        if self.showing(r"^commencer$"):
            return "waiting (\"Commencer\")"
        if self.number_to_build() is not None:
            return "a \"Représenter\" round under way"
        if self.showing(r"^jouer$"):
            return "player choice"
        return "a round under way"

    def points(self):
        gauge = self.find(lambda n: n.get_role_name() == "progress bar")
        m = re.search(r"(\d+) points?", gauge.get_name() or "") if gauge else None
        return int(m.group(1)) if m else None

    def key_event_errors(self):
        """The times of day (seconds) of Qt's keyEventError lines."""
        self.stderr.flush()
        times = []
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            for line in f:
                if "keyEventError" not in line:
                    continue
                m = re.match(r"(\d\d):(\d\d):(\d\d\.\d+) ", line)
                times.append(int(m[1]) * 3600 + int(m[2]) * 60 + float(m[3]) if m else None)
        return times


# ------------------------------------------------------------ the play

class Row:
    def __init__(self, sid, action, ctx):
        self.sid = sid
        self.action = action
        self.ctx = dict(ctx)
        self.said = []           # (seconds after the action, text)
        self.late = []           # said after the step's wait, before the next action
        self.notes = []
        self.failures = []
        self.checked = False


class Play:
    def __init__(self, desktop, program):
        self.d = desktop
        self.p = program
        self.log = desktop.log
        self.rows = []
        self.started = time.monotonic()
        self.ctx = dict(level=FIRST_LEVEL, next_level=FIRST_LEVEL + 1, points=0, n="", next="", digits="",
                        balls=0)

    def key(self, *keys):
        for k in keys:
            self.d.xdo("key", k)

    def drain(self):
        said = self.log.read()
        if said and self.rows:
            t0 = self.rows[-1].t0
            self.rows[-1].late += [(t - t0, text) for t, text in said]

    def step(self, sid, action, do, quiet=0.9, limit=6.0, settle=0.3):
        """Does the action, then collects what Orca says until it has been
        quiet for `quiet` seconds (after at least `settle`), `limit` at most."""
        self.drain()
        row = Row(sid, action, self.ctx)
        row.t0 = now_of_day()
        row.at = time.monotonic() - self.started
        self.rows.append(row)
        if self.p.app is not None:
            self.p.forget_focus_event()
            if self.p.refocus():
                row.notes.append("(the rig gave the window the keyboard back, as a window manager would "
                                 "when a message box closes)")
        start = time.monotonic()
        do()
        last = start
        while True:
            said = self.log.read()
            if said:
                row.said += [(t - row.t0, text) for t, text in said]
                last = time.monotonic()
            elapsed = time.monotonic() - start
            if elapsed >= limit or (elapsed >= settle and time.monotonic() - last >= quiet):
                break
            time.sleep(0.05)
        self.compare_focus(row)
        print(f"{sid}: {action}")
        for t, text in row.said:
            print(f"    +{t:5.2f} s  {text}")
        return row

    def rig(self, sid, action, do, **kw):
        """A step that is not the child's play but the rig's way on, where
        the program does not yet let a child go on by keys; reported, never
        checked."""
        kw.setdefault("quiet", 0.6)
        return self.step("(rig) " + sid, action, do, **kw)

    def observe(self, row, key, value, yes, no):
        row.ctx[key] = bool(value)
        row.notes.append(yes if value else no)

    def compare_focus(self, row):
        # Orca follows the focus events; a focus event on a control that
        # has not got the keys makes Orca name the wrong control.
        if self.p.app is None:
            return
        event = self.p.focus_event()
        if event is None:
            return
        try:
            real = self.p.focused()
            if real is None or (event.get_name(), event.get_role_name()) != (real.get_name(), real.get_role_name()):
                row.notes.append(f"a focus event went to {event.get_name()} ({event.get_role_name()}); "
                                 f"the keys go to {self.p.focused_name()}")
        except Exception:
            pass

    def note(self, text):
        if self.rows:
            self.rows[-1].notes.append(text)
        print("    note: " + text)

    # -- the flow --

    def run(self):
        p = self.p
        row = self.step("start", "the program starts; its window gets the focus",
                        lambda: p.start(FIRST_LEVEL), quiet=2.0, limit=15)
        self.observe(row, "name_replaced", p.typing_replaces_who_plays(),
                     "typing in \"Qui joue ?\" replaces its text",
                     "typing in \"Qui joue ?\" adds to its text \"" + (p.who_plays_text() or "") + "\"")
        self.registration()
        self.learning_mode()
        self.choose_player()
        self.reading_round()
        self.after_the_end()
        self.building_round()
        self.menus()
        row = self.step("keyboard-errors", "(Qt's messages over the whole session)", lambda: None, settle=0, quiet=0)
        errors = p.key_event_errors()
        row.notes.append(f"{len(errors)} keyEventError line(s) from Qt")
        row.ctx["key_event_errors"] = len(errors)
        # Each error noted on the step during which it came.
        steps = self.rows[:-1]
        for t in errors:
            during = [r for r in steps if t is not None and r.t0 <= t] or steps[:1]
            if during:
                during[-1].notes.append("keyEventError")

    def registration(self):
        p = self.p
        if not p.focused_is("Nom du nouveau joueur"):
            self.rig("reach-new-name", "Tab (then Shift+Tab) to \"Nom du nouveau joueur\"",
                     lambda: self.reach(lambda: p.focused_is("Nom du nouveau joueur")))
        self.step("type-new-name", f"types \"{NEW_PLAYER}\" in the registration field",
                  lambda: (self.key("ctrl+a"), self.d.xdo("type", "--delay", "120", NEW_PLAYER)))
        self.step("register", "Tab, Enter (on \"Inscrire\")", lambda: self.key("Tab", "Return"), quiet=1.5)
        self.close_message_box()

    def learning_mode(self):
        p = self.p
        self.rig("reach-learning-mode", "Tab (then Shift+Tab) to \"Mode apprentissage\"",
                 lambda: self.reach(lambda: p.focused_is("Mode apprentissage")))
        self.step("learning-mode", "Enter (on \"Mode apprentissage\")", lambda: self.key("Return"), quiet=1.5)
        self.rig("reach-leave", "Tab (then Shift+Tab) to \"Sortie\"", lambda: self.reach(lambda: p.focused_is("Sortie")))
        self.step("leave-learning-mode", "Enter (on \"Sortie\")", lambda: self.key("Return"), quiet=1.5)

    def choose_player(self):
        p = self.p
        if not p.focus_in_who_plays():
            self.rig("reach-who-plays", "Tab (then Shift+Tab) to \"Qui joue ?\"", lambda: self.reach(p.focus_in_who_plays))
        row = self.step("type-name", f"types the player's name \"{PLAYER}\" in \"Qui joue ?\"",
                        lambda: self.d.xdo("type", "--delay", "120", PLAYER), quiet=1.0)
        self.observe(row, "player_chosen", p.play_enabled(), "\"Jouer\" is enabled", "\"Jouer\" stays disabled")
        if not row.ctx["player_chosen"]:
            self.rig("select-all-and-type", f"Ctrl+A, then types \"{PLAYER}\" again",
                     lambda: (self.key("ctrl+a"), self.d.xdo("type", "--delay", "120", PLAYER)))
        row = self.step("tab-to-play", "Tab", lambda: self.key("Tab"))
        self.observe(row, "focus_on_play", p.focused_is("Jouer"), "the focus is on \"Jouer\"",
                     f"the focus is on {p.focused_name()}")
        if not row.ctx["focus_on_play"]:
            self.rig("reach-play", "Tab (then Shift+Tab) to \"Jouer\"", lambda: self.reach(lambda: p.focused_is("Jouer")))
            if not p.focused_is("Jouer"):
                raise RigError("\"Jouer\" cannot be reached by keys (the focus is on " + p.focused_name() + ")")
        self.step("play", "Enter (on \"Jouer\")", lambda: self.key("Return"), quiet=1.5)
        if not p.showing(r"^commencer$"):
            raise RigError("\"Jouer\" did not lead to the waiting screen")

    def close_message_box(self):
        # A message box of the program: closed with Enter, what Orca says
        # then goes to the step before.
        if self.p.find(lambda n: n.get_role_name() in ("alert", "dialog") and "showing" in states(n)):
            self.key("Return")
            time.sleep(0.5)
            self.note("(the rig closed a message box with Enter)")
    def read_number(self):
        n = self.p.active_balls()
        self.ctx["n"] = n
        return n

    def type_digits(self, digits, keys):
        for d in digits:
            self.key(keys[d])

    def reading_round(self):
        row = self.step("start-round", "Enter (on \"Commencer\")",
                        lambda: (setattr(self, "round_started", time.monotonic()), self.key("Return")), quiet=1.5)
        row.ctx["n"] = n = self.read_number()
        if not self.p.focus_in_answer():
            self.note(f"the focus is on {self.p.focused_name()}, not on the answer field")

        # Exploring the abacus: the keys a child would try.
        for sid, keys in orca_expect_keys("explore"):
            self.step(sid, " ".join(keys), lambda: self.key(*keys))
        self.back_to_answer_field()

        wrong = str(n + 1 if n < 9 else n - 1)
        self.ctx["digits"] = wrong
        self.step("wrong-digit", f"types {wrong} on the top row (key {AZERTY_DIGIT[wrong]})",
                  lambda: self.type_digits(wrong, AZERTY_DIGIT))
        self.step("erase", "BackSpace", lambda: self.key("BackSpace"))
        digits = str(n)
        self.ctx["digits"] = digits
        self.step("right-digit", f"types {digits} on the top row ({', '.join(AZERTY_DIGIT[d] for d in digits)})",
                  lambda: self.type_digits(digits, AZERTY_DIGIT))
        self.answer_and_validate("validate")

        # The next answer on the keypad, Num Lock off.
        n = self.read_number()
        digits = str(n)
        self.ctx["digits"] = digits
        row = self.step("keypad-digit", f"types {digits} on the keypad, Num Lock off "
                        f"({', '.join(KEYPAD_DIGIT[d] for d in digits)})",
                        lambda: self.type_digits(digits, KEYPAD_DIGIT))
        typed = self.p.answer_text()
        row.ctx["field"] = typed
        row.notes.append(f"the answer field holds {typed!r}")
        if typed != digits:
            self.repair_field(digits)
        self.answer_and_validate("keypad-validate")

        # Right answers until the round is passed.
        while self.ctx["points"] < POINTS_TO_PASS and self.seconds_left() > 4:
            n = self.read_number()
            digits = str(n)
            self.ctx["digits"] = digits
            self.ctx["points"] += 1
            self.step("answer", f"types {digits} on the top row, then Enter",
                      lambda: (self.type_digits(digits, AZERTY_DIGIT), time.sleep(0.3), self.key("Return")),
                      quiet=1.2, limit=3)
            self.wait_next_number()
        self.ctx["next_level"] = self.ctx["level"] + (1 if self.ctx["points"] >= POINTS_TO_PASS else 0)
        self.ctx["n"] = ""
        left = self.seconds_left()
        self.step("wait-for-end", f"waits for the end of the round ({left:.0f} s)", lambda: None,
                  quiet=left + 1, limit=max(0.5, left - 0.2), settle=0)

    def seconds_left(self):
        return ROUND_SECONDS - (time.monotonic() - self.round_started)

    def answer_and_validate(self, sid):
        self.ctx["points"] += 1
        self.step(sid, "Enter", lambda: self.key("Return"), quiet=1.5)
        self.wait_next_number()

    def wait_next_number(self):
        # The next number comes half a second after a right answer.
        row = self.rows[-1]
        time.sleep(max(0.0, 0.7 - (now_of_day() - row.t0)))
        points = self.p.points()
        if points is not None and points != self.ctx["points"]:
            self.note(f"the program counts {points} point(s)")
            self.ctx["points"] = points
        row.ctx["next"] = self.ctx["next"] = self.read_number()

    def repair_field(self, digits):
        # Not the child's play: the answer put in by the top row, so that the
        # round goes on.
        self.drain()
        for _ in range(3):
            self.key("BackSpace")
        self.type_digits(digits, AZERTY_DIGIT)
        time.sleep(0.5)
        self.note(f"(the rig typed {digits} on the top row instead)")

    def reach(self, there):
        """Moves the focus with Tab, then Shift+Tab, until `there()` holds;
        the keys pressed are noted."""
        pressed = []
        for key in ["Tab"] * 14 + ["shift+Tab"] * 14:
            if there():
                break
            self.key(key)
            pressed.append(key)
            time.sleep(0.15)
        self.rows[-1].notes.append(f"{len(pressed)} key(s): {', '.join(pressed)}")

    def back_to_answer_field(self):
        if not self.p.focus_in_answer():
            self.rig("back-to-answer", "Tab (then Shift+Tab) to the answer field", lambda: self.reach(self.p.focus_in_answer))
            if not self.p.focus_in_answer():
                raise RigError("the answer field cannot be reached with Tab")

    def after_the_end(self):
        end_at = self.round_started + ROUND_SECONDS
        self.step("end-of-round", "(the round ends: the child waits 1.5 s)",
                  lambda: time.sleep(max(0.0, end_at - time.monotonic())), quiet=30, limit=1.5, settle=0)
        self.step("key-after-end", f"a digit key ({AZERTY_DIGIT['1']}) pressed 1.5 s after the end",
                  lambda: self.key(AZERTY_DIGIT["1"]), quiet=3.0, limit=12)
        row = self.step("enter-enter-after-end", "Enter, Enter", lambda: self.key("Return", "Return"),
                        quiet=2.0, limit=8)
        row.ctx["round_running"] = bool(self.p.number_to_build())
        row.notes.append("screen: " + self.p.screen())
        # On to the "Représenter" round, whatever the screen now.
        self.ctx.update(level=self.ctx["next_level"], points=0, n="", next="")
        if not row.ctx["round_running"]:
            if self.p.showing(r"^continuer$"):
                # The verdict of the round is heard whole first: keys are
                # kept from the window while it is said.
                time.sleep(2.0)
                self.step("continue", "Enter (on \"Continuer\")", lambda: self.key("Return"), quiet=1.5)
            if self.p.showing(r"^commencer$"):
                row = self.step("start-round-2", "Enter (on \"Commencer\")", lambda: self.key("Return"), quiet=1.5)
                row.ctx["n"] = self.p.number_to_build()

    def building_round(self):
        n = self.p.number_to_build()
        if n is None:
            # The first round was not passed (a slow machine): the program
            # started again with the player at the level of "Représenter".
            self.rig("restart-at-level-2", "the program started again, the player at level 2; Ctrl+A, the name, "
                     "Tab to \"Jouer\", Enter, Enter", self.restart_at_building_level, quiet=1.5)
            n = self.p.number_to_build()
            if n is None:
                raise RigError("no \"Représenter\" round")
        self.ctx["n"] = n
        if self.rows[-1].sid == "enter-enter-after-end":
            self.note(f"the round started by accident: number to build {n}")
        self.ctx["balls"] = 1
        self.step("plus", "+ (Shift and =)", lambda: self.key("plus"))
        if n > 1:
            self.ctx["balls"] = n
            self.step("plus-to-number", f"+ {n - 1} more times", lambda: self.key(*["plus"] * (n - 1)))
        self.ctx["balls"] = n - 1
        self.step("minus", "− (the 6 key of the top row)", lambda: self.key("minus"))
        self.ctx["balls"] = n
        row = self.step("keypad-plus", "keypad + (Num Lock off)", lambda: self.key("KP_Add"), quiet=2.0)
        self.check_balls(row, n)
        self.set_balls(n)
        self.ctx["balls"] = n - 1
        row = self.step("keypad-minus", "keypad − (Num Lock off)", lambda: self.key("KP_Subtract"), quiet=1.5)
        if self.check_balls(row, n - 1) is False:
            # Orca took the key for its review mode: the same key leaves it.
            self.rig("leave-review", "keypad − again", lambda: self.key("KP_Subtract"))
        self.set_balls(n)
        self.ctx["next"] = ""
        row = self.step("check", "Enter", lambda: self.key("Return"), quiet=1.5)
        self.ctx["points"] = 1
        time.sleep(0.3)
        row.ctx["next"] = self.ctx["next"] = self.p.number_to_build() or ""
        self.ctx["n"] = self.ctx["next"]

    def restart_at_building_level(self):
        self.p.stop()
        self.p.start(FIRST_LEVEL + 1)
        self.key("ctrl+a")
        self.d.xdo("type", "--delay", "80", PLAYER)
        self.reach(lambda: self.p.focused_is("Jouer"))
        self.key("Return")
        time.sleep(0.5)
        self.key("Return")
        time.sleep(0.8)

    def check_balls(self, row, expected):
        balls = self.p.active_balls()
        row.ctx["abacus"] = balls
        row.notes.append(f"{balls} ball(s) against the stop")
        return balls == expected

    def set_balls(self, n):
        """Puts the abacus back to `n` balls with the keys that work (+ and
        −), as a rig step, when a key the child tried did not move it."""
        if self.p.active_balls() == n:
            return

        def adjust():
            for _ in range(12):
                balls = self.p.active_balls()
                if balls == n:
                    return
                self.key("plus" if balls < n else "minus")
                time.sleep(0.15)
        self.rig("set-abacus", f"+ or − until {n} ball(s) are against the stop", adjust)

    def menus(self):
        self.step("tab-from-abacus", "Tab", lambda: self.key("Tab"))
        on = self.p.focused_name()
        self.rows[-1].notes.append(f"the focus is on {on}")
        self.step("space-on-that", "Space", lambda: self.key("space"))
        self.key("shift+Tab")
        time.sleep(0.3)
        self.drain()
        for sid, keys in (("alt-f", ["alt+f"]), ("f10", ["F10"]), ("alt-i", ["alt+i"])):
            row = self.step(sid, "+".join(keys), lambda: self.key(*keys))
            # The open menu's items reach the accessibility bus a moment
            # after Orca has spoken the first one.
            row.ctx["menu_open"] = bool(wait_for(self.p.menu_open, 1.5))
            row.notes.append("a menu is open" if row.ctx["menu_open"] else
                             "no menu is open" + (" (the menu bar has the keys)" if self.p.in_menu_bar() else ""))
            if sid == "alt-i" and row.ctx["menu_open"]:
                self.step("right-from-information", "Right", lambda: self.key("Right"))
            self.close_menus()
        # "Niveau suivant" by the menu, when the menu opens.
        self.key("alt+f")
        if wait_for(self.p.menu_open, 1.5):
            self.drain()
            self.ctx["level"] += 1
            self.step("next-level", "Alt+F, Down, Enter (\"Niveau suivant\")",
                      lambda: self.key("Down", "Return"), quiet=1.5)
        else:
            self.note("\"Fichier\" did not open with Alt+F: \"Niveau suivant\" not tried")
            self.close_menus()

    def close_menus(self):
        wait_for(lambda: self.p.menu_open() or self.p.in_menu_bar(), 0.5)
        for _ in range(4):
            if not self.p.menu_open() and not self.p.in_menu_bar():
                break
            self.key("Escape")
            time.sleep(0.2)
        self.drain()


def orca_expect_keys(kind):
    """The keys of a part of the play that orca_expect.py chooses."""
    return getattr(orca_expect, "KEYS", {}).get(kind, [])


# ------------------------------------------------------------ checking

STATE_CHECKS = {
    "name-replaced": lambda row: row.ctx.get("name_replaced"),
    "player-chosen": lambda row: row.ctx.get("player_chosen"),
    "focus-on-play": lambda row: row.ctx.get("focus_on_play"),
    "field-holds-digits": lambda row: row.ctx.get("field") == row.ctx.get("digits"),
    "no-round-running": lambda row: not row.ctx.get("round_running"),
    "abacus-shows-number": lambda row: row.ctx.get("abacus") == row.ctx.get("n"),
    "abacus-shows-number-less-one": lambda row: row.ctx.get("abacus") == (row.ctx.get("n") or 0) - 1,
    "menu-open": lambda row: bool(row.ctx.get("menu_open")),
    "no-key-event-error": lambda row: row.ctx.get("key_event_errors") == 0,
}


def fill(pattern, ctx):
    # {balls_said}: the ball count as the program says it ("Aucune boule"
    # for none).
    said = dict(ctx)
    if "balls" in ctx:
        said["balls_said"] = "aucune boule" if ctx["balls"] == 0 else f"{ctx['balls']} boules?"
    return re.sub(r"\{(\w+)\}",
                  lambda m: (said[m.group(1)] if m.group(1) == "balls_said" else re.escape(str(said[m.group(1)])))
                  if m.group(1) in said else m.group(0), pattern)


def check(rows):
    for row in rows:
        if row.sid.startswith("(rig)"):
            continue
        expect = orca_expect.EXPECTED.get(row.sid)
        text = "\n".join(t for _, t in row.said)
        never = list(orca_expect.NEVER_ANYWHERE)
        if expect is None:
            patterns_say = []
        else:
            row.checked = True
            patterns_say = expect.get("say", [])
            never += expect.get("never", [])
            for name in expect.get("state", []):
                if not STATE_CHECKS[name](row):
                    row.failures.append(f"check {name} failed")
        for pattern in patterns_say:
            if not re.search(fill(pattern, row.ctx), text, re.I | re.M):
                row.failures.append(f"not said: /{fill(pattern, row.ctx)}/")
        for pattern in never:
            m = re.search(fill(pattern, row.ctx), text, re.I | re.M)
            if m:
                row.failures.append(f"said: \"{m.group(0)}\" (/{fill(pattern, row.ctx)}/)")
        if row.failures:
            row.checked = True


# ------------------------------------------------------------ the report

def cell(text):
    return text.replace("|", "\\|").replace("\n", " ⏎ ")


def report(rows, path, header):
    lines = [header, "",
             "| # | at | step | action | what Orca says (seconds after the action) | expected | |",
             "| --- | --- | --- | --- | --- | --- | --- |"]
    for i, row in enumerate(rows, 1):
        said = "<br>".join(f"+{t:.2f} s: {cell(text)}" for t, text in row.said) or "(nothing)"
        if row.late:
            said += "<br>later: " + "<br>".join(f"+{t:.2f} s: {cell(text)}" for t, text in row.late)
        if row.notes:
            said += "<br>*" + "; ".join(cell(n) for n in row.notes) + "*"
        expect = orca_expect.EXPECTED.get(row.sid, {})
        wanted = "; ".join([f"say /{cell(fill(p, row.ctx))}/" for p in expect.get("say", [])] +
                           [f"never /{cell(fill(p, row.ctx))}/" for p in expect.get("never", [])] +
                           [f"check {s}" for s in expect.get("state", [])])
        verdict = ("FAIL: " + "; ".join(cell(f) for f in row.failures)) if row.failures else \
                  ("ok" if row.checked else "")
        lines.append(f"| {i} | {row.at:.0f} s | {row.sid} | {cell(row.action)} | {said} | {wanted} | {verdict} |")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# ------------------------------------------------------------ main

def main():
    if len(sys.argv) < 2:
        print("usage: orca_check.py PATH_TO_CALIMBRA [REPORT.md]")
        return 2
    program = os.path.abspath(sys.argv[1])
    report_path = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "orca_report.md")
    report_only = os.environ.get("ORCA_CHECK_REPORT_ONLY") == "1"
    for tool in ("Xvfb", "xdotool", "setxkbmap", "gdbus", "dbus-update-activation-environment"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    if not os.path.exists("/usr/bin/orca"):
        skip("Orca is not installed (orca)")
    if not shutil.which("speech-dispatcher"):
        skip("speech-dispatcher is not installed")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        skip("no D-Bus session (run under dbus-run-session)")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
    except (ImportError, ValueError):
        skip("python3-gi with gir1.2-atspi-2.0 is not installed")

    started = time.monotonic()
    root = tempfile.mkdtemp(prefix="orca-check-")
    desktop = None
    play = None
    failed_rig = None
    try:
        locale_dir = french_locale(os.environ.get("ORCA_CHECK_LOCALE_DIR") or os.path.join(root, "locale"))
        desktop = Desktop(root, locale_dir)
        desktop.start()
        desktop.log.read()
        print(f"Xvfb, the accessibility bus, sound, speech and Orca ready in {time.monotonic() - started:.1f} s")
        os.environ.update({k: desktop.env[k] for k in ("DISPLAY",)})
        play = Play(desktop, Program(desktop, program, Atspi))
        play.run()
    except RigError as e:
        failed_rig = str(e)
    except subprocess.CalledProcessError as e:
        failed_rig = f"{e.cmd[0]} failed ({e.returncode})"
    except Exception as e:       # the program gone, an accessibility call refused...
        import traceback
        traceback.print_exc()
        failed_rig = f"{type(e).__name__}: {e}"
    finally:
        elapsed = time.monotonic() - started
        rows = play.rows if play else []
        if play:
            play.drain()
        check(rows)
        version = subprocess.run(["/usr/bin/python3", "-c", "from orca import orca_platform; "
                                  "print(orca_platform.version)"], capture_output=True, text=True).stdout.strip()
        header = (f"# What Orca says while a child plays by keys\n\n"
                  f"Orca {version} in its default settings, speaking French through speech-dispatcher "
                  f"(eSpeak NG); French AZERTY layout; Xvfb without a window manager; "
                  f"{datetime.date.today().isoformat()}; {elapsed:.0f} s in all.")
        if failed_rig:
            header += f"\n\n**The rig failed: {failed_rig}**"
        report(rows, report_path, header)
        if desktop:
            desktop.stop()
            if failed_rig and os.path.exists(desktop.orca_log_path):
                kept = report_path + ".orca-debug.log"
                shutil.copy(desktop.orca_log_path, kept)
                print(f"Orca's debug log kept in {kept}")
        shutil.rmtree(root, ignore_errors=True)

    failures = [r for r in rows if r.failures]
    print(f"\nreport: {report_path} ({len(rows)} steps, {elapsed:.0f} s)")
    for row in failures:
        print(f"FAIL {row.sid}: " + "; ".join(row.failures))
    if failed_rig:
        print("FAIL the rig: " + failed_rig)
        return 1
    if report_only:
        print(f"report only: {len(failures)} step(s) of {len(rows)} differ from what orca_expect.py asks")
        return 0
    return 1 if failures else 0


def french_locale(folder):
    """A compiled fr_FR.UTF-8 locale in `folder` (LOCPATH): Orca's and the
    accessibility library's French words need it, and a fresh machine has
    only C.UTF-8."""
    target = os.path.join(folder, "fr_FR.UTF-8")
    if os.path.exists(os.path.join(target, "LC_CTYPE")):
        return folder
    os.makedirs(folder, exist_ok=True)
    building = tempfile.mkdtemp(dir=folder)
    done = subprocess.run(["localedef", "-c", "-i", "fr_FR", "-f", "UTF-8", os.path.join(building, "fr_FR.UTF-8")],
                          capture_output=True, text=True)
    if not os.path.exists(os.path.join(building, "fr_FR.UTF-8", "LC_CTYPE")):
        shutil.rmtree(building, ignore_errors=True)
        raise RigError("the French locale cannot be compiled (locales): " + done.stderr.strip()[-300:])
    try:
        os.rename(os.path.join(building, "fr_FR.UTF-8"), target)
    except OSError:
        pass      # made by another run meanwhile
    shutil.rmtree(building, ignore_errors=True)
    return folder


if __name__ == "__main__":
    sys.exit(main())
