// Floor girders carrying eight to ten secondary beams on boat bars, with the program's own text
// measurer: each drawn whole on a landscape and a portrait page, nothing past the page's edge.
// The first, 10 m long with nine, is painted on both pages to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "beamdraw/Trace.h"
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "project/Fichier.h"
#include "tests/DossierEssai.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/beamdraw/Lisibilite_Page.h"
#include "tests/beamdraw/PagesTenues.h"
#include "tests/beamdraw/Poutres_Maitresses.h"
#include "tests/beamdraw/rendu/Feuille_Reelle.h"
#include "tests/beamdraw/rendu/Rendu.h"

using namespace pages_tenues;

namespace {

struct RenduPoutresMaitresses : Sorties_Reelles {};

// Girder `rang` of those drawn from `graine`, drawn on a landscape or a portrait page, `apres`
// called after each of its beams.
Tenue Dessine_Generee(std::uint32_t graine, int rang, bool paysage, const std::function<void(const TPoutre&)>& apres = {},
                      bool dalles = false) {
  const poutres_maitresses::Generee g = poutres_maitresses::Maitresses_Generees(graine, rang + 1, dalles).back();
  EXPECT_EQ(g.name.rfind(std::to_string(rang) + ":", 0), 0u) << g.name;
  g.projet();
  Module1::FDessinP->MyPSetup->setLandscape(paysage);
  Module1::FDessinP->Init_Dessin();
  return Dessine_Projet(apres);
}

// The mark leaders that cross the places of the secondary beams drawn, listed.
std::string Renvois_Traversants(const std::vector<poutres_maitresses::Secondaires_Dessinees>& s) {
  std::vector<std::string> r;
  for (const poutres_maitresses::Secondaires_Dessinees& d : s)
    for (const std::string& x : poutres_maitresses::Renvois_Sur_Secondaires(*Module1::FDessinP, d)) r.push_back(x);
  return lisibilite::Liste(r);
}

}  // namespace

TEST_F(RenduPoutresMaitresses, GirdersCarryingEightToTenSecondaryBeamsAreDrawnWholeOnBothPages) {
  const std::vector<poutres_maitresses::Maitresse> maitresses = poutres_maitresses::Maitresses();
  for (const bool paysage : {true, false})
    for (std::size_t k = 0; k < maitresses.size(); ++k) {
      const std::string nom = std::string(maitresses[k].name) + (paysage ? ", landscape" : ", portrait");
      poutres_maitresses::Projet(maitresses[k]);
      Module1::FDessinP->MyPSetup->setLandscape(paysage);
      Module1::FDessinP->Init_Dessin();
      const Tenue t = Dessine_Projet();
      EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
      EXPECT_EQ(t.dessinees, 1) << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*Module1::FDessinP)), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Lus_Avec_Coins(*Module1::FDessinP)), "") << nom;
      if (k == 0) rendu::Peint(*Module1::FDessinP, std::string("poutre-maitresse-9-secondaires-") + (paysage ? "paysage" : "portrait"));
    }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// Girders of 5 to 14 m, 0.50 to 1.30 m deep, single and continuous, carrying 1 to 10 secondary
// beams on boat bars under up to 10 + 10 kN each, drawn from one seed: every span whose design
// passes is drawn on a landscape and a portrait page, nothing past the page's edge. Under a long
// schedule the chain of their places, lifted less, keeps the elevation on the page where it ran
// off (4 of 1000 such girders); on the chain's sheets the marks that find no room on their row
// rise onto a second one under it, and a leader crosses it only where every other place is as
// bad as a line through the mark. The stacked lines a sheet keeps where they fit the page (a
// portrait one, mostly) stand a row of marks higher, with the same second row under them. Each
// sheet is read for every legibility fault too, and has none.
TEST_F(RenduPoutresMaitresses, GeneratedGirdersAreDrawnOnBothPagesTheirLeadersClearOfTheChain) {
  std::vector<std::string> traverses, defauts, valeurs;
  for (const poutres_maitresses::Generee& g : poutres_maitresses::Maitresses_Generees(2026, 127))
    for (const bool paysage : {true, false}) {
      const std::string nom = g.name + (paysage ? ", landscape" : ", portrait");
      g.projet();
      Module1::FDessinP->MyPSetup->setLandscape(paysage);
      Module1::FDessinP->Init_Dessin();
      std::vector<poutres_maitresses::Secondaires_Dessinees> secondaires;
      const Tenue t = Dessine_Projet([&](const TPoutre& p) {
        secondaires.push_back(poutres_maitresses::Secondaires_De(p, *Module1::FDessinP));
      });
      int passent = 0;
      for (const SubCalcul::Resultat_Poutre& r : t.resultats) passent += r.Ok;
      EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
      EXPECT_EQ(t.dessinees, passent) << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*Module1::FDessinP)), "") << nom;
      for (const poutres_maitresses::Secondaires_Dessinees& s : secondaires) {
        EXPECT_FALSE(s.places.empty()) << nom << ": the top face was not found";
        for (const std::string& d : poutres_maitresses::Renvois_Sur_Secondaires(*Module1::FDessinP, s))
          traverses.push_back(nom + ": " + d);
      }
      for (const std::string& d : lisibilite::Defauts(*Module1::FDessinP)) defauts.push_back(nom + ": " + d);
      for (const std::string& d : lisibilite::Lit_Cotes(*Module1::FDessinP, t.echelles).defauts)
        valeurs.push_back(nom + ": " + d);
    }
  EXPECT_EQ(lisibilite::Liste(traverses), "");
  EXPECT_EQ(lisibilite::Liste(defauts), "");
  // Values read on another interval, each listed: 19, 12 of them the arrows' numbers to the
  // spans beside, set 20 under or 10 over a chain of the secondary beams' places, between its
  // ticks, where a stirrup group's label is read, and so read as a spacing of that chain. They
  // now stand off those rows where another place is free. Then 7, four of them a value set
  // beyond its chain's end 20 under another chain at a portrait page's foot, read as that one's
  // stirrup label; those places are no longer offered. Then 3, one of them the arrow's "1" on
  // a portrait page, 20 under the section's width line over the girder's stacked lines, between
  // its ticks: it keeps off that line's rows too. At most as many as now remain.
  constexpr std::size_t Restants = 2;
  EXPECT_LE(valeurs.size(), Restants) << lisibilite::Liste(valeurs);
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// A 13.67 m end span carrying ten secondary beams, on a portrait page: its stacked lines rise to
// the section's side, and the arrow to the span before it, finding no row at the span's end
// free of them and of the section, stood on one of the lines. It stands further into the span,
// clear of every line.
TEST_F(RenduPoutresMaitresses, TheArrowToTheSpanBeforeStandsClearOfTheStackedLinesBesideTheSection) {
  const Tenue t = Dessine_Generee(7, 102, false);
  EXPECT_EQ(t.refus, std::vector<std::string>{});
  std::vector<std::string> fleches;
  for (const std::string& d : lisibilite::Defauts(*Module1::FDessinP))
    if (d.find("\"<-\"") != std::string::npos || d.find("\"->\"") != std::string::npos) fleches.push_back(d);
  EXPECT_EQ(lisibilite::Liste(fleches), "");
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// Girders whose row of marks under the secondary beams' chain was full, set one mark at a time:
// the 13.67 m end span with ten on a landscape page (eighteen marks on the row, two of them
// risen across the chain), a 12.56 m middle span with ten on a portrait one (a mark on the
// stacked lines), a 5.61 m span with ten whose second row under the chain left its last mark no
// gap (it rose across the chain), and a 12.93 m end span with ten whose leaders' ends left a
// boat bar's mark no place among its row's first places. A 12.28 m span with ten on a landscape
// page has one gap left for the stirrups' second mark, between two leaders' ends, which steps
// of 2 points along the row missed by a fraction: the mark rose across the chain and through
// mark 17. The row laid out as a whole, and the row over it for the marks it cannot hold, keep
// every leader clear of the chain.
TEST_F(RenduPoutresMaitresses, AFullRowOfMarksIsLaidOutAsAWholeUnderTheChain) {
  const struct {
    std::uint32_t graine;
    int rang;
    bool paysage;
  } cas[] = {{7, 102, true}, {21, 68, false}, {47, 71, true}, {13, 294, true}, {13, 111, true}, {47, 198, true}};
  for (const auto& c : cas) {
    const std::string nom = std::to_string(c.graine) + "/" + std::to_string(c.rang) + (c.paysage ? ", landscape" : ", portrait");
    std::vector<poutres_maitresses::Secondaires_Dessinees> s;
    const Tenue t = Dessine_Generee(c.graine, c.rang, c.paysage,
                                    [&](const TPoutre& p) { s.push_back(poutres_maitresses::Secondaires_De(p, *Module1::FDessinP)); });
    EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
    EXPECT_EQ(Renvois_Traversants(s), "") << nom;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinP)), "") << nom;
  }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// A 9.26 m and an 8.21 m span on a portrait page, the second's last chain down at the page's foot
// and the beam's block at its corner just over it: the value of its last interval had no place
// but on the block's and stood over "4x19". The block gives its corner up, the value stands
// beyond its chain's end, and the block rises beside the elevation.
TEST_F(RenduPoutresMaitresses, TheBeamsBlockGivesItsCornerUpToAValueWithNoOtherPlace) {
  const Tenue t = Dessine_Generee(7, 275, false);
  EXPECT_EQ(t.refus, std::vector<std::string>{});
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinP)), "");
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// A 5.72 m and an 11.57 m span on a landscape page, the second's elevation as wide as the sheet
// and its chains down in the foot's band: the beam's block, with no room at the foot, stood at
// its corner over the stirrups' spacing line and the overall chain. It rises over the elevation,
// beside the section, every text clear.
TEST_F(RenduPoutresMaitresses, TheBeamsBlockRisesOverAnElevationThatFillsTheFoot) {
  const Tenue t = Dessine_Generee(99, 531, true);
  EXPECT_EQ(t.refus, std::vector<std::string>{});
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinP)), "");
}

// The 6 m girder 0.25 x 0.60 with ten secondary beams of the last sheets fails its design; the
// 8 m one carrying ten, whose boat bar's mark rose across the chain among the stirrups' marks,
// and the 10 m one 0.30 x 1.00 with ten loaded 10 + 10 kN: every mark leader clear of the chain.
TEST_F(RenduPoutresMaitresses, TheCitedGirdersKeepTheirMarksUnderTheChain) {
  const struct {
    const char* name;
    poutres_maitresses::Maitresse m;
    double g, q;  // each secondary beam's load, MN
  } cas[] = {{"8 m, ten", {"", 8, 0.30, 0.80, 10}, 0.012, 0.008},
             {"10 m, ten at 10 + 10 kN", {"", 10, 0.30, 1.00, 10}, 0.010, 0.010}};
  for (const auto& c : cas)
    for (const bool paysage : {true, false}) {
      const std::string nom = std::string(c.name) + (paysage ? ", landscape" : ", portrait");
      poutres_maitresses::Projet(c.m);
      for (int r = 1; r <= 10; ++r) Module1::Poutre[0]->Ch[r][1] = c.g, Module1::Poutre[0]->Ch[r][2] = c.q;
      Module1::FDessinP->MyPSetup->setLandscape(paysage);
      Module1::FDessinP->Init_Dessin();
      std::vector<poutres_maitresses::Secondaires_Dessinees> s;
      const Tenue t = Dessine_Projet([&](const TPoutre& p) { s.push_back(poutres_maitresses::Secondaires_De(p, *Module1::FDessinP)); });
      ASSERT_EQ(t.dessinees, 1) << nom;
      EXPECT_EQ(lisibilite::Liste(poutres_maitresses::Renvois_Sur_Secondaires(*Module1::FDessinP, s[0])), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinP)), "") << nom;
      rendu::Peint(*Module1::FDessinP, std::string("poutre-maitresse-") + (c.g == 0.010 ? "10m" : "8m") + "-10-secondaires-" +
                                           (paysage ? "paysage" : "portrait"));
    }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// The first span of 66/96 under slabs on a landscape page, drawn again for its chain raised over a
// second row of marks: the top bar over the support before it has a hooked end there, which the
// first drawing stores unsigned once drawn. Drawn again, the hook is still there.
TEST_F(RenduPoutresMaitresses, AnElevationDrawnAgainKeepsItsTopBarsHookedEnds) {
  std::vector<poutres_maitresses::Secondaires_Dessinees> s;
  const Tenue t = Dessine_Generee(
      66, 96, true, [&](const TPoutre& p) { s.push_back(poutres_maitresses::Secondaires_De(p, *Module1::FDessinP)); }, true);
  EXPECT_EQ(t.refus, std::vector<std::string>{});
  ASSERT_FALSE(s.empty());
  ASSERT_FALSE(s[0].places.empty());
  // The outline's top face, its left end the left support's outer face.
  double gauche = INFINITY;
  const lisibilite::Calque_Lu l = lisibilite::Lit_Calque(*Module1::FDessinP, s[0].calque);
  for (const lisibilite::Segment& k : l.traits)
    if (lisibilite::Horizontal(k) && k.a.y == s[0].dessus && k.epaisseur > 0.7) gauche = std::min({gauche, k.a.x, k.b.x});
  int crochets = 0;
  for (const lisibilite::Segment& k : l.traits)
    crochets += k.epaisseur == SubDessin::Plume_Barre && !lisibilite::Horizontal(k) && !lisibilite::Vertical(k) &&
                std::max(k.a.x, k.b.x) < gauche;
  EXPECT_EQ(crochets, 1);
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

namespace {

// A girder of two spans under a slab, its second 13.90 m x 0.27 x 0.86 m carrying ten secondary
// beams on boat bars at irregular loads and depths.
void Maitresse_Sous_Dalle() {
  struct Secondaire {
    double g, q, x, b, h;
  };
  const std::vector<Secondaire> premiere = {
      {0.0077, 0.0012, 0.988, 0.181, 0.414}, {0.0076, 0.0094, 1.977, 0.250, 0.453}, {0.0071, 0.0065, 2.965, 0.293, 0.488},
      {0.0063, 0.0053, 3.953, 0.178, 0.403}, {0.0026, 0.0029, 4.942, 0.211, 0.614}, {0.0055, 0.0071, 5.930, 0.225, 1.007},
      {0.0059, 0.0043, 6.919, 0.289, 0.860}, {0.0086, 0.0014, 7.907, 0.260, 0.379}};
  const std::vector<Secondaire> seconde = {
      {0.0040, 0.0080, 1.264, 0.163, 0.457}, {0.0061, 0.0088, 2.528, 0.150, 0.406}, {0.0077, 0.0034, 3.792, 0.261, 0.415},
      {0.0098, 0.0083, 5.055, 0.249, 0.760}, {0.0060, 0.0009, 6.319, 0.161, 0.496}, {0.0063, 0.0062, 7.583, 0.171, 0.439},
      {0.0084, 0.0066, 8.847, 0.236, 0.696}, {0.0037, 0.0024, 10.111, 0.256, 0.664}, {0.0047, 0.0018, 11.375, 0.250, 0.784},
      {0.0082, 0.0091, 12.639, 0.163, 0.831}};
  projets_types::Nouveau_Projet();
  TPoutre& a = projets_types::Ajoute_Travee(1, 0, 2, 8.895, 0.378, 1.085, 0.308, 0.212, 0.0095, 0.0115, "P1", "P2");
  TPoutre& b = projets_types::Ajoute_Travee(2, 1, 0, 13.902, 0.267, 0.858, 0.240, 0.246, 0.0208, 0.0119, "P2", "P3");
  for (auto [p, s] : {std::pair{&a, &premiere}, std::pair{&b, &seconde}}) {
    p->FlCoupe = p->Fl_BarresBateaux = true;
    p->Don[5] = p->Don[6] = 0.186;
    for (std::size_t r = 0; r < s->size(); ++r) {
      const Secondaire& k = (*s)[r];
      double* c = p->Ch[r + 1];
      c[1] = k.g, c[2] = k.q, c[3] = k.x, c[4] = k.b, c[5] = k.h;
    }
  }
}

// A beam 5 m x 0.25 x 10 m carrying ten secondary beams 10 m wide and high on boat bars, each
// under 2 MN: its design fails (concreting, both supports too small), and it is drawn at
// "Dessiner" under a schedule of 21 rows and its list of errors.
void Dix_Secondaires_Hors_Calcul() {
  projets_types::Nouveau_Projet();
  TPoutre& p = projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 10.0, 0.20, 0.20, 0.020, 0.010);
  p.FlCoupe = p.Fl_BarresBateaux = true;
  for (int r = 1; r <= 10; ++r) {
    p.Ch[r][1] = 2;
    p.Ch[r][3] = 0.5 * r;
    p.Ch[r][4] = p.Ch[r][5] = 10;
  }
}

// Girder `rang` of the girders generated from `graine`, drawn on its page under the preferences'
// defaults and the real measurer, which stays set while the drawing lives.
struct Maitresse_Tiree {
  std::uint32_t graine;
  int rang;
  bool dalles, paysage;
};
struct Maitresse_Dessinee {
  std::string nom;
  FeuillePoutre s;
  std::optional<platform::TextMeasurer> mesure;
  Tenue t;
  explicit Maitresse_Dessinee(const Maitresse_Tiree& c)
      : nom(std::to_string(c.graine) + "/" + std::to_string(c.rang) + (c.dalles ? " under slabs" : "") +
            (c.paysage ? ", landscape" : ", portrait")),
        s(c.paysage) {
    platform::ensureApplication();
    mesure.emplace();
    platform::setTextMetrics(&*mesure);
    const essais::DossierEssai vide;  // no preferences file in it
    EXPECT_TRUE(Fichier::Lit_Preferences((vide / "CorvanePref").string()).ok) << nom;
    poutres_maitresses::Maitresses_Generees(c.graine, c.rang + 1, c.dalles).back().projet();
    s.f->Init_Dessin();
    t = Dessine_Projet();
  }
  ~Maitresse_Dessinee() { platform::setTextMetrics(nullptr); }
  Maitresse_Dessinee(const Maitresse_Dessinee&) = delete;
  Maitresse_Dessinee& operator=(const Maitresse_Dessinee&) = delete;
};

}  // namespace

// Landscape sheets whose elevation, at its least height, runs past the page's foot under a long
// schedule: the girder under a slab (25 rows, the flange's line and its long top bars' scale of
// 1.1 cm/m left it 29 points short), which the check took off ("le tracé de l'élévation sortirait
// de la feuille"), and the beam whose design fails, answered "Dessiner", under 21 rows and three
// errors. The footer's weights and scales move into a column beside the schedule, under the
// section, and the elevation rises into their two lines: each is drawn on both pages, nothing
// past the edge, and on the landscape one no text over another or within an em of a corner's.
TEST_F(RenduPoutresMaitresses, AnElevationShortOfRoomUnderItsScheduleHasTheFooterSetBesideIt) {
  const struct {
    const char* name;
    void (*projet)();
    int dessinees;
    bool echoue;  // its design fails
    const char* png;
  } cas[] = {{"13.90 m girder under a slab, ten", Maitresse_Sous_Dalle, 2, false, "poutre-maitresse-13m90-dalle-paysage-"},
             {"ten secondary beams 10 m high, design failed", Dix_Secondaires_Hors_Calcul, 1, true,
              "dix-secondaires-dessiner-paysage-"}};
  for (const auto& c : cas)
    for (const bool paysage : {true, false}) {
      const std::string nom = std::string(c.name) + (paysage ? ", landscape" : ", portrait");
      c.projet();
      const Tenue t = Dessine_Projet_Dessiner(paysage);
      EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
      EXPECT_EQ(t.dessinees, c.dessinees) << nom;
      ASSERT_FALSE(t.resultats.empty()) << nom;
      const auto& erreurs = t.resultats.back().FlErcal;
      EXPECT_EQ(std::any_of(erreurs.begin(), erreurs.end(), [](bool e) { return e; }), c.echoue) << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*Module1::FDessinP)), "") << nom;
      if (!paysage) continue;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinP)), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Lus_Avec_Coins(*Module1::FDessinP)), "") << nom;
      rendu::Peint_Pages(*Module1::FDessinP, c.png);
    }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// Girders whose marks' leaders crossed the secondary beams' places, drawn from other seeds, some
// under slabs: on a portrait page the stacked lines, which no band kept clear of the leaders, so
// that a mark with no room on its row rose through them rather than onto the row under them; and
// a girder on a portrait page whose mark 13, its row full, rose across two of the stacked lines,
// a leader across them costing less than the row laid out again. Its row is laid out again, three
// of its marks on a second row over it, every leader clear of the lines. And five girders on a
// landscape page, under slabs or not, whose chain of places stood just over the row of marks (the
// elevation at its least height at the page's foot): the row full, its gaps narrower than a
// frame, a mark rose across the chain. The chain is raised over a second row of marks, its values
// on their line, and the mark stands there.
TEST_F(RenduPoutresMaitresses, MarkLeadersKeepClearOfTheSecondaryBeamsPlaces) {
  const struct {
    std::uint32_t graine;
    int rang;
    bool dalles, paysage;
  } cas[] = {{69, 139, true, false}, {74, 196, false, false}, {43, 137, true, true}, {66, 96, true, true},
             {67, 128, true, true},   {74, 45, false, true},   {34, 32, false, true}};
  for (const auto& c : cas) {
    const std::string nom = std::to_string(c.graine) + "/" + std::to_string(c.rang) + (c.dalles ? " under slabs" : "") +
                            (c.paysage ? ", landscape" : ", portrait");
    std::vector<poutres_maitresses::Secondaires_Dessinees> s;
    const Tenue t = Dessine_Generee(
        c.graine, c.rang, c.paysage, [&](const TPoutre& p) { s.push_back(poutres_maitresses::Secondaires_De(p, *Module1::FDessinP)); },
        c.dalles);
    EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
    EXPECT_EQ(Renvois_Traversants(s), "") << nom;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinP)), "") << nom;
    rendu::Peint_Pages(*Module1::FDessinP, "maitresse-" + std::to_string(c.graine) + "-" + std::to_string(c.rang) + "-");
  }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}

// A girder's third span, landscape, whose left end's strut bar has a height dimension 8 points
// tall between the top bars over the span before and the first of their length rows, "155", that
// crosses its foot: its value "15" stood 100 points off it, its leader across that row's line and
// past its end tick. It now stands beside its line's overrun over the top tick, set smaller, no
// leader across a row, a tick or a hook.
TEST_F(RenduPoutresMaitresses, AStrutValueHemmedInByTheTopBarsRowsStandsBesideItsDimension) {
  const Tenue t = Dessine_Generee(34, 32, true);
  EXPECT_EQ(t.refus, std::vector<std::string>{});
  const WDessin& w = *Module1::FDessinP;
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Traits_Cotes(w)), "");
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Renvois(w)), "");
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(w)) + lisibilite::Liste(lisibilite::Chiffres_Petits(w)), "");
  rendu::Peint_Pages(*Module1::FDessinP, "maitresse-34-32-bielle-");
}

// Girders whose values were read on another interval than their own, on the sheet the start-up
// makes (A4 without margins, the preferences of a first start), on the page named: a stacked
// line's value beside the line's left end, over the top bars' anchorage chain two points under
// it, which read it as its own (779/95, 777/229, 778/147, and "31" of 2026/87's third span, the
// anchorage's own value beside the stacked line); and a lifted value over an interval narrower
// than itself, a support's face at one of its ticks, set over the interval beside (778/240,
// 779/168, 777/227 in portrait), where its row at its own size has room (they slide along it)
// or has none (777/21, 778/188, and 777/222 and 780/14 in portrait: they are set smaller, from
// 8 points up). Slid as far as its interval lets it, such a value's middle stands on the
// interval's end, and the sums' rounding took it out: 777/222 and 777/232 under slabs, 778/94
// and 780/185, in landscape, found that place refused and stood over the interval beside. Each
// value reads on its own interval.
TEST(RenduPoutresMaitressesDemarrage, AValueReadsOnItsOwnInterval) {
  const Maitresse_Tiree cas[] = {{779, 95, false, true},  {777, 229, false, true}, {778, 147, false, true},
                                 {2026, 87, false, true}, {778, 240, true, true},  {779, 168, false, true},
                                 {777, 227, true, false}, {777, 21, false, true},  {778, 188, true, true},
                                 {777, 222, true, false}, {780, 14, true, false},  {777, 222, true, true},
                                 {777, 232, true, true},  {778, 94, false, true},  {780, 185, false, true}};
  for (const auto& c : cas) {
    const Maitresse_Dessinee d(c);
    EXPECT_EQ(d.t.refus, std::vector<std::string>{}) << d.nom;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Lit_Cotes(*d.s.f, d.t.echelles).defauts), "") << d.nom;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*d.s.f)), "") << d.nom;
  }
}

// A girder whose top bars' length rows, left of its left support, found no room under the strut
// bars' height dimension on the page: the elevation stood as high as its stacked lines, raised a
// row of marks, let it, and the rows ran through the dimension, its value lifted with a leader
// across a row's (779/7, landscape, 16 points short). The stacked lines go back onto the marks'
// row's top, which leaves the elevation those 16 points, and the rows go under the dimension.
TEST(RenduPoutresMaitressesDemarrage, TopBarsRowsGoUnderTheStrutDimensionWhereTheLinesOverTheBeamGiveUpTheirRaise) {
  const Maitresse_Tiree cas[] = {{779, 7, false, true}};
  for (const auto& c : cas) {
    const Maitresse_Dessinee d(c);
    EXPECT_EQ(d.t.refus, std::vector<std::string>{}) << d.nom;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Renvois(*d.s.f)), "") << d.nom;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*d.s.f)), "") << d.nom;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*d.s.f)), "") << d.nom;
    rendu::Peint_Pages(*d.s.f, "maitresse-chapeaux-" + std::to_string(c.graine) + "-" + std::to_string(c.rang) + "-");
  }
}
