#pragma once

#include <QCheckBox>
#include <functional>

#include "platform/ICheckBox.h"

// An automatic check box (see ICheckBox); its label is its text.
class QtCheckBox : public QCheckBox, public ICheckBox {
public:
    // notify receives BN_CLICKED after each of the user's toggles.
    QtCheckBox(QWidget* parent, const QString& text, std::function<void(unsigned)> notify);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
    void SetCheck(int state) override;
    int GetCheck() const override;
};
