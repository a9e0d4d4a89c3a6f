#pragma once

#include <QLabel>

#include "platform/IStatic.h"

// A static text or an empty frame of a dialog; its text is plain text and wraps at word boundaries.
// A screen reader reads its text, or nameWhenEmpty while it has none.
class QtStatic : public QLabel, public IStatic {
public:
    QtStatic(QWidget* parent, const QString& text, const QString& nameWhenEmpty);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
    void SetWindowText(const std::string& text) override;

private:
    void ShowText(const QString& text);

    QString m_nameWhenEmpty;
};
