#pragma once

#include <QPixmap>
#include <QPushButton>
#include <functional>
#include <vector>

#include "platform/IButton.h"

// A push button that its owner may draw (see IButton); without an owner it is an ordinary push button.
class QtButton : public QPushButton, public IButton {
public:
    // notify receives BN_CLICKED and BN_DOUBLECLICKED; makeDefault makes this button the dialog's default.
    QtButton(QWidget* parent, std::function<void(unsigned)> notify, std::function<void()> makeDefault);

    bool IsOwnerDrawn() const { return m_owner != nullptr; }

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
    void SetOwnerDraw(IButtonOwnerDraw* owner) override;
    void Invalidate() override;
    void LoadImageStrip(unsigned bitmapId, Size frame, Colour mask) override;
    void SetToolTip(const std::string& text) override;
    bool TrackMouseEvent(unsigned hoverMs) override;
    void SetDefaultId() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void TakeClickFocusItself();
    void DeliverHover();

    std::function<void(unsigned)> m_notify;
    std::function<void()> m_makeDefault;
    IButtonOwnerDraw* m_owner = nullptr;
    std::vector<QPixmap> m_frames;
    bool m_trackingLeave = false;
    bool m_trackingHover = false;
    bool m_takesClickFocus = false;  // on a left press, not through Qt
};
