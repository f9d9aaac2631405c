// The searches' shared cost, the keeping of the best place and the walks round a place.
#include <algorithm>
#include <gtest/gtest.h>

#include <optional>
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

namespace {

using Placement::Cout_Place;
using Placement::Exigence;

// The one search over places numbered in their order, each with its cost, the same offered for
// every exigence: which it takes, and how many places it weighed.
TEST(PlacementCout, TheOneSearchTakesTheFirstFreeElseTheFirstOverNothingElseTheLeastCostly) {
  const Cout_Place libre{}, lu{0, 0, 0, 2}, trait{0, 0, 1, 0}, texte{0, 1, 0, 0}, hors{1, 0, 0, 0},
      deux_traits{0, 0, 2, 0};
  const struct {
    const char* name;
    std::vector<Cout_Place> couts;
    int prise;      // the place taken, -1 none
    int pesees;     // the places weighed
  } rows[] = {
      {"nothing offered", {}, -1, 0},
      {"the first free place, none weighed after it", {texte, libre, libre}, 1, 2},
      {"a free place after a place read with another text", {lu, libre}, 1, 2},
      {"no free place: the first over nothing", {texte, lu, lu}, 1, 3 + 2},
      {"over something everywhere: the fewest texts before any line", {texte, trait, deux_traits}, 1, 3 + 3 + 3},
      {"off the page is worst of all", {hors, texte}, 1, 2 + 2 + 2},
      {"equal costs: the first", {trait, texte, trait}, 0, 3 + 3 + 3},
  };
  for (const auto& r : rows) {
    int pesees = 0;
    const std::optional<int> p = Placement::Cherche<int>(
        [&](Exigence, auto&& essaie) {
          for (int i = 0; i < int(r.couts.size()); ++i)
            if (essaie(i)) return;
        },
        [&](int i, Exigence) { return ++pesees, r.couts[std::size_t(i)]; });
    EXPECT_EQ(p.value_or(-1), r.prise) << r.name;
    EXPECT_EQ(pesees, r.pesees) << r.name;
  }
}

// Counts compared in order, not summed: a hundred lines through a text cost less than one text
// over another, and anything on the page less than a place off it.
TEST(PlacementCout, APlacesCostIsComparedCountByCountInOrder) {
  EXPECT_LT((Cout_Place{0, 0, 100, 0}), (Cout_Place{0, 1, 0, 0}));
  EXPECT_LT((Cout_Place{0, 9, 9, 9}), (Cout_Place{1, 0, 0, 0}));
  EXPECT_LT((Cout_Place{0, 0, 0, 50}), (Cout_Place{0, 0, 1, 0}));
  EXPECT_TRUE((Cout_Place{0, 0, 0, 3}).Sur_Rien());
  EXPECT_FALSE((Cout_Place{0, 0, 0, 3}).Nul());
}

}  // namespace
