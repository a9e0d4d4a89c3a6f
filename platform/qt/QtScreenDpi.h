#pragma once

#include "platform/qt/ScaleSettings.h"

// Gives every screen the dpi that Qt would have drawn at under the user's scale settings (see DrawingDpi),
// with Qt's scaling off: the windows, Qt's fonts, styles and pages then all grow alike, in device pixels.
// After QApplication, before the first window.
void ApplyScaleSettings(const ScaleSettings& settings);
