#pragma once

#include <QTextEdit>
#include <utility>
#include <vector>

#include "platform/qt/AccessibleText.h"
#include "platform/qt/PageLinks.h"
#include "platform/qt/PageText.h"

// A read-only page as screen readers read a document: line by line as the view lays it out, a table a row to
// a line, its pictures by their alt text, the caret and selection being the view's own, its links inside it,
// and named by the page's title as a browser's document is. Qt presents a QTextBrowser as a label, which
// screen readers read only as a whole.
class AccessibleDocument : public AccessibleText {
public:
    explicit AccessibleDocument(QTextEdit* view);

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    // The view's own parts first, then the page's links.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

protected:
    QString Content() const override;
    // A line is one as the view lays it out, a table row whole.
    std::optional<std::pair<int, int>> UnitAround(const QString& content, int offset,
                                                  QAccessible::TextBoundaryType boundaryType) const override;
    std::optional<std::pair<int, int>> Selected() const override;
    void Select(int startOffset, int endOffset) override;
    void Deselect() override;

private:
    QTextEdit* View() const;
    PageText Page() const;
    std::vector<PageLink*> Links() const;
    // The start and end of the line, as shown, that holds the offset of the page's text; a table row is a
    // line.
    std::pair<int, int> LineAround(const PageText& page, int offset) const;
    // The same in the document's positions.
    std::pair<int, int> LinePositionsAround(int position) const;
};
