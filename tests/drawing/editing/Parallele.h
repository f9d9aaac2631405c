#pragma once
// A sheet as the program makes one, with shapes built through its own Add_* operations, and
// readers of the copies a parallel-copy operation appended.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "drawing/editing/Parallele.h"
#include "drawing/model/Objet_Polygon.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/drawing/sheet/FeuilleTest.h"

struct Parallele : ::testing::Test, FeuilleTest {
  // A polygon through the points, in that order.
  std::int64_t Polygone(std::initializer_list<Point> points) {
    auto p = points.begin();
    f->Add_Polygon(p->x, p->y, 1, 7, 0, false);
    auto& o = *f->Liste_Objet.back();
    for (++p; p != points.end(); ++p) o.LPoints.push_back(*p);
    o.Min_Max();
    return f->Dim_Liste;
  }
  // The points of the objects after index `depuis`, one list an object.
  std::vector<std::vector<Point>> Copies(std::int64_t depuis) const {
    std::vector<std::vector<Point>> r;
    for (std::int64_t i = depuis + 1; i <= f->Dim_Liste; ++i)
      r.push_back(f->Liste_Objet[std::size_t(i)]->LPoints.vecteur());
    return r;
  }
  // Every copy after `depuis` unselected, its box that of its points.
  void Finies(std::int64_t depuis) const {
    for (std::int64_t i = depuis + 1; i <= f->Dim_Liste; ++i) {
      const Objet_Dessin& o = *f->Liste_Objet[std::size_t(i)];
      EXPECT_FALSE(o.Selected) << "copy " << i;
      double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
      for (const Point& p : o.LPoints) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      // Boxes and lines; arcs and polygons have boxes of their own making.
      if (o.LPoints.size() == 2 && !dynamic_cast<const Objet_Polygon*>(&o)) {
        EXPECT_DOUBLE_EQ(o.Min_x, x0) << "copy " << i;
        EXPECT_DOUBLE_EQ(o.Max_y, y1) << "copy " << i;
      }
    }
  }
  platform::RecordingGraphics g;
};

inline void Proches(const std::vector<Point>& a, const std::vector<Point>& b, double tol, const char* cas) {
  ASSERT_EQ(a.size(), b.size()) << cas;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].x, b[i].x, tol) << cas << ", point " << i;
    EXPECT_NEAR(a[i].y, b[i].y, tol) << cas << ", point " << i;
  }
}
