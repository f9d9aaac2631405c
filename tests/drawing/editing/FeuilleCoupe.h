#pragma once
// A sheet for the line cuts: shapes and lines added through the sheet's own operations, and
// the lines read back as segments.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/Objet_Polygon.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace coupe_test {

struct Seg {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
inline std::ostream& operator<<(std::ostream& o, const Seg& s) {
  return o << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

// Equal to the third decimal, the precision of the worked figures.
inline bool Proche(const Seg& a, const Seg& b, double eps = 1e-3) {
  return std::abs(a.x1 - b.x1) < eps && std::abs(a.y1 - b.y1) < eps && std::abs(a.x2 - b.x2) < eps &&
         std::abs(a.y2 - b.y2) < eps;
}

struct FeuilleCoupe : FeuilleTest {
  std::int64_t Ligne(Seg s) {
    f->Add_Line(s.x1, s.y1, s.x2, s.y2, 1, 7, false, false);
    return f->Dim_Liste;
  }
  std::int64_t Polygone(std::initializer_list<Point> pts) {
    f->Add_Polygon(pts.begin()->x, pts.begin()->y, 1, 7, 0, false);
    Objet_Dessin& p = *f->Liste_Objet.back();
    p.LPoints.assign(pts.begin(), pts.end());
    p.Min_Max();
    return f->Dim_Liste;
  }
  Objet_Dessin& O(std::int64_t i) const { return *f->Liste_Objet.at(std::size_t(i)); }
  Seg S(std::int64_t i) const {
    const Objet_Dessin& o = O(i);
    return {o.LPoints[0].x, o.LPoints[0].y, o.LPoints[1].x, o.LPoints[1].y};
  }
};

}  // namespace coupe_test
