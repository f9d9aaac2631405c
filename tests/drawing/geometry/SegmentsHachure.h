#pragma once
// Hatch segments as the clipping tests write them, one segment a row: run through a clipping
// of the two parallel arrays the sheet keeps them in, and compared end by end.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "drawing/geometry/Hachure_Decoupe.h"

namespace SegmentsHachure {

struct Seg {
  double x1, y1, x2, y2;  // first end, second end
};

// Runs one clipping on a list of segments and gives the list back.
template <class F>
std::vector<Seg> Clip(const std::vector<Seg>& in, F clip) {
  std::vector<double> x, y;
  for (const Seg& s : in) {
    x.insert(x.end(), {s.x1, s.x2});
    y.insert(y.end(), {s.y1, s.y2});
  }
  Hachure::Liste l(x, y);
  clip(l);
  EXPECT_EQ(x.size(), y.size());
  std::vector<Seg> out;
  for (std::size_t i = 0; i + 1 < x.size(); i += 2) out.push_back({x[i], y[i], x[i + 1], y[i + 1]});
  return out;
}

inline void ExpectList(const std::vector<Seg>& got, const std::vector<Seg>& want,
                       const std::string& what, double tol) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x1, want[i].x1, tol) << what << " segment " << i;
    EXPECT_NEAR(got[i].y1, want[i].y1, tol) << what << " segment " << i;
    EXPECT_NEAR(got[i].x2, want[i].x2, tol) << what << " segment " << i;
    EXPECT_NEAR(got[i].y2, want[i].y2, tol) << what << " segment " << i;
  }
}

// The arc of radius 100 centred on (200, 200), from 0 degrees over the sweep.
inline Hachure::ArcHachure Arc(double sweep) {
  Hachure::ArcHachure a;
  a.geom = {200, 200, 100, 0, sweep};
  a.Min_x = 100;
  a.Max_x = 300;
  return a;
}

}  // namespace SegmentsHachure
