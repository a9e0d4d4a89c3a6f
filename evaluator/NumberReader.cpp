/*
 * Reads numbers with strtod_l against one "C" locale object, created on first use and shared by
 * every later call, so the process locale never changes a result.
 */
#include "evaluator/NumberReader.h"

#include <locale.h>

#include <cstdlib>
#include <string>

namespace {

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

}  // namespace

bool ReadNumberWithStrtod(std::string_view token, double* value) {
    if (token.empty()) return false;
    // strtod needs a NUL-terminated copy that holds the token only.
    const std::string copy(token);
    char* end = nullptr;
    const double number = strtod_l(copy.c_str(), &end, CLocale());
    // Trailing text such as "1x" stops end early, so such a token is refused.
    if (end != copy.c_str() + copy.size()) return false;
    *value = number;
    return true;
}

double ReadLeadingNumber(const std::string& text) { return strtod_l(text.c_str(), nullptr, CLocale()); }
