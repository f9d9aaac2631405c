/*
 * Checks the 256-entry colour table shared through WDModule1, by sampling known entries and by
 * filling it twice.
 */
#include "drawing/model/Palette.h"

#include <gtest/gtest.h>

TEST(Palette, HoldsTheStandardColours) {
  // Starts from a table of the wrong size and colours, so the fill must replace what is there, not
  // add to it.
  WDModule1::mColors.assign(3, platform::Color{1, 2, 3});
  WDModule1::SetPalStandart();
  // Stops the test on a wrong size, because the lookups below index up to entry 255.
  ASSERT_EQ(WDModule1::mColors.size(), 256u);
  struct Cas {
    int index;
    platform::Color c;
  } cas[] = {
      {0, {255, 255, 255}},  {1, {255, 0, 0}},     {7, {0, 0, 0}},       {8, {152, 152, 152}},
      {9, {192, 192, 192}},  {10, {255, 0, 0}},    {11, {255, 128, 128}}, {12, {166, 0, 0}},
      {16, {76, 0, 0}},      {20, {255, 64, 0}},   {21, {255, 159, 128}}, {22, {166, 41, 0}},
      {27, {76, 48, 38}},    {39, {38, 29, 19}},   {100, {0, 255, 64}},  {135, {64, 128, 128}},
      {249, {38, 19, 24}},   {250, {84, 84, 84}},  {251, {118, 118, 118}}, {252, {152, 152, 152}},
      {254, {221, 221, 221}}, {255, {255, 255, 255}},
  };
  for (const Cas& c : cas) {
    const platform::Color& e = WDModule1::mColors[c.index];
    EXPECT_EQ(e, c.c) << "entry " << c.index << " is " << e.r << " " << e.g << " " << e.b;
  }
  // The first shade of six hues repeats the named colours 1 to 6.
  for (int h = 0; h < 6; ++h) EXPECT_EQ(WDModule1::mColors[10 + 40 * h], WDModule1::mColors[1 + h]) << h;
}

TEST(Palette, FillingAgainGivesTheSameColours) {
  WDModule1::SetPalStandart();
  // This is a copy, not a reference, so the second fill can't change the colours it is compared
  // with.
  const auto premiere = WDModule1::mColors;
  WDModule1::SetPalStandart();
  EXPECT_EQ(WDModule1::mColors, premiere);
}
