#include "platform/qt/QtCheckBox.h"

#include "platform/IDialogHost.h"
#include "platform/qt/WidgetPlacement.h"

QtCheckBox::QtCheckBox(QWidget* parent, const QString& text, std::function<void(unsigned)> notify)
    : QCheckBox(text, parent) {
    // clicked, unlike toggled, comes only from the user.
    connect(this, &QAbstractButton::clicked, this, [notify = std::move(notify)] { notify(BN_CLICKED); });
}

Rect QtCheckBox::GetPlacement() const { return PlacementOf(*this); }

void QtCheckBox::SetPlacement(const Rect& rect) { Place(*this, rect); }

// Never setCheckState with the number: Qt's 1 is the third, partial state.
void QtCheckBox::SetCheck(int state) { setChecked(state != 0); }

int QtCheckBox::GetCheck() const { return isChecked() ? 1 : 0; }
