# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Drives the real application's update window over AT-SPI, as a screen reader user would: waits
for the offer that the launch check shows, presses "Install and Relaunch", and measures until the
new version runs. Prints the time from the press to the new process and the peak memory (VmHWM)
of the application and of the helper while it ran.
    update_app_probe.py APP_PID TREE"""
import os
import sys
import time

import pyatspi

app_pid, tree = int(sys.argv[1]), sys.argv[2]


def find_button(name, timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.get_process_id() != app_pid:
                continue
            stack = [app]
            while stack:
                node = stack.pop()
                try:
                    if node.getRoleName() == "push button" and node.name == name:
                        return node
                    stack.extend(node.getChildAtIndex(k) for k in range(node.childCount))
                except Exception:
                    continue
        time.sleep(0.3)
    return None


def programs():
    found = {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                program = f.read().split(b"\0", 1)[0].decode()
            with open(f"/proc/{pid}/status") as f:
                hwm = [int(l.split()[1]) for l in f if l.startswith("VmHWM:")]
        except OSError:
            continue
        if program.startswith(tree) and hwm:
            found[int(pid)] = (os.path.basename(program), hwm[0])
    return found


button = find_button("Install and Relaunch")
if button is None:
    sys.exit("no offer appeared")
before = programs().get(app_pid, ("", 0))[1]
start = time.monotonic()
button.queryAction().doAction(0)
peaks = {}
new_pid = None
while time.monotonic() - start < 60:
    for pid, (name, hwm) in programs().items():
        key = name if pid == app_pid or name != "schleierwerk" else "schleierwerk (new)"
        peaks[key] = max(peaks.get(key, 0), hwm)
        if name == "schleierwerk" and pid != app_pid:
            new_pid = pid
    if new_pid is not None:
        break
    time.sleep(0.02)
elapsed = time.monotonic() - start
print(f"  press to the new version's process: {elapsed:.2f} s (new pid {new_pid})")
print(f"  application before the press: {before / 1024:.1f} MiB")
for name, kib in sorted(peaks.items()):
    print(f"  peak memory {name}: {kib / 1024:.1f} MiB")
if new_pid:
    time.sleep(1)
    os.kill(new_pid, 15)
sys.exit(0 if new_pid else 1)
