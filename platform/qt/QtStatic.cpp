#include "platform/qt/QtStatic.h"

#include <QPixmap>

#include "platform/qt/WidgetPlacement.h"

QtStatic::QtStatic(QWidget* parent, const QString& text) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void QtStatic::ShowIcon(const QString& resource) { setPixmap(QPixmap(resource)); }

Rect QtStatic::GetPlacement() const { return PlacementOf(*this); }

void QtStatic::SetPlacement(const Rect& rect) { Place(*this, rect); }
