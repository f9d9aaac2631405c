/*
 * Checks how the geometry and dash routines fail: a missing point or a throwing drawing context
 * ends the process with code 1 and a report naming the routine, while a null pattern throws to the
 * caller. The fatal cases run in child processes through EXPECT_EXIT, which matches the report on
 * stderr, so each child first sends its report there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "base/Error_Crash.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/model/Geometrie_Objets.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/TPointille.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/DossierEssai.h"

namespace {

struct Forme : Objet_Dessin {
  // Index 1 does not exist, so a routine that reads a line's second end fails.
  Forme() { LPoints.resize(1); }
};

struct ContexteEnPanne : platform::RecordingGraphics {
  void drawLine(double, double, double, double) override { throw std::runtime_error("panne"); }

 protected:
  // Makes the thick routine's fills fail, as drawLine does for the thin routine's strokes.
  void polygon(std::span<const double>, bool) override { throw std::runtime_error("panne"); }
};

// The crash report of the child, on stderr, into a folder of its own.
void rapportSurStderr(const essais::DossierEssai& journal) {
  // These globals change in the child only; the parent process keeps its own.
  Error_Crash::LogFolder = journal.chemin().string();
  Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
}

}  // namespace

TEST(GeometrieCrash, AMissingPointIsReportedWithTheRoutinesLabel) {
  const essais::DossierEssai journal;  // the children's crash reports
  EXPECT_EXIT(
      {
        rapportSurStderr(journal);
        Forme ligne;  // one point only
        Geometrie::Point_In_Line(0, 0, ligne, 1);
      },
      ::testing::ExitedWithCode(1), "OutOfBoundsException.*Geometrie:Point_In_Line");
  EXPECT_EXIT(
      {
        rapportSurStderr(journal);
        Forme a;
        Forme b;
        Geometrie::Intersection_Ligne_Ligne(a, b);
      },
      ::testing::ExitedWithCode(1), "Geometrie:Intersection_Ligne_Ligne");
}

TEST(GeometrieCrash, AFailingContextIsReportedUnderTheDashedRoutinesLabels) {
  const essais::DossierEssai journal;  // the children's crash reports
  TPointille motif;
  motif.Affecte(3, 2, 3, 2);
  // The closing quote in the pattern fixes where the label ends: without the _Old of the
  // function's name.
  EXPECT_EXIT(
      {
        rapportSurStderr(journal);
        ContexteEnPanne g;
        Dessine_Pointille::Init_Dessin_Pointille(motif);
        Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, 0, 0, 25, 0, 1);
      },
      ::testing::ExitedWithCode(1), "Dessine_Pointille:Dessine_Ligne_fine_Pointille'");
  EXPECT_EXIT(
      {
        rapportSurStderr(journal);
        ContexteEnPanne g;
        Dessine_Pointille::Init_Dessin_Pointille(motif);
        Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, 0, 2, 0, -2, 25, 2, 25, -2, 1, 4);
      },
      ::testing::ExitedWithCode(1), "Dessine_Pointille:Dessine_Ligne_epaisse_Pointille'");
}

TEST(GeometrieCrash, AnObjectWithoutAPatternIsAFailureOfItsCaller) {
  EXPECT_THROW(Dessine_Pointille::Init_Dessin_Pointille(std::shared_ptr<TPointille>()),
               Error_Crash::NilObjectException);
}
