// The memory of measured texts: an answer kept for one measurer only, within its weight, the
// answers used least recently dropped first.
#include <gtest/gtest.h>

#include <iterator>
#include <new>
#include <string>

#include "drawing/sheet/Memoire_Mesures.h"
#include "platform/core/TextMetrics.h"

namespace {

using Memoire = Placement::Memoire_Mesures<int, 1, 2>;

Memoire::Cle Cle(int n) { return {{Placement::Bits(12)}, {"Helvetica", "P" + std::to_string(n)}}; }

// The answer for key n, measured (counted in `mesures`) only when the memory has none.
int Demande(Memoire& m, int n, int& mesures, std::size_t poids = 1) {
  if (const auto v = m.Trouve(Cle(n))) return *v;
  ++mesures;
  return *m.Garde(Cle(n), 10 * n, poids);
}

TEST(MemoireMesures, KeepsAnAnswerForItsMeasurerOnly) {
  platform::ApproximateTextMetrics premier;
  platform::setTextMetrics(&premier);
  Memoire m(10);
  const Memoire::Cle a{{Placement::Bits(12)}, {"Helvetica", "P1"}}, b{{Placement::Bits(12)}, {"P1", "Helvetica"}};
  EXPECT_EQ(m.Trouve(a), nullptr);
  EXPECT_EQ(*m.Garde(a, 1, 4), 1);
  ASSERT_NE(m.Trouve(a), nullptr);
  EXPECT_EQ(*m.Trouve(a), 1);
  EXPECT_EQ(m.Trouve(b), nullptr) << "the texts swapped are another key";
  EXPECT_EQ(m.Trouve({{Placement::Bits(12.5)}, {"Helvetica", "P1"}}), nullptr) << "another size";

  // Another measurer, even one made where the first was freed, answers afresh.
  platform::ApproximateTextMetrics second;
  platform::setTextMetrics(&second);
  EXPECT_EQ(m.Trouve(a), nullptr);
  EXPECT_EQ(m.Poids(), 0u);
  m.Garde(a, 5, 1);
  premier.~ApproximateTextMetrics();
  new (&premier) platform::ApproximateTextMetrics();
  platform::setTextMetrics(&premier);
  EXPECT_EQ(m.Trouve(a), nullptr);
  platform::setTextMetrics(nullptr);
}

// Bound 10, three answers of 3: P1 asked again, then a fourth stored drops P2, the one used
// least recently; the weight never passes the bound.
TEST(MemoireMesures, DropsTheAnswersUsedLeastRecentlyFirst) {
  Memoire m(10);
  for (int n : {1, 2, 3}) m.Garde(Cle(n), n, 3);
  EXPECT_EQ(m.Poids(), 9u);
  ASSERT_NE(m.Trouve(Cle(1)), nullptr);
  m.Garde(Cle(4), 4, 3);
  EXPECT_EQ(m.Trouve(Cle(2)), nullptr);
  EXPECT_NE(m.Trouve(Cle(3)), nullptr);
  EXPECT_NE(m.Trouve(Cle(1)), nullptr);
  EXPECT_EQ(m.Poids(), 9u);
  // Asked in the order 3, 1: P4 is now the least recent, then P3; room for 5 drops both.
  m.Garde(Cle(5), 5, 5);
  EXPECT_EQ(m.Trouve(Cle(4)), nullptr);
  EXPECT_EQ(m.Trouve(Cle(3)), nullptr);
  EXPECT_EQ(*m.Trouve(Cle(1)), 1);
  EXPECT_EQ(*m.Trouve(Cle(5)), 5);
  EXPECT_EQ(m.Poids(), 8u);
  EXPECT_EQ(m.Nombre(), 2u);

  // An answer heavier than the bound is answered, not kept, and drops nothing.
  EXPECT_EQ(*m.Garde(Cle(6), 6, 11), 6);
  EXPECT_EQ(m.Trouve(Cle(6)), nullptr);
  EXPECT_EQ(m.Poids(), 8u);
  EXPECT_NE(m.Trouve(Cle(1)), nullptr);
}

// A working set a little over the bound: 60 names asked on every beam, and 50 others asked in
// turn, 5 a beam, against a bound of 100. The 60 stay and are measured once each; the memory
// that emptied itself when full measured them again every few beams.
TEST(MemoireMesures, AWorkingSetJustOverTheBoundKeepsItsMostUsedAnswers) {
  Memoire m(100);
  int souvent = 0, parfois = 0;
  for (int poutre = 0; poutre < 40; ++poutre) {
    for (int n = 0; n < 60; ++n) EXPECT_EQ(Demande(m, n, souvent), 10 * n);
    for (int k = 0; k < 5; ++k) {
      const int n = 1000 + (5 * poutre + k) % 50;
      EXPECT_EQ(Demande(m, n, parfois), 10 * n);
      ASSERT_LE(m.Poids(), 100u);
    }
  }
  EXPECT_EQ(souvent, 60);
  EXPECT_EQ(parfois, 200) << "each of the others comes back after 50 more of its kind: always dropped";
  EXPECT_EQ(m.Poids(), 100u);
}

// Storing again under a key already held replaces its answer and its weight: P1 stored three
// times at 4 weighs 4, and P2 and P3 beside it stand within the bound of 12.
TEST(MemoireMesures, StoringAKeyAgainWeighsItOnce) {
  Memoire m(12);
  for (int v : {1, 2, 3}) m.Garde(Cle(1), v, 4);
  EXPECT_EQ(m.Poids(), 4u);
  EXPECT_EQ(m.Nombre(), 1u);
  EXPECT_EQ(*m.Trouve(Cle(1)), 3);
  m.Garde(Cle(2), 20, 4);
  m.Garde(Cle(3), 30, 4);
  EXPECT_EQ(m.Poids(), 12u);
  for (int n : {1, 2, 3}) EXPECT_NE(m.Trouve(Cle(n)), nullptr) << n;
  // Stored again lighter, then heavier: the weight follows the last one.
  m.Garde(Cle(2), 21, 1);
  EXPECT_EQ(m.Poids(), 9u);
  m.Garde(Cle(2), 22, 6);
  EXPECT_EQ(m.Poids(), 10u) << "P1, used least recently, made room";
  EXPECT_EQ(m.Trouve(Cle(1)), nullptr);
  EXPECT_EQ(*m.Trouve(Cle(2)), 22);
}

// An answer held by its caller stays whole when the memory drops it, for room or for another
// measurer (the sanitizers' build reads it after its entry is gone).
TEST(MemoireMesures, AnAnswerHeldOutlivesItsEntry) {
  Placement::Memoire_Mesures<std::string, 0, 1> m(2 * 1000);
  const std::string long_(1000, 'l');
  const auto tenue = m.Garde({{}, {"a"}}, long_, 1000);
  const auto trouvee = m.Trouve({{}, {"a"}});
  m.Garde({{}, {"b"}}, std::string(1000, 'b'), 1000);
  m.Garde({{}, {"c"}}, std::string(1000, 'c'), 1000);
  EXPECT_EQ(m.Trouve({{}, {"a"}}), nullptr);
  EXPECT_EQ(*tenue, long_);
  EXPECT_EQ(*trouvee, long_);
  const auto c = m.Trouve({{}, {"c"}});
  platform::ApproximateTextMetrics autre;
  platform::setTextMetrics(&autre);
  EXPECT_EQ(m.Trouve({{}, {"c"}}), nullptr);
  EXPECT_EQ(*c, std::string(1000, 'c'));
  platform::setTextMetrics(nullptr);
}

// A long text is looked up by a few of its characters: texts alike there, or told apart by one
// letter anywhere, are still each their own key, and a key over the caller's texts finds what
// a key of copies kept.
TEST(MemoireMesures, LongTextsAlikeButForOneLetterAreEachTheirOwnKey) {
  Memoire m(1000);
  std::string texte(10000, 'a');
  const std::size_t lettres[] = {0, 129, 131, 5000, 5001, 9870, 9999};
  for (std::size_t k = 0; k < std::size(lettres); ++k) {
    std::string t = texte;
    t[lettres[k]] = 'b';
    m.Garde(Memoire::Vue{{Placement::Bits(12)}, {"Helvetica", t}}, int(k), 1);
  }
  m.Garde(Memoire::Cle{{Placement::Bits(12)}, {"Helvetica", texte}}, -1, 1);
  ASSERT_NE(m.Trouve(Memoire::Vue{{Placement::Bits(12)}, {"Helvetica", texte}}), nullptr);
  EXPECT_EQ(*m.Trouve(Memoire::Vue{{Placement::Bits(12)}, {"Helvetica", texte}}), -1);
  for (std::size_t k = 0; k < std::size(lettres); ++k) {
    std::string t = texte;
    t[lettres[k]] = 'b';
    const auto v = m.Trouve(Memoire::Cle{{Placement::Bits(12)}, {"Helvetica", t}});
    ASSERT_NE(v, nullptr) << lettres[k];
    EXPECT_EQ(*v, int(k)) << lettres[k];
  }
  EXPECT_EQ(m.Trouve(Memoire::Vue{{Placement::Bits(12)}, {"Helvetica", texte + "a"}}), nullptr);
  EXPECT_EQ(m.Trouve(Memoire::Vue{{Placement::Bits(10)}, {"Helvetica", texte}}), nullptr);
}

}  // namespace
