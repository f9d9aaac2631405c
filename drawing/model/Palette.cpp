/*
 * Computes the 256 standard colours from their index: ten fixed ones for 0 to 9, shades worked out
 * from hue, saturation and value for 10 to 249, and six greys from 250. Filling mColors goes
 * through the same function, so the table and a direct query agree.
 */
#include "drawing/model/Palette.h"

#include <cmath>

#include "base/Garde.h"

namespace WDModule1 {

namespace {

// A component to the nearest integer, a tie to the even neighbour (127.5 gives 128, 76.5 76).
int Composante(double v) {
  const double bas = std::floor(v);
  if (v - bas == 0.5) return static_cast<int>(std::fmod(bas, 2) == 0 ? bas : bas + 1);
  return static_cast<int>(std::round(v));
}

// The hue is in degrees, from 0 to below 360, and s from 0 to 1; v is already on the 0 to 255
// scale, so the results need only rounding.
platform::Color Hsv(double hue, double s, double v) {
  const int k = static_cast<int>(std::floor(hue / 60));
  const double f = hue / 60 - k;
  const double p = v * (1 - s);
  const double q = v * (1 - s * f);
  const double t = v * (1 - s * (1 - f));
  double r = 0, g = 0, b = 0;
  switch (k) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
  }
  return {Composante(r), Composante(g), Composante(b)};
}

}  // namespace

platform::Color CouleurStandard(int index) {
  static constexpr platform::Color nommees[10] = {
      {255, 255, 255}, {255, 0, 0},   {255, 255, 0}, {0, 255, 0},     {0, 255, 255},
      {0, 0, 255},     {255, 0, 255}, {0, 0, 0},     {152, 152, 152}, {192, 192, 192}};
  static constexpr int gris[6] = {84, 118, 152, 187, 221, 255};
  // An index below 0 is held at 0 and one above 255 at 255; both come out white.
  if (index < 10) return nommees[index < 0 ? 0 : index];
  if (index >= 250) {
    const int g = gris[index > 255 ? 5 : index - 250];
    return {g, g, g};
  }
  // 24 hues of ten shades: five values, each a full colour followed by its pale companion.
  static constexpr double valeurs[5] = {255, 165.75, 127.5, 76.5, 38.25};
  // For index 37, n is 27: hue 30, value 76.5 and half saturation, which gives 76, 57, 38.
  const int n = index - 10;
  const int h = n / 10;
  const int s = (n % 10) / 2;
  const int p = n % 2;
  return Hsv(15.0 * h, p == 0 ? 1.0 : 0.5, valeurs[s]);
}

void SetPalStandart() {
  Garde("WDModule1:SetPalStandart", [&] {
    mColors.assign(256, platform::Color{});
    for (int i = 0; i < 256; ++i) mColors[i] = CouleurStandard(i);
  });
}

}  // namespace WDModule1
