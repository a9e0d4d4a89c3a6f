/*
 * A check box double with one ticked flag. SetCheck takes any non-zero state as ticked, and Click,
 * the user's action, flips the flag before it reports BN_CLICKED.
 */
#pragma once

#include <functional>

#include "platform/ICheckBox.h"
#include "platform/IDialogHost.h"

// A two-state automatic check box; Click is the user's.
class FakeCheckBox : public ICheckBox {
public:
    explicit FakeCheckBox(std::function<void(unsigned)> notify = {}) : m_notify(std::move(notify)) {}

    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }
    void SetCheck(int state) override { ticked = state != 0; }
    int GetCheck() const override { return ticked ? 1 : 0; }

    void Click() {
        ticked = !ticked;
        if (m_notify) m_notify(BN_CLICKED);
    }

    bool ticked = false;
    Rect placement;

private:
    std::function<void(unsigned)> m_notify;
};
