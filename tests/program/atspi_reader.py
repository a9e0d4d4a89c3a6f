#!/usr/bin/python3
"""What a screen reader reads of the numivox windows, through the AT-SPI bus.

  atspi_reader.py tree          every object of the program, one a line: depth, role, name, text, runs
  atspi_reader.py lines NAME    the lines of the text object of that name, as a reader moves line by line
  atspi_reader.py events FILE   writes the program's events to FILE as they come, one a line, after "ready"
  atspi_reader.py selections NAME       the selections of the text object of that name, "start-end" a line
  atspi_reader.py insert NAME OFFSET TEXT  inserts the text into the text object of that name, as a screen reader
                                        edits it; prints "done" once it has asked
"""
import sys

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
    print("\t".join([str(depth), accessible.getRoleName(), escaped(accessible.name or ""), content,
                     runs(text) if text else "-"]))
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            tree(child, depth + 1)


def find(accessible, name):
    if accessible.name == name and text_of(accessible):
        return accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        found = find(child, name) if child is not None else None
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


def selections(name):
    found = named_text(name)
    if not found:
        return
    text = found.queryText()
    for index in range(text.getNSelections()):
        print("%d-%d" % text.getSelection(index))


def insert(name, offset, string):
    found = named_text(name)
    if found:
        found.queryEditableText().insertText(offset, string, len(string))
        print("done")


def events(path):
    out = open(path, "w", buffering=1)

    def heard(event):
        source = event.source
        if source is None or source.getApplication() is None or source.getApplication().name != "numivox":
            return
        if event.type.startswith("object:state-changed:") and not event.detail1:
            return
        out.write("\t".join([event.type, source.getRoleName(), escaped(source.name or "")]) + "\n")

    pyatspi.Registry.registerEventListener(
        heard, "focus:", "object:state-changed:focused", "object:state-changed:selected",
        "object:selection-changed", "object:value-changed", "object:text-changed:insert",
        "object:text-caret-moved", "object:text-selection-changed")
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
    elif sys.argv[1] == "selections":
        selections(sys.argv[2])
    elif sys.argv[1] == "insert":
        insert(sys.argv[2], int(sys.argv[3]), sys.argv[4])
