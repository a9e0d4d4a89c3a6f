#include "platform/qt/QtComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <algorithm>

#include "platform/IDialogHost.h"
#include "platform/qt/AnnounceFocus.h"
#include "platform/qt/Cp1252.h"
#include "platform/qt/ListBelowStyle.h"
#include "platform/qt/WidgetPlacement.h"

QtComboBox::QtComboBox(QWidget* parent, const std::vector<std::string>& items,
                       std::function<void(unsigned)> notify)
    : QComboBox(parent) {
    for (const std::string& item : items) addItem(ToQString(item));
    setCurrentIndex(-1);
    // A list below the box, of the template's height with a scroll bar, rather than the style's popup
    // that covers the screen around the current item.
    auto* style = new ListBelowStyle;
    style->setParent(this);
    setStyle(style);
    // activated, unlike currentIndexChanged, comes only from the user (mouse, arrow keys, wheel).
    connect(this, &QComboBox::activated, this, [notify = std::move(notify)] { notify(CBN_SELCHANGE); });
    connect(this, &QComboBox::currentIndexChanged, this, &QtComboBox::SelectCurrentInList);
}

// Screen readers, told of a new choice, find the chosen item among the list's selected ones; Qt selects it
// only when the list opens.
void QtComboBox::SelectCurrentInList() {
    view()->selectionModel()->select(model()->index(currentIndex(), modelColumn()),
                                     QItemSelectionModel::ClearAndSelect);
}

// A key that changes the choice of the closed box tells Qt's screen reader bridge only that the box changed,
// which screen readers take for a repeat of its name. They speak the new choice as they speak a GTK box's:
// as the focus moving to the item in its list.
void QtComboBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    if (currentIndex() != before && currentIndex() >= 0 && !view()->isVisible())
        AnnounceFocus(view(), currentIndex());
}

Rect QtComboBox::GetPlacement() const { return PlacementOf(*this); }

void QtComboBox::SetPlacement(const Rect& rect) {
    const int closedHeight = sizeHint().height();
    Place(*this, {rect.left, rect.top, rect.right, rect.top + closedHeight});
    setMaxVisibleItems(std::max(1, (rect.Height() - closedHeight) / std::max(1, fontMetrics().height())));
}

void QtComboBox::SetCurSel(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

int QtComboBox::GetCurSel() const { return currentIndex(); }
