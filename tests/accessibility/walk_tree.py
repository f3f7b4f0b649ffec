# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Walks the main window's accessibility tree over AT-SPI and checks what a screen reader gets:
every button and check box has a name, the column check boxes expose their tick and can be
toggled, and the preview's header cells say which column holds personal data."""
import sys
import time

import pyatspi

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def find_app(name, timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and name in (app.name or "").lower():
                return app
        time.sleep(0.5)
    return None


def walk(node, depth=0, limit=40):
    if node is None or depth > limit:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    # Tables: the header cells and the first rows are enough.
    if node.getRoleName() in ("table", "tree table") and count > 60:
        count = 60
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1, limit)


def nodes_with(app, role):
    return [n for n in walk(app) if n.getRoleName() == role]


def wait_for(predicate, timeout=15):
    deadline = time.time() + timeout
    while time.time() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.3)
    return predicate()


app = find_app("schleierwerk")
if app is None:
    print("FAIL: the application did not appear on the accessibility bus")
    sys.exit(1)

# The file given on the command line is loaded in the background: wait for its columns.
boxes = wait_for(lambda: [b for b in nodes_with(app, "check box") if b.name == "email"])
if not boxes:
    fail("no check box named after the column 'email'")

for table in nodes_with(app, "table"):
    print("table", repr(table.name), [(c.getRoleName(), c.name) for c in list(walk(table))[1:8]])

for role in ("push button", "check box", "toggle button", "combo box"):
    for node in nodes_with(app, role):
        # Controls that are not on screen (the spare rows of the column list) are not read.
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if not (node.name or "").strip():
            fail(f"a {role} without a name (description: {node.description!r})")

headers = wait_for(lambda: [n for n in walk(app) if n.getRoleName() in ("column header", "table column header")])
header_names = [h.name for h in headers]
print("header cells:", header_names)
if "Column B: email" not in header_names:
    fail(f"no header cell 'Column B: email' among {header_names}")

if boxes:
    box = boxes[0]
    if box.getState().contains(pyatspi.STATE_CHECKED):
        fail("the 'email' check box starts ticked")
    action = box.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    print("check box actions:", names)
    index = next((i for i, n in enumerate(names) if n in ("Toggle", "Press", "toggle", "press")), 0)
    action.doAction(index)
    ticked = wait_for(lambda: box.getState().contains(pyatspi.STATE_CHECKED))
    if not ticked:
        fail("toggling the 'email' check box through AT-SPI did not tick it")
    def fresh_walk():
        # The client library caches names; a screen reader is told of changes by events, which
        # the cache here may not follow, so read the tree afresh.
        try:
            app.clear_cache()
        except Exception:
            pass
        return walk(app)

    marked = wait_for(lambda: any("Column B: email, personal data" in (n.name or "")
                                  for n in fresh_walk() if n.getRoleName() in ("column header", "table column header")))
    if not marked:
        print("after the tick:", [(n.getRoleName(), n.name) for n in walk(app)
                                  if n.getRoleName() in ("column header", "table column header")])
        fail("the header cell of column B does not say that it holds personal data")

if failures:
    print(f"{len(failures)} accessibility problem(s)")
    sys.exit(1)
print("accessibility tree ok")
