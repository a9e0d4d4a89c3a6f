#pragma once

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

#include "platform/IComboBox.h"

// A drop-down list (see IComboBox). Its template rectangle includes the dropped list, as a Windows one does;
// the closed box is as high as its font needs, and the list shows as many items as the rest of it holds.
class QtComboBox : public QComboBox, public IComboBox {
public:
    // notify receives CBN_SELCHANGE for each of the user's choices.
    QtComboBox(QWidget* parent, const std::vector<std::string>& items, std::function<void(unsigned)> notify);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
    void SetCurSel(int index) override;
    int GetCurSel() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SelectCurrentInList();
};
