#pragma once

#include <QTextEdit>
#include <algorithm>

// Where the view draws the character at the document's position, on the screen.
inline QRect CharacterArea(const QTextEdit& view, int position) {
    QTextCursor cursor(view.document());
    cursor.setPosition(position);
    const QRect before = view.cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect after = view.cursorRect(cursor);
    const int width = after.y() == before.y() ? std::max(1, after.x() - before.x()) : 1;
    const QRect character(before.x(), before.y(), width, before.height());
    return character.translated(view.viewport()->mapToGlobal(QPoint(0, 0)));
}
