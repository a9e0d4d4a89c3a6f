#pragma once

#include <QFont>
#include <string>

// The font of a template's face at pointSize for a display of dpiY, with a stand-in of the same widths
// where the face itself is a Windows one that Linux lacks.
QFont TemplateFont(const std::string& face, int pointSize, int dpiY);
