/*
 * Checks a hatching texture, whose segments are held as two parallel coordinate arrays with each
 * consecutive pair of entries forming one segment. The tests build textures through a helper that
 * fills the arrays and then computes the box, and they compare the arrays, the box and the
 * recorded drawing calls with values worked out by hand. Drawing depends on shared state as well
 * as on the object: the fixture installs a palette, a hatch pen width and an active sheet before
 * each test body runs. The cases cover the text record, screen and print drawing, dashes,
 * transforms and hit testing.
 */
#include "drawing/model/Objet_Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/FluxTexte.h"
#include "drawing/model/Feuille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Palette.h"
#include "drawing/model/WDModule1.h"
#include "platform/core/RecordingGraphics.h"
#include "platform/core/Services.h"
#include "tests/drawing/model/BoitesCommunes.h"

namespace {

// As the hatching makes one: segment ends two by two, then the box.
Objet_Texture Texture(std::vector<double> x, std::vector<double> y, double ep = 1) {
  Objet_Texture t;
  // The arrays are filled directly, so the box and LPoints are stale until Min_Max runs; it has to
  // come after both assignments.
  t.Tabx = std::move(x);
  t.Taby = std::move(y);
  t.Ep_Trait = ep;
  t.Min_Max();
  return t;
}

// Gives one flat list per fillPolygon call, its coordinates alternating x and y.
std::vector<std::vector<double>> Polygones(const platform::RecordingGraphics& g) {
  return essais::Args(g, "fillPolygon");
}

// Counts the pending-event runs the drawing code asks for.
struct Evenements : platform::Services {
  int passes = 0;
  void processPendingEvents() override { ++passes; }
};

// The sheet is a member, so each test gets a fresh one and a RoundPen set in one test doesn't
// reach the next.
class Objet_TextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WDModule1::SetPalStandart();
    // A new texture takes its pen width from this value, so it must be set before a test
    // constructs one.
    WDModule1::Epaisseur_Hachure = 0.25;
    WDModule1::Activ_FDessin = &feuille;
  }
  // The sheet dies with the fixture, so the global pointer must not outlast it.
  void TearDown() override { WDModule1::Activ_FDessin = nullptr; }
  Feuille feuille;
};

}  // namespace

TEST_F(Objet_TextureTest, ANewTextureIsBlackWithTheHatchPen) {
  Objet_Texture t;
  // The two points are the corners of the box, both at the origin until Min_Max runs.
  ASSERT_EQ(t.LPoints.size(), 2u);
  EXPECT_EQ(t.LPoints[0], (Point{0, 0}));
  EXPECT_EQ(t.LPoints[1], (Point{0, 0}));
  EXPECT_EQ(t.CLine, 7);
  EXPECT_EQ(t.Ep_Trait, 0.25);
  EXPECT_TRUE(t.Tabx.empty());
  EXPECT_TRUE(t.Taby.empty());
  EXPECT_FALSE(t.RIsPointille());
  EXPECT_EQ(t.RSPointille(), nullptr);
}

TEST_F(Objet_TextureTest, BoxOfTheSegmentEnds) {
  struct Cas {
    std::vector<double> x, y;
    double minX, minY, maxX, maxY;
  } const cas[] = {
      {{10, 30, 12, 25}, {20, 5, 40, 8}, 10, 5, 30, 40},
      // Seeded from the first end: a texture at negative coordinates keeps its own box.
      {{-30, -10}, {-20, -5}, -30, -20, -10, -5},
      // Without segments the box is inverted, and holds no point.
      {{}, {}, 100000000, 100000000, 0, 0},
  };
  for (const auto& c : cas) {
    Objet_Texture t = Texture(c.x, c.y);
    EXPECT_EQ(t.Min_x, c.minX);
    EXPECT_EQ(t.Min_y, c.minY);
    EXPECT_EQ(t.Max_x, c.maxX);
    EXPECT_EQ(t.Max_y, c.maxY);
    // The corners in LPoints must follow the box fields: the smallest x and y in the first, the
    // largest in the second.
    EXPECT_EQ(t.LPoints[0], (Point{c.minX, c.minY}));
    EXPECT_EQ(t.LPoints[1], (Point{c.maxX, c.maxY}));
  }
  // Even a tolerance of 1e9, larger than the 100000000 of the inverted box, must give no hit when
  // there is no segment.
  EXPECT_FALSE(Texture({}, {}).Clic_On(0, 0, 1e9));
}

TEST_F(Objet_TextureTest, RecordHas14Lines19DashedAndGrouped) {
  Objet_Texture t = Texture({10, 30}, {20, 40}, 0.25);
  t.Ech_Obj = 50;
  FluxTexte simple;
  t.Fichier_Texte2(simple);
  // The ends are written interleaved, x then y, so {10, 30} and {20, 40} give 10, 20, 30, 40. The
  // 1 in the fifth line is the last index of the arrays, not their size.
  EXPECT_EQ(simple.Resultat(), "10\n0.25\n50\n7\n1\n0\n10\n20\n30\n40\n0\n0\n0\n0\n");

  // Dashing turns its 0 into a 1 followed by the four lengths, and grouping adds the group number
  // after its own 1: 14 + 4 + 1 = 19 lines.
  t.AISPointille(true, 4, 2, 1, 2);
  t.IsGrouped = true;
  t.Num_Group[0] = 3;
  FluxTexte complet;
  t.Fichier_Texte2(complet);
  EXPECT_EQ(complet.Resultat(),
            "10\n0.25\n50\n7\n1\n0\n10\n20\n30\n40\n1\n4\n2\n1\n2\n1\n3\n0\n0\n");

  FluxTexte vide;
  Texture({}, {}, 0.25).Fichier_Texte2(vide);
  // With no ends the last index is -1 and no coordinate follows, which leaves ten lines.
  EXPECT_EQ(vide.Resultat(), "10\n0.25\n0\n7\n-1\n0\n0\n0\n0\n0\n");
}

TEST_F(Objet_TextureTest, ThinOnScreenBandsWhenPrinted) {
  Objet_Texture t = Texture({0, 10, 0, 10}, {0, 10, 5, 15}, 0.25);
  platform::RecordingGraphics ecran, imprimante;
  t.Dessine(ecran, 0, 0, 1);
  EXPECT_EQ(ecran.named("drawLine").size(), 2u);
  // Entries 2 and 3 of each array make the second segment, from (0, 5) to (10, 15).
  EXPECT_EQ(ecran.named("drawLine")[1].args, (std::vector<double>{0, 5, 10, 15}));
  t.Dessine(imprimante, 0, 0, 8);  // 576 units an inch: w = 2
  EXPECT_TRUE(imprimante.named("drawLine").empty());
  EXPECT_EQ(imprimante.named("fillPolygon").size(), 2u);
}

TEST_F(Objet_TextureTest, BandIsLengthenedByHalfItsWidthOrEndsInHalfDiscs) {
  Objet_Texture t = Texture({0, 10}, {0, 0}, 1);
  platform::RecordingGraphics carre;
  t.Dessine(carre, 0, 0, 4);  // w = 4
  // At scale 4 the segment runs from 0 to 40 and the width is 4, so half of it, 2, is added at
  // both ends (-2 to 42) and on both sides.
  EXPECT_EQ(Polygones(carre), (std::vector<std::vector<double>>{{-2, -2, 42, -2, 42, 2, -2, 2}}));

  feuille.RoundPen = true;
  platform::RecordingGraphics rond;
  t.Dessine(rond, 0, 0, 4);
  const auto polys = Polygones(rond);
  ASSERT_EQ(polys.size(), 3u);
  // With a round pen the band itself stops at the segment's ends, 0 and 40; the two polygons after
  // it supply the caps.
  EXPECT_EQ(polys[0], (std::vector<double>{0, -2, 40, -2, 40, 2, 0, 2}));
  const double centres[2][2] = {{0, 0}, {40, 0}};
  for (int k = 1; k <= 2; ++k) {
    ASSERT_EQ(polys[k].size(), 42u);  // 21 points
    for (std::size_t i = 0; i < 42; i += 2) {
      const double r = std::hypot(polys[k][i] - centres[k - 1][0], polys[k][i + 1] - centres[k - 1][1]);
      // Rounding to whole units shifts a vertex by at most 0.5 on each axis, about 0.71 in
      // distance, hence the 0.75.
      EXPECT_NEAR(r, 2, 0.75);  // radius 2, to the rounding of the vertices
    }
  }
  // Each cap lies on the outer side of its end.
  for (std::size_t i = 0; i < 42; i += 2) {
    EXPECT_LE(polys[1][i], 0);
    EXPECT_GE(polys[2][i], 40);
  }
}

TEST_F(Objet_TextureTest, BandOfNoLengthIsASquareOfThePenWidth) {
  Objet_Texture t = Texture({5, 5}, {5, 5}, 1);
  platform::RecordingGraphics g;
  t.Dessine(g, 0, 0, 4);  // the point lands on (20, 20)
  // A segment of no length has no direction, yet it must still leave a mark: 2 units each way
  // around (20, 20).
  EXPECT_EQ(Polygones(g), (std::vector<std::vector<double>>{{18, 18, 22, 18, 22, 22, 18, 22}}));

  feuille.RoundPen = true;  // well defined: a disc
  platform::RecordingGraphics disque;
  t.Dessine(disque, 0, 0, 4);
  for (const auto& p : Polygones(disque))
    for (double v : p) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(Objet_TextureTest, DashedOnlyWhenOneGapReachesOneDeviceUnit) {
  Objet_Texture t = Texture({0, 100}, {0, 0}, 0.25);
  // The second and fourth lengths are the gaps. At scale 1 both are 0.5, under one unit, so the
  // line is drawn whole; below, raising one of them to 2 is enough to bring the dashes back.
  t.AISPointille(true, 4, 0.5, 1, 0.5);
  platform::RecordingGraphics plein, tirets;
  t.Dessine(plein, 0, 0, 1);
  EXPECT_EQ(plein.named("drawLine").size(), 1u);
  t.AISPointille(true, 4, 2, 1, 0.5);
  t.Dessine(tirets, 0, 0, 1);
  EXPECT_GT(tirets.named("drawLine").size(), 1u);
}

TEST_F(Objet_TextureTest, TransformsMoveEveryEnd) {
  platform::RecordingGraphics g;
  Objet_Texture s = Texture({10, 20}, {10, 30});
  s.Scale(&g, 0, 0, 1, 2, 3, false);
  EXPECT_EQ(s.Tabx, (std::vector<double>{20, 40}));
  EXPECT_EQ(s.Taby, (std::vector<double>{30, 90}));
  // Scale recomputes the box itself, so no call to Min_Max is needed here.
  EXPECT_EQ(s.Min_x, 20);
  EXPECT_EQ(s.Max_y, 90);
  EXPECT_FALSE(g.calls.empty());

  Objet_Texture r = Texture({10, 20}, {0, 0});
  r.Rotate(0, 0, Geometrie::PiSur2);
  EXPECT_NEAR(r.Tabx[0], 0, 1e-12);
  EXPECT_NEAR(r.Taby[0], 10, 1e-12);
  // Rotate moves the ends only: the box keeps its old right edge of 20 until the caller runs
  // Min_Max.
  EXPECT_EQ(r.Max_x, 20);  // the box waits for Min_Max
  EXPECT_EQ(r.LPoints[1], (Point{20, 0}));

  Objet_Texture m = Texture({0, 4}, {0, 6});
  // Mirroring about x = 10 maps x to 20 - x, so 0 becomes 20 and 4 becomes 16. The order of the
  // ends is reversed, and the box must swap its sides to keep its minimum below its maximum.
  m.MirrorH(10);
  EXPECT_EQ(m.Tabx, (std::vector<double>{20, 16}));
  EXPECT_EQ(m.Min_x, 16);
  EXPECT_EQ(m.Max_x, 20);
  EXPECT_EQ(m.LPoints[0].x, 16);
  EXPECT_EQ(m.LPoints[1].x, 20);
  EXPECT_EQ(m.Min_y, 0);
  EXPECT_EQ(m.Max_y, 6);
  m.MirrorV(0);
  EXPECT_EQ(m.Taby, (std::vector<double>{0, -6}));
  EXPECT_EQ(m.Min_y, -6);
  EXPECT_EQ(m.Max_y, 0);
  EXPECT_EQ(m.LPoints[0].y, -6);

  // Scale left calls in this recorder; they are cleared so that the final check sees those of
  // Deplace alone.
  g.clear();
  Objet_Texture d = Texture({0, 4}, {0, 6});
  d.Deplace(5, -2, &g, 0, 0, 1, false);
  EXPECT_EQ(d.Tabx, (std::vector<double>{5, 9}));
  EXPECT_EQ(d.Taby, (std::vector<double>{-2, 4}));
  EXPECT_EQ(d.LPoints[0], (Point{5, -2}));
  EXPECT_EQ(d.LPoints[1], (Point{9, 4}));
  EXPECT_EQ(d.Min_x, 5);
  EXPECT_EQ(d.Max_y, 4);
  EXPECT_TRUE(g.calls.empty());
}

TEST_F(Objet_TextureTest, WritingAndTransformingLetNoEventRun) {
  // A command run in the middle could empty the sheet being written.
  Evenements evenements;
  platform::setServices(&evenements);
  Objet_Texture t = Texture({0, 4, 1, 2}, {0, 6, 3, 3});
  FluxTexte flux;
  t.Fichier_Texte2(flux);
  t.Scale(nullptr, 0, 0, 1, 2, 2, false);
  t.Rotate(0, 0, 1);
  t.MirrorH(1);
  t.MirrorV(1);
  t.Deplace(1, 1, nullptr, 0, 0, 1, false);
  t.Min_Max();
  // The counter is a local object, so it is detached before it goes out of scope.
  platform::setServices(nullptr);
  EXPECT_EQ(evenements.passes, 0);
}

TEST_F(Objet_TextureTest, HitTestIsABandAroundEachSegment) {
  // Every case is tried with a tolerance of 1. For the vertical segment ending at (5, 10), the
  // point (5.9, 10.9) is about 1.27 from the end but still hits: it is 0.9 from the line and
  // inside the box grown to 11. At y = 11.1 it falls outside that box.
  struct Cas {
    std::vector<double> x, y;
    double px, py;
    bool touche;
  } const cas[] = {
      {{0, 10}, {0, 0}, 5, 0.5, true},
      {{0, 10}, {0, 0}, 5, 1, false},      // the distance must be below t
      {{0, 10}, {0, 0}, 11.5, 0, false},   // outside the grown box
      {{5, 5}, {0, 10}, 5.9, 10.9, true},  // the end region is square
      {{5, 5}, {0, 10}, 5.9, 11.1, false},
      {{0, 10}, {0, 10}, 10.5, 10.5, true},
      {{0, 10, 20, 30}, {0, 0, 20, 20}, 25, 20.5, true},  // the second segment
  };
  for (const auto& c : cas) {
    Objet_Texture t = Texture(c.x, c.y);
    EXPECT_EQ(t.Clic_On(c.px, c.py, 1), c.touche) << c.px << ", " << c.py;
  }
  Objet_Texture t = Texture({0, 10}, {0, 0});
  Geometrie::M_x = 5;
  Geometrie::M_y = 0;
  // The point lies at the middle of the segment and the tolerance is huge, yet a texture offers no
  // centre, and the shared M_x must stay as it was.
  EXPECT_FALSE(t.Centre_Near(1e9));
  EXPECT_EQ(Geometrie::M_x, 5);
  EXPECT_FALSE(t.Clic_OnText(5, 0));
}
