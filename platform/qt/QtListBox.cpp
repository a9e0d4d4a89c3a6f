#include "platform/qt/QtListBox.h"

#include "platform/qt/AnnounceFocus.h"
#include "platform/qt/Cp1252.h"
#include "platform/qt/WidgetPlacement.h"

QtListBox::QtListBox(QWidget* parent, std::function<void(unsigned)> notify) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QListWidget::itemSelectionChanged, this, [notify] { notify(LBN_SELCHANGE); });
    connect(this, &QListWidget::itemDoubleClicked, this, [notify] { notify(LBN_DBLCLK); });
}

Rect QtListBox::GetPlacement() const { return PlacementOf(*this); }

void QtListBox::SetPlacement(const Rect& rect) { Place(*this, rect); }

void QtListBox::InsertString(int index, const std::string& text) {
    auto* item = new QListWidgetItem(ToQString(text));
    GiveExtent(*item);
    insertItem(index, item);
}

int QtListBox::GetCount() const { return count(); }

// Only a selection counts, as Windows reports it.
int QtListBox::GetCurSel() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

std::string QtListBox::GetText(int index) const {
    const QListWidgetItem* found = item(index);
    return found ? ToCp1252(found->text()) : std::string();
}

void QtListBox::SetHorizontalExtent(int pixels) {
    m_extent = pixels;
    for (int row = 0; row < count(); ++row) GiveExtent(*item(row));
}

// A Windows single-selection list cannot be emptied by the user: a click in the empty part below the entries
// changes nothing, and where Qt would deselect or toggle an item (Ctrl with a click or Space), the item is
// selected as a plain click would select it.
QItemSelectionModel::SelectionFlags QtListBox::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!(command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))) return command;
    return QItemSelectionModel::ClearAndSelect;
}

// Qt's own focus-in would make the first item current, unselected, and screen readers would name it though
// nothing is picked. Until the user picks, no item is current: the first arrow key picks the first item,
// which Qt announces as it does every move. Once an item is current, Qt announces only the list as it takes
// the focus; the item is announced after it.
void QtListBox::focusInEvent(QFocusEvent* event) {
    if (!currentItem()) {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
        return;
    }
    QListWidget::focusInEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && currentItem()) AnnounceFocus(this, currentRow());
        },
        Qt::QueuedConnection);
}

void QtListBox::GiveExtent(QListWidgetItem& item) const {
    item.setSizeHint(QSize(m_extent, fontMetrics().height()));
}
