// The construction lines, laid on sheets built through the sheet's own Add_* operations and
// drawn into a recording context.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "drawing/editing/Ligne_Perpendiculaire.h"
#include "drawing/editing/Ligne_Tangente.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Perp_Oval.h"
#include "drawing/geometry/Tang_Oval.h"
#include "drawing/model/WDModule1.h"
#include "platform/core/RecordingGraphics.h"
#include "platform/core/Services.h"
#include "tests/drawing/sheet/FeuilleTest.h"
#include "tests/DossierEssai.h"

namespace {

struct P {
  double x, y;
};

// Counts the beeps, so that a test can tell an operation that gives up audibly from one that
// leaves the line alone in silence.
struct Bips : platform::Services {
  int bips = 0;
  void beep() override { ++bips; }
};

class Construction : public ::testing::Test, protected FeuilleTest {
 protected:
  // The active sheet and the services are reached through globals, so they must be in place before
  // an object is hit-tested or a solver runs. The member services is already built when this body
  // executes.
  Construction() {
    f->Coef_Zoom = 1;
    WDModule1::Activ_FDessin = f.get();
    platform::setServices(&services);
  }
  ~Construction() override {
    // Both globals are reset while the sheet and the services still exist, since members and bases
    // are destroyed after this body; otherwise they would dangle into the next test.
    platform::setServices(nullptr);
    WDModule1::Activ_FDessin = nullptr;
  }

  // A fresh construction line from (1, 2) to (3, 4), its index.
  std::int64_t Ligne() {
    f->Add_Line(1, 2, 3, 4, 0.25, 7, false, false);
    return f->Dim_Liste;
  }
  // Appends a polygon and returns its index. Add_Polygon takes a single point, so the vertices are
  // replaced by hand afterwards, and Min_Max then brings the bounding box into line with them. At
  // least one vertex is required.
  std::int64_t Polygone(const std::vector<P>& sommets) {
    f->Add_Polygon(sommets[0].x, sommets[0].y, 1, 7, 0, false);
    auto& p = *f->Liste_Objet.back();
    p.LPoints.clear();
    for (P s : sommets) p.LPoints.push_back({s.x, s.y});
    p.Min_Max();
    return f->Dim_Liste;
  }

  // Lays line k from the reference `ref` through (x, y) and checks that it was bounded by its
  // new points and drawn once.
  void Pose(std::int64_t ref, std::int64_t k, double x, double y, bool tangente = false) {
    // The reference is passed through the sheet and not as an argument, so it has to be set before
    // either operation is called.
    f->Ref_Perp = ref;
    platform::RecordingGraphics g;
    if (tangente)
      Ligne_Tangente(*f, k, x, y, g);
    else
      Ligne_Perpendiculaire(*f, k, x, y, g);
    const auto& l = *f->Liste_Objet[std::size_t(k)];
    // Holds for a refused line too: one that keeps its points is still drawn once.
    EXPECT_EQ(g.named("drawLine").size(), 1u) << "drawn once";
    EXPECT_EQ(l.Min_x, std::min(l.LPoints[0].x, l.LPoints[1].x)) << "bounded";
    EXPECT_EQ(l.Max_y, std::max(l.LPoints[0].y, l.LPoints[1].y)) << "bounded";
  }
  // The order of the ends counts: p0 is the foot or contact on the reference, p1 the far end.
  // Callers whose expected values are written to three decimals pass a tolerance of 1e-3.
  void Attendu(std::int64_t k, P p0, P p1, const std::string& nom, double tol = 1e-9) {
    const auto& l = *f->Liste_Objet[std::size_t(k)];
    EXPECT_NEAR(l.LPoints[0].x, p0.x, tol) << nom;
    EXPECT_NEAR(l.LPoints[0].y, p0.y, tol) << nom;
    EXPECT_NEAR(l.LPoints[1].x, p1.x, tol) << nom;
    EXPECT_NEAR(l.LPoints[1].y, p1.y, tol) << nom;
  }

  Bips services;
};

}  // namespace

TEST_F(Construction, PerpendicularToALineTakesItUnbounded) {
  // The foot is the projection on the endless line through r0 and r1. For the gentle slope, (0, 5)
  // along (4, 2) gives t = (0 × 4 + 5 × 2) / 20 = 0.5, hence (2, 1). For (5, 3) along (1, 1), t =
  // 8 / 2 = 4, and the foot (4, 4) stands although the segment ends at (1, 1).
  struct Cas {
    const char* nom;
    P r0, r1, point, pied;
  } const cas[] = {
      {"diagonal", {0, 0}, {2, 2}, {2, 0}, {1, 1}},
      {"diagonal given backwards", {2, 2}, {0, 0}, {2, 0}, {1, 1}},
      {"gentle slope", {0, 0}, {4, 2}, {0, 5}, {2, 1}},
      {"foot beyond the segment, not moved onto it", {0, 0}, {1, 1}, {5, 3}, {4, 4}},
      {"vertical", {3, 0}, {3, 10}, {7, 4}, {3, 4}},
      {"zero length, taken as vertical", {3, 5}, {3, 5}, {7, 4}, {3, 4}},
      {"horizontal", {0, 5}, {10, 5}, {4, 1}, {4, 5}},
      {"point on the reference: zero length", {0, 0}, {2, 2}, {1, 1}, {1, 1}},
  };
  for (const Cas& c : cas) {
    f->Add_Line(c.r0.x, c.r0.y, c.r1.x, c.r1.y, 0.25, 7, false, false);
    // ref has to be read before Ligne() runs, because appending the new line moves Dim_Liste on.
    const std::int64_t ref = f->Dim_Liste, k = Ligne();
    Pose(ref, k, c.point.x, c.point.y);
    Attendu(k, c.pied, c.point, c.nom);
  }
  // A line that is its own reference is laid to where it was.
  f->Add_Line(0, 0, 2, 2, 0.25, 7, false, false);
  // Reference and result are the same object here, so its old points must be used before they are
  // overwritten: the foot of (2, 0) on the old diagonal is (1, 1).
  Pose(f->Dim_Liste, f->Dim_Liste, 2, 0);
  Attendu(f->Dim_Liste, {1, 1}, {2, 0}, "its own reference");
}

// The edge is the one the polygon's own hit test found on the active sheet.
TEST_F(Construction, PerpendicularToAPolygonEdgeShiftsOntoTheNearerVertex) {
  // When the foot falls off the edge, both ends move by the same vector, so the line stays
  // perpendicular and keeps its length. Over the edge (0, 0)–(1, 1), the point (5, 3) has its foot
  // at (4, 4); bringing that to (1, 1) is a shift of (−3, −3), which takes the point to (2, 0).
  struct Cas {
    const char* nom;
    std::vector<P> sommets;
    P clic, point, p0, p1;
  } const cas[] = {
      {"horizontal edge", {{0, 0}, {4, 0}, {4, 4}}, {2, 0}, {1, 3}, {1, 0}, {1, 3}},
      {"foot beyond the end vertex", {{0, 0}, {1, 1}, {1, 5}}, {0.5, 0.5}, {5, 3}, {1, 1}, {2, 0}},
      {"the same edge given backwards", {{1, 1}, {0, 0}, {0, -5}}, {0.5, 0.5}, {5, 3}, {1, 1}, {2, 0}},
      {"vertical edge, beyond its end", {{3, 0}, {3, 10}, {20, 10}}, {3, 5}, {7, 12}, {3, 10}, {7, 10}},
      {"horizontal edge, before its start", {{0, 5}, {10, 5}, {10, 20}}, {5, 5}, {-2, 1}, {0, 5}, {0, 1}},
      {"zero-length edge: the end vertex", {{3, 5}, {3, 5}, {20, 20}}, {3, 5}, {7, 4}, {3, 5}, {7, 5}},
      {"foot on a vertex, not shifted", {{0, 0}, {2, 2}, {2, 9}}, {1, 1}, {4, 0}, {2, 2}, {4, 0}},
  };
  for (const Cas& c : cas) {
    const std::int64_t ref = Polygone(c.sommets), k = Ligne();
    // Cleared so that the 1 left by the previous row cannot pass for a hit of this one. Edge n
    // joins vertices n − 1 and n, so the first edge is number 1.
    f->Ref_Perp_Poly = 0;
    ASSERT_TRUE(f->Liste_Objet[std::size_t(ref)]->Clic_On(c.clic.x, c.clic.y, 0.5)) << c.nom;
    ASSERT_EQ(f->Ref_Perp_Poly, 1) << c.nom;
    Pose(ref, k, c.point.x, c.point.y);
    Attendu(k, c.p0, c.p1, c.nom);
  }
}

TEST_F(Construction, PerpendicularToABoxSide) {
  // The first four arguments are two corners, so this box spans 0 to 100 in x and 0 to 40 in y,
  // and the flat one below has both corners at y = 10.
  f->Add_Rect(0, 0, 100, 40, 1, 7, 0, false);
  const std::int64_t boite = f->Dim_Liste;
  f->Add_Rect(0, 0, 40, 40, 1, 7, 0, false);
  const std::int64_t carre = f->Dim_Liste;
  f->Add_Rect(0, 10, 100, 10, 1, 7, 0, false);
  const std::int64_t plate = f->Dim_Liste;
  // From outside, the foot lies on the side facing the point. From inside, the nearest side is
  // taken: (10, 15) is 10 from the left side and 15 from the top. At (50, 20) top and bottom are
  // both 20 away, and the side at y = 40 wins.
  struct Cas {
    const char* nom;
    std::int64_t ref;
    P point, pied;
  } const cas[] = {
      {"left of the box", boite, {-30, 10}, {0, 10}},
      {"right of the box", boite, {130, 10}, {100, 10}},
      {"above", boite, {30, -20}, {30, 0}},
      {"below", boite, {30, 70}, {30, 40}},
      {"inside, nearer a side parallel to y", boite, {10, 15}, {0, 15}},
      {"inside, nearer a side parallel to x", boite, {50, 5}, {50, 0}},
      {"the centre: the tie goes to P1", boite, {50, 20}, {50, 40}},
      {"a square's centre", carre, {20, 20}, {20, 40}},
      {"on the outline: zero length", boite, {0, 20}, {0, 20}},
      {"flat box, level with it", plate, {150, 10}, {100, 10}},
      {"flat box, below it", plate, {50, 30}, {50, 10}},
  };
  for (const Cas& c : cas) {
    const std::int64_t k = Ligne();
    Pose(c.ref, k, c.point.x, c.point.y);
    Attendu(k, c.pied, c.point, c.nom);
  }
  // Beyond a corner no side faces the point: the line keeps its points.
  for (P point : {P{-10, -10}, P{110, 50}, P{-5, 45}}) {
    // A point such as (−5, 45) is outside both the x range and the y range, so no perpendicular
    // from it meets a side.
    const std::int64_t k = Ligne();
    Pose(boite, k, point.x, point.y);
    Attendu(k, {1, 2}, {3, 4}, "beyond a corner");
  }
  // Ref_Perp 0 is the selection rectangle, a box.
  f->Selectionne_Objet(boite, false);
  // With one box selected, the selection rectangle has the extent of that box, so the foot is the
  // same as in the row left of the box.
  f->Calcul_RectSelect();
  const std::int64_t k = Ligne();
  Pose(0, k, -30, 10);
  Attendu(k, {0, 10}, {-30, 10}, "selection rectangle");
}

TEST_F(Construction, PerpendicularToAnOvalOrAnArc) {
  f->Add_Oval(0, 0, 40, 20, 1, 7, 0, false);
  const std::int64_t ovale = f->Dim_Liste;
  f->Add_Arc(50, 50, 10, 0, 90, 1, 7, 0, false);
  const std::int64_t quart = f->Dim_Liste;
  f->Add_Arc(0, 0, 10, 300, 120, 1, 7, 0, false);
  const std::int64_t passe0 = f->Dim_Liste;
  // For the foot off the span, the solution at 180° would be (40, 50), outside 0° to 90°. The line
  // then starts at the nearer end, (50, 60), and runs outwards along that radius for the same
  // length of 10, to (50, 70). The arc from 300° over 120° ends at 420°, so a foot at 30° has to
  // be accepted as 390°.
  struct Cas {
    const char* nom;
    std::int64_t ref;
    P depart, point, p0, p1;
  } const cas[] = {
      {"oval", ovale, {40, 15}, {50, 30}, {37.254, 15.057}, {50, 30}},
      {"arc, point level with the centre", quart, {58, 52}, {70, 50}, {60, 50}, {70, 50}},
      {"arc, foot off the span: along the radius", quart, {42, 48}, {30, 50}, {50, 60}, {50, 70}},
      {"arc across 0°, foot at 30°", passe0, {8, 6}, {20 * std::cos(Geometrie::Pi / 6), 10},
       {8.660, 5.000}, {20 * std::cos(Geometrie::Pi / 6), 10}},
  };
  for (const Cas& c : cas) {
    // The solver takes its starting point from these globals, so they are set for each row, close
    // to the solution sought.
    Perp_Oval::PO_solx = c.depart.x;
    Perp_Oval::PO_soly = c.depart.y;
    const std::int64_t k = Ligne();
    Pose(c.ref, k, c.point.x, c.point.y);
    Attendu(k, c.p0, c.p1, c.nom, 1e-3);
  }
  // From the centre of the circle no foot is found: the line keeps its points.
  const std::int64_t k = Ligne();
  Pose(quart, k, 50, 50);
  Attendu(k, {1, 2}, {3, 4}, "from the centre");
  // Covers the call from the centre as well: a perpendicular that finds no foot gives up without a
  // beep.
  EXPECT_EQ(services.bips, 0);
}

TEST_F(Construction, TangentToAnOvalOrAnArc) {
  f->Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false);
  const std::int64_t quart = f->Dim_Liste;
  f->Add_Arc(0, 0, 10, 45, 90, 1, 7, 0, false);
  const std::int64_t haut = f->Dim_Liste;
  f->Add_Oval(40, 40, 60, 60, 1, 7, 0, false);
  const std::int64_t cercle = f->Dim_Liste;
  f->Add_Arc(0, 0, 10, 10, -40, 1, 7, 0, false);
  const std::int64_t negatif = f->Dim_Liste;
  f->Add_Arc(0, 0, 10, 300, 120, 1, 7, 0, false);
  const std::int64_t passe0 = f->Dim_Liste;
  // Points on the tangents at 350° and at 30°, 10 along them.
  const auto sur = [](double deg) {
    const double a = deg / 180 * Geometrie::Pi;
    return P{10 * std::cos(a) - 10 * std::sin(a), 10 * std::sin(a) + 10 * std::cos(a)};
  };
  const auto contact = [](double deg) {
    const double a = deg / 180 * Geometrie::Pi;
    return P{10 * std::cos(a), 10 * std::sin(a)};
  };
  // Off the span, the line starts at the nearer end of the arc and the point is projected on the
  // tangent there: at 0° that tangent is x = 10, so (20, −5) becomes (10, −5). In the circle row
  // the point is 20 from the centre and the radius is 10, so the contacts lie at y = 50 + 100 / 20
  // = 55 and x = 50 ± 8.660.
  struct Cas {
    const char* nom;
    std::int64_t ref;
    P depart, point, p0, p1;
  } const cas[] = {
      {"off the span: the tangent at the nearer end", quart, {0, -10}, {20, -5}, {10, 0}, {10, -5}},
      {"off the span, a sloped radius", haut, {8, 6}, {10, 0}, {7.071, 7.071}, {12.071, 2.071}},
      {"circle, from straight below the centre", cercle, {45, 58}, {50, 70}, {41.340, 55}, {50, 70}},
      {"negative sweep, contact at 350°", negatif, {9.8, -1.8}, sur(350), contact(350), sur(350)},
      {"span across 0°, contact at 30°", passe0, {8.7, 4.9}, sur(30), contact(30), sur(30)},
  };
  for (const Cas& c : cas) {
    // The start also chooses between the two tangents: (45, 58) is left of the centre, so the
    // contact found is x = 41.340 and not 58.660.
    Tang_Oval::TO_solx = c.depart.x;
    Tang_Oval::TO_soly = c.depart.y;
    const std::int64_t k = Ligne();
    Pose(c.ref, k, c.point.x, c.point.y, true);
    Attendu(k, c.p0, c.p1, c.nom, 1e-3);
  }
  EXPECT_EQ(services.bips, 0);
  // From inside the circle there is no tangent: the solver gives up with its beep, the line
  // keeps its points. A rectangle has no tangent at all.
  std::int64_t k = Ligne();
  Pose(quart, k, 2, 3, true);
  Attendu(k, {1, 2}, {3, 4}, "from inside");
  EXPECT_EQ(services.bips, 1);
  f->Add_Rect(0, 0, 100, 40, 1, 7, 0, false);
  const std::int64_t rect = f->Dim_Liste;
  k = Ligne();
  Pose(rect, k, 50, 60, true);
  Attendu(k, {1, 2}, {3, 4}, "rectangle");
}

namespace {

// A polygon reference with no edge 0 (vertex −1 does not exist), or a line index past the list.
void Plante(const essais::DossierEssai& journal, bool tangente) {
  // Runs in the child process of EXPECT_EXIT, so these settings do not reach the other tests. The
  // message is sent to stderr because that is the stream the death test matches its pattern
  // against.
  Error_Crash::LogFolder = journal.chemin().string();
  Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
  FeuilleTest t;
  // The polygon gets index 1 and the line index 2. The perpendicular is therefore given a valid
  // line and fails on its reference, while the tangent is given index 9, which the list does not
  // have.
  t.f->Add_Polygon(0, 0, 1, 7, 0, false);
  t.f->Liste_Objet[1]->LPoints = {{0, 0}, {10, 0}, {10, 10}};
  t.f->Add_Line(1, 2, 3, 4, 0.25, 7, false, false);
  t.f->Ref_Perp = 1;
  t.f->Ref_Perp_Poly = 0;
  platform::RecordingGraphics g;
  if (tangente)
    Ligne_Tangente(*t.f, 9, 5, 5, g);
  else
    Ligne_Perpendiculaire(*t.f, 2, 5, 5, g);
}

}  // namespace

// The child must exit with code 1 and name the operation that failed; a call that simply returned
// would fail the test.
TEST(ConstructionCrash, AFailureEndsInTheCrashReportUnderTheOperationsLabel) {
  const essais::DossierEssai journal;  // the children's crash reports
  EXPECT_EXIT(Plante(journal, false), ::testing::ExitedWithCode(1), "WDessin:Ligne_Perpendiculaire");
  EXPECT_EXIT(Plante(journal, true), ::testing::ExitedWithCode(1), "WDessin:Ligne_Tangente");
}
