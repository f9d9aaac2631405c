/*
 * Exercises polygons and splines: vertex cleanup, boxes, file records, thin, thick and dashed
 * outlines, hit tests, snaps, handles and transforms. Objects are built from a list of points,
 * then drawn into a recording context whose calls are compared, or written to a text stream that
 * is split into lines. Much of the state is shared and global: the palette, the active sheet that
 * receives the number of the edge hit, the cursor that a snap moves, the edge table and the
 * keyboard hooks. Tests set what they need beforehand, and put the sheet and keyboard hooks back
 * to null afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/FluxTexte.h"
#include "drawing/model/Clavier.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/model/Feuille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Palette.h"
#include "drawing/model/WDModule1.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/drawing/model/ObjetsCommuns.h"

namespace {

using Pts = std::vector<Point>;

// Min_Max comes last because it derives from the vertices: it sets the box and, for a spline, also
// computes the outline kept in LocalPoints. A spline whose vertices are set without it has no
// outline to hit.
template <class T = Objet_Polygon>
T Fait(const Pts& pts, double ep = 0, bool rempli = false) {
  T o;
  o.LPoints = pts;
  o.Ep_Trait = ep;
  o.Rempli = rempli;
  o.CLine = 7;
  o.CFond = 3;
  o.Min_Max();
  return o;
}

using essais::Lignes;

// The quadrilaterals filled, each as its eight rounded corner coordinates.
std::vector<std::vector<double>> Pieces(const platform::RecordingGraphics& g) {
  std::vector<std::vector<double>> out;
  for (const auto& c : g.named("fillPolygon")) out.push_back(c.args);
  return out;
}

// The drawing calls look their colours up in WDModule1::mColors by CLine and CFond, so the
// standard palette is loaded before each test.
class DessinPolygone : public ::testing::Test {
 protected:
  void SetUp() override { WDModule1::SetPalStandart(); }
};

// Serves as the active sheet, so that a test can read the edge number Clic_On leaves in
// Ref_Perp_Poly.
struct FeuilleEssai : Feuille {};

// Reaches the outline drawing with a list of points of the test's choosing.
struct Acces : Objet_Polygon {
  using Objet_Polygon::Dessine_Contour;
};

}  // namespace

// ---- Vertex list, style and cleanup -------------------------------------------------------------

TEST(Objet_BasePolygonStyle, DashPatternIsMadeOnceThenChangedInPlaceAndKeptWhenSwitchedOff) {
  Objet_Polygon p;
  EXPECT_FALSE(p.RIsPointille());
  EXPECT_EQ(p.RSPointille(), nullptr);
  p.AISPointille(false, 1, 2, 3, 4);
  EXPECT_EQ(p.RSPointille(), nullptr);

  p.AISPointille(true, 1, 2, 3, 4);
  // Holding on to the first pattern shows that the second call writes into the same object: the
  // new lengths 5 and 8 are then read through the old handle.
  const auto tenu = p.RSPointille();
  p.AISPointille(true, 5, 6, 7, 8);
  EXPECT_EQ(p.RSPointille(), tenu);
  EXPECT_EQ(tenu->dl1, 5);
  EXPECT_EQ(tenu->de2, 8);

  // The zeros passed while switching off are ignored, so the lengths 5 to 8 survive behind the
  // cleared flag.
  p.AISPointille(false, 0, 0, 0, 0);
  EXPECT_FALSE(p.RIsPointille());
  EXPECT_EQ(p.RSPointille()->dl2, 7);

  // A copy's pattern is its own.
  Objet_Polygon copie = p;
  copie.AISPointille(true, 9, 9, 9, 9);
  EXPECT_EQ(p.RSPointille()->dl1, 5);
}

TEST(Objet_BasePolygonTest_Points, RunsOfRepeatsShrinkToTheirFirstMember) {
  const Point A{0, 0}, B{5, 5};
  const double h = 0.5e-7;
  struct Case {
    Pts avant, apres;
  };
  // Each vertex is compared with its neighbour in the run, not with the one kept: in the chain of
  // steps h the last point is 1.5e-7 from the first and still goes, although the final case keeps
  // two points that far apart. The pair ending at (1e-7, -1e-7) merges too, at a straight distance
  // of about 1.41e-7.
  const Case cases[] = {
      {{}, {}},
      {{A}, {A}},
      {{A, A}, {A}},
      {{A, A, B, B, B, A}, {A, B, A}},  // the closing vertex stays
      {{{0, 0}, {0, h}, {0, 2 * h}, {0, 3 * h}}, {{0, 0}}},
      {{{0, 0}, {1e-7, -1e-7}}, {{0, 0}}},
      {{{0, 0}, {0, 1.5e-7}}, {{0, 0}, {0, 1.5e-7}}},
  };
  for (const auto& c : cases) {
    Objet_Polygon p;
    p.LPoints = c.avant;
    // These values fit none of the vertex lists, so a recomputed box would show.
    p.Min_x = -1, p.Max_x = 2, p.Min_y = -3, p.Max_y = 4;
    p.Test_Points();
    EXPECT_EQ(p.LPoints, c.apres) << c.avant.size() << " vertices";
    EXPECT_EQ(p.Min_x, -1);  // the box is not recomputed
    EXPECT_EQ(p.Max_y, 4);
  }
}

TEST(Objet_PolygonMin_Max, StartsFromZeroAndOneHundredMillion) {
  struct Case {
    Pts pts;
    double minx, miny, maxx, maxy;
  };
  // The minimum starts at 1e8 and the maximum at 0, and a vertex can only lower the one or raise
  // the other. Hence an outline wholly below zero keeps a maximum of 0, one wholly beyond 1e8
  // keeps a minimum of 1e8, and an empty one keeps both starting values, with minimum above
  // maximum.
  const Case cases[] = {
      {{}, 1e8, 1e8, 0, 0},
      {{{5, 7}}, 5, 7, 5, 7},
      {{{-10, -10}, {-20, -30}}, -20, -30, 0, 0},
      {{{2e8, 3e8}, {4e8, 5e8}}, 1e8, 1e8, 4e8, 5e8},
      {{{1, 9}, {4, -2}, {3, 3}}, 1, -2, 4, 9},
  };
  for (const auto& c : cases) {
    Objet_Polygon p;
    p.LPoints = c.pts;
    p.Min_Max();
    EXPECT_EQ(p.Min_x, c.minx);
    EXPECT_EQ(p.Min_y, c.miny);
    EXPECT_EQ(p.Max_x, c.maxx);
    EXPECT_EQ(p.Max_y, c.maxy);
  }
}

// ---- Drawing-file record ----------------------------------------------------------------------

TEST(Objet_PolygonFichier_Texte2, WritesSeventeenLinesPlainAndTwentyTwoDashedAndGrouped) {
  Objet_Polygon p = Fait({{0, 0}, {10.5, 0}, {10, -2.25}}, 0.5, true);
  p.Ech_Obj = 50;
  p.Num_Layer = 2;
  FluxTexte f;
  p.Fichier_Texte2(f);
  // Seven lines come before the coordinates, the last of them the index of the last vertex, so
  // three vertices give 2. Six coordinates and four closing lines (dash flag, group flag, a 0 and
  // the layer) make 17.
  const std::vector<std::string> simple = {"7", "0.5", "50", "7", "3", "1", "2", "0", "0", "10.5",
                                           "0", "10", "-2.25", "0", "0", "0", "2"};
  EXPECT_EQ(Lignes(f.Resultat()), simple);

  p.AISPointille(true, 3, 1.5, 0.5, 1.5);
  p.IsGrouped = true;
  // Only the first number, 12, reaches the record. With it and the four dash lengths the 17 lines
  // become 22.
  p.Num_Group = {12, 99};
  FluxTexte g;
  p.Fichier_Texte2(g);
  const std::vector<std::string> complet = {"7", "0.5", "50", "7", "3", "1", "2", "0", "0", "10.5",
                                            "0", "10", "-2.25", "1", "3", "1.5", "0.5", "1.5",
                                            "1", "12", "0", "2"};
  EXPECT_EQ(Lignes(g.Resultat()), complet);

  // Switched off again: the dash block is "0" although the pattern keeps its lengths.
  p.AISPointille(false, 0, 0, 0, 0);
  p.IsGrouped = false;
  FluxTexte h;
  p.Fichier_Texte2(h);
  EXPECT_EQ(Lignes(h.Resultat()), simple);
}

TEST(Objet_PolygonFichier_Texte2, EmptyPolygonWritesMinusOneAndSplineItsVerticesUnderNine) {
  Objet_Polygon vide;
  vide.LPoints.clear();
  FluxTexte f;
  vide.Fichier_Texte2(f);
  EXPECT_EQ(Lignes(f.Resultat()),
            (std::vector<std::string>{"7", "0", "0", "0", "0", "0", "-1", "0", "0", "0", "0"}));

  const Pts pts = {{0, 0}, {100, 100}, {200, 0}};
  Objet_Polygon p = Fait(pts);
  Objet_Spline s = Fait<Objet_Spline>(pts);
  // The computed outline must have more points than the vertex list, or the comparison below could
  // not tell which of the two the spline writes.
  ASSERT_GT(s.LocalPoints.size(), pts.size());
  FluxTexte fp, fs;
  p.Fichier_Texte2(fp);
  s.Fichier_Texte2(fs);
  auto lp = Lignes(fp.Resultat()), ls = Lignes(fs.Resultat());
  EXPECT_EQ(ls[0], "9");
  // Once the type number is levelled, the two records must agree line for line.
  ls[0] = "7";
  EXPECT_EQ(ls, lp);
}

// ---- Fill and thin outline --------------------------------------------------------------------

TEST_F(DessinPolygone, PolygonFillsThenStrokesOpenOutlineWithRoundedDevicePoints) {
  Objet_Polygon p = Fait({{0, 0}, {10, 0}, {10, 10}}, 0, true);
  platform::RecordingGraphics g;
  p.Dessine(g, 0, 0, 1.5);
  const auto c3 = WDModule1::mColors[3], c7 = WDModule1::mColors[7];
  // At zoom 1.5 the coordinate 10 becomes 15. The fill takes CFond and closes the shape by itself,
  // while the stroke takes CLine and draws only the two edges between the three vertices.
  const std::vector<std::string> attendu = {
      "foreColor " + std::to_string(c3.r) + " " + std::to_string(c3.g) + " " + std::to_string(c3.b),
      "fillPolygon 0 0 15 0 15 15",
      "foreColor " + std::to_string(c7.r) + " " + std::to_string(c7.g) + " " + std::to_string(c7.b),
      "drawLine 0 0 15 0",
      "drawLine 15 0 15 15",  // no closing side
  };
  EXPECT_EQ(g.lines(), attendu);
  EXPECT_EQ(g.foreColor(), c7);
}

TEST_F(DessinPolygone, PolygonPlacesVerticesByOffsetThenZoomAndDropsRepeats) {
  platform::RecordingGraphics g;
  // The offset is added first and the sum then multiplied by the zoom: (10.25 - 5) × 4 = 21 and (3
  // + 2) × 4 = 20.
  Fait({{10.25, 3}, {0, 0}}).Dessine(g, -5, 2, 4);
  EXPECT_EQ(g.named("drawLine").at(0).args, (std::vector<double>{21, 20, -20, 8}));

  g.clear();
  // The second (5, 0) is dropped, but the last vertex is 2e-7 away from its neighbour and stays,
  // which leaves four vertices and three lines.
  Fait({{0, 0}, {5, 0}, {5, 0}, {5, 5}, {5, 5 + 2e-7}}).Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.named("drawLine").size(), 3u);  // A-B, B-C and a tiny last edge

  g.clear();
  Fait({{10.4, 10.6}, {0, 0}, {3, 3}}, 0, true).Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.named("fillPolygon").at(0).args, (std::vector<double>{10, 11, 0, 0, 3, 3}));
}

TEST_F(DessinPolygone, PolygonOfOneKeptVertexDrawsNothingAndKeepsTheColour) {
  // One vertex, three that shrink to one, and none at all. Despite a thick pen and a fill, not
  // even a colour change may be recorded.
  for (const Pts& pts : {Pts{{1, 1}}, Pts{{1, 1}, {1, 1 + 1e-8}, {1 + 1e-8, 1}}, Pts{}}) {
    platform::RecordingGraphics g;
    Fait(pts, 5, true).Dessine(g, 0, 0, 1);
    EXPECT_TRUE(g.calls.empty());
  }
}

TEST_F(DessinPolygone, PenOfTwoDeviceUnitsOrMoreGoesThick) {
  struct Case {
    double ep, zoom;
    bool epais;
  };
  // The test is pen width times zoom: 0.5 × 3.98 = 1.99 stays a thin line, while 0.5 × 4 = 2
  // becomes a filled piece.
  const Case cases[] = {{0, 10, false}, {0.5, 3.98, false}, {0.5, 4, true}, {2, 1, true}};
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    Fait({{0, 0}, {10, 0}}, c.ep).Dessine(g, 0, 0, c.zoom);
    EXPECT_EQ(g.named("fillPolygon").size(), c.epais ? 1u : 0u) << c.ep << " x " << c.zoom;
    EXPECT_EQ(g.named("drawLine").size(), c.epais ? 0u : 1u) << c.ep << " x " << c.zoom;
  }
}

TEST_F(DessinPolygone, DashedOutlineWithGapsUnderOneDeviceUnitIsDrawnSolid) {
  Objet_Polygon p = Fait({{0, 0}, {100, 0}});
  p.AISPointille(true, 4, 0.4, 4, 0.4);
  platform::RecordingGraphics g;
  // A gap of 0.4 at zoom 2 covers 0.8 device units, too little to show, so the edge is drawn as a
  // single line.
  p.Dessine(g, 0, 0, 2);
  EXPECT_EQ(g.named("drawLine").size(), 1u);
  g.clear();
  p.Dessine(g, 0, 0, 2.5);  // gaps of 1 device unit: dashed
  EXPECT_GT(g.named("drawLine").size(), 1u);
}

// ---- Thick outlines ---------------------------------------------------------------------------

TEST_F(DessinPolygone, ThickOutlinesAreMitredPiecesWithSquareCaps) {
  using Q = std::vector<double>;
  struct Case {
    const char* nom;
    Pts pts;
    double zoom;
    std::int64_t dx, dy;
    std::vector<Q> premiers;  // the first pieces, then the last one when given apart
    Q dernier;
  };
  // Half the pen is 1, and a piece lists its start corner on one side, both end corners, then the
  // start corner on the other side. A free end is pushed out by 1 as a square cap; a corner is
  // mitred, so at (10, 0) both pieces share (11, -1) and (9, 1). A closed outline has no caps, and
  // its first and last pieces share corners too. Closing is strict: a last vertex only 1e-9 off
  // leaves the outline open, with a cap at each end.
  const Case cases[] = {
      {"open corner", {{0, 0}, {10, 0}, {10, 10}}, 1, 0, 0,
       {{-1, -1, 11, -1, 9, 1, -1, 1}, {11, -1, 11, 11, 9, 11, 9, 1}}, {}},
      {"zoom and offsets", {{0, 0}, {10, 0}, {10, 10}}, 2, 3, -1,
       {{4, -4, 28, -4, 24, 0, 4, 0}, {28, -4, 28, 20, 24, 20, 24, 0}}, {}},
      {"closed square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 1, 0, 0,
       {{-1, -1, 11, -1, 9, 1, 1, 1}}, {-1, 11, -1, -1, 1, 1, 1, 9}},
      {"almost closed", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {1e-9, 0}}, 1, 0, 0,
       {{-1, -1, 11, -1, 9, 1, -1, 1}}, {-1, 11, -1, -1, 1, -1, 1, 9}},
      {"closed mid-side", {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}}, 1, 0, 0,
       {{5, -1, 11, -1, 9, 1, 5, 1}}, {-1, -1, 5, -1, 5, 1, 1, 1}},
      {"straight run", {{0, 0}, {5, 0}, {10, 0}}, 1, 0, 0,
       {{-1, -1, 5, -1, 5, 1, -1, 1}, {5, -1, 11, -1, 11, 1, 5, 1}}, {}},
      {"one edge", {{0, 0}, {10, 0}}, 1, 0, 0, {{-1, -1, 11, -1, 11, 1, -1, 1}}, {}},
  };
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    Fait(c.pts, 2).Dessine(g, c.dx, c.dy, c.zoom);
    const auto pieces = Pieces(g);
    // Each edge gives exactly one piece, so n vertices give n - 1.
    ASSERT_EQ(pieces.size(), c.pts.size() - 1) << c.nom;
    for (std::size_t i = 0; i < c.premiers.size(); ++i) EXPECT_EQ(pieces[i], c.premiers[i]) << c.nom;
    if (!c.dernier.empty()) {
      EXPECT_EQ(pieces.back(), c.dernier) << c.nom;
    }
  }
}

TEST_F(DessinPolygone, SharpTurnRunsItsMitreOutWithoutLimit) {
  platform::RecordingGraphics g;
  Fait({{0, 0}, {20, 0}, {0, 2}}, 2).Dessine(g, 0, 0, 1);
  const auto pieces = Pieces(g);
  ASSERT_EQ(pieces.size(), 2u);
  // The edges meet at about 5.7 degrees, so the outer corner runs 1 / tan(2.86°), about 20, past
  // the vertex at x = 20. Both pieces must use that same far corner, or a gap would open between
  // them.
  EXPECT_EQ(pieces[0][2], 40);
  EXPECT_EQ(pieces[0][3], -1);
  EXPECT_EQ(pieces[1][0], 40);
  EXPECT_EQ(pieces[1][1], -1);
}

TEST_F(DessinPolygone, NearlyVerticalEdgeIsShiftedInXOnlyAndZeroLengthEdgeHasNoArea) {
  platform::RecordingGraphics g;
  Fait({{0, 0}, {5e-7, 10}}, 2).Dessine(g, 0, 0, 100);
  // h = 100: the side corners differ from the vertex's device point in x only.
  const auto q = Pieces(g).at(0);
  // These are the x values of the two corners at the start of the edge, a full pen width apart: 2
  // × 100 = 200.
  EXPECT_DOUBLE_EQ(q[0] - q[6], 200);

  // Drawn through the outline directly: the polygon itself would drop the repeat.
  g.clear();
  Objet_Polygon z = Fait({}, 2);
  const std::vector<Point> repete{{0, 0}, {10, 0}, {10, 0}, {20, 0}};
  static_cast<Acces&>(z).Dessine_Contour(g, repete, 0, 0, 1);
  const auto pieces = Pieces(g);
  ASSERT_EQ(pieces.size(), 3u);
  // The repeated vertex makes a middle piece with no width along x and hence no area. Its
  // neighbours end square at x = 10, and only the outer ends, at -1 and 21, carry caps.
  EXPECT_EQ(pieces[0], (std::vector<double>{-1, -1, 10, -1, 10, 1, -1, 1}));
  EXPECT_EQ(pieces[1], (std::vector<double>{10, -1, 10, -1, 10, 1, 10, 1}));
  EXPECT_EQ(pieces[2], (std::vector<double>{10, -1, 21, -1, 21, 1, 10, 1}));
}

// The outline turning straight back on itself has no mitre and a zero-length end edge has no
// direction: both must still give finite, square pieces instead of reaching for the origin or
// dividing by zero.
TEST_F(DessinPolygone, ReversalsAndZeroLengthEndsGiveFiniteSquarePieces) {
  struct Case {
    const char* nom;
    Pts pts;
    std::vector<std::vector<double>> attendu;
  };
  // Where the path turns back, both pieces end square at the vertex, x = 10. The returning edge
  // runs the other way, so its first corner is at y = 1 instead of -1. A zero-length end edge
  // borrows the direction of its neighbour and still carries the cap, from 10 to 11 or from 0 to
  // -1.
  const Case cases[] = {
      {"turn back", {{0, 0}, {10, 0}, {5, 0}},
       {{-1, -1, 10, -1, 10, 1, -1, 1}, {10, 1, 4, 1, 4, -1, 10, -1}}},
      {"closed there and back", {{0, 0}, {10, 0}, {0, 0}},
       {{0, -1, 10, -1, 10, 1, 0, 1}, {10, 1, 0, 1, 0, -1, 10, -1}}},
      {"zero-length last edge", {{0, 0}, {10, 0}, {10, 0}},
       {{-1, -1, 10, -1, 10, 1, -1, 1}, {10, -1, 11, -1, 11, 1, 10, 1}}},
      {"zero-length first edge", {{0, 0}, {0, 0}, {10, 0}},
       {{-1, -1, 0, -1, 0, 1, -1, 1}, {0, -1, 11, -1, 11, 1, 0, 1}}},
      // Closed, since it ends where it starts: pieces of no area, as one vertex draws nothing.
      {"one point thrice", {{5, 5}, {5, 5}, {5, 5}},
       {{5, 5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5}}},
  };
  for (const auto& c : cases) {
    Objet_Polygon p = Fait({}, 2);  // the polygon itself would drop a repeat
    platform::RecordingGraphics g;
    static_cast<Acces&>(p).Dessine_Contour(g, c.pts, 0, 0, 1);
    EXPECT_EQ(Pieces(g), c.attendu) << c.nom;
  }

  // A spline of two equal vertices: its outline points all stand (nearly) at the vertex.
  Objet_Spline s = Fait<Objet_Spline>({{5, 5}, {5, 5}}, 2);
  platform::RecordingGraphics g;
  s.Dessine(g, 0, 0, 1);
  ASSERT_EQ(Pieces(g).size(), 2u);
  // The outline points are only nearly equal, so the corners are not pinned down; what matters is
  // that no division by a tiny length yields an infinity or NaN.
  for (const auto& q : Pieces(g))
    for (double v : q) EXPECT_TRUE(std::isfinite(v));
}

// A dashed outline hands each edge to the dash routines with the pattern loaded once before the
// first edge, so the phase runs on from edge to edge and restarts at every drawing.
TEST_F(DessinPolygone, DashedOutlinesHandTheirEdgesToTheDashRoutinesInOrder) {
  const TPointille motif{3, 1.5, 0.5, 1.5};
  Objet_Polygon p = Fait({{0, 0}, {10, 0}, {10, 10}}, 2);
  p.AISPointille(true, motif.dl1, motif.de1, motif.dl2, motif.de2);

  // Thick: each piece's start edge (plus, minus), then its end edge, zoom and pen width.
  platform::RecordingGraphics attendu;
  // The expected calls are produced by the dash routines themselves, so the test fixes the
  // corners, their order and the single loading of the pattern, not the dash geometry. The colour
  // change is part of the compared list.
  attendu.setForeColor(WDModule1::mColors[7]);
  Dessine_Pointille::Init_Dessin_Pointille(motif);
  // The mitred corners are the same as for a solid pen of width 2: capped start (-1, ±1), then the
  // shared corners (11, -1) and (9, 1).
  Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(attendu, -1, -1, -1, 1, 11, -1, 9, 1, 1, 2);
  Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(attendu, 11, -1, 9, 1, 11, 11, 9, 11, 1, 2);
  // More fills than edges means that the pattern really cuts them; otherwise a solid outline could
  // match.
  ASSERT_GT(attendu.named("fillPolygon").size(), 2u);
  // The second pass would differ if the phase left by the first drawing were carried over.
  for (int fois = 0; fois < 2; ++fois) {
    platform::RecordingGraphics g;
    p.Dessine(g, 0, 0, 1);
    EXPECT_EQ(g.lines(), attendu.lines());
  }

  // Thin, at zoom 2 with offsets: unrounded device points.
  p.Ep_Trait = 0;
  platform::RecordingGraphics fin;
  fin.setForeColor(WDModule1::mColors[7]);
  Dessine_Pointille::Init_Dessin_Pointille(motif);
  // Offset before zoom again: (0 + 1) × 2 = 2 and (10 + 1) × 2 = 22.
  Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(fin, 2, 2, 22, 2, 2);
  Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(fin, 22, 2, 22, 22, 2);
  ASSERT_GT(fin.named("drawLine").size(), 2u);
  platform::RecordingGraphics g;
  p.Dessine(g, 1, 1, 2);
  EXPECT_EQ(g.lines(), fin.lines());
}

TEST_F(DessinPolygone, NoNumberThatIsNotFiniteReachesTheContext) {
  const double nan = std::nan("");
  for (double ep : {0.0, 2.0})
    for (bool rempli : {false, true}) {
      // One vertex is NaN from the start; the other is finite but overflows to infinity when
      // multiplied by the zoom of 10. The drawing must still make some calls, so giving up
      // entirely does not pass.
      Objet_Polygon p = Fait({{0, 0}, {10, 0}, {nan, 5}, {1e308, 1e308}, {0, 10}}, ep, rempli);
      platform::RecordingGraphics g;
      p.Dessine(g, 0, 0, 10);
      ASSERT_FALSE(g.calls.empty());
      for (const auto& c : g.calls)
        for (double v : c.args) EXPECT_TRUE(std::isfinite(v)) << c.name << " ep " << ep;
    }
}

// ---- Hit tests ----------------------------------------------------------------------------

TEST(Objet_PolygonClic_On, SlopedEdgesUseTheBandVerticalOnesTheGrownBox) {
  FeuilleEssai feuille;
  WDModule1::Activ_FDessin = &feuille;
  struct Case {
    Pts pts;
    double x, y, tol;
    bool touche;
  };
  // For a sloped edge the perpendicular distance counts and must be below the tolerance: (5, 6) is
  // 0.71 from the diagonal and hits, (5, 6.5) is 1.06 away and misses. That strictness makes a
  // sloped edge unhittable at tolerance 0, where a vertical one still answers. Past the end of an
  // edge the reach is the tolerance in x and y, so 10.9 hits and 11.5 does not.
  const Case cases[] = {
      {{{0, 0}, {10, 10}}, 10.9, 10.9, 1, true},
      {{{0, 0}, {10, 10}}, 11.5, 11.5, 1, false},
      {{{0, 0}, {10, 10}}, 5, 6, 1, true},
      {{{0, 0}, {10, 10}}, 5, 6.5, 1, false},
      {{{0, 0}, {0, 10}}, 1, 5, 1, true},      // exactly tol from a vertical edge
      {{{0, 0}, {10, 0}}, 5, 1, 1, false},     // exactly tol from a sloped edge
      {{{0, 0}, {0, 10}}, 0, 5, 0, true},
      {{{0, 0}, {10, 10}}, 5, 5, 0, false},
      {{{3, 3}}, 3, 3, 1, false},
      {{{0, 0}, {10, 0}, {10, 10}}, 5, 5, 1, false},  // on the missing closing side
  };
  for (const auto& c : cases)
    EXPECT_EQ(Fait(c.pts).Clic_On(c.x, c.y, c.tol), c.touche) << c.x << "," << c.y;
  // The sheet is local to the test, so the global pointer must be cleared before it goes out of
  // scope.
  WDModule1::Activ_FDessin = nullptr;
}

TEST(Objet_PolygonClic_On, RecordsTheFirstEdgeHitInTheActiveSheetOnly) {
  FeuilleEssai feuille;
  // The value 77 is no edge of these outlines, so it stays recognisable as long as nothing is
  // written.
  feuille.Ref_Perp_Poly = 77;
  WDModule1::Activ_FDessin = &feuille;
  Objet_Polygon carre = Fait({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 0, true);

  EXPECT_TRUE(carre.Clic_On(5, 5, 1));  // inside: no edge recorded
  EXPECT_EQ(feuille.Ref_Perp_Poly, 77);
  EXPECT_FALSE(carre.Clic_On(20, 20, 1));
  EXPECT_EQ(feuille.Ref_Perp_Poly, 77);
  // Edges count from 1. The point is 0.5 from both edge 1 and edge 2, and the lower number wins.
  EXPECT_TRUE(carre.Clic_On(10.5, 0.5, 1));  // near the vertex of edges 1 and 2
  EXPECT_EQ(feuille.Ref_Perp_Poly, 1);
  EXPECT_TRUE(carre.Clic_On(0.5, 5, 1));  // the closing edge
  EXPECT_EQ(feuille.Ref_Perp_Poly, 4);

  carre.Rempli = false;
  EXPECT_FALSE(carre.Clic_On(5, 5, 1));
  // Open and filled: the inside test closes the outline by itself, with no edge recorded.
  Objet_Polygon ouvert = Fait({{0, 0}, {10, 0}, {10, 10}}, 0, true);
  feuille.Ref_Perp_Poly = 0;
  EXPECT_TRUE(ouvert.Clic_On(5, 5, 0.1));
  // The implied closing side runs along y = x from (10, 10) back to (0, 0), so (7, 3) is inside
  // and (3, 7) outside.
  EXPECT_TRUE(ouvert.Clic_On(7, 3, 0.1));
  EXPECT_FALSE(ouvert.Clic_On(3, 7, 0.1));
  EXPECT_EQ(feuille.Ref_Perp_Poly, 0);

  // With no active sheet the answer stands and nothing is written anywhere.
  WDModule1::Activ_FDessin = nullptr;
  EXPECT_TRUE(carre.Clic_On(10.5, 0.5, 1));
}

TEST(Objet_PolygonClic_On, FilledInsideFollowsConcaveOutlinesAndLeavesNoEdgeTable) {
  FeuilleEssai feuille;
  WDModule1::Activ_FDessin = &feuille;
  // An L: the notch lies inside the box but outside the outline.
  Objet_Polygon l = Fait({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}, {0, 0}}, 0, true);
  // The shared edge table is filled with three blank entries first, so finding it empty afterwards
  // proves that the call cleared it.
  Geometrie::Tab_EquaDroite.assign(3, std::nullopt);
  EXPECT_TRUE(l.Clic_On(5, 15, 0.1));
  EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty());
  EXPECT_TRUE(l.Clic_On(15, 5, 0.1));
  EXPECT_TRUE(l.Clic_On(5, 10, 0.1));  // level with the inner corner
  EXPECT_FALSE(l.Clic_On(15, 15, 0.1));

  // No vertex at all: nothing to contain the point, and no failure reported.
  Objet_Polygon vide;
  vide.LPoints.clear();
  vide.Rempli = true;
  // The box is set by hand around the tested point, so the miss has to come from the lack of
  // vertices and not from the box.
  vide.Min_x = 0, vide.Max_x = 10, vide.Min_y = 0, vide.Max_y = 10;
  EXPECT_FALSE(vide.Clic_On(5, 5, 1));
  WDModule1::Activ_FDessin = nullptr;
}

TEST(Objet_SplineClic_On, TestsTheComputedOutlineAndItsSegments) {
  FeuilleEssai feuille;
  WDModule1::Activ_FDessin = &feuille;
  Objet_Spline s = Fait<Objet_Spline>({{0, 0}, {100, 100}, {200, 0}});
  // The curve overshoots the middle vertex; the control polygon's side is not the curve.
  EXPECT_FALSE(s.Clic_On(50, 50, 1));
  // Outline point 10 ends segment 10 and starts segment 11, counting segments from 1; the first
  // one hit is recorded, hence 10.
  const Point p = s.LocalPoints[10];
  EXPECT_TRUE(s.Clic_On(p.x, p.y, 0.5));
  EXPECT_EQ(feuille.Ref_Perp_Poly, 10);

  Objet_Spline vide;
  vide.LPoints = {{0, 0}, {10, 10}};
  vide.Min_x = 0, vide.Max_x = 10, vide.Min_y = 0, vide.Max_y = 10;
  EXPECT_FALSE(vide.Clic_On(5, 5, 1));  // no outline computed yet: no edge

  // The curve bulges past the square's side at x = 100, so the inside test has to follow the
  // computed outline to accept x = 110.
  Objet_Spline rond = Fait<Objet_Spline>({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, 0, true);
  EXPECT_TRUE(rond.Clic_On(50, 50, 1));
  EXPECT_TRUE(rond.Clic_On(110, 50, 1));  // inside the overshoot, beyond the square
  EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty());
  WDModule1::Activ_FDessin = nullptr;
}

// ---- Snaps and handles ------------------------------------------------------------------------

TEST(Objet_PolygonSnaps, FirstMidpointOrVertexWithinTheSquaredToleranceWins) {
  Objet_Polygon tri = Fait({{0, 0}, {10, 0}, {10, 10}});
  struct Case {
    double mx, my, tol;
    bool centre;
    double cx, cy;
  };
  // The tolerance is compared with the squared distance, equality included: (5, 1) is 1 from the
  // midpoint (5, 0), so 1 snaps and 0.99 does not. At 0 only the exact point answers, and a
  // negative value never does.
  const Case milieux[] = {
      {5, 1, 1, true, 5, 0},  {5, 1, 0.99, false, 5, 1}, {5, 0, 0, true, 5, 0},
      {5, 0, -1, false, 5, 0}, {5, 5, 100, true, 5, 0},   // both within: the lower index
      {5, 5, 1, false, 5, 5},                             // the open side offers none
  };
  for (const auto& c : milieux) {
    Geometrie::M_x = c.mx, Geometrie::M_y = c.my;
    EXPECT_EQ(tri.Centre_Near(c.tol), c.centre) << c.mx << "," << c.my << " tol " << c.tol;
    EXPECT_EQ(Geometrie::M_x, c.cx);
    EXPECT_EQ(Geometrie::M_y, c.cy);
  }
  // With the closing side present, its midpoint (5, 5) can be snapped to, unlike in the open
  // triangle.
  Objet_Polygon ferme = Fait({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  Geometrie::M_x = 5, Geometrie::M_y = 5;
  EXPECT_TRUE(ferme.Centre_Near(1));

  Geometrie::M_x = 10.5, Geometrie::M_y = 10;
  EXPECT_TRUE(tri.Extremite_Near(0.25));
  EXPECT_EQ(Geometrie::M_x, 10);
  Objet_Spline s = Fait<Objet_Spline>({{0, 0}, {10, 0}, {10, 10}});
  Geometrie::M_x = 5, Geometrie::M_y = 1;
  // A spline offers no midpoints, even at a tolerance of 100, and leaves the cursor alone.
  EXPECT_FALSE(s.Centre_Near(100));
  EXPECT_EQ(Geometrie::M_x, 5);
  // A spline's snaps and handles are its vertices, not the points of its outline.
  const Point courbe = s.LocalPoints.at(1);
  Geometrie::M_x = courbe.x, Geometrie::M_y = courbe.y;
  EXPECT_FALSE(s.Extremite_Near(0.01));
  EXPECT_FALSE(s.Clic_On_Poignees(courbe.x, courbe.y, 0.01));
  // The squared distance is 0.0025, within 0.01, although the plain distance of 0.05 would not be.
  Geometrie::M_x = 10.05, Geometrie::M_y = 0;
  EXPECT_TRUE(s.Extremite_Near(0.01));
  EXPECT_TRUE(s.Clic_On_Poignees(10, 10, 0));
  EXPECT_EQ(s.x_modif, 2);
}

TEST(Objet_PolygonSnaps, DraggedVertexIsLeftOutButAnEqualOneElsewhereIsNot) {
  Objet_Polygon ferme = Fait({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  ASSERT_TRUE(ferme.Clic_On_Poignees(0.5, 0.5, 1));
  EXPECT_EQ(ferme.x_modif, 0);
  Geometrie::M_x = 0.1, Geometrie::M_y = 0;
  // The dragged vertex is left out by its index, not by its position: index 0 is skipped, but
  // index 3 at the same place still attracts.
  EXPECT_TRUE(ferme.Extremite_Near(1));  // the closing vertex, index 3
  Geometrie::M_x = 0.1, Geometrie::M_y = 0;
  Objet_Polygon ouvert = Fait({{0, 0}, {10, 0}});
  ASSERT_TRUE(ouvert.Clic_On_Poignees(0, 0, 0));
  EXPECT_FALSE(ouvert.Extremite_Near(1));
  EXPECT_EQ(Geometrie::M_x, 0.1);
}

TEST(Objet_PolygonHandles, HitFirstSquareAndDoubleTheVertexWhenOptionIsDown) {
  const Point A{0, 0}, B{10, 0}, C{10, 10}, D{0, 10};
  Objet_Polygon p = Fait({A, B, C, D});
  // A handle is a square, not a disc: (11, 1) is about 1.41 from the vertex but within 1 on each
  // axis. A miss resets Modif and puts both indices back to -1.
  EXPECT_TRUE(p.Clic_On_Poignees(11, 1, 1));  // on the square's corner
  EXPECT_TRUE(p.Modif);
  EXPECT_EQ(p.LPoints, (Pts{A, B, C, D}));
  EXPECT_FALSE(p.Clic_On_Poignees(11.01, 1, 1));
  EXPECT_FALSE(p.Modif);
  EXPECT_EQ(p.x_modif, -1);
  EXPECT_EQ(p.y_modif, -1);
  EXPECT_FALSE(p.Clic_On_Poignees(0, 0, -1));
  EXPECT_TRUE(p.Clic_On_Poignees(5, 5, 10));  // within several squares: the lowest index
  EXPECT_EQ(p.x_modif, 0);

  // While the key is reported down, a hit inserts a copy of the vertex beside it and keeps the
  // index of the first of the pair. The hook is global, so it is removed right after the call, or
  // later hits would go on doubling vertices.
  Clavier::OptionEnfoncee = [] { return true; };
  EXPECT_TRUE(p.Clic_On_Poignees(10, 0, 0.5));
  Clavier::OptionEnfoncee = nullptr;
  EXPECT_EQ(p.LPoints, (Pts{A, B, B, C, D}));
  EXPECT_EQ(p.x_modif, 1);
  EXPECT_EQ(p.y_modif, 1);

  // The second hook asks about a key by its code, and a yes for 49 doubles the vertex as well. For
  // the last vertex the copy goes at the end of the list.
  Clavier::ToucheEnfoncee = [](int code) { return code == 49; };
  EXPECT_TRUE(p.Clic_On_Poignees(0, 10, 0.5));
  Clavier::ToucheEnfoncee = nullptr;
  EXPECT_EQ(p.LPoints, (Pts{A, B, B, C, D, D}));

  EXPECT_FALSE(p.Clic_OnText(0, 0));
  Objet_Polygon vide;
  vide.LPoints.clear();
  EXPECT_FALSE(vide.Clic_On_Poignees(0, 0, 1));
  EXPECT_EQ(vide.x_modif, -1);
}

// ---- Transforms ----------------------------------------------------------------------------

TEST_F(DessinPolygone, TransformsRewriteTheVerticesAndKeepTheStyle) {
  Objet_Polygon p = Fait({{0, 0}, {1, 1}, {0, 0}}, 0.5);
  p.AISPointille(true, 1, 2, 3, 4);
  platform::RecordingGraphics g;
  p.Scale(&g, 0, 0, 1, 2, 3, true);
  EXPECT_EQ(p.LPoints, (Pts{{0, 0}, {2, 3}, {0, 0}}));
  EXPECT_EQ(p.Max_y, 3);
  EXPECT_FALSE(g.named("drawLine").empty());  // drawn after every scale
  EXPECT_EQ(p.Ep_Trait, 0.5);
  EXPECT_EQ(p.RSPointille()->dl1, 1);

  // A mirror maps y to 2 × 10 - y: 3 becomes 17 and 0 becomes 20, so the box minimum is now 17. In
  // the same way MirrorH(-2) takes x = 2 to -4 - 2 = -6.
  p.MirrorV(10);
  EXPECT_EQ(p.LPoints[1].y, 17);
  EXPECT_EQ(p.Min_y, 17);
  p.MirrorH(-2);
  EXPECT_EQ(p.LPoints[1].x, -6);
  EXPECT_EQ(p.LPoints.front(), p.LPoints.back());  // closed stays closed

  g.clear();
  // The final false suppresses drawing although a context is passed; the vertices and the box
  // still move.
  p.Deplace(1, -1, &g, 0, 0, 1, false);
  EXPECT_EQ(p.LPoints[1], (Point{-5, 16}));
  EXPECT_EQ(p.Min_x, -5);
  EXPECT_TRUE(g.calls.empty());

  Objet_Polygon r = Fait({{1, 0}, {3, 4}});
  // Relative to the centre, (1, 0) is (-2, -4); a quarter turn makes it (4, -2), that is (7, 2).
  // The smallest x is then 3, yet Min_x keeps its old 1 until Min_Max is called.
  r.Rotate(3, 4, 3.141592653589793 / 2);
  EXPECT_NEAR(r.LPoints[0].x, 7, 1e-12);
  EXPECT_NEAR(r.LPoints[0].y, 2, 1e-12);
  EXPECT_EQ(r.LPoints[1], (Point{3, 4}));  // the centre stays exactly
  EXPECT_EQ(r.Min_x, 1);                   // the box waits for the caller's Min_Max
}
