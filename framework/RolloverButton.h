#pragma once

#include <string>

#include "platform/IButton.h"

// The colour that the buttons' bitmap strips paint where the button's face is to show through.
inline constexpr Colour kBitmapMaskColour{212, 208, 200};

// The owner-drawn push button of every window: a bitmap strip of three frames (normal, mouse over,
// disabled) inside a 3-D push frame, the mouse-over frame while the pointer is over it, and a tooltip.
// Every repaint is complete, so the focus rectangle is drawn exactly while the button has the focus.
class CRolloverButton : public IButtonOwnerDraw {
public:
    CRolloverButton() = default;
    CRolloverButton(const CRolloverButton&) = delete;
    CRolloverButton& operator=(const CRolloverButton&) = delete;

    // Binds the button to its control, which from now on the button draws.
    void Attach(IButton& button);
    bool IsAttached() const { return m_button != nullptr; }

    bool LoadBitmaps(unsigned bitmapId, int frameWidth, int frameHeight, Colour mask);
    void SetToolTip(std::string text, bool activate);
    void SetCornerMark(Colour colour);
    bool SetDefault(bool isDefault);
    void SetRightClickTexts(std::string first, std::string second);
    int SetImageGap(int gap);
    int SetTextGap(int gap);
    Point SetImagePos(int x, int y);
    Point SetTextPos(int x, int y);
    // Each coordinate of point that is -1 becomes the one that centres width x height in the client area.
    void CenterInClient(Point* point, int width, int height) const;
    void EnsureToolTip();
    bool HasImage() const { return m_bHasImage; }

    ButtonLook DrawItem(const ButtonState& state) override;
    void OnMouseMove() override;
    void OnMouseHover() override;
    void OnMouseLeave() override;

private:
    // The tooltip control: made on first need, holding at most one tool.
    struct ToolTip {
        bool created = false;
        bool active = false;
        bool hasTool = false;
        std::string text;
    };

    void Repaint();
    void ShowToolTip();
    static int Centred(int client, int extent) { return (client - extent) >> 1; }
    Point ImagePosition(const Rect& frame, Size client, bool hasText) const;
    Point TextPosition(Size client, Size extent) const;

    IButton* m_button = nullptr;
    ToolTip m_toolTip;
    bool m_bAutoLayout = true;
    Point m_ptImage;
    Point m_ptText;
    int m_nImageGap = 4;
    int m_nTextGap = 8;
    int m_cxImage = 0;
    int m_cyImage = 0;
    bool m_bCornerMark = false;
    Colour m_crCorner;
    bool m_bDefault = false;
    bool m_bHover = false;
    bool m_bTracking = false;
    std::string m_strRightClick1;
    std::string m_strRightClick2;
    bool m_bHasImage = false;
};

// The OK key of the secondary dialogs: bitmap 167, frames of 86 x 56.
bool LoadOkKeyBitmaps(CRolloverButton& button);
