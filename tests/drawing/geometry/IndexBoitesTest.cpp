// The sheet's spatial index: what a question meets, its degenerate cases as named rows, and the
// same answers as a look at every box, however the boxes were entered, filed again or dropped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "drawing/geometry/Index_Boites.h"

using Geometrie::Boite;
using Geometrie::Index_Boites;

namespace {

const Boite Page{0, 0, 800, 600};

// What a look at every box finds: those sharing more than `marge` with q, none with a NaN.
std::vector<std::size_t> Par_Chacune(const std::vector<Boite>& boites, const Boite& q, double marge) {
  std::vector<std::size_t> r;
  for (std::size_t i = 0; i < boites.size(); ++i)
    if (!std::isnan(boites[i].x1 + boites[i].y1 + boites[i].x2 + boites[i].y2) && q.Touche(boites[i], marge))
      r.push_back(i);
  return r;
}

TEST(IndexBoites, AQuestionMeetsWhatStandsThereDegenerateBoxesIncluded) {
  const double nan = std::nan("");
  // Each row's boxes entered in order (numbered from 0), then the question asked with a margin
  // of -0.5: boxes less than half a point apart meet, so that a box of no size can be met.
  const struct {
    const char* name;
    std::vector<Boite> boites;
    Boite question;
    std::vector<std::size_t> touchees;
  } rows[] = {
      {"a box of no size inside the question", {{100, 100, 100, 100}, {500, 500, 520, 510}}, {90, 90, 110, 110}, {0}},
      {"two coincident points", {{200, 200, 200, 200}, {200, 200, 200, 200}}, {199, 199, 201, 201}, {0, 1}},
      {"a segment along a cell's edge, met from above",
       {{0, 200, 800, 200}, {0, 300, 800, 300}, {0, 150, 800, 150}}, {390, 190, 410, 200.2}, {0}},
      {"a segment along a cell's edge, met from below",
       {{0, 200, 800, 200}, {0, 300, 800, 300}, {0, 150, 800, 150}}, {390, 299.8, 410, 320}, {1}},
      {"a box outside the zone, met outside", {{-900, 10, -800, 30}, {10, 10, 30, 30}}, {-850, 0, -840, 40}, {0}},
      {"a box outside the zone, not met inside it", {{-900, 10, -800, 30}, {10, 10, 30, 30}}, {0, 0, 40, 40}, {1}},
      {"a box beyond the page's foot and right", {{900, 700, 950, 720}}, {940, 710, 960, 730}, {0}},
      {"a box with a NaN is refused", {{nan, 10, 20, 30}, {10, 10, 20, 30}}, {-INFINITY, -INFINITY, INFINITY, INFINITY}, {1}},
      {"a box reaching to infinity meets every question", {{-INFINITY, 10, INFINITY, 30}}, {400, 0, 410, 40}, {0}},
      {"an inverted box covers nothing", {{300, 300, 200, 200}}, {150, 150, 350, 350}, {}},
      {"a question reaching to infinity meets every box across it",
       {{10, 10, 20, 20}, {700, 500, 780, 590}, {-5000, 700, -4000, 710}}, {-INFINITY, 0, 800, 600}, {0, 1}},
      {"a question with a NaN meets nothing", {{10, 10, 20, 20}}, {nan, 0, 800, 600}, {}},
  };
  for (const auto& r : rows) {
    // Filed at once, and entered one by one after an empty filing: the same answers.
    Index_Boites filees, ajoutees;
    filees.Reprend(r.boites, Page);
    ajoutees.Reprend({}, Page);
    for (const Boite& b : r.boites) EXPECT_EQ(ajoutees.Ajoute(b), !std::isnan(b.x1)) << r.name;
    EXPECT_EQ(filees.Touchees(r.question, -0.5), r.touchees) << r.name << ", filed";
    EXPECT_EQ(ajoutees.Touchees(r.question, -0.5), r.touchees) << r.name << ", entered one by one";
  }
}

// Hundreds of boxes, some outside the page or of no size, entered past the point where they are
// filed again, then dropped back to those filed: every answer is a look at every box's.
TEST(IndexBoites, AnswersAsALookAtEveryBoxThroughFilingAndDropping) {
  unsigned graine = 2026;
  auto hasard = [&](double max) {
    graine = graine * 1103515245u + 12345u;
    return double((graine >> 8) % 100000) / 100000 * max;
  };
  std::vector<Boite> boites;
  for (int i = 0; i < 150; ++i) {
    const double x = hasard(1000) - 100, y = hasard(800) - 100;
    boites.push_back({x, y, x + (i % 7 == 0 ? 0 : hasard(90)), y + (i % 5 == 0 ? 0 : hasard(20))});
  }
  Index_Boites index;
  index.Reprend({boites.begin(), boites.begin() + 50}, Page);
  auto compare = [&](std::size_t n, const char* quand) {
    const std::vector<Boite> tenues(boites.begin(), boites.begin() + std::ptrdiff_t(n));
    for (int k = 0; k < 60; ++k) {
      const double x = hasard(1000) - 100, y = hasard(800) - 100;
      const Boite q{x, y, x + hasard(120), y + hasard(30)};
      ASSERT_EQ(index.Touchees(q, -0.5), Par_Chacune(tenues, q, -0.5)) << quand << ", question " << k;
    }
  };
  compare(50, "filed");
  for (std::size_t i = 50; i < 70; ++i) index.Ajoute(boites[i]);
  compare(70, "twenty entered beside the filing");
  ASSERT_TRUE(index.Tronque(55));
  compare(55, "dropped back to 55");
  for (std::size_t i = 55; i < boites.size(); ++i) index.Ajoute(boites[i]);
  compare(boites.size(), "filed again past the entries beside it");
  EXPECT_FALSE(index.Tronque(20)) << "boxes filed cannot be dropped without filing them again";
}

}  // namespace
