#pragma once

#include <QProxyStyle>

// The application's style, but a drop-down's list opens below the box, as a Windows one does, with the rows
// the box leaves it and a scroll bar, rather than as the style's popup over the current item. A style sheet
// would say the same, but a control with one loses its dialog's font when it moves into a group box.
class ListBelowStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
