#pragma once

#include <QString>

// The program's images are compiled in under the numbers that name them.
inline QString BitmapResource(unsigned id) { return QStringLiteral(":/res/bitmaps/%1.png").arg(id); }
inline QString IconResource(unsigned id) { return QStringLiteral(":/res/icons/%1.png").arg(id); }
