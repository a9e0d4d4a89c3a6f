#pragma once

// What a user does to a Qt field beyond typing, delivered the way the window system delivers it.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <string>

#include "platform/qt/QtEdit.h"
#include "tests/fakes/EditRules.h"

// Opens the field's context menu and chooses the item labelled label ("Paste", "Redo") if it shows and is
// enabled, as a user would; otherwise closes the menu.
inline void ChooseFromContextMenu(QWidget& field, const QString& label) {
    QTimer::singleShot(0, [label] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* item : menu->actions()) {
            const QString shown = item->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            if (shown == label && item->isVisible() && item->isEnabled()) chosen = item;
        }
        menu->close();
        if (chosen) chosen->trigger();
    });
    const QPoint middle = field.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, field.mapToGlobal(middle));
    QApplication::sendEvent(&field, &event);
}

// Drags text over the field's window and drops it on the field: the window hands a drop only to a widget
// that accepts drops.
inline void DropText(QWidget& field, const QString& text) {
    QWindow* window = field.window()->windowHandle();
    QMimeData data;
    data.setText(text);
    const QPoint at = field.mapTo(field.window(), field.rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
}

// An input method commits text to the focused field, once the field has said that it takes input methods.
inline void ComposeText(QWidget& field, const QString& text) {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(&field, &query);
    if (!query.value(Qt::ImEnabled).toBool()) return;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&field, &commit);
}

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
