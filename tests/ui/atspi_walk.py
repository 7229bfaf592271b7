#!/usr/bin/python3
"""Reads the windows through the accessibility bus (AT-SPI) as a screen
reader reads them, under a virtual display.

  atspi_walk.py --check SPEAK CLI        every window: each object a user
                                         reaches by the keyboard has a name
  atspi_walk.py --print SPEAK FORM [STEP...] [-- FORM [STEP...]]...
                                         prints each window as spoken: one
                                         object a line, role, name,
                                         description and value

SPEAK is the velmorante-speak program, CLI the driver (it lists the windows).
Exits 77 (skipped) where Xvfb, D-Bus or pyatspi is missing.
"""
import os
import shutil
import subprocess
import sys
import time

SKIP = 77


def skip(why):
    print("skipped: " + why)
    sys.exit(SKIP)


def under_bus():
    """Runs this script again in a session bus on a virtual display."""
    for tool in ("xvfb-run", "dbus-run-session"):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        skip("at-spi2-core is not installed")
    env = dict(os.environ, VELMORANTE_ATSPI_INSIDE="1")
    env.pop("QT_QPA_PLATFORM", None)
    cmd = ["dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
           sys.executable] + sys.argv
    sys.exit(subprocess.call(cmd, env=env))


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, -1)
    except Exception:
        return ""


def value_of(acc, role):
    if role in ("text", "entry", "combo box", "password text"):
        return text_of(acc)
    try:
        return str(acc.queryValue().currentValue)
    except Exception:
        return ""


def spoken(pyatspi, acc, depth, out, faults, window):
    try:
        states = acc.getState()
        role = acc.getRoleName()
        name = acc.name or ""
        desc = acc.description or ""
    except Exception:
        return
    showing = states.contains(pyatspi.STATE_SHOWING)
    if not showing and depth > 0:
        return
    if role == "combo box" and not name:
        # a list reads by the label it is labelled by
        for rel in acc.getRelationSet():
            if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY and rel.getNTargets():
                name = rel.getTarget(0).name or text_of(rel.getTarget(0))
    if role == "label" and not name:
        name = text_of(acc)
    value = value_of(acc, role)
    # a notification object and the focus ring say nothing until they show
    if name or value or role not in ("filler", "panel", "label"):
        line = "  " * depth + role + " | " + name
        if desc:
            line += " | " + desc
        if value and value != name:
            line += " | valore: " + value
        out.append(line)
    if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SENSITIVE) \
            and role not in ("frame", "dialog", "scroll pane", "filler", "panel") and not name.strip():
        faults.append(window + ": a " + role + " without a name")
    for i in range(acc.childCount):
        spoken(pyatspi, acc.getChildAtIndex(i), depth + 1, out, faults, window)


def read(speak, windows):
    """Starts SPEAK on the windows and returns (lines, faults)."""
    import pyatspi
    subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    args = [speak]
    for k, w in enumerate(windows):
        if k:
            args.append("--")
        args += w
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    app = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env)
    if app.stdout.readline().strip() != b"ready":
        app.kill()
        sys.exit("velmorante-speak did not start")
    name = os.path.basename(speak)
    desktop = pyatspi.Registry.getDesktop(0)
    found = None
    for _ in range(50):
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == name:
                found = a
        if found is not None and found.childCount >= len(windows):
            break
        time.sleep(0.2)
    lines, faults = [], []
    if found is None:
        app.kill()
        sys.exit("the accessibility bus does not list " + name)
    for i in range(found.childCount):
        w = found.getChildAtIndex(i)
        spoken(pyatspi, w, 0, lines, faults, w.name)
        lines.append("")
    app.stdin.close()
    app.wait(timeout=30)
    return lines, faults


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ("--check", "--print"):
        sys.exit(__doc__)
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("python3-pyatspi is not installed")
    if not os.environ.get("VELMORANTE_ATSPI_INSIDE"):
        under_bus()
    speak = sys.argv[2]
    if sys.argv[1] == "--print":
        windows = [[]]
        for a in sys.argv[3:]:
            if a == "--":
                windows.append([])
            else:
                windows[-1].append(a)
        lines, faults = read(speak, windows)
        print("\n".join(lines))
    else:
        forms = subprocess.run([sys.argv[3], "list"], capture_output=True, text=True, check=True)
        names = [line.split("\t")[0] for line in forms.stdout.splitlines() if line]
        faults, count, objects = [], 0, 0
        # a few windows at a time: each start reads its windows fresh
        for k in range(0, len(names), 25):
            lines, f = read(speak, [[n] for n in names[k:k + 25]])
            faults += f
            count += sum(1 for line in lines if line and not line.startswith(" "))
            objects += sum(1 for line in lines if line.startswith(" "))
        print("%d windows of %d read, %d objects, %d without a name" % (count, len(names), objects, len(faults)))
        for f in faults:
            print(f)
        sys.exit(1 if faults or count < len(names) else 0)


main()
