#pragma once

#include <QLabel>

#include "platform/IStatic.h"

// A static text, an empty frame or an icon of a dialog; its text is plain text, wrapped at word breaks.
// A screen reader reads its text, or nameWhenEmpty while it has none.
class QtStatic : public QLabel, public IStatic {
public:
    QtStatic(QWidget* parent, const QString& text, const QString& nameWhenEmpty);

    // Shows the icon of that resource at its natural size instead of a text.
    void ShowIcon(const QString& resource);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
    void SetWindowText(const std::string& text) override;

private:
    void ShowText(const QString& text);

    QString m_nameWhenEmpty;
};
