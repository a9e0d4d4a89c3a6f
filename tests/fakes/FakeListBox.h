/*
 * Keeps the items and the selected index as public members. Click sets the selection and sends
 * LBN_SELCHANGE; DoubleClick does the same and then sends LBN_DBLCLK, each through the optional
 * callback.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/IListBox.h"

// A list box in memory; Click and DoubleClick are the user's, and notify as a real list does.
class FakeListBox : public IListBox {
public:
    explicit FakeListBox(std::function<void(unsigned)> notify = {}) : m_notify(std::move(notify)) {}

    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }
    void InsertString(int index, const std::string& text) override {
        // The index must lie in 0..size; the insertion does not check it.
        items.insert(items.begin() + index, text);
    }
    int GetCount() const override { return static_cast<int>(items.size()); }
    int GetCurSel() const override { return selected; }
    std::string GetText(int index) const override {
        // An index out of range, including the -1 of no selection, yields an empty string.
        return index >= 0 && index < GetCount() ? items[static_cast<std::size_t>(index)] : std::string();
    }
    void SetHorizontalExtent(int pixels) override { extent = pixels; }

    void Click(int index) {
        // The index is stored as given, so a test may click a row that does not exist.
        selected = index;
        Notify(LBN_SELCHANGE);
    }
    void DoubleClick(int index) {
        Click(index);
        Notify(LBN_DBLCLK);
    }

    std::vector<std::string> items;
    int selected = -1;
    int extent = 0;
    Rect placement;

private:
    void Notify(unsigned notification) {
        if (m_notify) m_notify(notification);
    }

    std::function<void(unsigned)> m_notify;
};
