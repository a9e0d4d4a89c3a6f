#pragma once

#include <QTest>
#include <QWidget>
#include <string>

#include "platform/qt/QtEdit.h"
#include "tests/fakes/EditRules.h"
#include "tests/qt/FieldActions.h"

// The user's actions on a real Qt field in a shown window, with the keys a user presses; elsewhere is the
// widget that takes the focus away.
class FieldDriver : public EditDriver {
public:
    FieldDriver(QtEdit& field, QWidget& elsewhere) : m_field(field), m_elsewhere(elsewhere) {}

    IEdit& Edit() override { return m_field; }
    // One key per character, as a keyboard sends it: a character outside the basic plane arrives as one
    // key with both of its UTF-16 units.
    void Type(const std::string& characters) override {
        const QString text = QString::fromStdString(characters);
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, &m_field, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
            i += units;
        }
    }
    void Paste(const std::string& text, PasteWay way) override { PasteInto(m_field, text, way); }
    void Cut() override { QTest::keyClick(&m_field, Qt::Key_X, Qt::ControlModifier); }
    void Undo() override { QTest::keyClick(&m_field, Qt::Key_Z, Qt::ControlModifier); }
    void FocusAway() override { m_elsewhere.setFocus(Qt::MouseFocusReason); }
    void MenuRedo() override { ChooseFromContextMenu(m_field, QStringLiteral("Redo")); }
    void Drop(const std::string& text) override { DropText(m_field, QString::fromStdString(text)); }
    void Compose(const std::string& text) override { ComposeText(m_field, QString::fromStdString(text)); }

private:
    QtEdit& m_field;
    QWidget& m_elsewhere;
};
