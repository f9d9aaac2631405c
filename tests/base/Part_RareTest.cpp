#include "base/Part_Rare.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

struct Motif {
  int valeur = 0;
};

// The part is shared as a shared pointer shares it: by copies of the holder, by the shared
// pointers handed out, and it goes with the last of them; emptying a holder leaves the others.
TEST(Part_Rare, SharesItsPartAsASharedPointerWould) {
  auto source = std::make_shared<Motif>(Motif{4});
  std::weak_ptr<Motif> temoin = source;
  Part_Rare<Motif> a = source;
  source.reset();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->valeur, 4);

  Part_Rare<Motif> b = a;  // a copy shares, it does not copy the part
  b->valeur = 9;
  EXPECT_EQ(a->valeur, 9);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(temoin.use_count(), 2);

  std::shared_ptr<Motif> rendu = a;
  EXPECT_EQ(rendu.get(), a.get());
  EXPECT_TRUE(a == rendu);

  a = nullptr;
  EXPECT_FALSE(a);
  EXPECT_TRUE(a == nullptr);
  EXPECT_EQ(a.partage(), nullptr);
  Part_Rare<Motif> c = std::move(b);
  EXPECT_FALSE(b);  // NOLINT(bugprone-use-after-move): a moved-from holder is empty
  EXPECT_EQ(c->valeur, 9);
  c = c;  // NOLINT: self-assignment keeps the part
  EXPECT_EQ(c->valeur, 9);
  c.reset();
  rendu.reset();
  EXPECT_TRUE(temoin.expired());
}

// Assigning a part to a holder that has one replaces it; an empty shared pointer empties it.
TEST(Part_Rare, TakesAnotherPartOrNone) {
  Part_Rare<Motif> a = std::make_shared<Motif>(Motif{1});
  a = std::make_shared<Motif>(Motif{2});
  EXPECT_EQ(a->valeur, 2);
  a = std::shared_ptr<Motif>();
  EXPECT_FALSE(a);
  Part_Rare<Motif> vide;
  a = vide;
  EXPECT_FALSE(a);
  static_assert(sizeof(Part_Rare<Motif>) == sizeof(void*));
}

}  // namespace
