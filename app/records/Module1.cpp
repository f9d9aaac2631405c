/*
 * Builds number patterns for a given count of decimals, and maps bar diameters in millimetres to
 * indexes 0 to 12.
 */
#include "app/records/Module1.h"

#include "app/records/NumberFormat.h"

namespace Module1 {

std::string rtoa(double x, int n) {
  // Zero or less means no decimal point, and keeps a negative n from the size_t cast below; n = 2
  // gives "-#.00".
  if (n <= 0) return NumberFormat::Format(x, "-#");
  return NumberFormat::Format(x, "-#." + std::string(static_cast<size_t>(n), '0'));
}

int Index_Acier(int d) {
  switch (d) {
    case 8: return 1;
    case 10: return 2;
    case 12: return 3;
    case 14: return 4;
    case 16: return 5;
    case 18: return 6;
    case 20: return 7;
    case 22: return 8;
    case 25: return 9;
    case 28: return 10;
    case 32: return 11;
    case 40: return 12;
    default: return 0;  // 6 mm, and anything that is not a standard bar
  }
}

}  // namespace Module1
