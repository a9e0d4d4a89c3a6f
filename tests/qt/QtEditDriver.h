#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "platform/IDialogHost.h"
#include "platform/qt/QtEdit.h"
#include "tests/qt/FieldDriver.h"

// A Qt field alone in a window, with a line edit beside it to take the focus.
struct LoneQtField {
    explicit LoneQtField(std::function<void(unsigned)> notify)
        : edit(new QtEdit(&window, std::move(notify))), other(new QLineEdit(&window)) {
        other->move(0, 40);
    }

    QWidget window;
    QtEdit* edit;
    QLineEdit* other;
};

// Plays the user's part on a lone Qt field in a shown window and counts what the field reports.
class QtEditDriver : private LoneQtField, public FieldDriver {
public:
    QtEditDriver() : LoneQtField([this](unsigned code) { Count(code); }), FieldDriver(*edit, *other) {
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
    }

    QtEdit& Field() { return *edit; }
    int changeNotifications = 0;
    int focusNotifications = 0;

private:
    void Count(unsigned code) {
        if (code == EN_CHANGE) ++changeNotifications;
        if (code == EN_SETFOCUS) ++focusNotifications;
    }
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
