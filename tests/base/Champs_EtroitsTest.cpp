#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Entier_Etroit.h"
#include "base/Nom_Partage.h"
#include "base/Reel_Partage.h"

namespace {

// Equal names are one copy however they were given, in any thread; different names stay
// apart, and a name reads back as it was given.
TEST(Nom_Partage, KeepsOneCopyOfEachName) {
  const std::string helvetica = "Helvetica";
  const Nom_Partage a = helvetica;
  const Nom_Partage b = std::string_view("Helvetica Neue").substr(0, 9);
  Nom_Partage c;
  EXPECT_TRUE(c.empty());
  EXPECT_EQ(c, Nom_Partage(""));
  c = "Times";
  EXPECT_EQ(c.str(), "Times");
  c = std::string("Helvetica");
  const std::string* ailleurs = nullptr;
  std::thread([&] { ailleurs = &Nom_Partage("Helvetica").str(); }).join();
  const Nom_Partage* const noms[] = {&a, &b, &c};
  for (const Nom_Partage* n : noms) {
    EXPECT_EQ(&n->str(), &a.str());
    EXPECT_EQ(*n, "Helvetica");
    EXPECT_STREQ(n->c_str(), "Helvetica");
  }
  EXPECT_EQ(ailleurs, &a.str());
  const std::string longue(100, 'x');  // past the strings' own inside storage
  EXPECT_EQ(Nom_Partage(longue).str(), longue);
  EXPECT_FALSE(Nom_Partage(longue) == a);
  EXPECT_EQ(std::string_view(Nom_Partage("Times")), "Times");
}

// Names past the first chunks of the table keep their own copy at a stable address, and read
// back while another thread adds names.
TEST(Nom_Partage, ManyNamesKeepTheirCopies) {
  static_assert(sizeof(Nom_Partage) == 4);
  constexpr int nombre = 3 * Table_Partagee<std::string, std::string_view>::Taille_Morceau + 17;
  std::vector<Nom_Partage> noms;
  std::vector<const std::string*> adresses;
  for (int i = 0; i < nombre; ++i) {
    noms.emplace_back("police " + std::to_string(i));
    adresses.push_back(&noms.back().str());
  }
  std::thread ajout([] {
    for (int i = 0; i < nombre; ++i) Nom_Partage("autre " + std::to_string(i));
  });
  for (int tour = 0; tour < 3; ++tour)
    for (int i = 0; i < nombre; ++i) {
      const std::string attendu = "police " + std::to_string(i);
      ASSERT_EQ(noms[i].str(), attendu);
      ASSERT_EQ(&Nom_Partage(attendu).str(), adresses[i]);
      ASSERT_EQ(Nom_Partage(attendu), noms[i]);
      if (i > 0) {
        ASSERT_FALSE(noms[i] == noms[i - 1]);
      }
    }
  ajout.join();
  EXPECT_EQ(Nom_Partage("autre 5").str(), "autre 5");
}

// A name recalled from the thread's recent names is compared with the table's copy, never with
// the bytes the caller gave: a caller that rewrites its string in place and gives it again gets
// the new name.
TEST(Nom_Partage, ANameRewrittenInPlaceIsANewName) {
  std::string nom = "Police reecrite A";
  std::array<char, 8> court = {'C', 'o', 'u', 'r', 't', ' ', 'A', '\0'};
  const Nom_Partage a = nom, c = court.data();
  nom.back() = 'B';
  court[6] = 'B';
  const Nom_Partage b = nom, d = court.data();
  EXPECT_EQ(a.str(), "Police reecrite A");
  EXPECT_EQ(b.str(), "Police reecrite B");
  EXPECT_EQ(c.str(), "Court A");
  EXPECT_EQ(d.str(), "Court B");
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(c == d);
}

// A shared real gives back the value it was given to the bit, those that compare equal but
// differ in their bits (0 and -0, NaNs) included, however many other values came between.
TEST(Reel_Partage, GivesBackEachValueToTheBit) {
  const double valeurs[] = {0.0, -0.0, 1.0 / 3, 0.02, 1e308, -std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(),
                            std::bit_cast<double>(std::uint64_t{0x7FF8000000000001}),
                            std::bit_cast<double>(std::uint64_t{0x7FF8000000000002})};
  std::vector<Reel_Partage> tenus;
  for (double v : valeurs) tenus.emplace_back(v);
  for (int i = 0; i < 600; ++i) Reel_Partage(i + 0.5);  // more values than a chunk holds
  Reel_Partage copie = tenus[1];
  copie = tenus[2];
  for (std::size_t i = 0; i < tenus.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(double{tenus[i]}), std::bit_cast<std::uint64_t>(valeurs[i]))
        << "valeur " << i;
  EXPECT_EQ(double{copie}, 1.0 / 3);
  EXPECT_EQ(double{Reel_Partage()}, 0.0);

  // A maker's last value is told from the next by its bits too: -0 after 0, one NaN after another.
  Dernier_Reel dernier;
  for (double v : {valeurs[0], valeurs[1], valeurs[7], valeurs[8], valeurs[8], valeurs[0], valeurs[2]})
    EXPECT_EQ(std::bit_cast<std::uint64_t>(double{dernier(v)}), std::bit_cast<std::uint64_t>(v));
}

// A field declared to hold its bound keeps a value past its range at the nearest bound, never
// cut into another value.
TEST(Entier_Etroit, FieldHeldAtTheBoundKeepsOutOfRangeValuesThere) {
  using Borne = Entier_Etroit<std::int16_t, Hors_Plage::Borne>;
  static_assert(sizeof(Borne) == 2);
  const std::pair<std::int64_t, std::int64_t> cas[] = {
      {0, 0}, {-32768, -32768}, {32767, 32767}, {32768, 32767}, {65538, 32767}, {-65535, -32768},
      {INT64_MAX, 32767}, {INT64_MIN, -32768}};
  for (auto [donne, garde] : cas) {
    Borne b = donne;
    EXPECT_EQ(b, garde) << donne;
    b = 1;
    b = donne;
    EXPECT_EQ(b, garde) << donne;
  }
  Borne b = 32767;
  b += 5;
  EXPECT_EQ(b, 32767);
}

// The field reads as the 64-bit integer it replaces: negative values come back, and sums and
// the like are done in 64 bits, past the narrow type's range.
TEST(Entier_Etroit, ReadsAndCountsAsA64BitInteger) {
  Entier_Etroit<std::int32_t> n = -1;
  EXPECT_EQ(n, -1);
  n = 2147483647;
  static_assert(std::is_same_v<decltype(n + 1), std::int64_t>);
  EXPECT_EQ(n + 1, std::int64_t{2147483648});
  n = 5;
  EXPECT_EQ(n++, 5);
  EXPECT_EQ(++n, 7);
  n -= 9;
  EXPECT_EQ(n--, -2);
  EXPECT_EQ(n, -3);
  static_assert(sizeof(Entier_Etroit<std::int32_t>) == 4);
}

}  // namespace
