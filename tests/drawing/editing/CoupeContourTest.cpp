/*
 * Checks the cutting of lines by polygons and splines, which works from a shared table of edges,
 * Geometrie::Tab_EquaDroite. The table has to be built from the shape before the cut is made.
 * Unlike the cut by a box or an oval, a crossed line is not shortened to a piece: it is marked,
 * and the pieces to keep are appended as new lines. The last two tests compare outlines with each
 * other: a spline with the polygon of its points, and a rectangle with its closed polygon through
 * the whole command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "drawing/editing/Coupe_Lignes.h"
#include "drawing/geometry/Geometrie_Polygone.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"
#include "tests/drawing/editing/FeuilleCoupe.h"

using namespace coupe_test;

namespace {

// The first vertex is repeated at the end, so the outline is already closed.
const std::initializer_list<Point> carre{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

// A polygon at index 1 and one line cut by it, the edge table built as the command builds it.
struct Contour : ::testing::Test, FeuilleCoupe {
  // The edge table is global and would otherwise carry the last outline into the next test.
  ~Contour() override { Geometrie::Tab_EquaDroite.clear(); }
  // ext drops the inside pieces and inter the outside ones, so neither keeps all pieces and both
  // together keep none. prol lets ends move to crossings. The sheet is emptied first, which puts
  // the polygon at index 1 and the line right after it.
  std::int64_t Coupe(std::initializer_list<Point> sommets, Seg ligne, bool ext, bool inter, bool prol) {
    f->Init_Dessin();
    Polygone(sommets);
    const std::int64_t i = Ligne(ligne);
    // Must come before the cut, which finds its crossings from this table.
    Geometrie::Construc_TabEquaDroite(dynamic_cast<const Objet_Polygon&>(O(1)));
    CutLinesWithPolygon(*f, i, &O(1), ext, inter, prol);
    return i;
  }
  std::vector<Seg> Apres(std::int64_t i) const {
    std::vector<Seg> v;
    for (std::int64_t k = i + 1; k <= f->Dim_Liste; ++k) v.push_back(S(k));
    return v;
  }
};

// Order and direction count: the same pieces listed in another order do not match.
bool Memes(const std::vector<Seg>& a, const std::vector<Seg>& b, double eps = 1e-9) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (!Proche(a[k], b[k], eps)) return false;
  return true;
}

}  // namespace

TEST_F(Contour, ACrossedLineIsReplacedByItsPiecesOnTheSideKept) {
  struct Cas {
    const char* name;
    Seg ligne;
    bool ext, inter;
    std::vector<Seg> pieces;
  };
  // The three parts of the line from x = −5 to 15, split where it meets the square at x = 0 and x
  // = 10.
  const Seg a{-5, 5, 0, 5}, b{0, 5, 10, 5}, c{10, 5, 15, 5};
  const Cas cas[] = {
      {"all pieces", {-5, 5, 15, 5}, false, false, {a, b, c}},
      {"outside kept", {-5, 5, 15, 5}, true, false, {a, c}},
      {"inside kept", {-5, 5, 15, 5}, false, true, {b}},
      {"nothing kept", {-5, 5, 15, 5}, true, true, {}},
      // Found in edge order, (10,5) first, yet the pieces follow the line from its first end.
      {"backwards", {15, 5, -5, 5}, false, false, {{15, 5, 10, 5}, {10, 5, 0, 5}, {0, 5, -5, 5}}},
  };
  for (const Cas& k : cas) {
    const std::int64_t i = Coupe(carre, k.ligne, k.ext, k.inter, false);
    EXPECT_TRUE(Memes(Apres(i), k.pieces)) << k.name;
    EXPECT_TRUE(O(i).Selected) << k.name;
    EXPECT_TRUE(Proche(S(i), k.ligne)) << k.name << ": the line itself keeps its points";
    // The marked original and its pieces are told apart by this flag, so a piece must not inherit
    // the mark.
    for (std::int64_t n = i + 1; n <= f->Dim_Liste; ++n) EXPECT_FALSE(O(n).Selected) << k.name;
  }
}

TEST_F(Contour, EndsMoveOntoTheOutlineByTheSideKept) {
  struct Cas {
    const char* name;
    Seg ligne;
    bool ext, prol;
    Seg attendu;
    bool marque;
    std::size_t pieces;
  };
  // Crossings are assigned to the nearest end on the side kept. From (1, 5)–(4, 5) the crossing x
  // = 0 is 1 from the start and 4 from the end, against 9 and 6 for x = 10; both ends prefer x =
  // 0, and the start alone moves as it is nearer. For (3, 5)–(7, 5) the ends prefer different
  // crossings, so both move.
  const Cas cas[] = {
      {"inside, outside kept: marked", {3, 5, 7, 5}, true, false, {3, 5, 7, 5}, true, 0},
      {"inside, outside kept, extended: marked", {3, 5, 7, 5}, true, true, {3, 5, 7, 5}, true, 0},
      {"outside, inside kept: marked", {12, 5, 20, 5}, false, false, {12, 5, 20, 5}, true, 0},
      {"outside, extended: the nearer end only", {12, 5, 20, 5}, true, true, {10, 5, 20, 5}, false, 0},
      {"inside, inside kept, extended: the chord", {3, 5, 7, 5}, false, true, {0, 5, 10, 5}, false, 0},
      {"one crossing nearest to both ends", {1, 5, 4, 5}, false, true, {0, 5, 4, 5}, false, 0},
      {"equal distances: the second end", {5, 20, 5, 20}, true, true, {5, 20, 5, 10}, false, 0},
      // Crossed: the end inside is on the side that goes, and stays; the pieces follow.
      {"a rejected end never moves", {5, 5, 15, 5}, true, true, {5, 5, 15, 5}, true, 1},
      {"crossed, inside kept, extended", {5, 5, 15, 5}, false, true, {0, 5, 15, 5}, true, 1},
  };
  for (const Cas& k : cas) {
    // inter is the opposite of ext here, so each row keeps exactly one side.
    const std::int64_t i = Coupe(carre, k.ligne, k.ext, !k.ext, k.prol);
    EXPECT_TRUE(Proche(S(i), k.attendu)) << k.name << ": " << S(i);
    EXPECT_EQ(O(i).Selected, k.marque) << k.name;
    EXPECT_EQ(Apres(i).size(), k.pieces) << k.name;
    EXPECT_EQ(O(i).Min_x, std::min(S(i).x1, S(i).x2)) << k.name;
  }
}

TEST_F(Contour, CrossingsAtVerticesEndsAndOpenOutlines) {
  // Through two vertices: each found from both of its edges, a zero-length piece at each.
  std::int64_t i = Coupe(carre, {-5, -5, 15, 15}, false, false, false);
  // Four crossings, two at each corner, make five pieces. Those numbered 1 and 3 lie between equal
  // crossings and have no length.
  auto p = Apres(i);
  ASSERT_EQ(p.size(), 5u);
  EXPECT_TRUE(Proche(p[1], {0, 0, 0, 0}));
  EXPECT_TRUE(Proche(p[3], {10, 10, 10, 10}));
  // A crossing at an end lies on the segment: a zero-length first piece.
  i = Coupe(carre, {0, 5, 15, 5}, false, false, false);
  p = Apres(i);
  // The crossings at x = 0 and x = 10 make three pieces, the first from the start to itself.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_TRUE(Proche(p[0], {0, 5, 0, 5}));
  // An open outline gets its closing edge: the same pieces as the closed one.
  i = Coupe({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {-5, 5, 15, 5}, true, false, false);
  EXPECT_TRUE(Memes(Apres(i), {{-5, 5, 0, 5}, {10, 5, 15, 5}}));
  // Two points: the edge and the closing edge over it find the crossing twice.
  i = Coupe({{0, 0}, {0, 10}}, {-5, 5, 5, 5}, false, false, false);
  EXPECT_TRUE(Memes(Apres(i), {{-5, 5, 0, 5}, {0, 5, 0, 5}, {0, 5, 5, 5}}));
  // One point: no edge, an uncrossed line left as it is with the outside kept.
  i = Coupe({{5, 5}}, {-5, 5, 15, 5}, true, false, true);
  EXPECT_TRUE(Proche(S(i), {-5, 5, 15, 5}));
  EXPECT_FALSE(O(i).Selected);
  EXPECT_EQ(f->Dim_Liste, i);
}

TEST_F(Contour, ASplineCutsAsThePolygonOfItsOutline) {
  auto spline = std::make_shared<Objet_Spline>();
  spline->LPoints = {{0, 0}, {50, 40}, {100, 0}, {50, 20}, {0, 0}};
  spline->Min_Max();
  // Taken after Min_Max, when the five points given above have become an outline of more than ten.
  // It is copied so that the polygon can be built from the same points.
  const std::vector<Point> contour = spline->LocalPoints;
  ASSERT_GT(contour.size(), 10u);
  const Seg lignes[] = {{-10, 15, 110, 15}, {50, -10, 50, 50}, {40, 25, 45, 26}, {-10, 50, 120, 45}, {120, 10, 140, 10}};
  for (const Seg& l : lignes)
    for (int mode = 0; mode < 4; ++mode) {
      // Bit 0 of mode chooses the side kept and bit 1 the extension, so 0 to 3 cover the four
      // combinations.
      const bool ext = mode & 1, prol = mode & 2;
      // The polygon of the same points.
      f->Init_Dessin();
      f->Add_Polygon(0, 0, 1, 7, 0, false);
      O(1).LPoints = contour;
      O(1).Min_Max();
      Ligne(l);
      Geometrie::Construc_TabEquaDroite(dynamic_cast<const Objet_Polygon&>(O(1)));
      CutLinesWithPolygon(*f, 2, &O(1), ext, !ext, prol);
      // The results are copied out now because the sheet is emptied before the spline is tried.
      const auto polygone = Apres(2);
      const Seg ligne_p = S(2);
      const bool marque_p = O(2).Selected;
      // The spline.
      f->Init_Dessin();
      // The spline is put in the list directly, so Dim_Liste must be set by hand to match. The
      // shared pointer keeps the spline alive each time the sheet is emptied.
      f->Liste_Objet.push_back(spline);
      f->Dim_Liste = 1;
      Ligne(l);
      Geometrie::Construc_TabEquaDroite(*spline);
      CutLinesWithSpline(*f, 2, spline.get(), ext, !ext, prol);
      EXPECT_TRUE(Memes(Apres(2), polygone)) << l << " mode " << mode;
      EXPECT_TRUE(Proche(S(2), ligne_p, 1e-9)) << l << " mode " << mode;
      EXPECT_EQ(O(2).Selected, marque_p) << l << " mode " << mode;
    }
  // One point: handled as uncrossed; the line's end beyond the box is outside.
  auto point = std::make_shared<Objet_Spline>();
  point->LPoints = {{5, 5}};
  point->Min_Max();
  f->Init_Dessin();
  f->Liste_Objet.push_back(point);
  f->Dim_Liste = 1;
  Ligne({-5, 5, 15, 5});
  Geometrie::Construc_TabEquaDroite(*point);
  CutLinesWithSpline(*f, 2, point.get(), false, true, false);
  EXPECT_TRUE(O(2).Selected);  // both ends outside, the inside kept
  EXPECT_EQ(f->Dim_Liste, 2);
}

TEST_F(Contour, ARectangleAndItsClosedPolygonGiveTheSamePieces) {
  const Seg lignes[] = {{-5, 5, 15, 5}, {3, 5, 7, 5}, {12, 5, 20, 5}, {-5, 20, 15, 20}, {-5, 2, 15, 8}};
  struct Mode {
    bool out, missed, ext;
  };
  // Gathers the lines left on the sheet without the cutting shape. They are sorted because the two
  // shapes leave their pieces in a different order. The marked originals of the polygon have to be
  // gone by then, or the lists could not agree.
  const auto restes = [&] {
    std::vector<Seg> v;
    for (std::int64_t k = 1; k <= f->Dim_Liste; ++k)
      if (dynamic_cast<const Objet_Line*>(&O(k))) v.push_back(S(k));
    std::sort(v.begin(), v.end(), [](const Seg& a, const Seg& b) {
      return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
    });
    return v;
  };
  // The second flag marks missed lines for the rectangle but keeps the inside for the polygon. The
  // combinations are those where both readings lead to the same lines: false with true drops the
  // misses and keeps the inside in either case.
  for (const Mode m : {Mode{true, false, false}, Mode{false, true, false}, Mode{true, false, true}}) {
    f->Init_Dessin();
    f->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
    for (const Seg& l : lignes) Ligne(l);
    // The selected object is the one that cuts, so the shape is selected after the lines have been
    // added.
    f->Selectionne_Objet(1, false);
    CutLineswithRO(*f, true, m.out, m.missed, m.ext, 0);
    const auto rect = restes();
    f->Init_Dessin();
    Polygone(carre);
    for (const Seg& l : lignes) Ligne(l);
    f->Selectionne_Objet(1, false);
    CutLineswithRO(*f, true, m.out, m.missed, m.ext, 0);
    // The command builds the edge table itself and has to leave it empty.
    EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty());
    EXPECT_TRUE(Memes(restes(), rect)) << m.out << m.missed << m.ext;
    // Two empty lists would also compare equal, so this makes sure that something was compared.
    EXPECT_FALSE(rect.empty());
  }
}
