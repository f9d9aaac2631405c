#pragma once
// The general form of a number shown to the user, beside the pattern-driven formatting of
// NumberFormat::Format: no fixed number of decimals.
#include <string>

#include "platform/Desktop.h"

namespace platform {

// At most 15 significant digits, so that a value a product has blurred shows as typed
// (100 x 0.07 gives "7", not "7.000000000000001"); the exponent form only for very large or
// very small values ("1e-05"); the given decimal separator (the user's by default). No
// thousands separator. "NaN", "INF" and "-INF" for what is not a number.
std::string GeneralText(double x, const std::string& separator = LocaleDecimalSeparator());

}  // namespace platform
