#include "platform/qt/QtListBox.h"

#include <QKeyEvent>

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

// The current item may be unselected (Qt makes the first one current on focus): only a selection counts.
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

// Qt makes the first item current, unselected, when the list takes the focus; the first arrow key then
// selects that item instead of moving past it. The current item does not change, so Qt tells screen readers
// nothing: the list announces the item itself.
void QtListBox::keyPressEvent(QKeyEvent* event) {
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && GetCurSel() < 0 && currentItem()) {
        currentItem()->setSelected(true);
        AnnounceFocus(this, currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// Qt announces the current item as the list makes it current on taking the focus, and only then the list, so
// that screen readers speak the list last. The item is announced again once Qt has announced the list.
void QtListBox::focusInEvent(QFocusEvent* event) {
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
