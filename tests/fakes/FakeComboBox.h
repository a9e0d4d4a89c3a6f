/*
 * A combo box double that holds its items and a selected index, where -1 means none. Choose stands
 * for the user and reports CBN_SELCHANGE.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/IComboBox.h"
#include "platform/IDialogHost.h"

// A drop-down list with its template's items; Choose is the user's.
class FakeComboBox : public IComboBox {
public:
    FakeComboBox(std::vector<std::string> initialItems, std::function<void(unsigned)> notify = {})
        : items(std::move(initialItems)), m_notify(std::move(notify)) {}

    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }
    // With three items, an index of 3 or -2 clears the selection to -1 and is not stored.
    void SetCurSel(int index) override {
        selection = index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
    }
    int GetCurSel() const override { return selection; }

    // Reports the change even when the index was out of range and the selection became -1.
    void Choose(int index) {
        SetCurSel(index);
        if (m_notify) m_notify(CBN_SELCHANGE);
    }

    std::vector<std::string> items;
    int selection = -1;
    Rect placement;

private:
    std::function<void(unsigned)> m_notify;
};
