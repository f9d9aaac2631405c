/*
 * Provokes failures while outlines are drawn or records written, and checks which class label the
 * crash report carries. Each case runs in the child process of a GoogleTest exit test: the child
 * installs the report hooks, fails, and must leave with code 1 after printing the label on its
 * standard error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "base/Error_Crash.h"
#include "base/FluxTexte.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/DossierEssai.h"

namespace {

struct ContexteEnPanne : platform::RecordingGraphics {
  void drawLine(double, double, double, double) override { throw std::runtime_error("panne"); }
};

// Called inside the child, so the replaced hooks never reach the parent process. The message has
// to go to standard error because that is the stream the exit test searches.
void rapportSurStderr(const essais::DossierEssai& journal) {
  Error_Crash::LogFolder = journal.chemin().string();
  Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
}

template <class T>
T Sans_Motif() {
  T o;
  o.LPoints = {{0, 0}, {10, 0}};
  o.IsPointille = true;  // set by hand: no pattern behind the flag
  return o;
}

}  // namespace

// Each failure is reported under its own class's label, the polygon's record under the base's.
TEST(Objet_PolygonCrash, FailuresAreReportedUnderEachClasssLabel) {
  const essais::DossierEssai journal;  // the children's crash reports
  struct Case {
    const char* label;
    std::function<void()> agit;
  };
  const Case cases[] = {
      {"Objet_Polygon:Dessine",
       [] {
         ContexteEnPanne g;
         Sans_Motif<Objet_Polygon>().Dessine(g, 0, 0, 1);
       }},
      {"Objet_Spline:Dessine",
       [] {
         ContexteEnPanne g;
         Sans_Motif<Objet_Spline>().Dessine(g, 0, 0, 1);
       }},
      {"Objet_Dessin:Fichier_Texte2",
       [] {
         FluxTexte f;
         Sans_Motif<Objet_Polygon>().Fichier_Texte2(f);
       }},
      {"Objet_Spline:Fichier_Texte2",
       [] {
         FluxTexte f;
         Sans_Motif<Objet_Spline>().Fichier_Texte2(f);
       }},
  };
  // The label is matched as a regular expression found somewhere in the output, so the rest of the
  // report may vary.
  for (const auto& c : cases)
    EXPECT_EXIT(
        {
          rapportSurStderr(journal);
          c.agit();
        },
        ::testing::ExitedWithCode(1), c.label)
        << c.label;
}
