// The memory of measured texts: an answer kept for one measurer only, and within its weight.
#include <gtest/gtest.h>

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

}  // namespace
