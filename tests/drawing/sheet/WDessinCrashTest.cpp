#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "base/Error_Crash.h"
#include "drawing/model/Objet_Dessin.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/drawing/sheet/FeuilleTest.h"
#include "tests/DossierEssai.h"

namespace {

// The crash report of the child, on stderr, into a folder of its own.
void rapportSurStderr(const essais::DossierEssai& journal) {
  Error_Crash::LogFolder = journal.chemin().string();
  Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
}

struct Etrangere : Objet_Dessin {};

}  // namespace

TEST(WDessinCrash, FailuresEndInTheCrashReportUnderTheOperationsLabel) {
  const essais::DossierEssai journal;  // the children's crash reports
  EXPECT_EXIT(
      {
        rapportSurStderr(journal);
        WDessin f;  // no page setup
        f.Init_Dessin();
      },
      ::testing::ExitedWithCode(1), "NilObjectException.*WDessin:Init_Dessin");
  EXPECT_EXIT(
      {
        rapportSurStderr(journal);
        FeuilleTest t;
        t.f->Liste_Objet.push_back(std::make_shared<Etrangere>());
        ++t.f->Dim_Liste;
        t.f->Clone_Objet(1, false);  // of no drawing class
      },
      ::testing::ExitedWithCode(1), "WDessin:Clone_Objet");
  EXPECT_EXIT(
      {
        rapportSurStderr(journal);
        FeuilleTest t;
        t.f->Add_Line(0, 0, 1, 1, 1, 7, false, false);
        t.f->Liste_Objet[1]->Num_Layer = 3;  // no such layer
        platform::RecordingGraphics g;
        t.f->Dessine_All(g);
      },
      ::testing::ExitedWithCode(1), "OutOfBoundsException.*WDessin:Dessine_All");
}
