/*
 * Turns a titled Qt group frame into a placeable control, its rectangle read and set through the
 * shared placement helpers.
 */
#include "platform/qt/QtGroupBox.h"

#include "platform/qt/WidgetPlacement.h"

QtGroupBox::QtGroupBox(QWidget* parent, const QString& title) : QGroupBox(title, parent) {}

Rect QtGroupBox::GetPlacement() const { return PlacementOf(*this); }

void QtGroupBox::SetPlacement(const Rect& rect) { Place(*this, rect); }
