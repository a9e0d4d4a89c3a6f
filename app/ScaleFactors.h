#pragma once

// How much larger than at 96 dpi the main window is drawn on a display of dpiX x dpiY.
struct ScaleFactors {
    double x = 1.0;
    double y = 1.0;
};

// Steps at 120, 144 and 192 dpi, judged on dpiX alone; dpiY only enters the vertical formulas.
ScaleFactors ComputeScaleFactors(int dpiX, int dpiY);
