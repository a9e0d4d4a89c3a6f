#pragma once

#include <xcb/xcb.h>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/IDialogHost.h"
#include "platform/qt/DialogUnits.h"
#include "resources/DialogTemplate.h"

// Whether a window that owner owns stays above other windows: it shares its owner's layer, as Windows puts
// the owned windows of a topmost window above every other window, even while the owner is hidden.
bool OwnedWindowStaysOnTop(const QWidget& owner);

// The window of a dialog, built from its template: controls in tab order, dialog units turned into pixels
// from the template font's base units at the window's dpi (the display's unless laid out again at another).
// It runs its own loop, so hiding it ends nothing, and routes Enter, Esc and the close box to the dialog
// instead of closing.
class QtDialogHost : public QWidget, public IDialogHost {
    Q_OBJECT

public:
    QtDialogHost(const DialogTemplate& dialogTemplate, QWidget* owner, int dpiX, int dpiY);
    ~QtDialogHost() override;

    int RunModal(IDialogEvents& events) override;
    void EndDialog(int result) override;
    IControl* Control(int id) override;
    IEdit* Edit(int id) override;
    IButton* Button(int id) override;
    ICheckBox* CheckBox(int id) override;
    IComboBox* ComboBox(int id) override;
    IListBox* ListBox(int id) override;
    IHtmlView* CreateHtmlView(const std::string& accessibleName) override;
    IStatic* Static(int id) override;
    void ShowWindow(int showCommand) override;
    bool IsWindowVisible() const override;
    void SetForegroundWindow() override;
    bool IsModalWindowOpen() const override;
    void BringModalWindowToFront() override;
    Rect GetNormalRect() const override;
    void SetNormalRect(const Rect& rect) override;
    Rect GetClientRect() const override;
    Size TemplateWindowSize(Dpi dpi) const override;
    void LayOutAt(Dpi dpi) override;
    void CenterWindow() override;
    void SetTopmost(bool topmost) override;
    void SetIcon(unsigned iconId) override;
    void TrackPopupMenu(unsigned menuId) override;
    void SetTimer(unsigned id, unsigned elapseMs) override;
    void KillTimer(unsigned id) override;

protected:
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QFont TemplateFontAt(Dpi dpi) const;
    BaseUnits TemplateBaseUnits(Dpi dpi) const;
    // Makes the template's controls, in its order; PlaceControls sizes the window and places them.
    void BuildControls();
    void PlaceControls(BaseUnits units);
    QWidget* MakeControl(const ControlTemplate& control, IControl*& created);
    // Screen readers take the controls a group box surrounds as its contents only when they are its children.
    void FrameGroupedControls();
    void Notify(int id, unsigned notification);
    // Qt tells a hidden window of a move only when it is shown; the dialog hears of it at once.
    void MoveTo(int left, int top);
    void OnFirstIdle(bool focusFirstTabStop);
    void GiveBackFocusKeptWhileHidden();
    void AskWindowManagerToRestore();
    void RestoreWhenTakenInMinimised(const xcb_generic_event_t& event);
    // The id that Enter sends: a focused ordinary push button's own, else the default one.
    int EnterCommandId() const;
    // The Windows frame around the client area at dpi.
    static Size WindowsFrame(Dpi dpi);

    const DialogTemplate m_template;
    Dpi m_dpi;  // what the window is laid out at
    IDialogEvents* m_events = nullptr;
    QEventLoop m_loop;
    bool m_ended = false;
    int m_result = 0;
    int m_defaultId = 0;  // the template's first default push button, else IDOK
    // Every control with an id, whatever its kind.
    std::map<int, IControl*> m_controls;
    // Every control, in the template's order.
    std::vector<IControl*> m_templateControls;
    std::map<unsigned, std::unique_ptr<QTimer>> m_timers;
    // The control that had the focus when the window was activated while hidden.
    QPointer<QWidget> m_focusKeptWhileHidden;
    // Shown normal from hidden and minimised, the window waits for the window manager to take it in.
    bool m_restoreWhenTakenIn = false;
};
