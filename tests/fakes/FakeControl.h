#pragma once

#include <functional>
#include <string>

#include "platform/IDialogHost.h"

class FakeControl : public IControl {
public:
    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }

    Rect placement;
};

class FakeStatic : public IStatic {
public:
    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }
    void SetWindowText(const std::string& newText) override { text = newText; }

    Rect placement;
    std::string text;
};

// An automatic check box; Click is the user's click.
class FakeCheckBox : public ICheckBox {
public:
    explicit FakeCheckBox(std::function<void(unsigned)> notify) : m_notify(std::move(notify)) {}

    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }
    bool GetCheck() const override { return checked; }
    void SetCheck(bool check) override { checked = check; }

    void Click() {
        checked = !checked;
        if (m_notify) m_notify(BN_CLICKED);
    }

    Rect placement;
    bool checked = false;

private:
    std::function<void(unsigned)> m_notify;
};
