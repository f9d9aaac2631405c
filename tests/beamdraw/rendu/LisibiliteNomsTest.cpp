// Support names read on their own, with the program's own text measurer: nothing on a name's
// line within an em of it, no name on a corner's line, no name over a value, a mark, a line or
// another name; on the cited beams, the everyday beams, the samples and the plain 14 m span,
// landscape and portrait. Each sheet is painted to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "project/Fichier.h"
#include "tests/DossierEssai.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/CalculProjetEssai.h"
#include "tests/beamdraw/Lisibilite_Bielles.h"
#include "tests/beamdraw/Lisibilite_Noms.h"
#include "tests/beamdraw/NomsAppuis.h"
#include "tests/beamdraw/PagesTenues.h"
#include "tests/beamdraw/Poutres_Courantes.h"
#include "tests/beamdraw/rendu/Feuille_Reelle.h"
#include "tests/beamdraw/rendu/Rendu.h"

namespace {

// The open project's beams drawn as a run draws them: how many were.
int Dessine_Poutres() {
  int n = 0;
  essais::Dessine_Poutres([&](TPoutre&) { ++n; });
  return n;
}

void Lit_Exemple(const std::string& nom) {
  const Fichier::Resultat r = Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom + ".CRVN");
  ASSERT_TRUE(r.ok) << r.message;
}

// The faults of each class on the open project's sheet, drawn on a page of either orientation.
struct Compte {
  std::vector<std::string> lus_avec, sur_noms, bielles;
};

Compte Compte_Pages(const std::string& nom, const std::function<void()>& projet, bool peint = false) {
  Compte r;
  for (const bool paysage : {true, false}) {
    Feuille_Reelle s;
    s.f->MyPSetup->setLandscape(paysage);
    s.f->Init_Dessin();
    // The preferences of a first start, as the user meets them.
    const essais::DossierEssai vide;
    EXPECT_TRUE(Fichier::Lit_Preferences((vide / "CorvanePref").string()).ok);
    projet();
    const std::string ici = nom + (paysage ? "" : ", portrait") + ": ";
    EXPECT_GT(Dessine_Poutres(), 0) << ici << "no beam drawn";
    const std::vector<std::string> noms = pages_tenues::Noms_Appuis();
    for (const std::string& d : lisibilite::Defauts_Lus_Avec_Noms(*s.f, noms)) r.lus_avec.push_back(ici + d);
    for (const std::string& d : lisibilite::Defauts_Sur_Noms(*s.f, noms)) r.sur_noms.push_back(ici + d);
    for (const std::string& d : lisibilite::Bielles_Lues_Ensemble(*s.f)) r.bielles.push_back(ici + d);
    if (peint) {
      EXPECT_TRUE(rendu::Peint_Pages(*s.f, "noms-lus-" + nom + (paysage ? "-" : "-portrait-"))) << ici;
    }
  }
  return r;
}

}  // namespace

// The checker on texts set by hand: "15" beside "P1" reads as one label nearer than an em, not
// an em away nor a line lower; a name's line on the program's name's line reads with it across
// five of its ems, not further.
TEST(LisibiliteNoms, WhatReadsWithASupportNameIsAFault) {
  const struct {
    const char* name;
    const char* texte;
    double x, y;  // the other text's baseline's left end; the name "P1" stands at (300, 300)
    std::size_t defauts;
  } cases[] = {
      {"a value 7 points left of it, on its line", "15", 279, 300, 1},
      {"a value 7 points right of it, on its line", "15", 323, 300, 1},
      {"a value an em and more left of it", "15", 272, 300, 0},
      {"a value 7 points left of it, a line lower", "15", 279, 312, 0},
      {"a value 3 points lower, 7 left of it", "15", 279, 303, 1},
      {"another name 6 points right of it", "P2", 322, 300, 1},
      {"the program's name on its line, about 40 points left of it", "Corvane", 225, 300, 1},
      {"the program's name on its line, about 75 points left of it", "Corvane", 190, 300, 0},
      {"the program's name a line lower", "Corvane", 225, 313, 0},
  };
  for (const auto& c : cases) {
    Feuille_Reelle s;
    WDessin& w = *s.f;
    w.Add_String("P1", 300, 300, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    w.Add_String(c.texte, c.x, c.y, std::string(c.texte) == "Corvane" ? 9 : 12, 0, false, false, false, 7, 0,
                 "Helvetica", false, 0);
    const std::vector<std::string> d = lisibilite::Defauts_Lus_Avec_Noms(w, {"P1", "P2"});
    EXPECT_EQ(d.size(), c.defauts) << c.name << "\n" << lisibilite::Liste(d);
    EXPECT_EQ(lisibilite::Defauts_Lus_Avec_Noms(w, {}).size(), 0u) << c.name << ": no support names";
  }
}

namespace {
// The beams of the faults seen: names beside a 1.10 m span between long ones, a name beside a
// long one that has no room at its support, a name too long for a short span's supports, a
// strut's height value beside its support's name.
std::vector<poutres_courantes::Cas> Poutres_Citees() {
  const std::string voile = "Voile V14 ép. 25 cm en attente", poteau = "Poteau métallique HEB 200 existant",
                    appui = "Appui néoprène sur corbeau béton";
  const std::string long_g = "Mur de refend existant en maçonnerie de moellons, à conserver";
  return {
      {"wall-beside-a-1-10m-span",
       [=] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 8.71, 0.30, 0.70, 0.20, 0.20, 0.030, 0.020, "Voile V1", voile);
         exemples::Ajoute_Travee(2, 1, 3, 1.10, 0.30, 0.70, 0.20, 0.20, 0.030, 0.020, voile, "P2");
         exemples::Ajoute_Travee(3, 2, 0, 7.80, 0.30, 0.70, 0.20, 0.25, 0.030, 0.020, "P2", voile);
       }},
      // A long left name beside it: a value 7 points from the name's last line ("30"), the
      // name's line on the program's name's line.
      {"steel-column-beside-a-long-left-name-6m",
       [=] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 0, 6.0, 0.30, 0.80, 0.30, 0.25, 0.020, 0.015, long_g, poteau);
       }},
      {"steel-column-beside-a-300-letter-name-9m",
       [=] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 0, 9.0, 0.30, 0.80, 0.30, 0.25, 0.020, 0.015, noms_appuis::Mots_300(), poteau);
       }},
      {"bearing-on-a-corbel-short-span",
       [=] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 9.0, 0.30, 1.20, 0.20, 0.30, 0.060, 0.030, "P1", appui);
         exemples::Ajoute_Travee(2, 1, 3, 1.3, 0.30, 1.20, 0.30, 0.15, 0.060, 0.030, appui, poteau);
         exemples::Ajoute_Travee(3, 2, 0, 0.7, 0.30, 1.20, 0.15, 0.50, 0.060, 0.030, poteau, "P4");
       }},
      {"bearing-on-a-corbel-0-7m-span",
       [=] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 9.0, 0.25, 1.20, 0.20, 0.30, 0.030, 0.015, "P1", appui);
         exemples::Ajoute_Travee(2, 1, 3, 0.7, 0.25, 1.20, 0.30, 0.50, 0.030, 0.015, appui, voile);
         exemples::Ajoute_Travee(3, 2, 0, 5.0, 0.25, 1.20, 0.50, 0.15, 0.030, 0.015, voile, "P1");
       }},
      // An ordinary 8.71 m span before the 1.10 m one: its strut height "15" stood 7 points
      // right of "P2" ("P2 15"), on both pages.
      {"strut-height-beside-P2-before-a-1-10m-span",
       [=] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 8.71, 0.30, 0.70, 0.20, 0.20, 0.030, 0.018, voile, "P2");
         exemples::Ajoute_Travee(2, 1, 3, 1.10, 0.30, 0.70, 0.20, 0.20, 0.030, 0.018, "P2", "P3");
         exemples::Ajoute_Travee(3, 2, 0, 7.80, 0.30, 0.70, 0.20, 0.25, 0.030, 0.018, "P3", "P4");
       }},
      // Strut bars over heavy loads: their height value "15" stood 7 points from "P1".
      {"strut-height-beside-its-support-name",
       [] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 9.0, 0.30, 1.20, 0.15, 0.30, 0.060, 0.036, "", "P1");
         exemples::Ajoute_Travee(2, 1, 0, 9.0, 0.30, 1.20, 0.20, 0.15, 0.060, 0.036, "P1",
                                 "Mur mitoyen existant en moellons");
       }},
  };
}

std::string Tous(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& d : v) s += d + "\n";
  return s;
}
}  // namespace

// The beams the faults were seen on: each name clear, read alone; and the two strut values at
// an end, moved off the names, not read as one either (on strut-height-beside-its-support-name,
// landscape, both stood under the lower dimension's foot 5 points apart, at either end).
TEST(LisibiliteNoms, TheCitedNamesStandClear) {
  for (const poutres_courantes::Cas& c : Poutres_Citees()) {
    const Compte k = Compte_Pages(c.name, c.projet, true);
    EXPECT_EQ(Tous(k.lus_avec), "") << c.name;
    EXPECT_EQ(Tous(k.sur_noms), "") << c.name;
    EXPECT_EQ(Tous(k.bielles), "") << c.name;
  }
}

// The everyday beams, the twelve-span run, the samples and the plain 14 m span (its strut values
// stood 7 to 8.5 points from "P1" and "P2"), on both pages.
TEST(LisibiliteNoms, EverydayBeamsReadTheirNamesAlone) {
  std::vector<poutres_courantes::Cas> cas = poutres_courantes::Trente_Poutres();
  cas.push_back(poutres_courantes::Douze_Travees());
  for (const char* nom : {"poutre-prefa", "poutre-simple", "poutre-continue-3-travees"})
    cas.push_back({nom, [nom] { Lit_Exemple(nom); }});
  cas.push_back({"travee-14m", [] {
                   projets_types::Nouveau_Projet();
                   exemples::Ajoute_Travee(1, 0, 0, 14, 0.40, 1.20, 0.20, 0.20, 0.020, 0.010, "P1", "P2");
                 }});
  Compte tout;
  for (const poutres_courantes::Cas& c : cas) {
    const Compte k = Compte_Pages(c.name, c.projet, c.name == "travee-14m");
    tout.lus_avec.insert(tout.lus_avec.end(), k.lus_avec.begin(), k.lus_avec.end());
    tout.sur_noms.insert(tout.sur_noms.end(), k.sur_noms.begin(), k.sur_noms.end());
  }
  std::printf("[ noms ] everyday: %zu read with a name, %zu on a name\n", tout.lus_avec.size(), tout.sur_noms.size());
  EXPECT_EQ(Tous(tout.lus_avec), "");
  EXPECT_EQ(Tous(tout.sur_noms), "");
}
