#pragma once

#include <QCheckBox>
#include <functional>

#include "platform/ICheckBox.h"

// An automatic check box of a dialog; each click of the user reaches the dialog as BN_CLICKED.
class QtCheckBox : public QCheckBox, public ICheckBox {
public:
    QtCheckBox(QWidget* parent, const QString& text, std::function<void(unsigned)> notify);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
    bool GetCheck() const override;
    void SetCheck(bool checked) override;
};
