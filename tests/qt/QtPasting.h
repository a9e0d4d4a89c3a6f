#pragma once

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <string>

#include "platform/qt/QtEdit.h"
#include "tests/fakes/EditRules.h"
#include "tests/qt/FieldActions.h"

// Whether this platform has X11's primary selection, which the middle button pastes.
inline bool HasPrimarySelection() { return QGuiApplication::clipboard()->supportsSelection(); }

// The middle of the caret, where a click leaves the caret as it is.
inline QPoint CaretPoint(const QtEdit& field) {
    return static_cast<const QLineEdit&>(field).inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

// Pastes text into a shown field as the user does with the keys, the context menu or the middle button, or as
// the program does through IEdit::Paste.
inline void PasteInto(QtEdit& field, const std::string& text, PasteWay way) {
    const QString pasted = QString::fromStdString(text);
    if (way == PasteWay::MiddleClick) {
        QGuiApplication::clipboard()->setText(pasted, QClipboard::Selection);
        QTest::mouseClick(&field, Qt::MiddleButton, {}, CaretPoint(field));
        return;
    }
    QGuiApplication::clipboard()->setText(pasted);
    switch (way) {
        case PasteWay::CtrlV:
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
            break;
        case PasteWay::ShiftInsert:
            QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case PasteWay::ContextMenu:
            ChooseFromContextMenu(field, QStringLiteral("Paste"));
            break;
        default:
            static_cast<IEdit&>(field).Paste();
            break;
    }
}
