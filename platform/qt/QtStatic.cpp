/*
 * Builds a dialog's label for plain text or an icon, placed in dialog client coordinates, with its
 * fallback accessible name applied only while its text is empty.
 */
#include "platform/qt/QtStatic.h"

#include <QPixmap>

#include "platform/qt/Cp1252.h"
#include "platform/qt/WidgetPlacement.h"

QtStatic::QtStatic(QWidget* parent, const QString& text, const QString& nameWhenEmpty)
    : QLabel(parent), m_nameWhenEmpty(nameWhenEmpty) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // Going through ShowText sets the accessible name for the first text too, so a label built
    // empty already carries nameWhenEmpty.
    ShowText(text);
}

void QtStatic::ShowIcon(const QString& resource) { setPixmap(QPixmap(resource)); }

Rect QtStatic::GetPlacement() const { return PlacementOf(*this); }

void QtStatic::SetPlacement(const Rect& rect) { Place(*this, rect); }

void QtStatic::SetWindowText(const std::string& text) { ShowText(ToQString(text)); }

void QtStatic::ShowText(const QString& text) {
    setText(text);
    // An empty accessible name lets the label's own text be its name.
    setAccessibleName(text.isEmpty() ? m_nameWhenEmpty : QString());
}
