// Parallel copies of polygons, and the command over the selection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/Error_Crash.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_Texture.h"
#include "platform/core/Image.h"
#include "tests/drawing/editing/Parallele.h"
#include "tests/DossierEssai.h"

using Contour = std::vector<Point>;

// An edge moves at right angles by the step, and an inner corner goes to where its two moved edges
// meet. With D1 1, the edge on y = 0 goes to y = -1 and the edge on x = 10 goes to x = 11, so the
// corner (10, 0) becomes (11, -1). An open end has one edge and just shifts with it. At a spike
// the two moved edges are parallel and have no meeting point, so the source vertex stays.
TEST_F(Parallele, PolygonCopiesMeetAtTheCornersOfTheOffsetEdges) {
  // Side 1 with the sign +1, as the worked examples state it.
  f->Fl_DoObjPara = true;
  const struct {
    const char* name;
    Contour source;
    // The sign picks the direction: the closed row uses -1 to bring its copy inward.
    double D1;
    // Copy number i lies at i times D1 from the source, not from the copy before it: 2.5, 5 and
    // 7.5 for three copies.
    std::int64_t Nb1;
    std::vector<Contour> copies;
  } cases[] = {
      {"open, around the corner", {{0, 0}, {10, 0}, {10, 10}}, 1, 1, {{{0, -1}, {11, -1}, {11, 10}}}},
      {"two points: the segment moved", {{0, 0}, {10, 0}}, 1, 1, {{{0, -1}, {10, -1}}}},
      {"closed, its first vertex inside a straight side",
       {{0, 0}, {10, 0}, {10, 10}, {-10, 10}, {-10, 0}, {0, 0}}, -1, 1,
       {{{0, 1}, {9, 1}, {9, 9}, {-9, 9}, {-9, 1}, {0, 1}}}},
      {"a spike keeps its vertex", {{0, 0}, {10, 0}, {3, 0}}, 1, 1, {{{0, -1}, {10, 0}, {3, 1}}}},
      {"copies measured from the source", {{0, 0}, {10, 0}, {10, 10}}, 2.5, 3,
       {{{0, -2.5}, {12.5, -2.5}, {12.5, 10}}, {{0, -5}, {15, -5}, {15, 10}}, {{0, -7.5}, {17.5, -7.5}, {17.5, 10}}}},
      {"a step of 0", {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 0, 1, {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}}},
  };
  for (const auto& c : cases) {
    // A one-point polygon serves as a carrier. Its points are then replaced directly, which is why
    // Min_Max has to follow before the copy is asked for.
    const std::int64_t k = Polygone({{0, 0}});
    f->Liste_Objet[std::size_t(k)]->LPoints = c.source;
    f->Liste_Objet[std::size_t(k)]->Min_Max();
    // The arguments after the object's number are count and step for side 1, then count and step
    // for side 2, here left at zero.
    DoParallelePolygon(*f, g, k, c.Nb1, c.D1, 0, 0, true);
    const auto copies = Copies(k);
    // An ASSERT, because the loop below indexes the expected copies by the same counter.
    ASSERT_EQ(copies.size(), c.copies.size()) << c.name;
    for (std::size_t i = 0; i < copies.size(); ++i) Proches(copies[i], c.copies[i], 1e-12, c.name);
    Finies(k);
  }
  // An open end on a vertical edge moves y by a rounding-sized amount only.
  const std::int64_t k = Polygone({{0, 0}, {0, 10}, {5, 10}});
  // The edge on x = 0 moves to x = 2 exactly. The two checks on y hold the rounding remainder in
  // place: an exact zero fails as surely as an error above 1e-15.
  DoParallelePolygon(*f, g, k, 1, 2, 0, 0, true);
  const Point c0 = f->Liste_Objet.back()->LPoints[0];
  EXPECT_EQ(c0.x, 2);
  EXPECT_NE(c0.y, 0);
  EXPECT_NEAR(c0.y, 0, 1e-15);
}

// Both directions of travel are tried on the same shapes, because a side taken from the edge
// direction alone would swap inside and outside when the points are reversed. For the square of 10
// at distance 1, side 1 runs from (1, 1) to (9, 9) and side 2 from (-1, -1) to (11, 11) either
// way.
TEST_F(Parallele, SideOneIsTheInsideWhicheverWayTheOutlineRuns) {
  const struct {
    const char* name;
    Contour source;
    double d;
    // An empty dehors means that side 2 is not asked for, and one copy is expected instead of two.
    Contour dedans, dehors;  // side 1 and side 2 at d
  } cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 1,
       {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}}, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}},
      {"square the other way", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 1,
       {{1, 1}, {1, 9}, {9, 9}, {9, 1}, {1, 1}}, {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}, {-1, -1}}},
      {"L, its second point the inner corner",
       {{20, 10}, {10, 10}, {10, 20}, {0, 20}, {0, 0}, {20, 0}, {20, 10}}, 1,
       {{19, 9}, {9, 9}, {9, 19}, {1, 19}, {1, 1}, {19, 1}, {19, 9}},
       {{21, 11}, {11, 11}, {11, 21}, {-1, 21}, {-1, -1}, {21, -1}, {21, 11}}},
      {"L the other way", {{20, 10}, {20, 0}, {0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}}, 1,
       {{19, 9}, {19, 1}, {1, 1}, {1, 19}, {9, 19}, {9, 9}, {19, 9}},
       {{21, 11}, {21, -1}, {-1, -1}, {-1, 21}, {11, 21}, {11, 11}, {21, 11}}},
      // A thin triangle, sharpest at its second point: trying that corner one unit aside finds
      // it outside; the signed area does not.
      {"thin triangle", {{0, 1.5}, {100, 0.75}, {0, 0}, {0, 1.5}}, 0.25,
       {{0.25, 1.248}, {66.666, 0.75}, {0.25, 0.252}, {0.25, 1.248}}, {}},
  };
  for (const auto& c : cases) {
    const std::int64_t k = Polygone({{0, 0}});
    f->Liste_Objet[std::size_t(k)]->LPoints = c.source;
    f->Liste_Objet[std::size_t(k)]->Min_Max();
    DoParallelePolygon(*f, g, k, 1, c.d, c.dehors.empty() ? 0 : 1, c.d, true);
    const auto copies = Copies(k);
    ASSERT_EQ(copies.size(), c.dehors.empty() ? 1u : 2u) << c.name;
    // The tolerance is wide because the thin triangle's corners are written to three decimals.
    Proches(copies[0], c.dedans, 1e-3, c.name);  // side 1 first
    if (!c.dehors.empty()) Proches(copies[1], c.dehors, 1e-12, c.name);
  }
}

// A single point has no edge to move. Dim_Liste is also the number of the last object, so finding
// it equal to the source's number shows that nothing was added.
TEST_F(Parallele, PolygonsTooSmallOrCountsBelowOneGetNoCopies) {
  const std::int64_t un = Polygone({{5, 5}});
  DoParallelePolygon(*f, g, un, 2, 1, 2, 1, true);
  EXPECT_EQ(f->Dim_Liste, un);
  const std::int64_t k = Polygone({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  DoParallelePolygon(*f, g, k, 0, 1, -2, 1, true);
  EXPECT_EQ(f->Dim_Liste, k);
}

TEST_F(Parallele, UnfinishedCopiesKeepTheSourcesFlagAndBox) {
  const std::int64_t k = Polygone({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  f->Selectionne_Objet(k, false);
  // With the last argument false, a copy gets its new points but keeps the source's box: still 0
  // to 10 in x, though the copies start at (1, 1) and (-1, -1). Code that reads the box at this
  // stage reads the source's.
  DoParallelePolygon(*f, g, k, 1, 1, 1, 1, false);
  ASSERT_EQ(f->Dim_Liste, k + 2);
  for (std::int64_t i = k + 1; i <= k + 2; ++i) {
    const Objet_Dessin& c = *f->Liste_Objet[std::size_t(i)];
    EXPECT_TRUE(c.Selected);
    EXPECT_EQ(c.Min_x, 0);
    EXPECT_EQ(c.Max_x, 10);
  }
  EXPECT_EQ(f->Liste_Objet[std::size_t(k + 1)]->LPoints[0], (Point{1, 1}));   // side 1 first
  EXPECT_EQ(f->Liste_Objet[std::size_t(k + 2)]->LPoints[0], (Point{-1, -1}));
}

namespace {

// Puts a spline straight into the sheet. The push and the count must go together, since Dim_Liste
// has to stay the number of the last entry. The returned pointer lets a test compare the list's
// entry with the spline it made.
std::shared_ptr<Objet_Spline> Spline(WDessin& w, Contour points) {
  auto s = std::make_shared<Objet_Spline>();
  s->LPoints = std::move(points);
  s->Ep_Trait = 1;
  s->CLine = 7;
  s->Min_Max();
  w.Liste_Objet.push_back(s);
  ++w.Dim_Liste;
  return s;
}

}  // namespace

TEST_F(Parallele, TheCommandWalksTheSelectionInItsOrder) {
  f->Add_Line(0, 0, 10, 0, 1, 7, false, false);                              // 1
  f->Add_String("Poutre 1", 0, 50, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);  // 2
  f->Add_Arc(50, 50, 10, 0, 90, 1, 7, 0, false);                             // 3
  auto hachure = std::make_shared<Objet_Texture>();                          // 4
  hachure->Tabx = {0, 10};
  hachure->Taby = {0, 10};
  hachure->Min_Max();
  f->Liste_Objet.push_back(hachure);
  ++f->Dim_Liste;
  f->Add_Rect(100, 100, 200, 160, 1, 7, 0, false);                           // 5
  f->Add_Pict(std::make_shared<platform::PngImage>(), 0, 0, 40, 30, "plan");  // 6
  // The selection order differs on purpose from the list order, so that the order of the copies
  // shows which of the two the command follows.
  for (std::int64_t k : {5, 2, 4, 6, 1, 3}) f->Selectionne_Objet(k, false);
  const auto selection = f->Liste_Selected;

  DoParallele(*f, g, 1, 5, 1, 5);
  // The text, the hatching and the picture yield nothing; the rectangle, the line and the arc
  // yield one copy per side, which makes six.
  ASSERT_EQ(f->Dim_Liste, 6 + 6);
  const std::vector<Contour> attendu = {
      {{105, 105}, {195, 155}}, {{95, 95}, {205, 165}},  // the rectangle first, as selected
      {{0, -5}, {10, -5}}, {{0, 5}, {10, 5}},            // then the line
  };
  // The six sources hold numbers 1 to 6, so the copies start at 7.
  for (std::size_t i = 0; i < attendu.size(); ++i)
    EXPECT_EQ(f->Liste_Objet[7 + i]->LPoints, attendu[i]) << i;
  // The x of an arc's second point carries its radius: 10 - 5 on side 1 and 10 + 5 on side 2.
  EXPECT_EQ(f->Liste_Objet[11]->LPoints[1].x, 5);  // then the arc, radius 5 and 15
  EXPECT_EQ(f->Liste_Objet[12]->LPoints[1].x, 15);
  EXPECT_EQ(f->Liste_Selected, selection);
  EXPECT_EQ(f->NbSelected, 6);
  Finies(6);

  // Counts below one: nothing at all.
  DoParallele(*f, g, 0, 5, -1, 5);
  EXPECT_EQ(f->Dim_Liste, 12);
}

TEST_F(Parallele, ASplineIsCopiedThroughAPolygonOfItsOutlineTakenOutAgain) {
  auto s1 = Spline(*f, {{0, 0}, {40, 60}, {80, 0}, {120, 60}});
  auto s2 = Spline(*f, {{0, 100}, {40, 160}, {80, 100}});
  // Taken by value, so that it still holds the original points when the command has run.
  const Contour avant = s1->LPoints.vecteur();
  f->Selectionne_Objet(1, false);
  f->Selectionne_Objet(2, false);

  // Two copies on side 1 and one on side 2 give three per spline: numbers 3 to 5 for the first, 6
  // to 8 for the second.
  DoParallele(*f, g, 2, 3, 1, 3);
  ASSERT_EQ(f->Dim_Liste, 2 + 3 + 3);
  // Slot 0 is not counted in Dim_Liste, hence the extra one. A temporary polygon taken out of the
  // list but not out of the count, or the reverse, would show here.
  ASSERT_EQ(f->Liste_Objet.size(), std::size_t(f->Dim_Liste + 1));
  for (std::int64_t i = 3; i <= 8; ++i) {
    auto* p = dynamic_cast<Objet_Polygon*>(f->Liste_Objet[std::size_t(i)].get());
    ASSERT_NE(p, nullptr) << i;
    EXPECT_FALSE(p->Selected) << i;
  }
  // The first spline's copies, then the second's: each copy as long as its spline's outline.
  s1->CalculSpline(1.0);
  s2->CalculSpline(1.0);
  EXPECT_EQ(f->Liste_Objet[3]->LPoints.size(), s1->LocalPoints.size());
  EXPECT_EQ(f->Liste_Objet[6]->LPoints.size(), s2->LocalPoints.size());
  EXPECT_EQ(f->Liste_Objet[1], s1);
  EXPECT_EQ(s1->LPoints, avant);
  EXPECT_TRUE(s1->Selected);
  EXPECT_EQ(f->NbSelected, 2);

  // No copies: the temporary polygon comes and goes.
  DoParallele(*f, g, 0, 3, 0, 3);
  EXPECT_EQ(f->Dim_Liste, 8);
  EXPECT_EQ(f->Liste_Objet.size(), 9u);
}

TEST(ParalleleCrash, FailuresEndInTheCrashReportUnderTheOperationsLabel) {
  const essais::DossierEssai journal;  // the children's crash reports
  // Called inside each child process, so the parent's settings stay as they were. The message goes
  // to stderr because that is where EXPECT_EXIT looks for its pattern.
  auto rapport = [&journal] {
    Error_Crash::LogFolder = journal.chemin().string();
    Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
  };
  EXPECT_EXIT(
      {
        rapport();
        FeuilleTest t;
        platform::RecordingGraphics g;
        t.f->Add_Line(0, 0, 10, 0, 1, 7, false, false);
        DoParallelePolygon(*t.f, g, 1, 1, 1, 1, 1, true);  // not a polygon
      },
      ::testing::ExitedWithCode(1), "IllegalCastException.*WDessin:DoParallelePolygon");
  EXPECT_EXIT(
      {
        rapport();
        FeuilleTest t;
        platform::RecordingGraphics g;
        t.f->NbSelected = 1;  // a selection count beyond its list
        DoParallele(*t.f, g, 1, 1, 1, 1);
      },
      ::testing::ExitedWithCode(1), "OutOfBoundsException.*WDessin:DoParallele");
}
