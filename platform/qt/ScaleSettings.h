#pragma once

#include <optional>
#include <string>

class EnvironmentChanges;

// The user's scale settings for Qt programs, QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS, as their texts.
// This program lays itself out in device pixels, so Qt must not scale it: the settings are taken out of the
// environment before QApplication reads them, and the program applies them to the dpi instead.
struct ScaleSettings {
    std::optional<std::string> scaleFactor;
    std::optional<std::string> screenScaleFactors;
};

// Reads the settings and removes them from the environment, through environment, which puts them back for
// the programs this one starts.
ScaleSettings TakeScaleSettings(EnvironmentChanges& environment);

// The dpi that Qt draws at on a screen (its name and place in Qt's list of screens) whose logical dpi, read
// with Qt's scaling off, is logicalDpi: the screen's own factor over 96 dpi where the settings give it one
// (it stands in for the display's dpi, as in Qt), else logicalDpi; times the global factor; 96 at the least,
// as on Windows. Texts that are no positive number are ignored, as Qt ignores them.
int DrawingDpi(int logicalDpi, const ScaleSettings& settings, const std::string& screenName, int screenIndex);
