/*
 * Checks how hatch lines are cut by a rectangle, an oval and a circular sector. The cases pass a
 * segment through Clip, which hands a list to the cutting routine and returns what is left, and
 * compare that with the expected pieces. Two flags choose what is removed: cutInside opens a hole
 * in the shape, cutOutside keeps what lies within it. A last group of awkward lines checks only
 * that the resulting coordinates are finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/geometry/Hachure_Decoupe.h"
#include "tests/drawing/geometry/SegmentsHachure.h"

using namespace Hachure;
using Geometrie::Boite;
using SegmentsHachure::Arc;
using SegmentsHachure::Clip;
using SegmentsHachure::Seg;

namespace {

// Fixes the tolerance at 0.01 because the expected crossings are written with two decimals, such
// as 286.60 for 200 + √7500.
void ExpectList(const std::vector<Seg>& got, const std::vector<Seg>& want,
                const std::string& what) {
  SegmentsHachure::ExpectList(got, want, what, 0.01);
}

struct Cas {
  Seg in;
  bool cutInside, cutOutside;
  std::vector<Seg> out;
};

const Boite Box{0, 0, 100, 50};

}  // namespace

// The flags act at different points. If the infinite line misses the box, as y = 60 does,
// cutOutside alone decides whether the segment goes. If the line crosses the box but the segment
// stays outside, as from x = 110 to 150 at y = 30, it survives the hole and is dropped by the keep
// case. A segment lying on an edge counts as inside.
TEST(HachureDecoupe, ByARectangle) {
  const Cas cas[] = {
      {{20, 10, 80, 40}, true, false, {}},
      {{20, 10, 80, 40}, false, true, {{20, 10, 80, 40}}},
      {{50, 25, 150, 25}, true, false, {{100, 25, 150, 25}}},
      {{50, 25, 150, 25}, false, true, {{50, 25, 100, 25}}},
      {{-50, 25, 150, 25}, true, false, {{100, 25, 150, 25}, {0, 25, -50, 25}}},
      {{-50, 25, 150, 25}, false, true, {{100, 25, 0, 25}}},
      {{120, 60, 200, 60}, true, true, {}},
      {{120, 60, 200, 60}, false, false, {{120, 60, 200, 60}}},
      {{110, 30, 150, 30}, true, false, {{110, 30, 150, 30}}},
      {{110, 30, 150, 30}, false, true, {}},
      {{0, 10, 0, 40}, true, false, {}},
      {{150, 25, 100, 25}, true, false, {{150, 25, 100, 25}}},
      {{150, 25, 100, 25}, false, true, {{100, 25, 100, 25}}},
  };
  for (const Cas& c : cas)
    ExpectList(Clip({c.in}, [&](Liste& l) { Decoupe_Rect(l, Box, {0, 0}, {100, 50}, c.cutInside, c.cutOutside, 3); }),
               c.out, std::to_string(c.in.x1) + "," + std::to_string(c.in.y1) + (c.cutInside ? " hole" : " keep"));
}

// The rules match those of the rectangle, but the oval's own crossings set the direction of the
// pieces: the kept part of the vertical line runs from y = 50 up to y = 0. A line that merely
// touches the oval is handled as one that misses it.
TEST(HachureDecoupe, ByAnOval) {
  const Cas cas[] = {
      {{40, 20, 60, 30}, true, false, {}},
      {{40, 20, 60, 30}, false, true, {{40, 20, 60, 30}}},
      {{0, 25, 100, 25}, true, false, {}},
      {{0, 25, 100, 25}, false, true, {{0, 25, 100, 25}}},
      {{50, 25, 150, 25}, true, false, {{100, 25, 150, 25}}},
      {{50, 25, 150, 25}, false, true, {{50, 25, 100, 25}}},
      {{-50, 25, 150, 25}, true, false, {{100, 25, 150, 25}, {0, 25, -50, 25}}},
      {{-50, 25, 150, 25}, false, true, {{0, 25, 100, 25}}},  // the larger x goes to the second end
      {{50, -20, 50, 80}, true, false, {{50, 50, 50, 80}, {50, 0, 50, -20}}},
      {{50, -20, 50, 80}, false, true, {{50, 50, 50, 0}}},
      {{120, 60, 200, 60}, true, true, {}},
      {{120, 60, 200, 60}, true, false, {{120, 60, 200, 60}}},
      {{110, 30, 150, 30}, true, false, {{110, 30, 150, 30}}},
      {{110, 30, 150, 30}, false, true, {}},
      {{0, 0, 100, 0}, false, false, {{0, 0, 100, 0}}},  // only touches: cutOutside decides
      {{150, 25, 100, 25}, false, true, {{100, 25, 100, 25}}},
  };
  for (const Cas& c : cas)
    ExpectList(Clip({c.in}, [&](Liste& l) { Decoupe_Ovale(l, Box, c.cutInside, c.cutOutside, 3); }), c.out,
               std::to_string(c.in.x1) + "," + std::to_string(c.in.y1) + (c.cutInside ? " hole" : " keep"));
}

TEST(HachureDecoupe, WalksFromTheLastSegmentAndAppendsPiecesBehind) {
  // Two segments split in one call: each piece goes behind the first appended one.
  const auto out = Clip({{-50, 10, 150, 10}, {-50, 40, 150, 40}},
                        [](Liste& l) { Decoupe_Rect(l, Box, {0, 0}, {100, 50}, true, false, 3); });
  // The line at y = 40 is last, so it is split first and its left piece is appended before the one
  // from y = 10. The right pieces stay in the slots of the original segments, which keeps the
  // positions still to be visited valid.
  ExpectList(out, {{100, 10, 150, 10}, {100, 40, 150, 40}, {0, 40, -50, 40}, {0, 10, -50, 10}}, "two splits");
  EXPECT_TRUE(Clip({}, [](Liste& l) { Decoupe_Ovale(l, Box, false, true, 3); }).empty());
  EXPECT_TRUE(Clip({{1, 1, 2, 2}}, [](Liste& l) { Decoupe_Rect(l, Box, {0, 0}, {100, 50}, true, false, 3); }).empty());
}

// The expected values fit a sector centred on (200, 200) with radius 100, covering larger x and
// larger y. At y = 250 a line crosses the straight side at x = 200 and the arc at 200 + √(100² -
// 50²) = 286.60.
TEST(HachureDecoupe, ByAQuarterSector) {
  const Cas cas[] = {
      {{400, 500, 500, 500}, true, true, {}},
      {{400, 500, 500, 500}, false, false, {{400, 500, 500, 500}}},
      {{250, 250, 350, 250}, true, false, {{286.60, 250, 350, 250}}},
      {{250, 250, 350, 250}, false, true, {{250, 250, 286.60, 250}}},
      {{150, 250, 350, 250}, true, false, {{286.60, 250, 350, 250}, {200, 250, 150, 250}}},
      {{150, 250, 350, 250}, false, true, {{200, 250, 286.60, 250}}},
      {{230, 250, 270, 250}, true, false, {}},
      {{230, 250, 270, 250}, false, true, {{230, 250, 270, 250}}},
      {{320, 250, 350, 250}, true, false, {{320, 250, 350, 250}}},
      {{320, 250, 350, 250}, false, false, {}},
  };
  for (const Cas& c : cas)
    ExpectList(Clip({c.in}, [&](Liste& l) { Decoupe_Arc(l, Arc(90), c.cutInside, c.cutOutside, 3, 3); }), c.out,
               std::to_string(c.in.x1) + "," + std::to_string(c.in.y1) + (c.cutInside ? " hole" : " keep"));
}

// The uncovered quarter lies at larger x and smaller y. The slanted line meets the arc twice and
// both straight sides, at (200, 150) and (250, 200), so the hole leaves three pieces: the two
// outer ends and the stretch across the gap. The keep case leaves the two stretches between arc
// and gap.
TEST(HachureDecoupe, ByASectorWiderThanAHalfTurn) {
  const Cas cas[] = {
      {{100, 50, 350, 300}, true, false,
       {{291.14, 241.14, 350, 300}, {158.85, 108.85, 100, 50}, {250, 200, 200, 150}}},
      {{100, 50, 350, 300}, false, true, {{250, 200, 291.14, 241.14}, {200, 150, 158.85, 108.85}}},
      {{150, 150, 250, 150}, true, false, {{200, 150, 250, 150}}},
      {{150, 150, 250, 150}, false, true, {{150, 150, 200, 150}}},
  };
  for (const Cas& c : cas)
    ExpectList(Clip({c.in}, [&](Liste& l) { Decoupe_Arc(l, Arc(270), c.cutInside, c.cutOutside, 3, 3); }), c.out,
               std::to_string(c.in.x1) + "," + std::to_string(c.in.y1) + (c.cutInside ? " hole" : " keep"));
}

// Lines through the centre or an end of the arc, and tangent lines, leave cases that would read
// a crossing that is not there: they must neither fail nor leave a broken list.
TEST(HachureDecoupe, DegenerateArcLinesNeverReadMissingCrossings) {
  // Among these are lines along a radius, a tangent at y = 300, and the chord from (300, 200) to
  // (200, 300) that joins both ends of the quarter arc.
  const std::vector<Seg> awkward = {{100, 100, 300, 300}, {150, 200, 350, 200}, {200, 50, 200, 350},
                                    {0, 300, 400, 300},   {200, 200, 300, 200}, {210, 190, 190, 210},
                                    {300, 200, 200, 300}, {250, 150, 250, 350}};
  for (double sweep : {90.0, 270.0, -90.0, 180.0})
    for (bool inside : {true, false})
      for (bool outside : {true, false})
        for (const Seg& s : awkward) {
          const auto out = Clip({s}, [&](Liste& l) { Decoupe_Arc(l, Arc(sweep), inside, outside, 3, 3); });
          // An empty result passes too: which pieces remain is not checked here, only that no
          // coordinate is infinite or NaN.
          for (const Seg& o : out)
            for (double v : {o.x1, o.y1, o.x2, o.y2}) EXPECT_TRUE(std::isfinite(v));
        }
}
