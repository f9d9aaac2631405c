#pragma once
// A sheet as the program makes one: the default drawing style, a page setup of its own, then
// Init_Dessin. Text is measured by the approximate measurer (half the size a character).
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
  std::unique_ptr<WDessin> f;
};
