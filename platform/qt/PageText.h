#pragma once

#include <QString>
#include <QTextDocument>
#include <vector>

// A page's text as a screen reader reads it: each picture by its alt text where the document holds an object
// replacement character, which speech would pass over in silence, and each table row on a line of its own,
// its cells apart by tabs. Offsets count in this text, positions in the document.
class PageText {
public:
    explicit PageText(const QTextDocument& document);

    const QString& Text() const { return m_text; }
    // Where the document's position begins in the text.
    int OffsetOf(int position) const;
    // The document's position that holds the offset; every offset of a picture's alt text is the picture's.
    int PositionOf(int offset) const;

private:
    struct Picture {
        int position;
        int length;  // of its alt text
    };

    QString m_text;
    std::vector<Picture> m_pictures;  // in the order of the page
};
