/*
 * Adapts QCheckBox to ICheckBox. Placement goes through the shared widget placement helpers, the
 * check state maps straight onto Qt's checked flag, and the user's clicks reach the dialog through
 * notify.
 */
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

bool QtCheckBox::GetCheck() const { return isChecked(); }

void QtCheckBox::SetCheck(bool checked) { setChecked(checked); }
