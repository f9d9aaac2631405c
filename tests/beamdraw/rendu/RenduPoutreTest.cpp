// The beam sheets of the samples and a schedule holding every sketch, painted for a person to
// look at (PNG and PDF in $CORVANE_RENDU).
#include <gtest/gtest.h>

#include <filesystem>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/SubDessin.h"
#include "calc/CalculProjet.h"
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "platform/core/TextMetrics.h"
#include "project/Fichier.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/ToutesFamilles.h"
#include "tests/beamdraw/rendu/Rendu.h"
#include "tests/DossierEssai.h"

namespace {

// Paints beam sheets to image files so that a person can judge them; the assertions only catch a
// sheet that failed to load, stayed empty or gave an image `rendu::Dessine` rejects. The fixture
// brings a sheet `f` and installs a text measurer for the length of each test. One test runs the
// samples through reading, calculation and drawing, while the other two fill the sheet directly
// with made-up content.
struct RenduPoutre : ::testing::Test, FeuillePoutre {
  RenduPoutre() {
    platform::ensureApplication();
    platform::setTextMetrics(&mesure);
  }
  // The measurer is registered by address, so it is unregistered here, before the member `mesure`
  // is destroyed.
  ~RenduPoutre() override { platform::setTextMetrics(nullptr); }

  // Reads a sample as the program does at start and draws every beam of it on the sheet.
  void Dessine_Exemple(const std::string& nom) {
    const essais::DossierEssai vide;  // no preferences file in it
    const auto sans = vide / "CorvanePref";
    // A failed ASSERT leaves only this helper, not the test that called it: the caller carries on
    // with its own checks.
    ASSERT_TRUE(Fichier::Lit_Preferences(sans.string()).ok);
    const Fichier::Resultat r =
        Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom);
    ASSERT_TRUE(r.ok) << r.message;
    // These settings outlive the call and are not put back, so they are set before each run.
    SubCalcul::SetDisplay(nullptr);
    SubCalcul::FL_Edit_Aciers = false;
    SubCalcul::FlDessinCourbes = false;
    // Drawing happens through this callback, so the loop below only has to step the calculation.
    SubCalcul::CalculProjet run({}, [](TPoutre& t) { Dessine_Poutre(t); });
    run.Demarre();
    while (!run.Termine()) run.Poutre_suivante();
    run.Ferme();
  }

  platform::TextMeasurer mesure;
};

}  // namespace

TEST_F(RenduPoutre, SampleBeamSheets) {
  for (const char* nom : {"poutre-prefa", "poutre-simple", "poutre-continue-3-travees"}) {
    FeuillePoutre s;  // a fresh beam sheet for each sample
    // The sheet `s` is not passed: it has to exist before this call, which draws on the current
    // one.
    Dessine_Exemple(std::string(nom) + ".CRVN");
    ASSERT_GT(s.f->Dim_Liste, 0) << nom;
    QImage img;
    const auto png = rendu::Peint(*s.f, std::string("feuille-") + nom, &img);
    EXPECT_TRUE(rendu::Dessine(img)) << png;
  }
}

TEST_F(RenduPoutre, SpanWithEveryBarFamily) {
  toutes_familles::Tout_Dessine(*f);
  QImage img;
  const auto png = rendu::Peint(*f, "feuille-toutes-familles", &img);
  EXPECT_TRUE(rendu::Dessine(img)) << png;
  // The elevation's two ends, enlarged, where the families crowd.
  // (The section overwrites the elevation's placement: placed again here.)
  const double Ld = (SubCalcul::Porte + SubCalcul::Apg + SubCalcul::Apd) * SubDessin::Ece * WDModule1::rex;
  // The elevation is centred, so its left end is half the leftover width: 800 wide with Ld = 600
  // gives x = 100 and a right end at 700.
  const double x = (double(f->Largeur_Dessin) - Ld) / 2, y = 0.556 * double(f->Hauteur_Dessin);
  rendu::Loupe(*f, "toutes-familles-gauche", x - 160, y - 90, 300, 220, 4);
  rendu::Loupe(*f, "toutes-familles-droite", x + Ld - 200, y - 90, 300, 220, 4);
}

TEST_F(RenduPoutre, ScheduleWithEverySketch) {
  WDessin& w = *f;
  w.Echelle = 50;
  SubDessin::Nomenclature_Entete(w, "Résidence Les Tilleuls", "2026-17", "Poutres du R+1");
  SubDessin::nbb = 1;
  // One row: its texts first, then its sketch, then the closing call. The sketch gets no row
  // position, so it must run between the two.
  auto ligne = [&](const char* n, const char* d, const char* l, int type, auto&& croquis) {
    SubDessin::Nomenclature(w, n, d, l, type);
    croquis();
    SubDessin::Nomenclature_DesRect(w);
  };
  // The straight bars' sketches take the length in hundredths of the printed one: "6.35" goes with
  // 635.
  ligne("3", "16", "6.35", 1, [&] { SubDessin::Nomenclature_DessinAcier(w, 635, 24, true, true); });
  ligne("2", "12", "4.10", 1, [&] { SubDessin::Nomenclature_DessinAcier(w, 410, 18, false, true); });
  ligne("2", "10", "5.80", 1, [&] { SubDessin::Nomenclature_DessinAcier(w, 580, 0, false, false); });
  // Shapes with two sides take them as fractions instead, in the printed length's unit.
  ligne("4", "10", "1.32", 1, [&] { SubDessin::Nomenclature_DessinUH(w, 0.38, 0.45, true); });
  ligne("32", "6", "1.42", 2, [&] { SubDessin::Nomenclature_Cadre(w, 0.19, 0.44); });
  ligne("32", "6", "0.98", 1, [&] { SubDessin::Nomenclature_DessinUV(w, 0.19, 0.40, true, true); });
  ligne("16", "6", "0.31", 1, [&] { SubDessin::Nomenclature_Epingle(w, 31); });
  ligne("16", "6", "0.52", 1, [&] { SubDessin::Nomenclature_Etrier(w, 52); });
  ligne("4", "14", "1.25", 2, [&] { SubDessin::Nomenclature_Levage(w, 0.52, 0.28); });
  SubDessin::Nomenclature_PoidsVolume(w, 87.42, 0.675, 1.42, 6.1, 2, 5);
  QImage img;
  const auto png = rendu::Peint(w, "nomenclature", &img);
  EXPECT_TRUE(rendu::Dessine(img)) << png;
}
