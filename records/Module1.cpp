#include "records/Module1.h"

#include "base/NumberFormat.h"

namespace Module1 {

std::string rtoa(double x, int n) {
  if (n <= 0) return NumberFormat::Format(x, "-#");
  return NumberFormat::Format(x, "-#." + std::string(static_cast<size_t>(n), '0'));
}

int Index_Acier(int d) {
  for (std::size_t r = 1; r < Diametres.size(); ++r)
    if (Diametres[r] == d) return static_cast<int>(r);
  return 0;  // 6 mm, and anything that is not a standard bar
}

}  // namespace Module1
