// The memory of measured texts: an answer kept for one measurer only, and within its weight.
#include <gtest/gtest.h>

#include <iterator>
#include <new>
#include <string>

#include "drawing/sheet/Memoire_Mesures.h"
#include "platform/core/TextMetrics.h"

namespace {

using Memoire = Placement::Memoire_Mesures<int, 1, 2>;

TEST(MemoireMesures, KeepsAnAnswerForItsMeasurerAndWithinItsWeight) {
  platform::ApproximateTextMetrics premier;
  platform::setTextMetrics(&premier);
  Memoire m(10);
  const Memoire::Cle a{{Placement::Bits(12)}, {"Helvetica", "P1"}}, b{{Placement::Bits(12)}, {"P1", "Helvetica"}};
  EXPECT_EQ(m.Trouve(a), nullptr);
  EXPECT_EQ(m.Garde(a, 1, 4), 1);
  ASSERT_NE(m.Trouve(a), nullptr);
  EXPECT_EQ(*m.Trouve(a), 1);
  EXPECT_EQ(m.Trouve(b), nullptr) << "the texts swapped are another key";
  EXPECT_EQ(m.Trouve({{Placement::Bits(12.5)}, {"Helvetica", "P1"}}), nullptr) << "another size";

  // Past its weight it starts afresh: only the last answer is kept.
  m.Garde(b, 2, 4);
  m.Garde({{Placement::Bits(8)}, {"Helvetica", "P2"}}, 3, 4);
  EXPECT_EQ(m.Trouve(a), nullptr);
  EXPECT_EQ(m.Trouve(b), nullptr);
  ASSERT_NE(m.Trouve({{Placement::Bits(8)}, {"Helvetica", "P2"}}), nullptr);

  // Another measurer, even one made where the first was freed, answers afresh.
  m.Garde(a, 1, 1);
  platform::ApproximateTextMetrics second;
  platform::setTextMetrics(&second);
  EXPECT_EQ(m.Trouve(a), nullptr);
  m.Garde(a, 5, 1);
  premier.~ApproximateTextMetrics();
  new (&premier) platform::ApproximateTextMetrics();
  platform::setTextMetrics(&premier);
  EXPECT_EQ(m.Trouve(a), nullptr);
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
    const int* v = m.Trouve(Memoire::Cle{{Placement::Bits(12)}, {"Helvetica", t}});
    ASSERT_NE(v, nullptr) << lettres[k];
    EXPECT_EQ(*v, int(k)) << lettres[k];
  }
  EXPECT_EQ(m.Trouve(Memoire::Vue{{Placement::Bits(12)}, {"Helvetica", texte + "a"}}), nullptr);
  EXPECT_EQ(m.Trouve(Memoire::Vue{{Placement::Bits(10)}, {"Helvetica", texte}}), nullptr);
}

}  // namespace
