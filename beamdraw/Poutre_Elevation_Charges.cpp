// The loads of the span's preview, over its elevation.
#include <cmath>
#include <cstdint>

#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/SubDessin.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/Services.h"
#include "records/TPoutre.h"

namespace {
constexpr std::int64_t Noir = 7;
}  // namespace

void DessineCharges(TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const double Apg = SubCalcul::Apg;
  // Whole points: an abscissa of the span (m from the left support's inner face).
  auto X = [&](double a) { return std::trunc(Xd + std::round((a + Apg) * E)); };
  auto ligne = [&](double x1, double y1, double x2, double y2) {
    w.Add_Line(x1, y1, x2, y2, 1, Noir, false, false);
  };
  const double yd = std::trunc(Yd), yu = std::trunc(Yd + Hd);

  if (t.G + t.Q > 0) {
    const double x1 = X(0), x2 = std::trunc(Xd + Ld - std::round(SubCalcul::Apd * E));
    const double yb = std::trunc(Yd - 10);
    ligne(x1, yd, x1, yb);
    ligne(x1, yb, x2, yb);
    ligne(x2, yb, x2, yd);
  }
  // Rows 11 to 30 are the trapezoidal loads cut up for the calculation: drawn as outlines below.
  for (int i = 1; i <= 10; ++i) {
    if (t.Ch[i][1] + t.Ch[i][2] > 0) {
      // A secondary beam's height without its width is none, and lifts no arrow.
      const double y0 = t.Ch[i][4] > 0 && (t.Ch[i][4] > 0.01 || t.Ch[i][5] > 0.01) ? yu : yd;
      const double x = X(t.Ch[i][3]);
      ligne(x, y0, x, y0 - 20);
      ligne(x, y0, x - 5, y0 - 5);
      ligne(x, y0, x + 5, y0 - 5);
    }
    platform::services().processPendingEvents();
  }
  for (int j = 1; j <= 2; ++j) {
    const TTrapeze& z = t.ChTrapeze.at(std::size_t(j));
    if (z.x2 > 0) {
      const double d = X(z.x1), l = std::round(z.x2 * E);
      const double yB = std::trunc(Yd - 30);
      const double s = z.G1 + z.Q1, e = z.G2 + z.Q2;
      ligne(d + l, yB, d, yB);
      double b = yB;
      if (s > 0) {
        b = std::trunc((e > s || e == 0) ? Yd - 50 : Yd - 70);
        ligne(d, yB, d, b);
      }
      const double pente = e > s ? -20 : (e < s ? 20 : 0);
      if (e > 0) {
        ligne(d, b, d + l, b + pente);
        ligne(d + l, b + pente, d + l, yB);
      } else {
        ligne(d, b, d + l, yB);
      }
    }
    platform::services().processPendingEvents();
  }
}
