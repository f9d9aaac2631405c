#include "base/Liste_Entiers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Valeurs = std::vector<std::int64_t>;

constexpr std::int64_t Grand = std::int64_t{1} << 40;  // past the word's 32 bits

// Every form a list takes (empty, one number in the word, a number past 32 bits, several)
// reads back as the vector it was given, and so do its copies and moves, its self-assignment and
// a copy assigned over a list of the other form.
TEST(Liste_Entiers, EveryFormReadsBackItsNumbers) {
  struct Cas {
    const char* nom;
    Valeurs valeurs;
  } cas[] = {
      {"empty", {}},
      {"one small", {7}},
      {"zero", {0}},
      {"the 32-bit bounds", {INT32_MIN}},
      {"the 32-bit top", {INT32_MAX}},
      {"just past 32 bits", {std::int64_t{INT32_MAX} + 1}},
      {"far past 32 bits", {-Grand}},
      {"the 64-bit bounds", {INT64_MIN, INT64_MAX}},
      {"two", {4, 5}},
      {"several", {1, -2, Grand, 4, 5, 6, 7}},
  };
  const Liste_Entiers autres[] = {{}, {3}, {Grand}, {1, 2, 3}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Liste_Entiers l = c.valeurs;
    ASSERT_EQ(l.size(), c.valeurs.size());
    EXPECT_EQ(l.empty(), c.valeurs.empty());
    for (std::size_t i = 0; i < c.valeurs.size(); ++i) {
      EXPECT_EQ(l[i], c.valeurs[i]);
      EXPECT_EQ(l.at(i), c.valeurs[i]);
    }
    EXPECT_EQ(l, c.valeurs);
    EXPECT_EQ(l.vecteur(), c.valeurs);

    Liste_Entiers copie = l;
    EXPECT_EQ(copie, l);
    copie = copie;
    EXPECT_EQ(copie, c.valeurs);
    Liste_Entiers deplacee = std::move(copie);
    EXPECT_EQ(deplacee, c.valeurs);
    EXPECT_TRUE(copie.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
    deplacee = std::move(deplacee);
    EXPECT_EQ(deplacee, c.valeurs);
    for (const Liste_Entiers& autre : autres) {
      Liste_Entiers x = autre;
      x = l;
      EXPECT_EQ(x, c.valeurs);
      Liste_Entiers y = l;
      y = autre;
      EXPECT_EQ(y, autre);
      y = std::move(x);
      EXPECT_EQ(y, c.valeurs);
      EXPECT_EQ(l, c.valeurs);  // the source of the copies is untouched
    }
  }
  EXPECT_NE(Liste_Entiers({1, 2}), Liste_Entiers({1, 3}));
  EXPECT_NE(Liste_Entiers({1, 2}), Valeurs({1}));
  EXPECT_NE(Liste_Entiers({Grand}), Liste_Entiers({0}));
}

// A number written through an index lands where it is read, whether it fits the word or sends
// the list to its block, and a reference assigned from another copies the number.
TEST(Liste_Entiers, WritesThroughAnIndex) {
  Liste_Entiers l = {0};
  l[0] = 9;
  EXPECT_EQ(l, Valeurs{9});
  l.at(0) = Grand;
  EXPECT_EQ(l, Valeurs{Grand});
  l.at(0) = -3;
  EXPECT_EQ(l, Valeurs{-3});

  Liste_Entiers m = {5, Grand};
  m[1] = 6;
  m.at(0) = m[1];
  EXPECT_EQ(m, (Valeurs{6, 6}));
  l.at(0) = m.at(1);
  EXPECT_EQ(l, Valeurs{6});
  const std::int64_t lu = m.at(0);
  EXPECT_EQ(lu, 6);

  std::ostringstream os;
  os << Liste_Entiers{1, Grand} << ' ' << m[0];
  EXPECT_EQ(os.str(), "{1, 1099511627776} 6");
}

TEST(Liste_Entiers, AtPastTheEndThrows) {
  Liste_Entiers vide;
  const Liste_Entiers un = {1}, deux = {1, Grand};
  EXPECT_THROW(vide.at(0), std::out_of_range);
  EXPECT_THROW(un.at(1), std::out_of_range);
  EXPECT_THROW(deux.at(2), std::out_of_range);
  EXPECT_THROW(Liste_Entiers(deux).at(5) = 1, std::out_of_range);
}

// The same random operations on the list and on std::vector, which must agree after each; the
// sanitizer build finds a block lost or freed twice on the way.
TEST(Liste_Entiers, BehavesAsAVector) {
  Liste_Entiers l = {0};
  Valeurs v = {0};
  std::uint64_t graine = 2024;
  for (int pas = 0; pas < 20000; ++pas) {
    graine = graine * 6364136223846793005u + 1442695040888963407u;
    const auto brut = static_cast<std::int64_t>(graine >> 20);
    const std::int64_t x = (graine >> 60) % 2 ? brut : brut % 100;  // small or past 32 bits
    switch ((graine >> 33) % 7) {
      case 0: l.push_back(x), v.push_back(x); break;
      case 1:
        if (!v.empty()) {
          const auto i = static_cast<std::size_t>(graine >> 50) % v.size();
          l[i] = x, v[i] = x;
        }
        break;
      case 2: {
        const Liste_Entiers copie = l;
        l = copie;
        break;
      }
      case 3: {
        Liste_Entiers deplacee = std::move(l);
        l = std::move(deplacee);
        break;
      }
      case 4: l = {x}, v = {x}; break;
      case 5: l = Valeurs{x, 1, 2}, v = {x, 1, 2}; break;
      case 6:
        if (x % 5 == 0) l.clear(), v.clear();
        break;
    }
    ASSERT_EQ(l, v) << "step " << pas;
  }
}

}  // namespace
