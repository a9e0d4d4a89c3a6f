#include "platform/qt/PageText.h"

#include <QTextBlock>

#include "platform/qt/TableRows.h"

namespace {

// The document's text with the cells of each table row side by side, a tab between them, where the
// document puts a line break after every cell.
QString PlainText(const QTextDocument& document) {
    QString plain = document.toPlainText();
    for (const QTextTable* table : TablesOf(document))
        for (int row = 0; row < table->rows(); ++row) {
            const std::vector<QTextTableCell> cells = CellsOfRow(*table, row);
            for (std::size_t cell = 0; cell + 1 < cells.size(); ++cell)
                plain[cells[cell].lastPosition()] = u'\t';
        }
    return plain;
}

}  // namespace

PageText::PageText(const QTextDocument& document) {
    const QString plain = PlainText(document);
    int copied = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            const QString alt = fragment.charFormat().stringProperty(QTextFormat::ImageAltText);
            // Pictures side by side of one look share a fragment, one character each.
            for (int position = fragment.position(); position < fragment.position() + fragment.length();
                 ++position) {
                m_text += QStringView(plain).mid(copied, position - copied);
                m_text += alt;
                copied = position + 1;
                m_pictures.push_back({position, static_cast<int>(alt.size())});
            }
        }
    m_text += QStringView(plain).mid(copied);
}

int PageText::OffsetOf(int position) const {
    int offset = position;
    for (const Picture& picture : m_pictures) {
        if (picture.position >= position) break;
        offset += picture.length - 1;
    }
    return offset;
}

int PageText::PositionOf(int offset) const {
    int added = 0;  // by the alt texts before the offset, less the characters they stand for
    for (const Picture& picture : m_pictures) {
        const int start = picture.position + added;
        if (offset < start) break;
        if (offset < start + picture.length) return picture.position;
        added += picture.length - 1;
    }
    return offset - added;
}
