#pragma once

#include <QGroupBox>

#include "platform/IControl.h"

// A titled frame around controls; the dialog makes them its children, so that screen readers find them
// inside it.
class QtGroupBox : public QGroupBox, public IControl {
public:
    QtGroupBox(QWidget* parent, const QString& title);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
};
