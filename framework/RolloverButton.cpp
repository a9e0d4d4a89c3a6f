/*
 * Keeps the owner-drawn button's settings and mouse state, and turns them into a ButtonLook on
 * each DrawItem call. The layout and look setters store their value and invalidate the bound
 * control. Before Attach they only store, since each call to the control is skipped while m_button
 * is null. Hover is set on mouse moves and cleared on leave, and it picks the strip's middle
 * frame. The tooltip text reaches the control only while the tip is active and holds a tool;
 * otherwise the control gets an empty text.
 */
#include "framework/RolloverButton.h"

#include <algorithm>
#include <utility>

#include "resources/ResourceIds.h"

namespace {

constexpr unsigned kHoverTimeMs = 1;

Rect Deflate(const Rect& rect, int by) {
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// The inset is 3 once the smaller side is 16 or more, else a quarter of it. For example, 56 gives
// 3; 14 rounds to 12, which is not above 12, so 14 >> 2 = 3; 10 gives 2.
int FocusInset(const Rect& rect) {
    const int smaller = std::min(rect.Width(), rect.Height());
    return (smaller & ~3) > 12 ? 3 : smaller >> 2;
}

}  // namespace

void CRolloverButton::Attach(IButton& button) {
    m_button = &button;
    m_button->SetOwnerDraw(this);
}

bool CRolloverButton::LoadBitmaps(unsigned bitmapId, int frameWidth, int frameHeight, Colour mask) {
    if (m_button) m_button->LoadImageStrip(bitmapId, {frameWidth, frameHeight}, mask);
    m_cxImage = frameWidth;
    m_cyImage = frameHeight;
    m_bHasImage = true;
    Repaint();
    return true;
}

void CRolloverButton::SetToolTip(std::string text, bool activate) {
    if (text.empty()) return;
    EnsureToolTip();
    m_toolTip.hasTool = true;
    m_toolTip.text = std::move(text);
    m_toolTip.active = activate;
    ShowToolTip();
}

void CRolloverButton::EnsureToolTip() {
    if (m_toolTip.created) return;
    m_toolTip.created = true;
    m_toolTip.active = true;
    ShowToolTip();
}

void CRolloverButton::ShowToolTip() {
    if (m_button)
        m_button->SetToolTip(m_toolTip.active && m_toolTip.hasTool ? m_toolTip.text : std::string());
}

void CRolloverButton::SetCornerMark(Colour colour) {
    m_crCorner = colour;
    m_bCornerMark = true;
    Repaint();
}

bool CRolloverButton::SetDefault(bool isDefault) {
    if (m_button) m_button->SetDefaultId();
    const bool previous = m_bDefault;
    m_bDefault = isDefault;
    Repaint();
    return previous;
}

void CRolloverButton::SetRightClickTexts(std::string first, std::string second) {
    m_strRightClick1 = std::move(first);
    m_strRightClick2 = std::move(second);
}

// Returns the gap it replaced. Both gap setters switch back to automatic layout, where the
// positions from SetImagePos and SetTextPos are kept but not read.
int CRolloverButton::SetImageGap(int gap) {
    m_bAutoLayout = true;
    std::swap(m_nImageGap, gap);
    Repaint();
    return gap;
}

int CRolloverButton::SetTextGap(int gap) {
    m_bAutoLayout = true;
    std::swap(m_nTextGap, gap);
    Repaint();
    return gap;
}

Point CRolloverButton::SetImagePos(int x, int y) {
    m_bAutoLayout = false;
    const Point previous = std::exchange(m_ptImage, Point{x, y});
    Repaint();
    return previous;
}

Point CRolloverButton::SetTextPos(int x, int y) {
    m_bAutoLayout = false;
    const Point previous = std::exchange(m_ptText, Point{x, y});
    Repaint();
    return previous;
}

// Without a bound control the client area is empty, so a -1 coordinate becomes (0 - size) >> 1,
// e.g. -43 for a width of 86.
void CRolloverButton::CenterInClient(Point* point, int width, int height) const {
    const Rect client = m_button ? m_button->GetPlacement() : Rect{};
    if (point->x == -1) point->x = Centred(client.Width(), width);
    if (point->y == -1) point->y = Centred(client.Height(), height);
}

// Tracking is requested again on each move until TrackMouseEvent reports success, and OnMouseLeave
// resets it so the next entry arms it again; the repaint happens only when hover turns on.
void CRolloverButton::OnMouseMove() {
    if (!m_bTracking && m_button) m_bTracking = m_button->TrackMouseEvent(kHoverTimeMs);
    if (!m_bHover) {
        m_bHover = true;
        Repaint();
    }
}

void CRolloverButton::OnMouseHover() {
    m_bHover = true;
    Repaint();
}

void CRolloverButton::OnMouseLeave() {
    m_bTracking = false;
    m_bHover = false;
    Repaint();
}

void CRolloverButton::Repaint() {
    if (m_button) m_button->Invalidate();
}

// Automatic layout with text puts the image gap pixels right of the frame's left edge; otherwise
// each axis is centred, and a manual -1 centres that axis. A 100 x 56 client with an 86 x 56 image
// and no text gives (7, 0).
Point CRolloverButton::ImagePosition(const Rect& frame, Size client, bool hasText) const {
    if (m_bAutoLayout)
        return {hasText ? frame.left + m_nImageGap : Centred(client.cx, m_cxImage),
                Centred(client.cy, m_cyImage)};
    return {m_ptImage.x == -1 ? Centred(client.cx, m_cxImage) : m_ptImage.x,
            m_ptImage.y == -1 ? Centred(client.cy, m_cyImage) : m_ptImage.y};
}

// With an image, text starts after the text gap, the image and the image gap, plus half the width
// left over. For example, client 200, text 60, gaps 8 and 4 and image 86 give free 42 and x = 8 +
// 21 + 86 + 4 = 119.
Point CRolloverButton::TextPosition(Size client, Size extent) const {
    const int centredY = Centred(client.cy, extent.cy) - 1;
    if (!m_bAutoLayout)
        return {m_ptText.x == -1 ? Centred(client.cx, extent.cx) : m_ptText.x,
                m_ptText.y == -1 ? centredY : m_ptText.y};
    if (!m_bHasImage) return {Centred(client.cx, extent.cx), centredY};
    const int freeWidth = std::max(0, client.cx - extent.cx - m_nTextGap - m_cxImage - m_nImageGap);
    return {m_nTextGap + freeWidth / 2 + m_cxImage + m_nImageGap, centredY};
}

ButtonLook CRolloverButton::DrawItem(const ButtonState& state) {
    // While pressed, every position moves one pixel right and down.
    const int s = state.pressed ? 1 : 0;
    const Rect item{0, 0, state.client.cx, state.client.cy};
    const Rect r = m_bDefault ? Deflate(item, 1) : item;

    ButtonLook look;
    if (m_bDefault) look.outline = item;
    look.frame = r;
    look.pushed = state.pressed;
    if (m_bCornerMark) {
        look.cornerMark = Point{r.left + 1 + s, r.top + 1 + s};
        look.cornerColour = m_crCorner;
    }
    const bool hasText = !state.text.empty();
    if (m_bHasImage) {
        // Frame 2 when disabled, even under the pointer; 1 while hovered; 0 otherwise.
        look.image = state.disabled ? 2 : (m_bHover ? 1 : 0);
        const Point at = ImagePosition(r, state.client, hasText);
        look.imagePos = {at.x + s, at.y + s};
    }
    if (hasText) {
        const Point at = TextPosition(state.client, state.textExtent);
        look.textPos = Point{at.x + s, at.y + s};
        look.textDisabled = state.disabled;
    }
    if (!state.disabled && state.focused) look.focusRect = Deflate(r, FocusInset(r));
    return look;
}

bool LoadOkKeyBitmaps(CRolloverButton& button) {
    return button.LoadBitmaps(IDB_OK, 86, 56, kBitmapMaskColour);
}
