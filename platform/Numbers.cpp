#include "platform/Numbers.h"

#include <cmath>
#include <cstdio>

namespace platform {

std::string GeneralText(double x, const std::string& separator) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0) return "0";  // never "-0"
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  std::string s(buf);
  // snprintf follows the C locale's separator, which the program never changes: always '.'.
  const std::size_t point = s.find('.');
  if (point != std::string::npos) s.replace(point, 1, separator);
  return s;
}

}  // namespace platform
