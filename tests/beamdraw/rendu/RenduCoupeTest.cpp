// Cross-sections on a beam sheet painted for a person to look at (PNG and PDF in
// $CORVANE_RENDU); the check is only that the bottom face is inked where the section is.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/Poutre_Coupe.h"
#include "drawing/model/WDModule1.h"
#include "platform/Desktop.h"
#include "records/Domaine_Poutre.h"
#include "platform/TextMeasurer.h"
#include "platform/core/TextMetrics.h"
#include "tests/beamdraw/Coupe.h"
#include "tests/beamdraw/rendu/Rendu.h"

namespace {

struct RenduCoupe : Coupe {
  RenduCoupe() {
    platform::ensureApplication();
    platform::setTextMetrics(&mesure);
    SubDessin::nbb = 7;
  }
  ~RenduCoupe() override { platform::setTextMetrics(nullptr); }

  void Lits(std::initializer_list<int> n) {
    int j = 0;
    for (int k : n) SubCalcul::AI(j++, 0) = k;
    SubCalcul::Nli = j;
  }
  void Rendu(const std::string& nom) {
    Dessine_Coupe(t, *f, true);
    const double X = 530;
    QImage image;
    rendu::Peint(*f, nom, &image);
    // Ink on the bottom face under the web's middle (the picture is at twice the size).
    const int x = int(2 * (X + 100 + SubDessin::Lc / 2));
    const int y = int(2 * (SubDessin::Y + SubDessin::Hc));
    int encre = 0;
    for (int dy = -2; dy <= 2; ++dy) encre += qGray(image.pixel(x, y + dy)) < 128;
    EXPECT_GT(encre, 0) << nom;
  }

  platform::TextMeasurer mesure;
};

TEST_F(RenduCoupe, ClosedStirrupWithPinsAndSkinBars) {
  Dimensions(0.35, 0.70);
  Lits({5, 3});
  SubCalcul::S1 = 3;
  SubCalcul::T[1][2] = 1;
  SubCalcul::T[2][2] = 4;
  SubCalcul::Nlp = 4;
  Rendu("coupe-cadre-epingles");
}

TEST_F(RenduCoupe, UBarWithOpenStirrupsLoweredUnderTheSlabs) {
  Dimensions(0.30, 0.55);
  Lits({4, 2});
  SubCalcul::S1 = 2;
  SubCalcul::T[1][2] = 2;
  SubCalcul::T[2][2] = 3;
  t.Don[5] = 0.16;
  t.Don[6] = 0.16;
  Module1::Entet->FlAbais = true;
  Rendu("coupe-cavalier-etriers-abaisses");
}

TEST_F(RenduCoupe, PrecastBeamWithSlabsOfDifferentDepthsAndPlanks) {
  Dimensions(0.25, 0.60);
  Lits({3});
  SubCalcul::S1 = 2;
  t.Fl_Prefa = true;
  t.Don[5] = 0.14;
  t.Don[6] = 0.20;
  t.Don[10] = 0.03;
  t.Don[11] = 0.05;
  t.Don[12] = 0.06;
  Rendu("coupe-prefa-dalles-predalles");
}

TEST_F(RenduCoupe, FacingBricksBattersAndASeparateSlab) {
  Dimensions(0.30, 0.50);
  Lits({3});
  SubCalcul::S1 = 3;
  t.Planelles = {5, 4, 5};
  t.Fruit_g = 0.03;
  t.Don[6] = -0.15;
  t.Don[10] = 0.05;
  Rendu("coupe-planelles-fruit-dalle-separee");
}

TEST_F(RenduCoupe, WallStartersAndStarterBars) {
  Dimensions(0.40, 0.50);
  Lits({4});
  SubCalcul::S1 = 4;
  t.E_amorce_beton = 150;
  t.Dg_amorce_beton = 20;
  t.E_amorce_parpaings = 150;
  t.Dg_amorce_parpaings = 220;
  t.L_attente_At = 200;
  t.Attentes[0] = {.Diam = 12, .yd = 0.07, .ey = 0.13, .Lb = 0.3, .Lh = 0.45, .Nb_ey = 2};
  Rendu("coupe-amorces-attentes");
}

// Everything the section options and the starter bars may hold, at the bounds the beam sets:
// a concrete wall starter against the right edge of a top face widened by a batter, starters
// from edge to edge, a slab whose underside meets the bottom face. All of it on the sheet.
TEST_F(RenduCoupe, WallStarterStartersAndSlabAtTheBeamsBounds) {
  Dimensions(0.25, 0.60);
  Lits({3});
  SubCalcul::S1 = 2;
  t.Fruit_g = 0.05;
  t.E_amorce_beton = 150;
  t.Dg_amorce_beton = 150;  // 0.30 of top face: against its right edge
  t.Don[0] = 5;
  t.Don[3] = t.Don[4] = 0.2;
  t.Attentes[0] = TAttentes{12, 1, 0.2, -0.05, 0.15, 0.4, 0.6, 2, 2};  // across: -0.05 to 0.25
  t.Don[6] = 0.20;
  t.Don[10] = 0.40;
  ASSERT_FALSE(Domaine::Hors_Domaine_Attentes_Amorces(t));
  ASSERT_TRUE(Domaine::Decalage_Dalle_Admis(t.Don[10], t.Don[6], t.Don[2]));
  Rendu("coupe-amorce-attentes-dalle-aux-bornes");
}

// Walls passing the top face's edges: a block wall flush with the right facing brick, a concrete
// one flush with the left brick; then a block wall wider than the web over both bricks, and one
// passing the left edge by the section's height. Each drawn where it stands.
TEST_F(RenduCoupe, WallsPassingTheTopFacesEdges) {
  const struct {
    const char* nom;
    int e_parpaings, dg_parpaings, e_beton, dg_beton;
  } murs[] = {{"coupe-murs-affleurant-planelles", 200, 50, 200, -50},
              {"coupe-mur-plus-large-que-l-ame", 300, -50, 0, 0},
              {"coupe-mur-debordant-de-h", 700, -500, 0, 0}};
  for (const auto& m : murs) {
    Dimensions(0.20, 0.50);
    Lits({3});
    SubCalcul::S1 = 2;
    t.Planelles = {5, 5, 5};
    t.E_amorce_parpaings = m.e_parpaings;
    t.Dg_amorce_parpaings = m.dg_parpaings;
    t.E_amorce_beton = m.e_beton;
    t.Dg_amorce_beton = m.dg_beton;
    ASSERT_FALSE(Domaine::Hors_Domaine_Attentes_Amorces(t)) << m.nom;
    f->Init_Dessin();
    // At the scale the sheet gives it.
    SubDessin::Ecc = Echelle_Coupe_Poutre(t, 842, WDModule1::rex);
    Rendu(m.nom);
  }
}

}  // namespace
