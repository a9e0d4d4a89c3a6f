#include "platform/qt/ScaleSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/linux/EnvironmentChanges.h"

namespace {

constexpr const char* kScaleFactorVariable = "QT_SCALE_FACTOR";
constexpr const char* kScreenScaleFactorsVariable = "QT_SCREEN_SCALE_FACTORS";
// The dpi that a factor of 1 stands for, and the lowest drawn at, as on Windows.
constexpr double kBaseDpi = 96;
// Far beyond any display; keeps an absurd factor from overflowing the window arithmetic.
constexpr double kLargestDpi = kBaseDpi * 64;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A positive finite number making up the whole text, blanks around it aside.
std::optional<double> Factor(std::string_view text) {
    text = Trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// The list holds "factor" entries, which go to the screens in Qt's order, or "name=factor" entries; an entry
// without a valid factor is dropped before the entries are counted.
std::optional<double> ScreenFactor(std::string_view list, const std::string& name, int index) {
    int position = 0;
    while (!list.empty()) {
        const auto end = std::min(list.find(';'), list.size());
        const std::string_view entry = list.substr(0, end);
        list.remove_prefix(std::min(end + 1, list.size()));
        const auto equals = entry.rfind('=');
        const std::optional<double> factor =
            Factor(equals == std::string_view::npos ? entry : entry.substr(equals + 1));
        if (!factor) continue;
        const bool named = equals != std::string_view::npos;
        if (named ? entry.substr(0, equals) == name : position == index) return std::max(*factor, 1.0);
        ++position;
    }
    return std::nullopt;
}

}  // namespace

ScaleSettings TakeScaleSettings(EnvironmentChanges& environment) {
    return {environment.Take(kScaleFactorVariable), environment.Take(kScreenScaleFactorsVariable)};
}

int DrawingDpi(int logicalDpi, const ScaleSettings& settings, const std::string& screenName,
               int screenIndex) {
    const double global = settings.scaleFactor ? Factor(*settings.scaleFactor).value_or(1) : 1;
    const std::optional<double> screen =
        settings.screenScaleFactors ? ScreenFactor(*settings.screenScaleFactors, screenName, screenIndex)
                                    : std::nullopt;
    const double dpi = (screen ? kBaseDpi * *screen : logicalDpi) * global;
    return static_cast<int>(std::lround(std::clamp(dpi, kBaseDpi, kLargestDpi)));
}
