#pragma once
// The note and curves sheets as the program's start makes them, and the texts and lines read
// back from a sheet. Each test starts from a fresh project of tests/calc/ProjetsTypes.h.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beamdraw/Courbes.h"
#include "beamdraw/NoteCalcul.h"
#include "calc/CalculProjet.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_String.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/core/PageSetup.h"
#include "platform/core/TextMetrics.h"
#include "records/Module1.h"
#include "records/SubDessin.h"
#include "tests/beamdraw/CalculProjetEssai.h"
#include "tests/calc/ProjetsTypes.h"

namespace sorties {

struct Texte {
  std::string t;
  double x = 0, y = 0;  // anchor: left end of the baseline
  std::int64_t calque = 0;
};

struct Trait {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int64_t couleur = 0, calque = 0;
};

// The texts of a sheet, in drawing order.
inline std::vector<Texte> Textes(const WDessin& w) {
  std::vector<Texte> v;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    if (auto* s = dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get()))
      v.push_back({s->Texte, s->LPoints[0].x, s->LPoints[1].y, s->Num_Layer});
  return v;
}

inline std::vector<Trait> Traits(const WDessin& w) {
  std::vector<Trait> v;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    if (auto* l = dynamic_cast<const Objet_Line*>(w.Liste_Objet[std::size_t(i)].get()))
      v.push_back({l->LPoints[0].x, l->LPoints[0].y, l->LPoints[1].x, l->LPoints[1].y, l->CLine, l->Num_Layer});
  return v;
}

// The first text equal to t, or null.
inline const Texte* Cherche(const std::vector<Texte>& v, const std::string& t) {
  for (const Texte& x : v)
    if (x.t == t) return &x;
  return nullptr;
}

// The whole open project calculated with its notes drawn, from the span numbered `premiere` on
// (every span without it).
inline std::vector<SubCalcul::Resultat_Poutre> Calcule_Notes(std::optional<int> premiere = std::nullopt) {
  return essais::Calcule_Projet(false, true, premiere);
}

// Analyses span i of the open project, as the run does in curves mode.
inline TPoutre& Analyse(int i) {
  Module1::PoutreEditee = i;
  TPoutre& p = *Module1::Poutre[std::size_t(i)];
  p.InitCalcul();
  p.Calcul_RdM();
  return p;
}

// The curves of every span of the open project, the last one closing the row.
inline std::vector<bool> Courbes_Projet() {
  SubCalcul::FlDessinCourbes = true;
  std::vector<bool> r;
  for (int i = 0; i < Module1::NBPoutre; ++i) r.push_back(Dessine_Courbe(Analyse(i), i == Module1::NBPoutre - 1));
  return r;
}

// The output sheets, the drawing style and the curve scales as the program's start leaves them.
struct Sorties : ::testing::Test {
  Sorties() {
    platform::setTextMetrics(nullptr);
    WDModule1::Init_Defauts_DRNFL();
    WDModule1::rex = 72 / 2.54;
    SubDessin::EchM = SubDessin::EchT = 10;
    Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
    Module1::FDessinCourbe = WDessin::Nouvelle_Feuille(true);
    projets_types::Nouveau_Projet();
    SubCalcul::Intitule_elements = 0;
    SubCalcul::ReacGG = SubCalcul::ReacGQ = SubCalcul::ReacDG = SubCalcul::ReacDQ = 0;
  }
  ~Sorties() override {
    WDModule1::Activ_FDessin = nullptr;
    Module1::FDessinNC.reset();
    Module1::FDessinCourbe.reset();
    SubCalcul::Intitule_elements = 0;
    SubCalcul::FlDessinCourbes = false;
  }
};

}  // namespace sorties
