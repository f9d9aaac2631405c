/*
 * Drives the small list and a std::vector through one repeatable pseudo-random sequence of edits,
 * then checks the bounds of at() as a list grows and is cleared. Erase and insert positions come
 * from the vector's size, so both must agree before the next step.
 */
#include "base/Petit_Vecteur.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// The same random operations on the small list and on std::vector, which must agree after each;
// copies and moves taken along the way, from inside and from the heap alike, must hold what
// their source held.
TEST(Petit_Vecteur, BehavesAsAVectorInsideAndOnTheHeap) {
  Petit_Vecteur<std::int64_t, 2> p(2, 7);
  std::vector<std::int64_t> v(2, 7);
  std::uint64_t graine = 12345;
  for (int pas = 0; pas < 20000; ++pas) {
    graine = graine * 6364136223846793005u + 1442695040888963407u;
    // The shift leaves 24 bits, so x is never negative and its remainders below serve as offsets
    // and sizes.
    const auto x = static_cast<std::int64_t>(graine >> 40);
    switch ((graine >> 33) % 9) {
      case 0:
      case 1: p.push_back(x), v.push_back(x); break;
      // Pushes the list's own first element, which growth may relocate during the call.
      case 2: p.push_back(p.empty() ? x : p[0]), v.push_back(v.empty() ? x : v[0]); break;
      case 3:
        if (!v.empty()) {
          const auto i = x % static_cast<std::int64_t>(v.size());
          p.erase(p.begin() + i), v.erase(v.begin() + i);
        }
        break;
      case 4: {
        // From 0 to 5, either side of the template's 2: x = 11 gives 5.
        const auto n = static_cast<std::size_t>(x % 6);
        p.resize(n, x), v.resize(n, x);
        break;
      }
      case 5: {
        const auto copie = p;
        p = Petit_Vecteur<std::int64_t, 2>(copie);
        break;
      }
      case 6: {
        auto deplace = std::move(p);
        p = std::move(deplace);
        break;
      }
      case 7: {
        // The extra 1 admits insertion at the end and avoids dividing by zero when empty.
        const auto i = x % static_cast<std::int64_t>(v.size() + 1);
        p.insert(p.begin() + i, x), v.insert(v.begin() + i, x);
        break;
      }
      case 8:
        if (x % 4 == 0) p.clear(), v.clear();
        break;
    }
    ASSERT_EQ(p, v) << "step " << pas;
    ASSERT_EQ(p.size(), v.size());
  }
}

TEST(Petit_Vecteur, AtRefusesAnIndexPastTheEndAsAVectorDoes) {
  Petit_Vecteur<std::int64_t, 1> g(1, 0);
  EXPECT_EQ(g.at(0), 0);
  EXPECT_THROW(g.at(1), std::out_of_range);
  g = {4, 8};
  EXPECT_EQ(g.at(1), 8);
  EXPECT_THROW(g.at(2), std::out_of_range);
  g.clear();
  EXPECT_THROW(g.at(0), std::out_of_range);
}

}  // namespace
