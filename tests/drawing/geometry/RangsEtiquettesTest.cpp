// The labels of a chain's runs laid out on two rows, or three: worked cases in points, a gap of 4.5.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "drawing/geometry/Rangs_Etiquettes.h"

namespace {
struct Attendu {
  int rang;
  double milieu;
  std::size_t taille;
};
}  // namespace

TEST(RangsEtiquettes, EachLabelStandsOverItsRunAsItsNeighboursLeaveRoom) {
  const struct {
    const char* name;
    std::vector<Rangs::Etiquette> e;
    std::vector<Attendu> attendu;
    std::optional<std::size_t> troisieme{};  // a third row before the size of this index
  } cases[] = {
      {"apart: each at its middle on its row", {{10, 0, 0, {8}}, {40, 0, 1, {8}}, {70, 0, 0, {8}}},
       {{0, 10, 0}, {1, 40, 0}, {0, 70, 0}}},
      // 14 apart on one row, 12 wide: 16.5 needed; the second moves 2.5 right of its 3.
      {"the label moves aside within its run", {{10, 0, 0, {12}}, {24, 3, 0, {12}}}, {{0, 10, 0}, {0, 26.5, 0}}},
      // The second moves its 1 right, the first the 0.5 still needed left.
      {"the neighbour moves aside to make room", {{10, 3, 0, {12}}, {25, 1, 0, {12}}}, {{0, 9.5, 0}, {0, 26, 0}}},
      {"the neighbour moves no further than its run: the other row",
       {{10, 1, 0, {12}}, {20, 1, 0, {12}}}, {{0, 10, 0}, {1, 20, 0}}},
      // Both rows held by 12-point labels; the third, 14 wide at its first size and 8 at its
      // second, is 15 from the first: 17.5 needed at the first, 14.5 at the second.
      {"smaller where neither row has room at its first size",
       {{0, 0, 0, {12, 6}}, {10, 0, 1, {12, 6}}, {15, 0, 0, {14, 8}}, {30, 0, 1, {12, 6}}},
       {{0, 0, 0}, {1, 10, 0}, {0, 15, 1}, {1, 30, 0}}},
      // The third, 16 from the first (12 wide at 12 points, 6 at 8), has room beside it only
      // once the first is set at 8: 3 + 4.5 + 6 = 13.5.
      {"beside a neighbour set smaller where it has room at no size of its own",
       {{0, 0, 0, {12, 6}}, {5, 0, 1, {12, 6}}, {16, 0, 0, {12}}}, {{0, 0, 1}, {1, 5, 0}, {0, 16, 0}}},
      // Three on one row, 10 wide: the third, 11.5 from the second, needs it 3 left, which in
      // its run it can, but only if the first, which cannot, moves 3 too: the second is back at
      // its middle, the third on the other row.
      {"a neighbour moved for a label that finds no room there goes back",
       {{0, 0, 0, {10}}, {14.5, 5, 0, {10}}, {26, 0, 0, {10}}}, {{0, 0, 0}, {0, 14.5, 0}, {1, 26, 0}}},
      {"no room at any size: left where it would be, its neighbours unmoved",
       {{0, 2, 0, {12}}, {5, 0, 1, {12}}, {8, 0, 0, {12}}}, {{0, 0, 0}, {1, 5, 0}, {-1, 8, 0}}},
      {"a label without widths is set nowhere", {{4, 0, 0, {}}}, {{-1, 4, 0}}},
      // The two rows' case above with a third row: the third label, which those hold only at
      // its second size, stands there at its first; allowed its second, it keeps to row 0.
      {"on the third row rather than at a size under the floor",
       {{0, 0, 0, {12, 6}}, {10, 0, 1, {12, 6}}, {15, 0, 0, {14, 8}}, {30, 0, 1, {12, 6}}},
       {{0, 0, 0}, {1, 10, 0}, {2, 15, 0}, {1, 30, 0}}, 1},
      {"on its row where the size it needs there is above the floor",
       {{0, 0, 0, {12, 6}}, {10, 0, 1, {12, 6}}, {15, 0, 0, {14, 8}}, {30, 0, 1, {12, 6}}},
       {{0, 0, 0}, {1, 10, 0}, {0, 15, 1}, {1, 30, 0}}, 2},
      {"on the third row where the two have no room at any size",
       {{0, 2, 0, {12}}, {5, 0, 1, {12}}, {8, 0, 0, {12}}}, {{0, 0, 0}, {1, 5, 0}, {2, 8, 0}}, 1},
      // The last, its two rows held, moves 1.5 right within its run to keep the gap on the third.
      {"the third row's labels keep their gap",
       {{0, 0, 0, {12}}, {5, 0, 1, {12}}, {8, 0, 0, {12}}, {18, 0, 0, {12}}, {22, 0, 1, {12}}, {23, 2, 0, {12}}},
       {{0, 0, 0}, {1, 5, 0}, {2, 8, 0}, {0, 18, 0}, {1, 22, 0}, {2, 24.5, 0}}, 1},
  };
  for (const auto& c : cases) {
    const std::vector<Rangs::Pose> p = Rangs::Dispose(c.e, 4.5, c.troisieme);
    ASSERT_EQ(p.size(), c.attendu.size()) << c.name;
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_EQ(p[i].rang, c.attendu[i].rang) << c.name << ", label " << i;
      EXPECT_NEAR(p[i].milieu, c.attendu[i].milieu, 1e-9) << c.name << ", label " << i;
      EXPECT_EQ(p[i].taille, c.attendu[i].taille) << c.name << ", label " << i;
    }
  }
}
