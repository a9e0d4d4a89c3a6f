#pragma once

#include <QListWidget>
#include <functional>

#include "platform/IListBox.h"

// A list box with the Windows rules: see IListBox. Items keep the horizontal extent as their width, so the
// scroll bar covers exactly that.
class QtListBox : public QListWidget, public IListBox {
public:
    // notify receives LBN_SELCHANGE and LBN_DBLCLK.
    QtListBox(QWidget* parent, std::function<void(unsigned)> notify);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
    void InsertString(int index, const std::string& text) override;
    int GetCount() const override;
    int GetCurSel() const override;
    std::string GetText(int index) const override;
    void SetHorizontalExtent(int pixels) override;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void GiveExtent(QListWidgetItem& item) const;

    int m_extent = 0;
};
