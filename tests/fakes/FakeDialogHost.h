/*
 * Fake dialog windows and their factory, for tests. The host builds one fake control per template
 * entry and routes each control's notifications to OnCommand with that control's id. These reach
 * the dialog only while RunModal has events set. Most window calls just record the request in
 * public fields for the test to read. A few act: a show from hidden first asks
 * OnWindowPosChanging, setting the rect calls OnMove, and centring uses workArea. The factory
 * refuses unknown template ids, and refuses every id while refusesWindows is set.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/IDialogFactory.h"
#include "resources/DialogTemplate.h"
#include "tests/fakes/FakeButton.h"
#include "tests/fakes/FakeCheckBox.h"
#include "tests/fakes/FakeComboBox.h"
#include "tests/fakes/FakeEdit.h"
#include "tests/fakes/FakeHtmlView.h"
#include "tests/fakes/FakeListBox.h"
#include "tests/fakes/FakeStatic.h"

// A dialog window in memory, with its template's controls placed at their dialog units as pixels.
// RunModal calls OnInitDialog and the first show, then whileRunning (the test's part of the loop), and
// returns; the loop "ran" until then.
class FakeDialogHost : public IDialogHost {
public:
    // The window starts at the template's size at the origin with a zero frame. A test may change
    // frame and workArea before RunModal.
    FakeDialogHost(const DialogTemplate& dialogTemplate, std::function<void(FakeDialogHost&)> whileRunning)
        : m_whileRunning(std::move(whileRunning)) {
        normalRect = {0, 0, dialogTemplate.cx, dialogTemplate.cy};
        templateSize = {dialogTemplate.cx, dialogTemplate.cy};
        for (const ControlTemplate& control : dialogTemplate.controls) Add(control);
    }

    // events is set before OnInitDialog, so the shows and moves it makes reach the dialog. The
    // automatic show is skipped if OnInitDialog already showed the window or ended the dialog.
    // Notifications after the return reach no one.
    int RunModal(IDialogEvents& dialogEvents) override {
        events = &dialogEvents;
        focusFirstTabStop = events->OnInitDialog();
        if (!ended && !visible) ShowWindow(SW_SHOW);
        if (!ended && m_whileRunning) m_whileRunning(*this);
        events = nullptr;
        return result;
    }
    // Only records the result; a whileRunning already running goes on to its end.
    void EndDialog(int dialogResult) override {
        ended = true;
        result = dialogResult;
    }
    // Returns null for an unknown id and for controls whose id is -1, since those never enter
    // m_controls.
    IControl* Control(int id) override {
        auto found = m_controls.find(id);
        return found == m_controls.end() ? nullptr : found->second;
    }
    IEdit* Edit(int id) override { return FindEdit(id); }
    IButton* Button(int id) override { return FindButton(id); }
    ICheckBox* CheckBox(int id) override { return Found(m_checkBoxes, id); }
    IComboBox* ComboBox(int id) override { return Found(m_comboBoxes, id); }
    IListBox* ListBox(int id) override { return FindListBox(id); }
    // Each call makes a new view, owned by htmlViews, so the pointer stays valid while the host
    // lives.
    IHtmlView* CreateHtmlView(const std::string& accessibleName) override {
        htmlViews.push_back(std::make_unique<FakeHtmlView>());
        htmlViews.back()->accessibleName = accessibleName;
        return htmlViews.back().get();
    }
    IStatic* Static(int id) override { return FindStatic(id); }
    // Every command is recorded. Going from hidden to shown while a dialog runs first asks
    // OnWindowPosChanging. If the dialog clears showWindow, the window stays hidden.
    void ShowWindow(int showCommand) override {
        shows.push_back(showCommand);
        if (showCommand != SW_HIDE && !visible && events) {
            WindowPosChange change{true};
            events->OnWindowPosChanging(change);
            if (!change.showWindow) return;
        }
        visible = showCommand != SW_HIDE;
    }
    bool IsWindowVisible() const override { return visible; }
    void SetForegroundWindow() override { ++foregroundRequests; }
    bool IsModalWindowOpen() const override { return modalWindowOpen; }
    void BringModalWindowToFront() override { ++modalWindowFrontRequests; }
    Rect GetNormalRect() const override { return normalRect; }
    // OnMove fires on every call while events is set, even when the rect is unchanged.
    void SetNormalRect(const Rect& rect) override {
        normalRect = rect;
        if (events) events->OnMove();
    }
    // An 800x600 rect with frame {16, 39} gives a client area of 784x561.
    Rect GetClientRect() const override {
        return {0, 0, normalRect.Width() - frame.cx, normalRect.Height() - frame.cy};
    }
    // The template's dialog units as pixels at 96 dpi, growing in proportion.
    Size TemplateWindowSize(Dpi dpi) const override {
        // At 144 dpi a template 200 units wide becomes 200*144/96 = 300, plus frame.cx; the
        // division rounds down.
        return {templateSize.cx * dpi.x / 96 + frame.cx, templateSize.cy * dpi.y / 96 + frame.cy};
    }
    void LayOutAt(Dpi dpi) override { layoutDpi = dpi; }
    // With the default work area and an 800x600 window, left = 960-400 = 560 and top = 540-300 =
    // 240. Moving through SetNormalRect also raises OnMove.
    void CenterWindow() override {
        const int left = (workArea.left + workArea.right) / 2 - normalRect.Width() / 2;
        const int top = (workArea.top + workArea.bottom) / 2 - normalRect.Height() / 2;
        ++centrings;
        SetNormalRect({left, top, left + normalRect.Width(), top + normalRect.Height()});
    }
    void SetTopmost(bool isTopmost) override { topmost = isTopmost; }
    void SetIcon(unsigned iconId) override { icon = iconId; }
    void TrackPopupMenu(unsigned menuId) override { popupMenus.push_back(menuId); }
    // Setting a timer id again replaces its interval, and killing an unknown id does nothing.
    void SetTimer(unsigned id, unsigned elapseMs) override { timers[id] = elapseMs; }
    void KillTimer(unsigned id) override { timers.erase(id); }

    FakeEdit* FindEdit(int id) { return Found(m_edits, id); }
    FakeButton* FindButton(int id) { return Found(m_buttons, id); }
    FakeStatic* FindStatic(int id) { return Found(m_statics, id); }
    FakeCheckBox* FindCheckBox(int id) { return Found(m_checkBoxes, id); }
    FakeComboBox* FindComboBox(int id) { return Found(m_comboBoxes, id); }
    FakeListBox* FindListBox(int id) { return Found(m_listBoxes, id); }

    IDialogEvents* events = nullptr;
    bool focusFirstTabStop = false;
    bool ended = false;
    int result = 0;
    std::vector<int> shows;
    bool visible = false;
    int foregroundRequests = 0;
    bool modalWindowOpen = false;  // a dialog or box of the program is open
    int modalWindowFrontRequests = 0;
    Rect normalRect;
    Size frame;  // counted in normalRect, outside the client area
    Rect workArea{0, 0, 1920, 1080};
    Size templateSize;
    std::optional<Dpi> layoutDpi;  // the last LayOutAt
    int centrings = 0;
    std::optional<bool> topmost;
    unsigned icon = 0;
    std::vector<unsigned> popupMenus;
    std::map<unsigned, unsigned> timers;
    std::string clipboard;  // shared by the edits
    std::vector<std::unique_ptr<FakeHtmlView>> htmlViews;

private:
    // Template units are taken as pixels. The notify lambda reads events when it fires, not when
    // it is made. When an id repeats, the later control is the one found.
    void Add(const ControlTemplate& control) {
        const Rect rect{control.x, control.y, control.x + control.cx, control.y + control.cy};
        const int id = control.id;
        auto notify = [this, id](unsigned notification) {
            if (events) events->OnCommand(id, notification);
        };
        IControl* added = nullptr;
        switch (control.kind) {
            // These three kinds all become FakeStatic, each owned by m_anonymousStatics. Only
            // those with an id other than -1 can be found.
            case ControlKind::Static:
            case ControlKind::Icon:
            case ControlKind::GroupBox:
                m_anonymousStatics.push_back(std::make_unique<FakeStatic>());
                added = m_anonymousStatics.back().get();
                if (id != -1) m_statics[id] = m_anonymousStatics.back().get();
                break;
            case ControlKind::Edit:
                added = (m_edits[id] = std::make_unique<FakeEdit>(notify, &clipboard)).get();
                break;
            case ControlKind::Button:
                added = (m_buttons[id] = std::make_unique<FakeButton>()).get();
                break;
            case ControlKind::CheckBox:
                added = (m_checkBoxes[id] = std::make_unique<FakeCheckBox>(notify)).get();
                break;
            case ControlKind::ComboBox:
                added = (m_comboBoxes[id] = std::make_unique<FakeComboBox>(control.items, notify)).get();
                break;
            case ControlKind::ListBox:
                added = (m_listBoxes[id] = std::make_unique<FakeListBox>(notify)).get();
                break;
        }
        added->SetPlacement(rect);
        if (id != -1) m_controls[id] = added;
    }

    // Serves maps of unique_ptr and of raw pointers alike: dereferencing the mapped value and
    // taking its address gives the control's pointer. Ownership stays with the map.
    template <typename Controls>
    static auto Found(const Controls& controls, int id) -> decltype(&*controls.begin()->second) {
        auto found = controls.find(id);
        return found == controls.end() ? nullptr : &*found->second;
    }

    std::function<void(FakeDialogHost&)> m_whileRunning;
    std::map<int, IControl*> m_controls;
    std::map<int, std::unique_ptr<FakeEdit>> m_edits;
    std::map<int, std::unique_ptr<FakeButton>> m_buttons;
    std::map<int, std::unique_ptr<FakeCheckBox>> m_checkBoxes;
    std::map<int, std::unique_ptr<FakeComboBox>> m_comboBoxes;
    std::map<int, std::unique_ptr<FakeListBox>> m_listBoxes;
    std::map<int, FakeStatic*> m_statics;
    std::vector<std::unique_ptr<FakeStatic>> m_anonymousStatics;  // every static, those without an id too
};

// Makes fake windows from the program's templates; counts them and lets a test act while each one runs.
class FakeDialogFactory : public IDialogFactory {
public:
    // The parent is ignored. Each host copies whileRunning as it is at creation, and created lists
    // only the windows actually made.
    std::unique_ptr<IDialogHost> CreateDialogHost(int templateId, IDialogHost*) override {
        const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
        if (!dialogTemplate || refusesWindows) return nullptr;
        created.push_back(templateId);
        return std::make_unique<FakeDialogHost>(*dialogTemplate, whileRunning);
    }

    std::vector<int> created;
    std::function<void(FakeDialogHost&)> whileRunning;
    bool refusesWindows = false;  // as a window system out of resources
};
