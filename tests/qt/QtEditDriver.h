#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "platform/IDialogHost.h"
#include "platform/qt/QtEdit.h"
#include "tests/fakes/EditRules.h"
#include "tests/qt/FieldActions.h"
#include "tests/qt/QtPasting.h"

// Plays the user's part on a real Qt field in a shown window, with the keys a user presses.
class QtEditDriver : public EditDriver {
public:
    QtEditDriver()
        : m_edit(new QtEdit(&m_window, [this](unsigned code) { Count(code); })),
          m_other(new QLineEdit(&m_window)) {
        m_other->move(0, 40);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        m_edit->setFocus();
    }

    IEdit& Edit() override { return *m_edit; }
    void Type(const std::string& characters) override {
        QTest::keyClicks(m_edit, QString::fromStdString(characters));
    }
    void Paste(const std::string& text, PasteWay way) override { PasteInto(*m_edit, text, way); }
    void Cut() override { QTest::keyClick(m_edit, Qt::Key_X, Qt::ControlModifier); }
    void Undo() override { QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier); }
    void FocusAway() override { m_other->setFocus(Qt::MouseFocusReason); }
    void MenuRedo() override { ChooseFromContextMenu(*m_edit, QStringLiteral("Redo")); }
    void Drop(const std::string& text) override { DropText(*m_edit, QString::fromStdString(text)); }
    void Compose(const std::string& text) override { ComposeText(*m_edit, QString::fromStdString(text)); }

    QtEdit& Field() { return *m_edit; }
    int changeNotifications = 0;
    int focusNotifications = 0;

private:
    void Count(unsigned code) {
        if (code == EN_CHANGE) ++changeNotifications;
        if (code == EN_SETFOCUS) ++focusNotifications;
    }

    QWidget m_window;
    QtEdit* m_edit;
    QLineEdit* m_other;
};

inline bool UsesTheMiddleButton(const EditRule& rule) {
    return std::any_of(rule.steps.begin(), rule.steps.end(), [](const EditStep& step) {
        return step.kind == EditStep::Paste && step.way == PasteWay::MiddleClick;
    });
}

// Plays the rule's steps on a new field and checks what it shows and reports.
inline void ExpectRuleKept(const EditRule& rule) {
    QtEditDriver driver;
    PlaySteps(driver, rule.steps);
    EXPECT_EQ(driver.Edit().GetWindowText(), rule.text);
    EXPECT_EQ(driver.Edit().GetSel(), rule.selection);
    EXPECT_EQ(driver.changeNotifications, rule.changeNotifications);
}
