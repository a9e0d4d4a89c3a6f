#pragma once

#include <QLabel>

#include "platform/IControl.h"

// A static text, an empty frame or an icon of a dialog; its text is plain text, wrapped at word breaks.
class QtStatic : public QLabel, public IControl {
public:
    QtStatic(QWidget* parent, const QString& text);

    // Shows the icon of that resource at its natural size instead of a text.
    void ShowIcon(const QString& resource);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
};
