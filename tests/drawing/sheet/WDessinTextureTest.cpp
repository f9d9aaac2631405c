/*
 * Checks how a small repeated pattern is laid over a box, cut to a shape and kept as a texture
 * object. Texture_Rect and the AddToTextureWith routines leave their pieces in the global tables
 * GTabx and GTaby, while DoTextures starts from the selection, gathers the pieces into new objects
 * at the end of Liste_Objet and leaves the tables empty. Those tables, pattern 0 and the edge
 * table Tab_EquaDroite outlive a test, so the fixture resets them, and Vide() empties the piece
 * tables between cases. Failures run in child processes, where the crash report ends the program.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "base/Error_Crash.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Geometrie_Polygone.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/model/WDModule1.h"
#include "platform/core/Services.h"
#include "tests/drawing/sheet/FeuilleTest.h"
#include "tests/DossierEssai.h"

namespace {

// Pattern 0 becomes a cell of 10 × 4 with two short segments; the style is set afresh by every
// fixture, so no other test sees it.
class WDessinTextureTest : public ::testing::Test, protected FeuilleTest {
 protected:
  // One segment runs along x and the other along y, so swapped coordinates would show. TabLines is
  // emptied first because New_Line adds to what the shared pattern already holds.
  WDessinTextureTest() {
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
    auto& t = *WDModule1::Tab_Textures[0];
    t.Pasdeduplication = {10, 4};
    t.TabLines.clear();
    t.New_Line(1, 1, 2, 1);
    t.New_Line(3, 2, 3, 3);
  }
  ~WDessinTextureTest() override {
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
    Geometrie::Tab_EquaDroite.assign(1, std::nullopt);
  }
  // Gives null when object k is not a texture, so a test can assert on it before reading a field.
  // Objects count from 1: after one Add_Rect, the first texture is object 2.
  const Objet_Texture* Texture(std::int64_t k) {
    return dynamic_cast<const Objet_Texture*>(f->Liste_Objet.at(std::size_t(k)).get());
  }
  std::size_t Morceaux() const { return WDModule1::GTabx.size() / 2; }
  void Vide() {
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
  }
  // The segments of a texture object, as pairs of ends.
  static std::vector<std::pair<Point, Point>> Segments(const Objet_Texture& t) {
    std::vector<std::pair<Point, Point>> s;
    for (std::size_t i = 0; i + 1 < t.Tabx.size(); i += 2)
      s.push_back({{t.Tabx[i], t.Taby[i]}, {t.Tabx[i + 1], t.Taby[i + 1]}});
    return s;
  }
  // Draws the outline as four separate lines, each selected as soon as it is added, so that
  // DoTextures has to find the closed shape itself.
  void Rectangle_De_Lignes(double x1, double y1, double x2, double y2) {
    const double p[5][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    for (int i = 0; i < 4; ++i) {
      f->Add_Line(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], 1, 7, false, false);
      f->Selectionne_Objet();
    }
  }
};

}  // namespace

TEST_F(WDessinTextureTest, TilesColumnByColumnFromTheBoxCorner) {
  // The rectangle is far larger than the box, so nothing is cut. A box of 25 × 10 takes columns at
  // 0, 10 and 20 and rows at 0, 4 and 8: 9 tiles of 2 segments, 18 pieces.
  f->Add_Rect(-100, -100, 100, 100, 1, 7, 0, false);
  f->Texture_Rect(0, 0, 25, 10, 0, 1);
  ASSERT_EQ(Morceaux(), 18u);
  const double coins[9][2] = {{0, 0}, {0, 4}, {0, 8}, {10, 0}, {10, 4}, {10, 8}, {20, 0}, {20, 4}, {20, 8}};
  // A tile fills four entries, two for each segment. The last tile, at (20, 8), reaches y = 11
  // although the box stops at 10: the box decides where tiles start and does not cut them.
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_DOUBLE_EQ(WDModule1::GTabx[4 * i], coins[i][0] + 1) << "tile " << i;
    EXPECT_DOUBLE_EQ(WDModule1::GTaby[4 * i], coins[i][1] + 1) << "tile " << i;
    EXPECT_DOUBLE_EQ(WDModule1::GTabx[4 * i + 2], coins[i][0] + 3) << "tile " << i;
    EXPECT_DOUBLE_EQ(WDModule1::GTaby[4 * i + 3], coins[i][1] + 3) << "tile " << i;
  }
}

TEST_F(WDessinTextureTest, LaysNothingWithoutACellOrABoxYetAlwaysEmptiesTheSelectionAndTable) {
  f->Add_Rect(-100, -100, 100, 100, 1, 7, 0, false);
  auto& motif = *WDModule1::Tab_Textures[0];
  struct Cas {
    const char* name;
    double x2;
    double cw;
    bool segments;
    std::size_t attendu;
  } const cas[] = {
      {"an exact multiple: three columns", 20, 10, true, 6},
      {"narrower than a cell: one column", 5, 10, true, 2},
      {"no segments", 25, 10, false, 0},
      {"a cell of no width", 25, 0, true, 0},
      {"a box of no width", 0, 10, true, 0},
      {"a box turned over", -5, 10, true, 0},
      {"a cell too small to tile", 25, 1e-9, true, 0},
  };
  for (const Cas& c : cas) {
    // The box is 3 high against a cell of 4, which gives one row and so two pieces a column. A
    // width of 20 gives columns at 0, 10 and 20, the one starting on the far edge included.
    motif.Pasdeduplication = {c.cw, 4};
    motif.TabLines.clear();
    if (c.segments) {
      motif.New_Line(1, 1, 2, 1);
      motif.New_Line(3, 2, 3, 3);
    }
    f->Selectionne_Objet(1, false);
    // Blank entries are put in first, so that an empty table afterwards proves Texture_Rect
    // cleared it even where nothing was laid.
    Geometrie::Tab_EquaDroite.assign(3, std::nullopt);
    f->Texture_Rect(0, 0, c.x2, 3, 0, 1);
    EXPECT_EQ(Morceaux(), c.attendu) << c.name;
    EXPECT_EQ(f->NbSelected, 0) << c.name;
    // Selected objects are held from slot 1, so a list of size 1 means no selection.
    EXPECT_EQ(f->Liste_Selected.size(), 1u) << c.name;
    EXPECT_TRUE(f->Liste_Objet[1]->Selected) << c.name << ": the flags are not touched";
    EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty()) << c.name;
    f->Liste_Objet[1]->Selected = false;
    Vide();
  }
}

TEST_F(WDessinTextureTest, APolygonShapeIsClippedThroughItsEdgeTableEmptiedAfter) {
  f->Add_Polygon(0, 0, 1, 7, 0, false);
  f->Liste_Objet[1]->LPoints = {{0, 0}, {20, 0}, {0, 8}, {0, 0}};  // a triangle
  // The points were written straight into LPoints, so the bounds have to be worked out again from
  // them.
  f->Liste_Objet[1]->Min_Max();
  f->Texture_Rect(0, 0, 20, 8, 0, 1);
  EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty());
  ASSERT_GT(Morceaux(), 0u);
  // The slanted side runs from (20, 0) to (0, 8), where x / 20 + y / 8 is 1; a larger sum lies
  // outside the triangle. The 1e-9 leaves room for rounding at a cut.
  for (std::size_t i = 0; i < WDModule1::GTabx.size(); ++i)
    EXPECT_LE(WDModule1::GTabx[i] / 20 + WDModule1::GTaby[i] / 8, 1 + 1e-9) << "end " << i;
  // Of the first tile, (1, 1)-(2, 1) and (3, 2)-(3, 3) lie inside whole.
  EXPECT_EQ(WDModule1::GTabx[0], 1);
  EXPECT_EQ(WDModule1::GTabx[1], 2);
}

// A start of 45 degrees and a sweep of 270 leave a gap of 90 around the positive x axis. In the
// first case the line crosses that gap and gives two pieces, the later one along the line listed
// first. It runs from (54.762, 54.762), which is 4.762 from the centre both ways and so on the 45
// degree radius, to (54.555, 58.902), which is on the arc since 4.555² + 8.902² is about 100.
TEST_F(WDessinTextureTest, ClipsByAnArcSectorWithTheWorkedPieces) {
  struct Cas {
    const char* name;
    double cx, cy, debut, balayage;
    Point p1, p2;
    std::vector<Point> attendu;  // the ends of the pieces, in order
  } const cas[] = {
      {"through the arc and both radii", 50, 50, 45, 270, {56, 30}, {54, 70},
       {{54.762, 54.762}, {54.555, 58.902}, {55.420, 41.596}, {55.263, 44.737}}},
      {"both ends inside, through the gap", 50, 50, 45, 270, {52, 58}, {52, 42},
       {{52, 48}, {52, 42}, {52, 58}, {52, 52}}},
      {"a line missing the circle", 50, 50, 45, 270, {0, 0}, {100, 10}, {}},
      {"inside a quarter sector", 0, 0, 0, 90, {2, 3}, {5, 4}, {{2, 3}, {5, 4}}},
      // Starting on the arc, the piece runs to the other crossing, not to itself.
      {"an end on the arc keeps the chord", 0, 0, 180, 180, {6, -8}, {-12, -8}, {{6, -8}, {-6, -8}}},
      // Through the centre, where both radii are met at one point: cut there, inside kept.
      {"through the centre", 0, 0, 45, 270, {-5, 0}, {15, 0}, {{-5, 0}, {0, 0}}},
  };
  for (const Cas& c : cas) {
    f->Add_Arc(c.cx, c.cy, 10, c.debut, c.balayage, 1, 7, 0, false);
    f->AddToTextureWithArc(f->Liste_Objet.back().get(), 3, c.p1.x, c.p1.y, c.p2.x, c.p2.y);
    ASSERT_EQ(WDModule1::GTabx.size(), c.attendu.size()) << c.name;
    for (std::size_t i = 0; i < c.attendu.size(); ++i) {
      EXPECT_NEAR(WDModule1::GTabx[i], c.attendu[i].x, 1e-3) << c.name << ", end " << i;
      EXPECT_NEAR(WDModule1::GTaby[i], c.attendu[i].y, 1e-3) << c.name << ", end " << i;
    }
    Vide();
  }
}

TEST_F(WDessinTextureTest, ASplineAndThePolygonOfItsOutlineGiveTheSamePieces) {
  auto s = std::make_shared<Objet_Spline>();
  s->LPoints = {{50, 100}, {100, 40}, {150, 100}, {100, 160}, {70, 120}, {50, 100}};
  s->Num_Layer = 0;
  f->Liste_Objet.push_back(s);
  f->Dim_Liste = 1;
  s->Min_Max();
  f->Add_Polygon(0, 0, 1, 7, 0, false);
  f->Liste_Objet[2]->LPoints = s->LocalPoints;
  f->Liste_Objet[2]->Min_Max();
  f->Texture_Rect(s->Min_x, s->Min_y, s->Max_x, s->Max_y, 0, 1);
  // The first result is copied because the tables are emptied and filled again for the polygon.
  // The two are compared without a tolerance, so both shapes must give identical numbers.
  const auto xs = WDModule1::GTabx, ys = WDModule1::GTaby;
  Vide();
  f->Texture_Rect(s->Min_x, s->Min_y, s->Max_x, s->Max_y, 0, 2);
  ASSERT_GT(xs.size(), 20u);
  EXPECT_EQ(WDModule1::GTabx, xs);
  EXPECT_EQ(WDModule1::GTaby, ys);
}

TEST_F(WDessinTextureTest, FillsOneRectangleAndLeavesItUnselected) {
  f->Add_Rect(0, 0, 40, 20, 1, 7, 0, false);
  f->Selectionne_Objet(1, false);
  f->Echelle = 50;
  f->DoTextures(0);
  ASSERT_EQ(f->Dim_Liste, 2);
  const auto* t = Texture(2);
  ASSERT_NE(t, nullptr);
  // Five columns and six rows are laid; the last of each starts on the far edge and falls out.
  EXPECT_EQ(t->Tabx.size(), 2u * 2 * 4 * 5);
  EXPECT_EQ(t->CLine, 7);
  EXPECT_EQ(t->Ech_Obj, 50);
  EXPECT_EQ(t->Ep_Trait, WDModule1::Epaisseur_Hachure);
  EXPECT_EQ(f->Liste_Objet[1]->LPoints[1], (Point{40, 20}));
  SansSelection();
  EXPECT_TRUE(WDModule1::GTabx.empty());
}

TEST_F(WDessinTextureTest, InnerShapesCutHolesAndAreNotFilled) {
  // A ⊃ B ⊃ C, and an oval in A beside B: one texture, for A, with nothing inside B or the oval.
  f->Add_Rect(0, 0, 100, 60, 1, 7, 0, false);
  f->Add_Rect(10, 10, 50, 50, 1, 7, 0, false);
  f->Add_Rect(20, 20, 30, 30, 1, 7, 0, false);
  f->Add_Oval(60, 10, 90, 50, 1, 7, 0, false);
  f->Select_All();
  f->DoTextures(0);
  ASSERT_EQ(f->Dim_Liste, 5);
  const auto* t = Texture(5);
  ASSERT_NE(t, nullptr);
  // A piece cut at a hole ends on the hole's edge, so the midpoint is tested instead, with a
  // margin of 0.5. C needs no test of its own: a piece laid in C would also lie in B and fail
  // there.
  for (const auto& [a, b] : Segments(*t)) {
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    EXPECT_FALSE(mx > 10.5 && mx < 49.5 && my > 10.5 && my < 49.5) << mx << ", " << my;
    EXPECT_FALSE(Geometrie::inEllipse(mx, my, 60.5, 10.5, 89.5, 49.5)) << mx << ", " << my;
  }
  EXPECT_GT(t->Tabx.size(), 100u);
  SansSelection();
}

TEST_F(WDessinTextureTest, ShapesApartEachGetATextureTheLastSelectedFirst) {
  f->Add_Rect(0, 0, 20, 20, 1, 7, 0, false);
  f->Add_Rect(100, 0, 120, 20, 1, 7, 0, false);
  f->Selectionne_Objet(1, false);
  f->Selectionne_Objet(2, false);
  // The layer's colour 3 differs from the 7 given to the rectangles, so CLine shows which of the
  // two was used.
  f->Tab_Layers[0]->Fl_Color = true;
  f->Tab_Layers[0]->Couleur = 3;
  f->DoTextures(0);
  ASSERT_EQ(f->Dim_Liste, 4);
  ASSERT_TRUE(Texture(3) && Texture(4));
  EXPECT_GE(Texture(3)->Min_x, 100);
  EXPECT_LE(Texture(4)->Max_x, 20);
  EXPECT_EQ(Texture(3)->CLine, 3) << "the active layer imposes its colour";
}

TEST_F(WDessinTextureTest, LinesTakePartThroughTemporaryCopies) {
  Rectangle_De_Lignes(0, 0, 40, 20);
  std::vector<Point> avant;
  for (std::int64_t i = 1; i <= 4; ++i)
    for (const Point& p : f->Liste_Objet[std::size_t(i)]->LPoints) avant.push_back(p);
  f->DoTextures(0);
  ASSERT_EQ(f->Dim_Liste, 5) << "the polygon and the copies are gone";
  ASSERT_NE(Texture(5), nullptr);
  std::size_t n = 0;
  for (std::int64_t i = 1; i <= 4; ++i) {
    ASSERT_NE(dynamic_cast<const Objet_Line*>(f->Liste_Objet[std::size_t(i)].get()), nullptr);
    for (const Point& p : f->Liste_Objet[std::size_t(i)]->LPoints) EXPECT_EQ(p, avant[n++]);
  }
  SansSelection();

  // Lines meeting nowhere: nothing is filled and the copies go.
  f->Add_Line(100, 10, 150, 10, 1, 7, false, false);
  f->Selectionne_Objet();
  f->Add_Line(100, 30, 150, 30, 1, 7, false, false);
  f->Selectionne_Objet();
  f->DoTextures(0);
  EXPECT_EQ(f->Dim_Liste, 7);
  SansSelection();
}

TEST_F(WDessinTextureTest, TextsAndTexturesAreNeitherFilledNorCutters) {
  f->Add_Rect(0, 0, 40, 20, 1, 7, 0, false);
  f->Selectionne_Objet(1, false);
  f->DoTextures(0);
  // The count with the rectangle alone is the yardstick. Select_All then adds the first texture
  // and a text inside the rectangle: a text that cut a hole would lower the count, and filling
  // either one would add a further object.
  const std::size_t seul = Texture(2)->Tabx.size();
  f->Add_String("abc", 5, 15, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  f->Select_All();
  f->DoTextures(0);
  ASSERT_EQ(f->Dim_Liste, 4);
  ASSERT_NE(Texture(4), nullptr);
  EXPECT_EQ(Texture(4)->Tabx.size(), seul);
  SansSelection();
}

TEST_F(WDessinTextureTest, APatternIndexOutsideTheTableChangesNothing) {
  f->Add_Rect(0, 0, 40, 20, 1, 7, 0, false);
  // Patterns are numbered 0 to 9, so 10 is the first index past the end. A refused index leaves
  // the selection standing, whereas a valid one empties it.
  for (std::int64_t t : {12, -1, 10}) {
    f->Selectionne_Objet(1, false);
    f->DoTextures(t);
    EXPECT_EQ(f->Dim_Liste, 1) << t;
    EXPECT_EQ(f->NbSelected, 1) << t;
    EXPECT_TRUE(f->Liste_Objet[1]->Selected) << t;
    f->Texture_Rect(0, 0, 40, 20, t, 1);
    EXPECT_TRUE(WDModule1::GTabx.empty()) << t;
    f->Deselect_All();
  }
}

TEST_F(WDessinTextureTest, LetsNoPendingEventRunWhileItFills) {
  struct Compteur : platform::Services {
    int evenements = 0;
    void processPendingEvents() override { ++evenements; }
  } compteur;
  // The services pointer is global and compteur lives on the stack, so the pointer must go back to
  // null before the test returns. The checks in between are EXPECT, which carry on after a
  // failure; an ASSERT would return early and skip that step.
  platform::setServices(&compteur);
  Rectangle_De_Lignes(0, 0, 40, 20);
  f->DoTextures(0);
  EXPECT_EQ(f->Dim_Liste, 5);
  EXPECT_EQ(compteur.evenements, 0);
  platform::setServices(nullptr);
}

TEST(WDessinTextureCrash, FailuresEndInTheCrashReportUnderTheRoutinesLabel) {
  struct Cas {
    void (*routine)(WDessin& f);
    const char* label;
  } const cas[] = {
      {[](WDessin& f) { f.AddToTextureWithRect(nullptr, 3, 0, 0, 1, 1); }, "WDessin:AddToTextureWithRect"},
      {[](WDessin& f) { f.AddToTextureWithOval(nullptr, 3, 0, 0, 1, 1); }, "WDessin:AddToTextureWithOval"},
      {[](WDessin& f) { f.AddToTextureWithArc(nullptr, 3, 0, 0, 1, 1); }, "WDessin:AddToTextureWithArc"},
      {[](WDessin& f) { f.AddToTextureWithSpline(nullptr, 0, 0, 1, 1); }, "WDessin:AddToTextureWithSpline"},
      {[](WDessin& f) {
         f.Add_Polygon(0, 0, 1, 7, 0, false);
         f.Liste_Objet[1]->LPoints = {{0, 0}, {10, 0}, {10, 10}};
         Geometrie::Tab_EquaDroite.assign(1, std::nullopt);  // another outline's table
         f.AddToTextureWithPolygon(f.Liste_Objet[1].get(), -5, 5, 15, 5);
       },
       "WDessin:AddToTextureWithPolygon"},
      {[](WDessin& f) { f.Texture_Rect(0, 0, 10, 10, 0, 9); }, "WDessin:Texture_Rect"},
      {[](WDessin& f) {
         f.Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
         f.Selectionne_Objet(1, false);
         f.Liste_Selected[1] = 7;  // no such object
         f.DoTextures(0);
       },
       "WDessin:DoTextures"},
  };
  const essais::DossierEssai journal;  // the children's crash reports
  // EXPECT_EXIT runs the block in a child process, so neither its globals nor its exit reach the
  // other cases. It looks for the label in the child's standard error, which is why ShowMessage is
  // replaced by a function that prints there.
  for (const Cas& c : cas)
    EXPECT_EXIT(
        {
          Error_Crash::LogFolder = journal.chemin().string();
          Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
          FeuilleTest t;
          c.routine(*t.f);
        },
        ::testing::ExitedWithCode(1), c.label);
}
