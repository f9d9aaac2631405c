#include "records/Module1.h"

#include "base/NumberFormat.h"

namespace Module1 {

std::string rtoa(double x, int n) {
  return NumberFormat::FormatFixed(x, n);
}

int Index_Acier(int d) {
  for (std::size_t r = 1; r < Diametres.size(); ++r)
    if (Diametres[r] == d) return static_cast<int>(r);
  return 0;  // 6 mm, and anything that is not a standard bar
}

}  // namespace Module1
