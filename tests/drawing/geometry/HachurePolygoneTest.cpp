#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "drawing/geometry/Hachure_Decoupe.h"
#include "tests/drawing/geometry/SegmentsHachure.h"

using namespace Hachure;
using SegmentsHachure::Seg;

namespace {

std::vector<Seg> Clip(const std::vector<Seg>& in, const std::vector<Point>& sommets,
                      const Contient& dedans, bool cutInside, bool cutOutside,
                      int* tests = nullptr, std::size_t tailleTable = 0) {
  int compte = 0;
  auto out = SegmentsHachure::Clip(in, [&](Liste& l) {
    Decoupe_Polygone(
        l, sommets,
        tailleTable ? Geometrie::TableEquations(tailleTable) : Geometrie::tableEquations(sommets),
        [&](double px, double py) {
          ++compte;
          return dedans(px, py);
        },
        cutInside, cutOutside);
  });
  if (tests) *tests = compte;
  return out;
}

void ExpectList(const std::vector<Seg>& got, const std::vector<Seg>& want,
                const std::string& what) {
  SegmentsHachure::ExpectList(got, want, what, 1e-9);
}

const std::vector<Point> kCarre{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
bool DansCarre(double x, double y) { return x >= 0 && x <= 10 && y >= 0 && y <= 10; }

}  // namespace

TEST(DecoupePolygone, CutsASegmentAtTheSquaresEdgesAndJudgesEachPiece) {
  const std::vector<Seg> traversant{{15, 5, -5, 5}};
  ExpectList(Clip(traversant, kCarre, DansCarre, false, true), {{0, 5, 10, 5}}, "keep inside");
  ExpectList(Clip(traversant, kCarre, DansCarre, true, false), {{-5, 5, 0, 5}, {10, 5, 15, 5}},
             "hole");
  // Pieces go behind the segments not yet visited; the segment itself leaves its place.
  ExpectList(Clip({{2, 2, 8, 8}, {15, 5, -5, 5}}, kCarre, DansCarre, false, true),
             {{2, 2, 8, 8}, {0, 5, 10, 5}}, "order");
  // One end inside: the kept piece runs from the old second end's side.
  ExpectList(Clip({{5, 3, 20, 3}}, kCarre, DansCarre, false, true), {{10, 3, 5, 3}}, "reaching out");
  ExpectList(Clip({{5, 3, 20, 3}}, kCarre, DansCarre, true, false), {{20, 3, 10, 3}}, "reaching in");
  // A vertical segment is cut in the vertical form of its line.
  ExpectList(Clip({{4, -5, 4, 15}}, kCarre, DansCarre, false, true), {{4, 10, 4, 0}}, "vertical");
}

TEST(DecoupePolygone, DecidesSegmentsWithoutCrossingsByTheirEnds) {
  struct Cas {
    Seg seg;
    bool cutInside, cutOutside, reste;
  } const cas[] = {
      {{2, 2, 8, 8}, false, true, true},     {{2, 2, 8, 8}, true, false, false},
      {{20, 2, 30, 8}, false, true, false},  {{20, 2, 30, 8}, true, false, true},
      {{20, 20, 30, 30}, false, false, false},  // cutOutside is not asked here
  };
  for (const Cas& c : cas) {
    const auto out = Clip({c.seg}, kCarre, DansCarre, c.cutInside, c.cutOutside);
    EXPECT_EQ(out.size(), c.reste ? 1u : 0u) << c.seg.x1 << "," << c.seg.y1 << " " << c.cutInside;
    if (c.reste && !out.empty()) {
      EXPECT_EQ(out[0].x1, c.seg.x1);
    }
  }
  int tests = -1;
  EXPECT_TRUE(Clip({}, kCarre, DansCarre, false, true, &tests).empty());
  EXPECT_EQ(tests, 0) << "an empty list asks no containment";
}

TEST(DecoupePolygone, ClosesAnOpenOutlineAndCountsAVertexOnceForEachEdge) {
  // The same square listed without its closing vertex: the edge back to (0, 0) is added.
  const std::vector<Point> ouvert{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  ExpectList(Clip({{15, 5, -5, 5}}, ouvert, DansCarre, false, true), {{0, 5, 10, 5}}, "open");
  // Through the corner (10, 10) and (0, 0): both edges meeting at each corner yield it, so the
  // zero-length pieces between come out as segments of equal ends when kept.
  const auto diag = Clip({{-5, -5, 15, 15}}, kCarre, DansCarre, false, true);
  ASSERT_EQ(diag.size(), 3u);
  EXPECT_EQ(diag[0].x1, 10);
  EXPECT_EQ(diag[0].x2, 10);
  ExpectList({diag[1]}, {{10, 10, 0, 0}}, "diagonal");
  // A single vertex has no edge: every segment goes by its ends.
  ExpectList(Clip({{2, 2, 8, 8}}, {{5, 5}}, DansCarre, false, true), {{2, 2, 8, 8}}, "one vertex");
  // No vertex at all: the list is left alone.
  EXPECT_THROW(Clip({{15, 5, -5, 5}}, kCarre, DansCarre, false, true, nullptr, 3), std::exception)
      << "a table of another outline";
  ExpectList(Clip({{15, 5, -5, 5}}, {}, DansCarre, false, true), {{15, 5, -5, 5}}, "no vertex");
}

TEST(DecoupePolygone, KeepsASegmentAlongAnEdgeInPieces) {
  // Along the bottom edge: that edge gives its start (0, 0); the sides give (0, 0) and (10, 0).
  const auto out = Clip({{-5, 0, 15, 0}}, kCarre, DansCarre, false, true);
  double longueur = 0;
  for (const Seg& s : out) {
    EXPECT_TRUE(DansCarre(s.x1, s.y1) && DansCarre(s.x2, s.y2));
    longueur += std::abs(s.x2 - s.x1);
  }
  EXPECT_DOUBLE_EQ(longueur, 10);
}

// A side an ulp off the vertical, as a rounded rectangle's conversion leaves one: its slope is
// huge and the crossing lands a few ulps beside its box, yet the segment is cut there.
TEST(DecoupePolygone, CutsAtASideOneUlpOffTheVertical) {
  const double x0 = 59.220426604151726, x1 = std::nextafter(x0, 100.0);
  const std::vector<Point> quad{{x1, 20}, {120, 20}, {120, 110}, {x0, 110}, {x1, 20}};
  const auto dedans = [&](double x, double y) { return x >= x0 && x <= 120 && y >= 20 && y <= 110; };
  for (double pente : {0.7, -0.7, 3.1}) {
    const double y = 65 - pente * 5;
    const auto out = Clip({{54.2, y, 70, 65 + pente * 10.8}}, quad, dedans, false, true);
    ASSERT_EQ(out.size(), 1u) << pente;
    EXPECT_NEAR(std::min(out[0].x1, out[0].x2), x0, 1e-9) << pente;
  }
}
