#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "platform/qt/PageText.h"

namespace {

struct PageCase {
    const char* name;
    const char* html;
    QString text;
    // Positions in the document and where they begin in the text.
    std::vector<std::pair<int, int>> positionOffsets;
    // Offsets inside a picture's alt text and the picture's position.
    std::vector<std::pair<int, int>> altOffsetPositions;
};

void PrintTo(const PageCase& row, std::ostream* out) { *out << row.name; }

class PageTextTable : public testing::TestWithParam<PageCase> {
protected:
    PageText Page() {
        m_document.setHtml(QString::fromUtf8(GetParam().html));
        return PageText(m_document);
    }

private:
    QTextDocument m_document;
};

TEST_P(PageTextTable, ReadsEachPictureByItsAltText) { EXPECT_EQ(Page().Text(), GetParam().text); }

TEST_P(PageTextTable, MapsPositionsAndOffsetsBothWays) {
    const PageText page = Page();
    for (const auto& [position, offset] : GetParam().positionOffsets) {
        EXPECT_EQ(page.OffsetOf(position), offset) << "position " << position;
        EXPECT_EQ(page.PositionOf(offset), position) << "offset " << offset;
    }
    for (const auto& [offset, position] : GetParam().altOffsetPositions)
        EXPECT_EQ(page.PositionOf(offset), position) << "offset " << offset;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTextTable,
    testing::Values(
        PageCase{"NoPicture", "<p>ab</p>", "ab", {{0, 0}, {1, 1}, {2, 2}}, {}},
        PageCase{"PictureInText",
                 "<p>a<img src=\"k.png\" alt=\"Key\">b</p>",
                 "aKeyb",
                 {{0, 0}, {1, 1}, {2, 4}, {3, 5}},
                 {{2, 1}, {3, 1}}},
        PageCase{"PicturesSideBySide",
                 "<p><img src=\"k.png\" alt=\"1\"><img src=\"k.png\" alt=\"23\">.</p>",
                 "123.",
                 {{0, 0}, {1, 1}, {2, 3}, {3, 4}},
                 {{2, 1}}},
        // A picture without alt text is decoration: nothing is read for it.
        PageCase{"PictureWithoutAltText", "<p>a<img src=\"k.png\">b</p>", "ab", {{0, 0}, {2, 1}, {3, 2}}, {}},
        PageCase{"PictureInATable",
                 "<p>Keys</p><table><tr><td><img src=\"k.png\" alt=\"+\"> adds</td></tr></table>",
                 "Keys\n+ adds\n",
                 {{5, 5}, {6, 6}},
                 {}},
        // A row's cells are side by side on its line, tabs between them; a table that starts the page has an
        // empty line before it.
        PageCase{"TableRows",
                 "<table><tr><td>q</td><td><img src=\"k.png\" alt=\"Clr\"></td><td>Clear</td></tr>"
                 "<tr><td>w</td><td></td><td>Copy</td></tr></table>",
                 "\nq\tClr\tClear\nw\t\tCopy\n",
                 {{1, 1}, {2, 2}, {3, 3}, {4, 6}, {11, 13}, {14, 16}},
                 {{4, 3}, {5, 3}}},
        // A cell that spans two rows belongs to the first: the second's line holds only its own cell.
        PageCase{"CellOverTwoRows",
                 "<table><tr><td rowspan=\"2\">a</td><td>b</td></tr><tr><td>c</td></tr></table>",
                 "\na\tb\nc\n",
                 {},
                 {}}));

}  // namespace
