#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets of the game, read for real through AT-SPI: the
# program runs on an X server of its own (Xvfb) with Qt's AT-SPI bridge on, in
# a D-Bus session of its own (run this script under dbus-run-session). The
# child's actions are real mouse clicks and key presses (xdotool) on a French
# keyboard layout (setxkbmap fr). Prints every announcement heard.
# Usage: atspi_check.py PATH_TO_CALIMBRA. Exits 77 (skipped) when a tool is missing.
import os, shutil, subprocess, sys, tempfile, time

SKIP = 77
for tool in ("Xvfb", "xdotool", "setxkbmap"):
    if not shutil.which(tool):
        print(f"SKIP: {tool} is not installed"); sys.exit(SKIP)
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    print("SKIP: no D-Bus session (run under dbus-run-session)"); sys.exit(SKIP)
try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError):
    print("SKIP: python3-gi with gir1.2-atspi-2.0 is not installed"); sys.exit(SKIP)

program = sys.argv[1]
failures = []
def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)

home = tempfile.mkdtemp()
xvfb = None
game = None
try:
    r, w = os.pipe()
    # -noreset: the server would start afresh, with the American layout,
    # when setxkbmap, its only client yet, leaves.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             "-noreset"], pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    display = b""
    while not display.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            break
        display += chunk
    display = display.decode().strip()
    os.close(r)
    if not display:
        print("SKIP: Xvfb did not start"); sys.exit(SKIP)
    env = dict(os.environ, DISPLAY=":" + display, HOME=home, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    os.environ["DISPLAY"] = env["DISPLAY"]
    # The accessibility registry, started by the bus, synthesises key presses
    # on this display.
    subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + env["DISPLAY"]], check=False)
    for _ in range(50):
        if subprocess.run(["setxkbmap", "fr"], env=env, stderr=subprocess.DEVNULL).returncode == 0:
            break
        time.sleep(0.1)
    else:
        print("SKIP: the French keyboard layout cannot be set (x11-xkb-utils, xkb-data)"); sys.exit(SKIP)

    def xdo(*args):
        subprocess.run(["xdotool", *args], env=env, check=True)

    events = []   # (type, source name, role, detail1, any_data as text)
    def heard(e):
        try:
            name = e.source.get_name()
            role = e.source.get_role_name()
        except Exception:
            name, role = "?", "?"
        events.append((e.type, name, role, e.detail1, str(e.any_data)))
    listener = Atspi.EventListener.new(heard)
    for kind in ("object:property-change:accessible-name", "object:property-change:accessible-value",
                 "object:state-changed:showing", "object:state-changed:checked",
                 "object:state-changed:focused", "object:value-changed"):
        listener.register(kind)

    def pump(seconds):
        end = time.time() + seconds
        ctx = GLib.MainContext.default()
        while time.time() < end:
            while ctx.iteration(False):
                pass
            time.sleep(0.02)

    def find(node, test, depth=0):
        if node is None or depth > 12:
            return None
        try:
            if test(node):
                return node
            for i in range(node.get_child_count()):
                found = find(node.get_child_at_index(i), test, depth + 1)
                if found:
                    return found
        except Exception:
            return None
        return None

    def start(level):
        folder = os.path.join(home, "Apps_Varnel", "Eleves", "Calimbra1")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Léa"), "w", encoding="utf-8") as f:
            f.write(f"Ton niveau :\n{level}\nTes résultats :\n")
        proc = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
        app = None
        for _ in range(100):
            pump(0.1)
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                a = desktop.get_child_at_index(i)
                if a is not None and a.get_name() == "calimbra":
                    app = a
            if app and find(app, lambda n: n.get_name() == "Qui joue ?"):
                break
        # No window manager: the keyboard goes to the window given the input focus.
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "calimbra"], env=env,
                             capture_output=True, text=True).stdout.split()
        if ids:
            subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], env=env)
        pump(0.5)
        return proc, app

    def named(app, prefix):
        return find(app, lambda n: (n.get_name() or "").startswith(prefix) and n.get_role_name() != "notification")

    # What the notification said, by its name changes (each carries the new
    # name, read when the event was sent), each followed by its showing.
    def announcements():
        return [e[1] for e in events if e[0].startswith("object:property-change:accessible-name")
                and e[2] == "notification"]

    # ---- A "Représenter" round (level 2): a click on a ball, then keys ----
    game, app = start(2)
    check(app is not None, "the program is on the accessibility bus")
    if app is None:
        raise SystemExit
    pump(1)
    xdo("key", "Down"); pump(0.5)       # the player chosen in the list
    xdo("key", "Tab"); xdo("key", "Return"); pump(0.5)   # "Jouer"
    xdo("key", "Return"); pump(1)                        # "Commencer"
    big = named(app, "Nombre à représenter : ")
    check(big is not None, "the number to build is in the big number's name")
    n = int(big.get_name().rsplit(" ", 1)[1]) if big else 1
    print(f"     number to build: {n}")
    area = named(app, "Cadre de la réponse")
    check(area is not None and area.get_description() == "Place les boules pour représenter le nombre proposé.",
          "the game area's description is the instruction")
    gauge = find(app, lambda x: x.get_role_name() == "progress bar")
    check(gauge is not None and gauge.get_name().startswith("Temps restant"), "the gauge is a progress bar")
    before = gauge.get_value_iface().get_current_value() if gauge else None
    pump(1.5)
    after = gauge.get_value_iface().get_current_value() if gauge else None
    check(before is not None and after is not None and 0 < after < before <= 100,
          f"the time left is the gauge's value and goes down ({before} then {after})")
    check(any(e[0].startswith("object:property-change:accessible-value") and e[2] == "progress bar"
              for e in events), "the gauge's value changes are sent")

    # A click on ball 1.
    events.clear()
    ball = named(app, "Boule 1")
    ext = ball.get_extents(Atspi.CoordType.SCREEN)
    xdo("mousemove", str(ext.x + ext.width // 2), str(ext.y + ext.height // 2), "click", "1")
    pump(1)
    check(any(e[0].startswith("object:property-change:accessible-name") and e[1] == "Boule 1, active" for e in events),
          "a click on ball 1: its name change is sent")
    check(any(e[0].startswith("object:state-changed:checked") and e[1] == "Boule 1, active" for e in events),
          "a click on ball 1: its pressed state change is sent")
    check("1 boule." in announcements() or n == 1, "a click on ball 1: \"1 boule.\" is announced")
    print("     heard after the click:", announcements())
    # The rest with the + key (Shift+= on the French layout) and Enter.
    events.clear()
    for _ in range(n - 1):
        xdo("key", "plus")
    xdo("key", "Return")
    pump(1)
    heard_now = announcements()
    print("     heard after the keys and Enter:", heard_now)
    check(any(a.startswith("C'est juste ! 1 point.") for a in heard_now), "the verdict and the point are announced")
    check(any(e[0].startswith("object:property-change:accessible-name") and e[1] == "Cadre de la réponse : juste"
              for e in events), "the verdict frame's name change is sent")
    check(any(e[0].startswith("object:property-change:accessible-name") and e[1] == "Temps restant, 1 point"
              for e in events), "the score is in the gauge's name")
    pump(1)
    check(any(a.startswith("Nombre à représenter : ") for a in announcements()), "the next number is announced")
    game.terminate(); game.wait(10)

    # ---- A reading round (level 1): the answer typed on the French top row, no Shift ----
    events.clear()
    game, app = start(1)
    pump(1)
    xdo("key", "Down"); pump(0.5)
    xdo("key", "Tab"); xdo("key", "Return"); pump(0.5)
    xdo("key", "Return"); pump(1)
    # The child counts the active balls by their names.
    active = sum(1 for i in range(1, 11) if named(app, f"Boule {i}, active"))
    print(f"     active balls read: {active}")
    field = named(app, "Ta réponse")
    check(field is not None and "focused" in [s.value_nick for s in field.get_state_set().get_states()],
          "the answer field has the focus")
    # The top row's key codes 10..19 pressed without Shift: on the French
    # layout they type & é " ' ( - è _ ç à.
    events.clear()
    for digit in str(active):
        Atspi.generate_keyboard_event(10 + (int(digit) + 9) % 10, None, Atspi.KeySynthType.PRESSRELEASE)
    pump(1)
    text = Atspi.Text.get_text(field, 0, -1) if field else ""
    check(text == str(active), f"the typed answer is the digits ({text!r})")
    check(any(e[0].startswith("object:property-change:accessible-name") and e[1] == "Cadre de la réponse : juste"
              for e in events), "a typed answer: the verdict frame's name change is sent")
    print("     heard after typing:", announcements())
    check("C'est juste !" in announcements(), "a typed answer: \"C'est juste !\" is announced")
    xdo("key", "Return"); pump(1)
    print("     heard after Enter:", announcements())
    check(any(a.startswith("1 point.") for a in announcements()), "Enter: the point is announced")
finally:
    if game:
        game.terminate()
        try:
            game.wait(10)
        except Exception:
            game.kill()
    if xvfb:
        xvfb.terminate(); xvfb.wait(10)
    shutil.rmtree(home, ignore_errors=True)

sys.exit(1 if failures else 0)
