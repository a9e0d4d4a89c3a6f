#include "platform/qt/QtDialogHost.h"

#include <qpa/qplatformwindow.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QRawFont>
#include <QScreen>
#include <QWindow>
#include <QtEndian>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/linux/XcbAtoms.h"
#include "platform/qt/AccessibleInterfaces.h"
#include "platform/qt/Cp1252.h"
#include "platform/qt/QtButton.h"
#include "platform/qt/QtCheckBox.h"
#include "platform/qt/QtComboBox.h"
#include "platform/qt/QtEdit.h"
#include "platform/qt/QtGroupBox.h"
#include "platform/qt/QtHtmlView.h"
#include "platform/qt/QtListBox.h"
#include "platform/qt/QtStatic.h"
#include "platform/qt/QtX11Connection.h"
#include "platform/qt/ResourcePaths.h"
#include "platform/qt/TemplateFont.h"
#include "platform/qt/WidgetPlacement.h"
#include "resources/Menu.h"

namespace {

// The shortest interval of a window timer.
constexpr unsigned kMinimumTimerMs = 10;

// An owned window is a dialog to the window system, transient for its owner, so that the window manager keeps
// it above its owner; it also shares its owner's layer (see OwnedWindowStaysOnTop).
Qt::WindowFlags WindowFlagsFor(unsigned style, const QWidget* owner) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    flags |= owner ? Qt::Dialog : Qt::Window;
    flags.setFlag(Qt::WindowStaysOnTopHint, owner && OwnedWindowStaysOnTop(*owner));
    if (style & DS_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & DS_SYSMENU) flags |= Qt::WindowSystemMenuHint;
    if (style & DS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

quint16 BigEndianAt(const QByteArray& table, qsizetype offset) {
    return table.size() < offset + 2 ? 0 : qFromBigEndian<quint16>(table.constData() + offset);
}

// The font's base units as Windows measures them, from its OS/2 and head tables; Qt's own height rounds the
// ascent and descent each to the nearest pixel and comes out a pixel short of Windows' at some sizes.
BaseUnits MeasuredBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    constexpr qsizetype kWinAscent = 74, kWinDescent = 76, kUnitsPerEm = 18;
    BaseUnits units =
        BaseUnitsFromMetrics(letters, BigEndianAt(os2, kWinAscent), BigEndianAt(os2, kWinDescent),
                             BigEndianAt(head, kUnitsPerEm), font.pixelSize());
    if (units.cy == 0) units.cy = metrics.height();  // a face without those tables
    return units;
}

// What screen readers call a control: the name its template gives it, else, for a field or a list, the text
// of the static label just before it in the template, as Windows names the controls of a dialog. Buttons,
// check boxes and labels have their own text.
QString AccessibleNameOf(const DialogTemplate& dialogTemplate, std::size_t index) {
    const ControlTemplate& control = dialogTemplate.controls[index];
    if (!control.accessibleName.empty()) return ToQString(control.accessibleName);
    const bool hasNoTextOfItsOwn = control.kind == ControlKind::Edit ||
                                   control.kind == ControlKind::ComboBox ||
                                   control.kind == ControlKind::ListBox;
    if (!hasNoTextOfItsOwn || index == 0) return {};
    const ControlTemplate& before = dialogTemplate.controls[index - 1];
    if (before.kind != ControlKind::Static) return {};
    return ToQString(before.text).remove(QLatin1Char('&'));
}

// The control of that id when it is of that kind, else nullptr.
template <typename Kind>
Kind* FoundAs(const std::map<int, IControl*>& controls, int id) {
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : dynamic_cast<Kind*>(found->second);
}

// The new control is both the widget and the control the dialog sees.
template <typename Widget>
QWidget* Made(Widget* widget, IControl*& created) {
    created = widget;
    return widget;
}

// A read-only edit shows the dialog's face behind its text, as on Windows.
void ShowReadOnly(QtEdit& edit) {
    edit.setReadOnly(true);
    QPalette face = edit.palette();
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    edit.setPalette(face);
}

// ICCCM's window states.
constexpr std::uint32_t kNormalState = 1, kIconicState = 3;

// ICCCM's two atoms, asked of the program's one display once: the window manager's restoring is asked for
// while events are being handled.
struct StateAtoms {
    xcb_atom_t wmState;
    xcb_atom_t wmChangeState;
};

const StateAtoms& StateAtomsOf(xcb_connection_t* connection) {
    static const StateAtoms atoms = [connection] {
        const std::vector<xcb_atom_t> interned = InternAtoms(connection, {"WM_STATE", "WM_CHANGE_STATE"});
        return StateAtoms{interned[0], interned[1]};
    }();
    return atoms;
}

// The window manager keeps the window minimised: its WM_STATE says so.
bool IsIconic(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t wmState) {
    auto* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 1), nullptr);
    const bool iconic = reply && xcb_get_property_value_length(reply) >= 4 &&
                        *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) == kIconicState;
    free(reply);
    return iconic;
}

}  // namespace

bool OwnedWindowStaysOnTop(const QWidget& owner) {
    return owner.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QtDialogHost::QtDialogHost(const DialogTemplate& dialogTemplate, QWidget* owner, int dpiX, int dpiY)
    : QWidget(owner, WindowFlagsFor(dialogTemplate.style, owner)),
      m_template(dialogTemplate),
      m_dpi{dpiX, dpiY} {
    InstallAccessibleInterfaces();
    setWindowTitle(ToQString(dialogTemplate.caption));
    if (owner) setWindowModality(Qt::ApplicationModal);
    QPalette face = palette();
    face.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(face);
    setFont(TemplateFontAt(m_dpi));
    BuildControls();
    PlaceControls(TemplateBaseUnits(m_dpi));
    FrameGroupedControls();
    if (!m_defaultId) m_defaultId = IDOK;
}

QtDialogHost::~QtDialogHost() = default;

QFont QtDialogHost::TemplateFontAt(Dpi dpi) const {
    return TemplateFont(m_template.fontFace, m_template.pointSize, dpi.y);
}

BaseUnits QtDialogHost::TemplateBaseUnits(Dpi dpi) const {
    const BaseUnits units = KnownBaseUnits(m_template.fontFace, m_template.pointSize, dpi.x, dpi.y);
    return units.cx != 0 ? units : MeasuredBaseUnits(TemplateFontAt(dpi));
}

Size QtDialogHost::TemplateWindowSize(Dpi dpi) const {
    const Rect client = MapDialogRect(0, 0, m_template.cx, m_template.cy, TemplateBaseUnits(dpi));
    const Size frame = WindowsFrame(dpi);
    return {client.Width() + frame.cx, client.Height() + frame.cy};
}

void QtDialogHost::LayOutAt(Dpi dpi) {
    if (dpi == m_dpi) return;
    m_dpi = dpi;
    setFont(TemplateFontAt(dpi));
    PlaceControls(TemplateBaseUnits(dpi));
}

void QtDialogHost::BuildControls() {
    for (std::size_t index = 0; index < m_template.controls.size(); ++index) {
        const ControlTemplate& control = m_template.controls[index];
        IControl* created = nullptr;
        QWidget* widget = MakeControl(control, created);
        const bool takesFocus = control.kind != ControlKind::Static && control.kind != ControlKind::Icon &&
                                control.kind != ControlKind::GroupBox;
        if (takesFocus && !(control.style & CS_TABSTOP)) widget->setFocusPolicy(Qt::ClickFocus);
        const QString accessibleName = AccessibleNameOf(m_template, index);
        if (!accessibleName.isEmpty()) widget->setAccessibleName(accessibleName);
        m_templateControls.push_back(created);
        if (control.id != -1) m_controls[control.id] = created;
    }
}

// The group boxes go first: the controls they frame are placed within them.
void QtDialogHost::PlaceControls(BaseUnits units) {
    const Rect client = MapDialogRect(0, 0, m_template.cx, m_template.cy, units);
    setFixedSize(client.Width(), client.Height());
    for (const bool groupBoxes : {true, false})
        for (std::size_t index = 0; index < m_template.controls.size(); ++index) {
            const ControlTemplate& control = m_template.controls[index];
            if ((control.kind == ControlKind::GroupBox) != groupBoxes) continue;
            m_templateControls[index]->SetPlacement(
                MapDialogRect(control.x, control.y, control.cx, control.cy, units));
        }
}

void QtDialogHost::FrameGroupedControls() {
    const QList<QtGroupBox*> groups = findChildren<QtGroupBox*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto surrounds = [control](const QWidget* group) {
            return group != control && group->geometry().contains(control->geometry());
        };
        const auto group = std::find_if(groups.begin(), groups.end(), surrounds);
        if (group == groups.end()) continue;
        const Rect placement = PlacementOf(*control);
        control->setParent(*group);
        Place(*control, placement);
    }
    // A template lists a frame after the controls inside it; the frames stay beneath the other controls and
    // come first, in the template's order, for screen readers too.
    std::for_each(groups.rbegin(), groups.rend(), [](QtGroupBox* group) { group->lower(); });
}

QWidget* QtDialogHost::MakeControl(const ControlTemplate& control, IControl*& created) {
    const int id = control.id;
    auto notify = [this, id](unsigned notification) { Notify(id, notification); };
    switch (control.kind) {
        case ControlKind::Static:
            return Made(new QtStatic(this, ToQString(control.text), ToQString(control.accessibleName)),
                        created);
        case ControlKind::Icon: {
            auto* icon = new QtStatic(this, QString(), ToQString(control.accessibleName));
            icon->ShowIcon(IconResource(static_cast<unsigned>(std::stoul(control.text))));
            return Made(icon, created);
        }
        case ControlKind::Edit: {
            auto* edit = new QtEdit(this, notify);
            if (control.style & CS_RIGHT) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            edit->setFrame(control.style & CS_BORDER);
            if (control.style & CS_READONLY) ShowReadOnly(*edit);
            return Made(edit, created);
        }
        case ControlKind::ListBox: {
            auto* list = new QtListBox(this, notify);
            if (!(control.style & CS_BORDER)) list->setFrameShape(QFrame::NoFrame);
            return Made(list, created);
        }
        case ControlKind::CheckBox:
            return Made(new QtCheckBox(this, ToQString(control.text), notify), created);
        case ControlKind::ComboBox:
            return Made(new QtComboBox(this, control.items, notify), created);
        case ControlKind::GroupBox:
            return Made(new QtGroupBox(this, ToQString(control.text)), created);
        case ControlKind::Button:
            break;
    }
    auto* button = new QtButton(this, notify, [this, id] { m_defaultId = id; });
    button->setText(ToQString(control.text));
    if ((control.style & CS_DEFPUSHBUTTON) && !m_defaultId) m_defaultId = id;
    return Made(button, created);
}

int QtDialogHost::RunModal(IDialogEvents& events) {
    m_events = &events;
    m_ended = false;
    const bool focusFirstTabStop = events.OnInitDialog();
    if (!m_ended) {
        QTimer::singleShot(0, this, [this, focusFirstTabStop] { OnFirstIdle(focusFirstTabStop); });
        m_loop.exec();
    }
    hide();
    // As when a Windows dialog ends, its owner becomes the active window again and takes the keys.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) owner->activateWindow();
    for (auto& [id, timer] : m_timers) timer->stop();
    m_events = nullptr;
    return m_result;
}

void QtDialogHost::OnFirstIdle(bool focusFirstTabStop) {
    if (m_ended) return;
    if (!isVisible()) ShowWindow(SW_SHOW);
    if (!focusFirstTabStop) return;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus) {
            // Like every focus move of the dialog's own, the first selects an edit's whole text; the edit
            // shows it, and screen readers hear of it, as it takes the focus.
            if (auto* edit = qobject_cast<QtEdit*>(next)) edit->SetSel(0, -1);
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void QtDialogHost::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    m_loop.exit();
}

IControl* QtDialogHost::Control(int id) { return FoundAs<IControl>(m_controls, id); }

IEdit* QtDialogHost::Edit(int id) { return FoundAs<IEdit>(m_controls, id); }

IButton* QtDialogHost::Button(int id) { return FoundAs<IButton>(m_controls, id); }

ICheckBox* QtDialogHost::CheckBox(int id) { return FoundAs<ICheckBox>(m_controls, id); }

IComboBox* QtDialogHost::ComboBox(int id) { return FoundAs<IComboBox>(m_controls, id); }

IListBox* QtDialogHost::ListBox(int id) { return FoundAs<IListBox>(m_controls, id); }

IStatic* QtDialogHost::Static(int id) { return FoundAs<IStatic>(m_controls, id); }

IHtmlView* QtDialogHost::CreateHtmlView(const std::string& accessibleName) {
    auto* view = new QtHtmlView(this);
    view->setAccessibleName(ToQString(accessibleName));
    return view;
}

void QtDialogHost::ShowWindow(int showCommand) {
    if (showCommand != SW_HIDE && !isVisible() && m_events) {
        WindowPosChange change{true};
        m_events->OnWindowPosChanging(change);
        if (!change.showWindow) return;
    }
    switch (showCommand) {
        case SW_HIDE:
            m_restoreWhenTakenIn = false;
            hide();
            break;
        case SW_SHOWNORMAL:
            // Qt maps a hidden minimised window the moment its state leaves minimised, before it gives the
            // window manager the window's layer, which it does only as it shows the window itself (the window
            // manager forgot the layer when the window was hidden). Shown first as it is, the window has its
            // layer from its first map. The window manager takes it in minimised, though, reading the state
            // it is shown with, and it is restored once taken in (RestoreWhenTakenInMinimised).
            if (!isVisible()) {
                m_restoreWhenTakenIn = isMinimized();
                show();
            } else if (isMinimized()) {
                AskWindowManagerToRestore();
            }
            showNormal();
            break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
            showMinimized();
            break;
        default:
            show();
            break;
    }
    if (showCommand != SW_HIDE) GiveBackFocusKeptWhileHidden();
}

void QtDialogHost::GiveBackFocusKeptWhileHidden() {
    if (m_focusKeptWhileHidden) m_focusKeptWhileHidden->setFocus(Qt::ActiveWindowFocusReason);
    m_focusKeptWhileHidden.clear();
}

bool QtDialogHost::IsWindowVisible() const { return isVisible(); }

void QtDialogHost::SetForegroundWindow() {
    raise();
    activateWindow();
}

bool QtDialogHost::IsModalWindowOpen() const { return QApplication::activeModalWidget() != nullptr; }

// The window manager may have minimised the modal window's owners with it, or the modal window with them.
void QtDialogHost::BringModalWindowToFront() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isMinimized()) window->showNormal();
    modal->raise();
    modal->activateWindow();
}

Size QtDialogHost::WindowsFrame(Dpi dpi) { return {MulDiv(7, dpi.x, 96), MulDiv(33, dpi.y, 96)}; }

Rect QtDialogHost::GetNormalRect() const {
    const QPoint topLeft = pos();
    const Size frame = WindowsFrame(m_dpi);
    return {topLeft.x(), topLeft.y(), topLeft.x() + width() + frame.cx, topLeft.y() + height() + frame.cy};
}

void QtDialogHost::SetNormalRect(const Rect& rect) {
    const Size frame = WindowsFrame(m_dpi);
    setFixedSize(std::max(0, rect.Width() - frame.cx), std::max(0, rect.Height() - frame.cy));
    MoveTo(rect.left, rect.top);
}

Rect QtDialogHost::GetClientRect() const { return {0, 0, width(), height()}; }

void QtDialogHost::CenterWindow() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const Rect area = ToRect(screen->availableGeometry());
    const Rect window = GetNormalRect();
    const int left = (area.left + area.right) / 2 - window.Width() / 2;
    const int top = (area.top + area.bottom) / 2 - window.Height() / 2;
    SetNormalRect(MoveInto({left, top, left + window.Width(), top + window.Height()}, area));
}

void QtDialogHost::MoveTo(int left, int top) {
    move(left, top);
    if (m_events) m_events->OnMove();
}

void QtDialogHost::SetTopmost(bool topmost) {
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    QWindow* window = windowHandle();
    if (!isVisible() || !window || !window->handle()) {
        setWindowFlags(flags);
        return;
    }
    // setWindowFlags would hide a visible window; the native window takes the new layer as it is. Qt tells
    // the window manager only of a change of its flags; the layer is asked for every time, as on Windows,
    // since the user may have changed it through the window manager.
    overrideWindowFlags(flags);
    if (window->flags() == flags)
        window->handle()->setWindowFlags(flags);
    else
        window->setFlags(flags);
}

void QtDialogHost::SetIcon(unsigned iconId) { setWindowIcon(QIcon(IconResource(iconId))); }

void QtDialogHost::TrackPopupMenu(unsigned menuId) {
    const MenuTemplate* menuTemplate = FindMenu(menuId);
    if (!menuTemplate) return;
    QMenu menu(this);
    for (const MenuItem& item : menuTemplate->popup) {
        if (item.id == 0)
            menu.addSeparator();
        else
            menu.addAction(ToQString(item.text))->setData(item.id);
    }
    const QAction* chosen = menu.exec(QCursor::pos() - QPoint(menu.sizeHint().width(), 0));
    if (!chosen) return;
    const int id = chosen->data().toInt();
    QTimer::singleShot(0, this, [this, id] { Notify(id, 0); });
}

void QtDialogHost::SetTimer(unsigned id, unsigned elapseMs) {
    auto& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, this, [this, id] {
            if (m_events) m_events->OnTimer(id);
        });
    }
    timer->start(static_cast<int>(std::max(elapseMs, kMinimumTimerMs)));
}

void QtDialogHost::KillTimer(unsigned id) {
    auto found = m_timers.find(id);
    if (found != m_timers.end()) found->second->stop();
}

void QtDialogHost::Notify(int id, unsigned notification) {
    if (m_events) m_events->OnCommand(id, notification);
}

int QtDialogHost::EnterCommandId() const {
    for (const auto& [id, control] : m_controls) {
        const auto* button = dynamic_cast<const QtButton*>(control);
        if (button && button->hasFocus() && !button->IsOwnerDrawn()) return id;
    }
    return m_defaultId;
}

// The window manager may activate a window just after the program has hidden it (the owner of a dialog that
// has just ended, hidden at once to the tray). Qt then takes the focus from the control that has it, which it
// cannot see, and gives it to another; the focus of a hidden window stays where it was, as on Windows.
bool QtDialogHost::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !isVisible() && !m_focusKeptWhileHidden)
        m_focusKeptWhileHidden = focusWidget();
    return QWidget::event(event);
}

// The window manager may give the X focus to a window that the program has just hidden, as when the owner of
// an ended dialog is hidden at once to the tray: Qt would make the hidden window active and hand its focus to
// a control that it does not show, and screen readers would announce both. A hidden window takes no focus.
bool QtDialogHost::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (eventType != "xcb_generic_event_t") return QWidget::nativeEvent(eventType, message, result);
    const auto& event = *static_cast<const xcb_generic_event_t*>(message);
    if (!isVisible() && (event.response_type & ~0x80) == XCB_FOCUS_IN) return true;
    if (m_restoreWhenTakenIn) RestoreWhenTakenInMinimised(event);
    return QWidget::nativeEvent(eventType, message, result);
}

// Qt restores a minimised window by mapping it again, which a window manager may take as a request to bring
// forward the window's open dialog instead; the window manager's own restoring is asked for too.
void QtDialogHost::AskWindowManagerToRestore() {
    xcb_connection_t* connection = QtX11Connection();
    if (!connection) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(winId());
    message.type = StateAtomsOf(connection).wmChangeState;
    message.data.data32[0] = kNormalState;
    xcb_send_event(connection, 0, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// The window manager sets WM_STATE as it takes the window in. Qt, which has restored the window before, hears
// of no change of state.
void QtDialogHost::RestoreWhenTakenInMinimised(const xcb_generic_event_t& event) {
    xcb_connection_t* connection = QtX11Connection();
    if ((event.response_type & ~0x80) != XCB_PROPERTY_NOTIFY || !connection) return;
    const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    if (change.window != winId() || change.state != XCB_PROPERTY_NEW_VALUE) return;
    const xcb_atom_t wmState = StateAtomsOf(connection).wmState;
    if (change.atom != wmState) return;
    m_restoreWhenTakenIn = false;
    if (IsIconic(connection, change.window, wmState)) AskWindowManagerToRestore();
}

void QtDialogHost::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Notify(EnterCommandId(), BN_CLICKED);
            break;
        case Qt::Key_Escape:
            Notify(IDCANCEL, BN_CLICKED);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void QtDialogHost::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible() && m_events) m_events->OnMove();
}

void QtDialogHost::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (m_events) m_events->OnClose();
}
