#pragma once
// A sheet as the program makes one: the default drawing style, a page setup of its own, then
// Init_Dessin. Text is measured by the approximate measurer (half the size a character).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/core/PageSetup.h"
#include "platform/core/TextMetrics.h"

struct FeuilleTest {
  FeuilleTest() {
    platform::setTextMetrics(nullptr);
    WDModule1::Init_Defauts_DRNFL();
    f = std::make_unique<WDessin>();
    f->MyPSetup = std::make_shared<platform::PageSetup>();
    f->Init_Dessin();
  }
  // Nothing selected, in the count, the list and every object's flag alike.
  void SansSelection() const {
    EXPECT_EQ(f->NbSelected, 0);
    EXPECT_EQ(f->Liste_Selected.size(), 1u);
    for (std::int64_t i = 1; i <= f->Dim_Liste; ++i)
      EXPECT_FALSE(f->Liste_Objet[std::size_t(i)]->Selected) << "object " << i;
  }
  std::unique_ptr<WDessin> f;
};
