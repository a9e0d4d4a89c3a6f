#pragma once

#include <QLabel>

#include "platform/IControl.h"

// A static text or an empty frame of a dialog; its text is plain text.
class QtStatic : public QLabel, public IControl {
public:
    QtStatic(QWidget* parent, const QString& text);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
};
