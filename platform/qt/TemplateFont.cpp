#include "platform/qt/TemplateFont.h"

#include <QStringList>

#include "platform/qt/DialogUnits.h"

namespace {

// Windows draws "MS Sans Serif" with Microsoft Sans Serif, whose widths are Arial's; Liberation Sans has them
// too. Without it the system's default sans serif stands in, wide enough to cut texts off.
QStringList FontFamilies(const std::string& face) {
    QStringList families{QString::fromStdString(face)};
    if (face == "MS Sans Serif") families.append(QStringLiteral("Liberation Sans"));
    return families;
}

}  // namespace

QFont TemplateFont(const std::string& face, int pointSize, int dpiY) {
    QFont font;
    font.setFamilies(FontFamilies(face));
    font.setPixelSize(FontPixelHeight(pointSize, dpiY));
    return font;
}
