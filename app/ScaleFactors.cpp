/*
 * Turns the display's dpi into the main window's scale factors: linear in dpi from 1 at 96 dpi,
 * with coefficients that step at 120, 144 and 192 dpi on dpiX.
 */
#include "app/ScaleFactors.h"

namespace {

// The coefficients are single-precision constants widened to double.
constexpr double kX120 = static_cast<double>(0.334f);
constexpr double kY120 = static_cast<double>(0.23f);
constexpr double kY144 = static_cast<double>(0.2715f);
constexpr double kX192 = static_cast<double>(0.2505f);
constexpr double kY192 = static_cast<double>(0.233f);

// At 120 dpi, (120 - 96) / 24 = 1, so x is about 1.334.
double Scaled(int dpi, double coefficient) { return (static_cast<double>(dpi) - 96) / 24 * coefficient + 1; }

}  // namespace

ScaleFactors ComputeScaleFactors(int dpiX, int dpiY) {
    ScaleFactors factors;
    if (dpiX < 120) return factors;
    factors = {Scaled(dpiX, kX120), Scaled(dpiY, kY120)};
    if (dpiX >= 144) factors.y = Scaled(dpiY, kY144);
    if (dpiX >= 192) factors = {Scaled(dpiX, kX192), Scaled(dpiY, kY192)};
    return factors;
}
