/*
 * Checks how GeneralText writes a double: rounding noise dropped, the caller's decimal separator
 * used, and words for NaN and infinity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/Numbers.h"

using platform::GeneralText;

TEST(GeneralText, ShowsNumbersAsTypedWithTheGivenSeparator) {
  // 0.1 + 0.2 is stored as 0.30000000000000004, yet all fifteen digits of 123456789012345 must
  // survive.
  const std::pair<double, const char*> cas[] = {
      {100 * 0.07, "7"},         // 7.000000000000001: shown as typed
      {0.07, "0.07"},
      {10.5, "10.5"},
      {-2.5, "-2.5"},
      {60, "60"},
      {-0.0, "0"},
      {1e-5, "1e-05"},
      {123456789012345.0, "123456789012345"},
      {1e20, "1e+20"},
      {0.1 + 0.2, "0.3"},
  };
  for (auto [x, texte] : cas) EXPECT_EQ(GeneralText(x, "."), texte) << x;
  EXPECT_EQ(GeneralText(10.5, ","), "10,5");
  EXPECT_EQ(GeneralText(-0.025, ","), "-0,025");
  EXPECT_EQ(GeneralText(std::nan(""), ","), "NaN");
  // HUGE_VAL is infinity in IEEE arithmetic.
  EXPECT_EQ(GeneralText(-HUGE_VAL, ","), "-INF");
}
