// Crowded beams with the support names draughtsmen type, with the program's own text measurer:
// 1.10 m spans between long ones, deep beams under heavy loads (many marks and chains), walls,
// corbels and steel columns, names up to 500 characters, on landscape and portrait pages. No
// name may stand over a text, a mark or a line, and no text within an em of a corner's text on
// its line. Each sheet is painted to be looked at (CORVANE_RENDU).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "project/Fichier.h"
#include "tests/DossierEssai.h"
#include "tests/beamdraw/CalculProjetEssai.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"
#include "tests/beamdraw/Lisibilite_Bielles.h"
#include "tests/beamdraw/Lisibilite_Coins.h"
#include "tests/beamdraw/Lisibilite_Noms.h"
#include "tests/beamdraw/NomsAppuis.h"
#include "tests/beamdraw/Poutres_Courantes.h"
#include "tests/beamdraw/rendu/Feuille_Reelle.h"
#include "tests/beamdraw/rendu/Rendu.h"

namespace {

// The names of the faults seen, and longer ones.
std::vector<std::string> Noms_Encombres() {
  std::string long_500;
  while (long_500.size() < 500) long_500 += "Voile porteur existant en béton banché, à conserver ";
  return {"Voile V14 ép. 25 cm en attente",
          "Appui néoprène sur corbeau béton",
          "Poteau P27 (angle sud-ouest, 40x40)",
          "Poteau métallique HEB 200 existant",
          "Poteau préfabriqué 25x25 file 12",
          "Corbeau béton coulé en place sur voile existant",
          "P3",
          "Mur de refend existant en maçonnerie de moellons, à conserver",
          long_500.substr(0, 500)};
}

// Beam k of the crowded set: two to four spans, a 1.10 m span beside spans of 6 to 9.5 m, deep,
// heavily loaded, each support named from the list.
poutres_courantes::Cas Poutre_Encombree(int k) {
  return {"crowded-" + std::to_string(k + 1), [k] {
            projets_types::Nouveau_Projet();
            poutres_courantes::Tirage t{std::uint32_t(40503u * std::uint32_t(k + 7))};
            const std::vector<std::string> noms = Noms_Encombres();
            const int travees = 2 + t.Parmi(3);
            const int courte = t.Parmi(travees);
            const double b0 = 0.25 + 0.05 * t.Parmi(3), h = 0.70 + 0.10 * t.Parmi(6);
            const double q = 0.010 + 0.004 * t.Parmi(6);
            std::string gauche = noms[std::size_t(t.Parmi(int(noms.size())))];
            for (int i = 1; i <= travees; ++i) {
              const double l = i - 1 == courte ? 1.10 : 6.0 + 0.5 * t.Parmi(8);
              std::string droite = noms[std::size_t(t.Parmi(int(noms.size())))];
              TPoutre& p = exemples::Ajoute_Travee(i, i - 1, i == travees ? 0 : i + 1, l, b0, h,
                                                   0.20 + 0.05 * t.Parmi(3), 0.20 + 0.05 * t.Parmi(3), 0.030 + q,
                                                   0.018 + q / 2, gauche, droite);
              for (int c = 1; c <= t.Parmi(3); ++c) {
                p.Ch[c][1] = 0.02 + 0.01 * t.Parmi(4);
                p.Ch[c][2] = 0.01 + 0.005 * t.Parmi(3);
                p.Ch[c][3] = l * (0.2 + 0.6 * t.Entre(0, 1));
              }
              gauche = droite;
            }
          }};
}

struct Compte {
  std::vector<std::string> sur_noms, lus_avec_noms, lus_avec_coins, blocs, textes, renvois, cotes, bielles, traits, petits;
};

void Compte_Pages(const poutres_courantes::Cas& c, Compte& r) {
  for (const bool paysage : {true, false}) {
    Feuille_Reelle s;
    s.f->MyPSetup->setLandscape(paysage);
    s.f->Init_Dessin();
    const essais::DossierEssai vide;
    EXPECT_TRUE(Fichier::Lit_Preferences((vide / "CorvanePref").string()).ok);
    c.projet();
    // A beam whose design fails is not drawn: its sheet shows nothing to count.
    essais::Dessine_Poutres({});
    const std::string ici = c.name + (paysage ? "" : ", portrait") + ": ";
    std::vector<std::string> noms;
    for (const auto& p : Module1::Poutre)
      for (const std::string& x : {p->AppuiG, p->AppuiD})
        if (x.size() > 2 && std::find(noms.begin(), noms.end(), x) == noms.end()) noms.push_back(x);
    for (const std::string& d : lisibilite::Defauts_Sur_Noms(*s.f, noms)) r.sur_noms.push_back(ici + d);
    for (const std::string& d : lisibilite::Defauts_Lus_Avec_Noms(*s.f, noms)) r.lus_avec_noms.push_back(ici + d);
    for (const std::string& d : lisibilite::Defauts_Lus_Avec_Coins(*s.f)) r.lus_avec_coins.push_back(ici + d);
    for (const std::string& d : lisibilite::Defauts_Blocs_Noms(*s.f, noms)) r.blocs.push_back(ici + d);
    for (const std::string& d : lisibilite::Defauts(*s.f)) r.textes.push_back(ici + d);
    for (const std::string& d : lisibilite::Defauts_Renvois(*s.f, noms)) r.renvois.push_back(ici + d);
    for (const std::string& d : lisibilite::Lit_Cotes(*s.f).defauts) r.cotes.push_back(ici + d);
    for (const std::string& d : lisibilite::Bielles_Lues_Ensemble(*s.f)) r.bielles.push_back(ici + d);
    for (const std::string& d : lisibilite::Defauts_Traits_Cotes(*s.f)) r.traits.push_back(ici + d);
    for (const std::string& d : lisibilite::Chiffres_Petits(*s.f)) r.petits.push_back(ici + d);
    rendu::Peint_Pages(*s.f, c.name + (paysage ? "-" : "-portrait-"));
  }
}

std::string Tous(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& d : v) s += d + "\n";
  return s;
}

}  // namespace

// Forty crowded beams, both pages: every support name on a clear place, and nothing read with a
// corner's text.
TEST(NomsEncombres, NoNameStandsOverAnythingAndNothingReadsWithACorner) {
  Compte k;
  for (int i = 0; i < 40; ++i) Compte_Pages(Poutre_Encombree(i), k);
  std::printf("[ encombres ] %zu faults on a name, %zu read with a name, %zu read with a corner\n",
              k.sur_noms.size(), k.lus_avec_noms.size(), k.lus_avec_coins.size());
  EXPECT_EQ(Tous(k.sur_noms), "");
  EXPECT_EQ(Tous(k.lus_avec_coins), "");
  // On crowded-20 the 500-letter right name, set apart, had no place an em clear of the left
  // name's lines near its support, and stood 11 points from them: it now goes lower, across the
  // page's width.
  EXPECT_EQ(Tous(k.lus_avec_noms), "");
}

// The same forty beams, both pages: no text or line within a name's block, no two names' blocks
// read as one. (On crowded-19 and 20, "Poteau métallique" stood beside the 500-letter name's
// rows; they now read apart. On crowded-9's portrait sheet the tick of the top bars' length over
// the span before ran into "Mur de…"'s block past its short first line, clear of every line's
// ink: the block now stands lower, clear of it.)
TEST(NomsEncombres, NamesBlocksReadAlone) {
  Compte k;
  for (int i = 0; i < 40; ++i) Compte_Pages(Poutre_Encombree(i), k);
  EXPECT_EQ(Tous(k.blocs), "");
  // Nor is any text set over another or crossed by a line. (On crowded-33's portrait sheet the
  // upper strut bar's height value, its dimension shorter than the value between the marks'
  // leaders at its ends, stood inside the beam's end on the bar line of mark 14: it now stands
  // beside its dimension, set smaller.)
  EXPECT_EQ(Tous(k.textes), "");
  // No leader crosses another, a dimension line or a frame, and every value stands nearer its
  // own interval than another. (The short first interval in the left support, 16 or 21, had no
  // free place beyond its chain's end, where the top bars' length row's value stood: it was
  // lifted with a leader across that row or the stirrups' chain, on crowded-19, 20 and 33 in
  // landscape and 33 and 34 in portrait, and over the next interval on crowded-20 in portrait.
  // The row's value now slides along its line and leaves it the place.)
  EXPECT_EQ(Tous(k.renvois), "");
  EXPECT_EQ(Tous(k.cotes), "");
  // Nor do two strut bars' height values read as one. (At the left support of crowded-19's and
  // crowded-20's third beam, landscape, their dimensions a few points tall, both stood under the
  // lower one's foot 5 points apart, "15 15": the upper one now stands over its dimension's top
  // on crowded-19, and on crowded-20 beside its line's overrun over that top, set smaller.)
  EXPECT_EQ(Tous(k.bielles), "");
}

// Crowded beams drawn further on from the same draw, each read for every fault on both pages. On
// crowded-104's portrait sheet the strut bars' height dimension sends the top bars' length rows
// a text's height from the chains under the beam, and the second ran through the stirrup groups'
// labels over their line: the first group's spacing, centred over its short group, stood against
// the row's end, none of its places free. That row now goes under the stirrups' line and the
// next under the overall line, the left support's name taking the room they leave. On
// crowded-118's the rows so kept over the overall line ran through the strut bars' height
// dimensions instead: their values, lifted with long leaders, crossed the chains and mark 13's
// leader. The rows now go under the overall line and leave those values beside their dimensions.
// On crowded-88's portrait sheet "Mur de refend…", set beside its support, reached into the gap
// between the two names' rooms, and the 500-letter right name, its lines across its whole room,
// shared rows with it 47 points off, under five ems of 12 points: it is now wrapped narrower,
// five ems off that block. On crowded-131's, the 1 cm interval at the left support's face, too
// narrow for its value to slide over, had every lifted row over it crossed by the face's stroke:
// its "1" stood lifted over the next interval. It now stands smaller over its own, under the
// stroke's end.
TEST(NomsEncombres, FurtherCrowdedBeamsReadClear) {
  const int cas[] = {87, 103, 111, 117, 130};
  for (const int i : cas) {
    Compte k;
    Compte_Pages(Poutre_Encombree(i), k);
    EXPECT_EQ(Tous(k.textes) + Tous(k.renvois) + Tous(k.cotes), "") << i;
    EXPECT_EQ(Tous(k.sur_noms) + Tous(k.lus_avec_noms) + Tous(k.lus_avec_coins) + Tous(k.blocs), "") << i;
  }
}

// At the left support of crowded-20's third beam, landscape, the strut bars' height dimensions
// are 6 points tall, the top bars over the span before hooked just over them and the marks'
// leaders across them: the upper value, with no room over its dimension's top, hung on a leader
// 65 points long across those hooks. It now stands beside its line's overrun over the top tick,
// set smaller, its own dimension's value; no leader crosses a hook or a tick.
TEST(NomsEncombres, AStrutValueWithNoRoomPastItsDimensionStandsBesideIt) {
  Compte k;
  Compte_Pages(Poutre_Encombree(19), k);
  EXPECT_EQ(Tous(k.traits), "");
  EXPECT_EQ(Tous(k.textes) + Tous(k.renvois) + Tous(k.cotes) + Tous(k.bielles) + Tous(k.petits), "");
}
