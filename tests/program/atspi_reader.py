#!/usr/bin/python3
"""What a screen reader reads of the numivox windows, through the AT-SPI bus.

  atspi_reader.py tree          every object of the program, one a line: depth, role, name, text, runs,
                                "showing" or "hidden"
  atspi_reader.py lines NAME    the lines of the text object of that name, as a reader moves line by line
  atspi_reader.py caret NAME    the caret's offset in the text object of that name and its selection count
  atspi_reader.py events FILE   writes the program's events to FILE as they come, one a line, after "ready";
                                "locus:" lines tell when the focus reaches another object than before, which
                                is when a screen reader speaks it
  atspi_reader.py press NAME    the actions of the link of that name, then presses it: "defunct" once the
                                link has left, else "alive"
  atspi_reader.py states NAME   the states of the text object of that name, as "editable", "read-only" ...,
                                one a line
  atspi_reader.py insert NAME OFFSET TEXT  inserts the text into the text object of that name, as a screen reader
                                        edits it; prints "done" once it has asked
"""
import sys
import time

import pyatspi


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "numivox":
            return app
    return None


def escaped(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def text_of(accessible):
    try:
        return accessible.queryText()
    except NotImplementedError:
        return None


# "whole" when every offset lies inside its attribute run, else the first offset that does not.
def runs(text):
    for offset in range(text.characterCount):
        _, start, end = text.getAttributeRun(offset, True)
        if not start <= offset < end:
            return "split@%d:%d-%d" % (offset, start, end)
    return "whole"


def tree(accessible, depth):
    text = text_of(accessible)
    content = escaped(text.getText(0, -1)) if text else "-"
    showing = "showing" if accessible.getState().contains(pyatspi.STATE_SHOWING) else "hidden"
    print("\t".join([str(depth), accessible.getRoleName(), escaped(accessible.name or ""), content,
                     runs(text) if text else "-", showing]))
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            tree(child, depth + 1)


def find(accessible, name, fits=text_of):
    if accessible.name == name and fits(accessible):
        return accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        found = find(child, name, fits) if child is not None else None
        if found:
            return found
    return None


def named_text(name):
    app = program()
    return find(app, name) if app else None


def lines(name):
    found = named_text(name)
    if not found:
        return
    text = found.queryText()
    offset = 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        print(escaped(line))
        if end <= offset:
            break
        offset = end


def caret(name):
    found = named_text(name)
    if found:
        text = found.queryText()
        print("%d\t%d" % (text.caretOffset, text.getNSelections()))


def press(name):
    app = program()
    link = find(app, name, lambda accessible: accessible.getRole() == pyatspi.ROLE_LINK) if app else None
    if not link:
        return
    action = link.queryAction()
    names = [action.getName(index).lower() for index in range(action.nActions)]
    print("\t".join(["actions"] + names), flush=True)
    if "press" not in names:
        return
    action.doAction(names.index("press"))
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        link.clearCache()
        if link.getState().contains(pyatspi.STATE_DEFUNCT):
            print("defunct")
            return
        time.sleep(0.1)
    print("alive")


# The role and name of an object that may already have left the program, as a screen reader holds them.
def described(accessible):
    try:
        return [accessible.getRoleName(), escaped(accessible.name or "")]
    except Exception:
        return ["gone", ""]


def states(name):
    found = named_text(name)
    if found:
        for state in found.getState().getStates():
            print(state.value_nick)


def insert(name, offset, string):
    found = named_text(name)
    if found:
        found.queryEditableText().insertText(offset, string, len(string))
        print("done")


def events(path):
    out = open(path, "w", buffering=1)
    locus = [None]

    def heard(event):
        source = event.source
        try:
            ours = source is not None and source.getApplication().name == "numivox"
        except Exception:
            ours = False
        if not ours:
            return
        if event.type.startswith("object:state-changed:") and not event.detail1:
            return
        out.write("\t".join([event.type] + described(source)) + "\n")
        focused = event.type in ("focus:", "object:state-changed:focused")
        if focused and source != locus[0]:
            locus[0] = source
            out.write("\t".join(["locus:"] + described(source)) + "\n")

    pyatspi.Registry.registerEventListener(
        heard, "focus:", "object:state-changed:focused", "object:state-changed:selected",
        "object:selection-changed", "object:value-changed", "object:text-changed:insert",
        "object:text-caret-moved", "object:children-changed", "object:text-selection-changed")
    out.write("ready\n")
    pyatspi.Registry.start()


if __name__ == "__main__":
    if sys.argv[1] == "tree":
        app = program()
        if app:
            tree(app, 0)
    elif sys.argv[1] == "lines":
        lines(sys.argv[2])
    elif sys.argv[1] == "events":
        events(sys.argv[2])
    elif sys.argv[1] == "caret":
        caret(sys.argv[2])
    elif sys.argv[1] == "press":
        press(sys.argv[2])
    elif sys.argv[1] == "states":
        states(sys.argv[2])
    elif sys.argv[1] == "insert":
        insert(sys.argv[2], int(sys.argv[3]), sys.argv[4])
