#pragma once
// What the tests of the box objects share: the object built from two corners as the sheet makes
// one, the palette their colours are read from, and the arguments of the recorded calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/model/Palette.h"
#include "platform/core/RecordingGraphics.h"

namespace essais {

// Corners (x1, y1) and (x2, y2), pen width ep, black outline, the box set.
template <class Objet>
Objet DeuxCoins(double x1, double y1, double x2, double y2, double ep) {
  Objet o;
  o.LPoints[0] = {x1, y1};
  o.LPoints[1] = {x2, y2};
  o.Ep_Trait = ep;
  o.CLine = 7;
  o.Min_Max();
  return o;
}

// The arguments of every recorded call of that name, in order.
inline std::vector<std::vector<double>> Args(const platform::RecordingGraphics& g,
                                             const std::string& nom) {
  std::vector<std::vector<double>> out;
  for (const auto& c : g.named(nom)) out.push_back(c.args);
  return out;
}

// The standard palette, so that colour indexes resolve.
class AvecPalette : public ::testing::Test {
 protected:
  void SetUp() override { WDModule1::SetPalStandart(); }
};

}  // namespace essais
