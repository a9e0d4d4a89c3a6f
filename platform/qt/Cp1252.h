#pragma once

#include <QString>
#include <string>

// The program's texts are single bytes of code page 1252; Qt's are UTF-16. Each UTF-16 unit becomes exactly
// one byte ('?' where cp1252 has no such character), so that positions in a field and in its text agree.
QString ToQString(const std::string& text);
std::string ToCp1252(const QString& text);
