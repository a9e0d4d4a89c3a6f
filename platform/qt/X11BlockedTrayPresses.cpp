#include "platform/qt/X11BlockedTrayPresses.h"

#include <QtGui/private/qwindow_p.h>
#include <xcb/xcb.h>

#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/qt/QtX11Connection.h"

namespace {

struct Press {
    xcb_window_t window;
    std::uint32_t button;
    xcb_timestamp_t time;
};

// XInput 2's button press, and where its device event keeps the time, the button and the window (within the
// first 32 bytes, which xcb leaves in place).
constexpr std::uint16_t kXinputButtonPress = 4;
constexpr std::size_t kXinputTimeOffset = 12, kXinputDetailOffset = 16, kXinputEventOffset = 24;

std::uint32_t WordAt(const void* event, std::size_t offset) {
    std::uint32_t word;
    std::memcpy(&word, static_cast<const char*>(event) + offset, sizeof word);
    return word;
}

std::optional<Press> PressIn(const xcb_generic_event_t& event, std::uint8_t xinputOpcode) {
    const int type = event.response_type & 0x7F;
    if (type == XCB_BUTTON_PRESS) {
        const auto& press = reinterpret_cast<const xcb_button_press_event_t&>(event);
        return Press{press.event, press.detail, press.time};
    }
    if (type != XCB_GE_GENERIC || xinputOpcode == 0) return std::nullopt;
    const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
    if (generic.extension != xinputOpcode || generic.event_type != kXinputButtonPress) return std::nullopt;
    return Press{WordAt(&event, kXinputEventOffset), WordAt(&event, kXinputDetailOffset),
                 WordAt(&event, kXinputTimeOffset)};
}

std::uint8_t XinputOpcode(xcb_connection_t* connection) {
    constexpr char kName[] = "XInputExtension";
    auto* reply = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, sizeof kName - 1, kName), nullptr);
    const std::uint8_t opcode = reply && reply->present ? reply->major_opcode : 0;
    free(reply);
    return opcode;
}

// Qt's window of an XEmbed tray icon, the one kind it makes itself.
bool IsTrayIconWindow(const QWidget& widget) { return widget.inherits("QSystemTrayIconSys"); }

bool IsBlockedByModalWindow(const QWidget& widget) {
    QWindow* window = widget.windowHandle();
    return window && QWindowPrivate::get(window)->blockedByModalWindow;
}

// What the icon reports for a press of that X button, as Qt's icon does for an unblocked one.
std::optional<QSystemTrayIcon::ActivationReason> ReasonFor(std::uint32_t button) {
    switch (button) {
        case XCB_BUTTON_INDEX_1:
            return QSystemTrayIcon::Trigger;
        case XCB_BUTTON_INDEX_2:
            return QSystemTrayIcon::MiddleClick;
        case XCB_BUTTON_INDEX_3:
            return QSystemTrayIcon::Context;
        default:
            return std::nullopt;
    }
}

}  // namespace

X11BlockedTrayPresses::X11BlockedTrayPresses(std::function<void(QSystemTrayIcon::ActivationReason)> onPress)
    : m_onPress(std::move(onPress)) {
    xcb_connection_t* connection = QtX11Connection();
    if (!connection) return;
    m_xinputOpcode = XinputOpcode(connection);
    qApp->installNativeEventFilter(this);
}

X11BlockedTrayPresses::~X11BlockedTrayPresses() {
    if (qApp) qApp->removeNativeEventFilter(this);
}

bool X11BlockedTrayPresses::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const std::optional<Press> press =
        PressIn(*static_cast<const xcb_generic_event_t*>(message), m_xinputOpcode);
    if (!press) return false;
    const QWidget* widget = QWidget::find(press->window);
    if (!widget || !IsTrayIconWindow(*widget) || !IsBlockedByModalWindow(*widget)) return false;
    // XInput 2 reports one press for the pointer device and again for the master pointer, at one time.
    if (press->time == m_lastPressTime) return false;
    m_lastPressTime = press->time;
    if (const auto reason = ReasonFor(press->button))
        QTimer::singleShot(0, this, [this, reason = *reason] { m_onPress(reason); });
    return false;
}
