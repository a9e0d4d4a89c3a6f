#include "platform/qt/QtButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/IDialogHost.h"
#include "platform/qt/ButtonPainter.h"
#include "platform/qt/Cp1252.h"
#include "platform/qt/ResourcePaths.h"
#include "platform/qt/WidgetPlacement.h"

QtButton::QtButton(QWidget* parent, std::function<void(unsigned)> notify, std::function<void()> makeDefault)
    : QPushButton(parent), m_notify(std::move(notify)), m_makeDefault(std::move(makeDefault)) {
    // Enter belongs to the dialog, which sends its default id.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { m_notify(BN_CLICKED); });
}

Rect QtButton::GetPlacement() const { return PlacementOf(*this); }

void QtButton::SetPlacement(const Rect& rect) { Place(*this, rect); }

void QtButton::SetOwnerDraw(IButtonOwnerDraw* owner) {
    m_owner = owner;
    setMouseTracking(owner != nullptr);
    // The owner paints every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, owner != nullptr);
    if (owner) TakeClickFocusItself();
    update();
}

void QtButton::Invalidate() { update(); }

void QtButton::LoadImageStrip(unsigned bitmapId, Size frame, Colour mask) {
    m_frames = CutImageStrip(QImage(BitmapResource(bitmapId)), frame, mask);
}

// A key shows a picture instead of text, so screen readers know it by its tip; a tip turned off keeps the
// name.
void QtButton::SetToolTip(const std::string& text) {
    setToolTip(ToQString(text));
    if (!text.empty()) setAccessibleName(ToQString(text));
}

bool QtButton::TrackMouseEvent(unsigned hoverMs) {
    m_trackingLeave = true;
    m_trackingHover = true;
    QTimer::singleShot(static_cast<int>(hoverMs), this, [this] { DeliverHover(); });
    return true;
}

void QtButton::SetDefaultId() { m_makeDefault(); }

void QtButton::paintEvent(QPaintEvent* event) {
    if (!m_owner) {
        QPushButton::paintEvent(event);
        return;
    }
    const QString label = text();
    const QSize extent = fontMetrics().size(Qt::TextShowMnemonic, label);
    const ButtonState state{isDown(),        hasFocus(),
                            !isEnabled(),    {width(), height()},
                            ToCp1252(label), {extent.width(), extent.height()}};
    QPainter painter(this);
    PaintButtonLook(painter, m_owner->DrawItem(state), m_frames, label);
}

void QtButton::mousePressEvent(QMouseEvent* event) {
    if (m_owner && event->button() == Qt::RightButton) {
        event->accept();  // a right click does nothing at all
        return;
    }
    if (m_takesClickFocus && event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    QPushButton::mousePressEvent(event);
}

void QtButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_owner || event->button() != Qt::LeftButton) {
        QPushButton::mouseDoubleClickEvent(event);
        return;
    }
    // The second press is a double click only: the button is not pressed, so its release clicks nothing.
    event->accept();
    m_notify(BN_DOUBLECLICKED);
}

void QtButton::mouseMoveEvent(QMouseEvent* event) {
    if (m_owner) m_owner->OnMouseMove();
    QPushButton::mouseMoveEvent(event);
}

void QtButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    if (!m_owner || !m_trackingLeave) return;
    m_trackingLeave = false;
    m_trackingHover = false;
    m_owner->OnMouseLeave();
}

// Qt gives the focus on every press, the second of a double click included, before the button hears of it.
// An owner-drawn button takes the focus on its first press only, so that a double click leaves the focus
// where the first click's handler put it.
void QtButton::TakeClickFocusItself() {
    const Qt::FocusPolicy policy = focusPolicy();
    if (!(policy & Qt::ClickFocus)) return;
    m_takesClickFocus = true;
    setFocusPolicy((policy & Qt::TabFocus) ? Qt::TabFocus : Qt::NoFocus);
}

void QtButton::DeliverHover() {
    if (!m_owner || !m_trackingHover || !underMouse()) return;
    m_trackingHover = false;
    m_owner->OnMouseHover();
}
