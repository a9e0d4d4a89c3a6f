#pragma once

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <vector>

#include "platform/IButton.h"

// Paints an owner-drawn button's look in the classic Windows colours; the face is the bitmaps' mask colour,
// so their transparent pixels show it.
void PaintButtonLook(QPainter& painter, const ButtonLook& look, const std::vector<QPixmap>& frames,
                     const QString& text);

// Cuts a strip into frames of the given size, with the mask colour made transparent; none for a null image.
std::vector<QPixmap> CutImageStrip(const QImage& strip, Size frame, Colour mask);
