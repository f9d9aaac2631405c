#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/Error_Crash.h"
#include "base/FluxTexte.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Picture.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/model/Palette.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/DossierEssai.h"

namespace {

// The crash report of the child, on stderr, into a folder of its own.
void rapportSurStderr(const essais::DossierEssai& journal) {
  Error_Crash::LogFolder = journal.chemin().string();
  Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
}

template <class T>
T SansSecondPoint() {
  T o;
  o.LPoints.resize(1);
  return o;
}

}  // namespace

// Each failure ends the program with the report of the handler that caught it, whatever the
// object's own class where the handler is the four-handle base's.
TEST(Objets_BoitesCrash, FailuresAreReportedUnderTheHandlersLabels) {
  const essais::DossierEssai journal;  // the children's crash reports
  WDModule1::SetPalStandart();
  struct Cas {
    const char* label;
    std::function<void()> action;
  } const cas[] = {
      {"OutOfBoundsException.*Objet_Rect:Dessine",
       [] {
         Objet_Rect r;
         r.CLine = 300;  // outside the palette
         platform::RecordingGraphics g;
         r.Dessine(g, 0, 0, 1);
       }},
      {"Objet_Oval:Extremite_Near", [] { SansSecondPoint<Objet_Oval>().Extremite_Near(1); }},
      {"Objet_4Poignees:Deplace",
       [] { SansSecondPoint<Objet_Picture>().Deplace(1, 1, nullptr, 0, 0, 1, false); }},
      {"Objet_RRect:Scale", [] { SansSecondPoint<Objet_RRect>().Scale(nullptr, 0, 0, 1, 2, 2, false); }},
      {"NilObjectException.*Objet_Picture:Fichier_Texte2",
       [] {
         Objet_Picture p;  // no picture
         FluxTexte flux;
         p.Fichier_Texte2(flux);
       }},
      {"Objet_Texture:Dessine",
       [] {
         Objet_Texture t;  // an end without its partner
         t.Tabx = {0, 1, 2};
         t.Taby = {0, 1, 2};
         platform::RecordingGraphics g;
         t.Dessine(g, 0, 0, 1);
       }},
      {"Objet_Texture:Min_Max",  // run by Scale, reported under its own label
       [] {
         Objet_Texture t = SansSecondPoint<Objet_Texture>();
         t.Tabx = {0, 1};
         t.Taby = {0, 1};
         t.Scale(nullptr, 0, 0, 1, 1, 1, false);
       }},
  };
  for (const auto& c : cas) {
    EXPECT_EXIT(
        {
          rapportSurStderr(journal);
          c.action();
        },
        ::testing::ExitedWithCode(1), c.label);
  }
}
