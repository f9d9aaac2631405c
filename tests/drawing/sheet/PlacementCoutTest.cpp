// The searches' shared cost, the keeping of the best place and the walks round a place.
#include <algorithm>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "drawing/sheet/Placement_Cout.h"

namespace {

using Placement::Cout;

TEST(PlacementCout, EachSearchKeepsTheFirstOfTheLeastCostlyInItsOwnOrder) {
  const struct {
    const char* name;
    std::vector<Cout> essais;
    int par_somme, par_ordre;  // the index each order keeps
  } rows[] = {
      {"a fault against three fine lines", {{1, 0}, {0, 3}}, 0, 1},
      {"three fine lines against a fault", {{0, 3}, {1, 0}}, 1, 0},
      {"equal sums, fewer faults later", {{2, 0}, {1, 1}}, 0, 1},
      {"equal costs: the first", {{3, 1}, {3, 1}}, 0, 0},
      {"fine lines break a tie of faults", {{10, 2}, {10, 1}}, 1, 1},
      {"a free place after", {{4, 0}, {0, 0}, {0, 0}}, 1, 1},
  };
  for (const auto& r : rows) {
    Placement::Meilleure<int, Placement::Par_Somme> somme;
    Placement::Meilleure<int, Placement::Par_Ordre> ordre;
    EXPECT_FALSE(somme.Trouvee()) << r.name;
    for (int i = 0; i < int(r.essais.size()); ++i) {
      const bool libre = r.essais[std::size_t(i)].Nul();
      EXPECT_EQ(somme.Essaie(i, r.essais[std::size_t(i)]), libre) << r.name;
      EXPECT_EQ(ordre.Essaie(i, r.essais[std::size_t(i)]), libre) << r.name;
    }
    EXPECT_EQ(somme.Lieu(), r.par_somme) << r.name;
    EXPECT_EQ(ordre.Lieu(), r.par_ordre) << r.name;
    EXPECT_EQ(somme.Prix(), r.essais[std::size_t(r.par_somme)]) << r.name;
    // Free when some place tried costs nothing at all.
    const bool un_libre = std::any_of(r.essais.begin(), r.essais.end(), [](const Cout& c) { return c.Nul(); });
    EXPECT_EQ(ordre.Libre(), un_libre) << r.name;
    EXPECT_EQ(somme.Libre(), un_libre) << r.name;
  }
  // Two marks' costs add up field by field.
  EXPECT_EQ((Cout{10, 2} + Cout{4, 3}), (Cout{14, 5}));
}

TEST(PlacementCout, TheZigzagWalksTheNearSideFirst) {
  const std::pair<int, double> rows[] = {{0, 0}, {1, -12}, {2, 12}, {3, -24}, {4, 24}, {40, 240}};
  for (auto [k, d] : rows) EXPECT_EQ(Placement::Zigzag(k, 12), d) << "k = " << k;
  std::vector<double> vus;
  EXPECT_FALSE(Placement::Parcourt_Zigzag(0.5, 0.125, 8, [&](double u) {
    vus.push_back(u);
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<double>{0.5, 0.375, 0.625, 0.25, 0.75, 0.125, 0.875, 0.0, 1.0}));
  vus.clear();
  EXPECT_TRUE(Placement::Parcourt_Zigzag(100, 12, 40, [&](double x) {
    vus.push_back(x);
    return x > 110;
  }));
  EXPECT_EQ(vus, (std::vector<double>{100, 88, 112}));
}

TEST(PlacementCout, TheRingsRunFromTheNearestRowAboveToTheFarthestRowBelow) {
  std::vector<std::pair<double, double>> vus;
  EXPECT_FALSE(Placement::Parcourt_Anneaux([&](double dx, double dy) {
    vus.emplace_back(dx, dy);
    return false;
  }));
  // Nine rings, 12 to 60 points off, each two rows of 2r / 6 + 1 places.
  ASSERT_EQ(vus.size(), 234u);
  const std::vector<std::pair<double, double>> debut{{-12, -12}, {-6, -12}, {0, -12}, {6, -12}, {12, -12},
                                                     {-12, 12}, {-6, 12}};
  EXPECT_EQ(std::vector(vus.begin(), vus.begin() + 7), debut);
  EXPECT_EQ(vus[10], (std::pair<double, double>{-18, -18}));
  EXPECT_EQ(vus.back(), (std::pair<double, double>{60, 60}));
  int n = 0;
  EXPECT_TRUE(Placement::Parcourt_Anneaux([&](double, double) { return ++n == 3; }));
  EXPECT_EQ(n, 3);
}

}  // namespace
