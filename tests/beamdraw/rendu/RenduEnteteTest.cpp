// Each beam of the samples painted alone (its own layer), so that its title block and bar
// schedule can be looked at without the other beams drawn over them: PNG and PDF in
// $CORVANE_RENDU. The checks are only that the schedule's header and the title block are inked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "beamdraw/Dessin_Poutre.h"
#include "calc/CalculProjet.h"
#include "drawing/model/Layer.h"
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "platform/core/TextMetrics.h"
#include "project/Fichier.h"
#include "tests/beamdraw/Coupures.h"
#include "tests/beamdraw/Entete.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"
#include "tests/beamdraw/rendu/Rendu.h"

namespace {

bool Encre(const QImage& img, QRect r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
  return false;
}

TEST(RenduEntete, EachBeamOfTheSamplesOnItsOwn) {
  platform::ensureApplication();
  platform::TextMeasurer mesure;
  platform::setTextMetrics(&mesure);
  for (const char* nom : {"poutre-continue-3-travees", "poutre-prefa"}) {
    FeuillePoutre s;
    ASSERT_TRUE(Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom + ".CRVN").ok);
    SubCalcul::CalculProjet run({}, [](TPoutre& t) { Dessine_Poutre(t); });
    run.Demarre();
    while (!run.Termine()) run.Poutre_suivante();
    run.Ferme();
    auto& calques = s.f->Tab_Layers;
    ASSERT_EQ(calques.size(), std::size_t(Module1::NBPoutre)) << nom;
    for (std::size_t k = 0; k < calques.size(); ++k) {
      for (std::size_t j = 0; j < calques.size(); ++j) calques[j]->Fl_Visible = j == k;
      QImage img;
      const auto png = rendu::Peint(*s.f, std::string("entete-") + nom + "-" + std::to_string(k + 1), &img);
      const int O = 2 * (std::abs(s.f->MyPSetup->pageLeft()) + 6);
      const int T = 2 * (std::abs(s.f->MyPSetup->pageTop()) + 2);
      EXPECT_TRUE(Encre(img, QRect(O, T, 928, 40))) << png << ": schedule header";
      EXPECT_TRUE(Encre(img, QRect(img.width() - O - 200, img.height() - 140, 200, 140))) << png << ": title";
    }
  }
  platform::setTextMetrics(nullptr);
}

// A whole beam sheet named by a long site and job number, measured as printed: each name whole
// in its cell, at a readable size while it can be, down to 8 points on more lines for a longer
// one, both at one size, and the sheet still readable; names of thousands of letters cut, but
// inside their cell.
TEST(RenduEntete, LongSiteAndJobNumberWhole) {
  platform::ensureApplication();
  platform::TextMeasurer mesure;
  platform::setTextMetrics(&mesure);
  std::string absurde;
  while (absurde.size() < 10000) absurde += "Résidence des érables 2026-0147-B/";
  struct Cas {
    const char* name;
    std::string site, numero;
    bool entiers = true;
    double taille_min = 10;
  } cases[] = {
      {"school", "Groupe scolaire Les érables, extension Nord", "2026-0147-B/rév.3 – lot 2"},
      {"60-30", "Groupe scolaire Les érables, extension Nord, bâtiment B et C", "2026-0147-B/rév.3 – lot 2 (AB)"},
      // Wide capitals, and a job number without a space to break it at.
      {"60-30-capitales", "GROUPE SCOLAIRE MAXIMILIEN WOLKOWSKI, MÉDIATHÈQUE ET GYMNASE",
       "2026-0147-BMW/RÉV.3-LOT-2-WXYZ"},
      {"117-95",
       "Construction d'un ensemble immobilier de 48 logements collectifs « Le Clos des Tilleuls » avec "
       "parkings en sous-sol",
       "Marché 2026-0147-B/rév.3 – lot 2 gros œuvre, bâtiment A, plancher haut du R+1, cage d'escaliers", true,
       8},
      {"10000", absurde, absurde, false},
  };
  for (const Cas& c : cases) {
    FeuillePoutre s;
    platform::setTextMetrics(&mesure);  // the sheet starts with the approximate one
    projets_types::Poutre_Simple();
    Module1::Entet->Nomchan = c.site;
    Module1::Entet->Numchan = c.numero;
    SubCalcul::CalculProjet run({}, [](TPoutre& t) { Dessine_Poutre(t); });
    run.Demarre();
    while (!run.Termine()) run.Poutre_suivante();
    run.Ferme();
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "") << c.name;
    rendu::Peint(*s.f, std::string("entete-long-") + c.name);
    rendu::Loupe(*s.f, std::string("entete-long-loupe-") + c.name, 0, 0, 480, 80, 3);

    // The header drawn again alone, read back.
    FeuillePoutre h;
    platform::setTextMetrics(&mesure);
    const entete::Lu lu = entete::Dessine(*h.f, c.site, c.numero, Module1::Entet->Intchan);
    entete::Dans_Ses_Cases(lu, c.name);
    if (!c.entiers) continue;
    EXPECT_EQ(entete::Lignes_Jointes(lu.cases[0]), entete::Sans_Espaces("Chantier : " + c.site + "N° : " + c.numero))
        << c.name;
    for (const auto& e : lu.cases[0]) {
      EXPECT_GE(e.taille, c.taille_min) << c.name << ": " << e.texte;
      EXPECT_EQ(e.taille, lu.cases[0][0].taille) << c.name << ": " << e.texte;
    }
  }
  platform::setTextMetrics(nullptr);
}

// As printed: a job number in parts set apart by " / " breaks at its separators in the title
// block and in the note, and a "»" never starts a line.
struct RenduCoupures : sorties::Sorties {};
TEST_F(RenduCoupures, AJobNumberBreaksAtItsSeparators) {
  platform::ensureApplication();
  platform::TextMeasurer mesure;
  coupures::Cartouche(&mesure, [](WDessin& w, const std::string& n) {
    rendu::Loupe(w, "entete-numero-separe-" + n, 0, 0, 480, 80, 3);
  });
  platform::setTextMetrics(&mesure);
  coupures::Note();
  platform::setTextMetrics(nullptr);
}

}  // namespace
