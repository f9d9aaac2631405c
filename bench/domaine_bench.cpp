// One beam at each edge of the beams' domain, run as "Calculer..." runs it without windows:
// calculated, drawn on the beam sheet, described in the note, its curves drawn, and the sheets
// written as drawing files, the error list answering "Dessiner". Each one is a benchmark of its own, named by its edge, so that a
// beam that costs more than a moment shows by name; the goal is well under a second a beam.
// The beam is checked inside the domain first: a case that left it would measure a refusal.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beamdraw/Controle_Dessin.h"
#include "beamdraw/Courbes.h"
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/NoteCalcul.h"
#include "calc/CalculProjet.h"
#include "calc/RecordingCalcDisplay.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "examples/Travee.h"
#include "platform/core/PageSetup.h"
#include "platform/core/Services.h"
#include "records/Domaine_Poutre.h"
#include "records/Module1.h"

#include "Projet_Bench.h"

namespace {

struct Bord {
  const char* nom;
  // Sets the edge on the sound span, in a fresh project with the default header.
  std::function<void(TPoutre&, TEntet&)> met;
};

const std::vector<Bord>& Bords() {
  static const std::vector<Bord> bords = {
      {"sound span", [](TPoutre&, TEntet&) {}},
      {"span 100 m", [](TPoutre& t, TEntet&) { t.Don[0] = 100; }},
      {"span 0.1 m", [](TPoutre& t, TEntet&) { t.Don[0] = 0.1; }},
      {"web 10 m", [](TPoutre& t, TEntet&) { t.Don[1] = 10; }},
      {"web 0.05 m", [](TPoutre& t, TEntet& e) {
         t.Don[1] = 0.05;
         e.Enr_lateral = 0.02;
       }},
      {"height 10 m", [](TPoutre& t, TEntet&) { t.Don[2] = 10; }},
      {"height 0.05 m", [](TPoutre& t, TEntet& e) {
         t.Don[2] = 0.05;
         e.Enr_vertical = 0.02;
       }},
      {"span 100 m, section 0.05 m", [](TPoutre& t, TEntet& e) {
         t.Don[0] = 100;
         t.Don[1] = t.Don[2] = 0.05;
         e.Enr_vertical = e.Enr_lateral = 0.02;
       }},
      {"supports 10 m", [](TPoutre& t, TEntet&) { t.Don[3] = t.Don[4] = 10; }},
      {"slabs and flange", [](TPoutre& t, TEntet&) {
         t.Don[2] = 10;
         t.Don[5] = 5;
         t.Don[6] = -10;
         t.Don[7] = 20;
         t.Don[9] = 5;
         t.Don[10] = 0;
       }},
      {"uniform loads 10 MN/m", [](TPoutre& t, TEntet&) { t.G = t.Q = 10; }},
      {"uniform loads -10 MN/m", [](TPoutre& t, TEntet&) { t.G = t.Q = -10; }},
      {"span 100 m, loads 10 MN/m", [](TPoutre& t, TEntet&) {
         t.Don[0] = 100;
         t.G = t.Q = 10;
       }},
      {"point loads 100 MN", [](TPoutre& t, TEntet&) {
         for (int r = 1; r <= 10; ++r) {
           t.Ch[r][1] = t.Ch[r][2] = 100;
           t.Ch[r][3] = r % 2 ? t.Don[0] : 0;
         }
       }},
      {"secondary beams 10 m, boat bars", [](TPoutre& t, TEntet&) {
         t.Don[2] = 10;
         t.Fl_BarresBateaux = true;
         for (int r = 1; r <= 10; ++r) {
           t.Ch[r][1] = 1;
           t.Ch[r][3] = 0.5 * r;
           t.Ch[r][4] = t.Ch[r][5] = 10;
         }
       }},
      {"secondary beams 10 m, stirrups", [](TPoutre& t, TEntet&) {
         t.Don[2] = 10;
         for (int r = 1; r <= 10; ++r) {
           t.Ch[r][1] = 1;
           t.Ch[r][3] = 0.5 * r;
           t.Ch[r][4] = t.Ch[r][5] = 10;
         }
       }},
      {"trapezoids 10 MN/m over 100 m", [](TPoutre& t, TEntet&) {
         t.Don[0] = 100;
         t.ChTrapeze[1] = TTrapeze{-100, 100, 10, -10, 10, -10};
         t.ChTrapeze[2] = TTrapeze{0, 100, -10, 10, -10, 10};
         t.Decompose_ChTrapeze();
       }},
      {"starter bars 1000 x 100", [](TPoutre& t, TEntet&) {
         t.Don[0] = 100;
         t.Don[1] = t.Don[2] = 10;
         for (TAttentes& a : t.Attentes) a = TAttentes{40, -0.2, 0.1, 0, 0.1, 10, 10, 1000, 100};
       }},
      {"batters of the height, 10 m", [](TPoutre& t, TEntet&) {
         t.Don[2] = 10;
         t.Fruit_g = t.Fruit_d = 10;
       }},
      {"batters of the height, 0.5 m", [](TPoutre& t, TEntet&) {
         t.Fruit_g = -0.5;
         t.Fruit_d = 0.5;
       }},
      {"skin bars every cm of a 10 m height", [](TPoutre& t, TEntet& e) {
         t.Don[2] = 10;
         e.Armapo = {0, 1, 40, 1, 40, 1};
       }},
      {"bar options at their edges", [](TPoutre&, TEntet& e) {
         e.Barmin_utilisateur = 200;
         e.Lipref_utilisateur = 4;
         e.Fimax_utilisateur = e.Fimin_utilisateur = 40;
         e.FlEspac_cadre_libre = false;
         e.Espact_utilisateur = 1;
         e.Inc_Espact_utilisateur = 100;
         e.k_Table_Nervure = 1;
       }},
      {"site name of 10000 characters", [](TPoutre&, TEntet& e) {
         e.Nomchan.clear();
         for (int i = 0; i < 1000; ++i) e.Nomchan += "Chantier ";
         e.Numchan = std::string(10000, '7');
       }},
      {"facing bricks and wall starters", [](TPoutre& t, TEntet&) {
         t.Don[1] = 10;
         t.Planelles = {50, 50, 50};
         t.E_amorce_beton = t.E_amorce_parpaings = 5000;
         t.Dg_amorce_beton = 0;
         t.Dg_amorce_parpaings = 5000;
         t.L_attente_At = 10000;
       }},
      {"identical beams 10000", [](TPoutre& t, TEntet&) { t.Nb_identique = 10000; }},
      {"precast, 100 m, lifting at its edges", [](TPoutre& t, TEntet& e) {
         t.Fl_Prefa = true;
         t.Don[0] = 100;
         e.Apprefa = 100;
         Module1::PLevage_Lap = 0.5;
         Module1::PLevage_Lap_mini = 0;
         Module1::PLevage_Lap_maxi = 100;
         Module1::PLevage_Long_maxi = 0.1;
         Module1::PLevage_Larg_maxi = 0;
       }},
      {"precast, 0.1 m, negative bearing", [](TPoutre& t, TEntet& e) {
         // Set back 4 cm from each support, the most that leaves an element (2 cm long).
         t.Fl_Prefa = true;
         t.Don[0] = 0.1;
         e.Apprefa = -4;
       }},
      {"materials at their edges", [](TPoutre&, TEntet& e) {
         e.Fc28 = 12;
         e.Fel = e.Fet = 100;
         e.Caq = 1;
         e.Fis = 2;
       }},
      {"materials, other edges", [](TPoutre&, TEntet& e) {
         e.Fc28 = 60;
         e.Fel = e.Fet = 1000;
         e.Caq = 20;
         e.Enr_vertical = 0.2499;
         e.Enr_lateral = 0.1249;
         e.Feu = 4;
       }},
  };
  return bords;
}

void Projet(const Bord& b) {
  Module1::Entet = std::make_shared<TEntet>();
  Module1::PLevage_Lap = 0.2;
  Module1::PLevage_Lap_mini = 0.5;
  Module1::PLevage_Lap_maxi = 1.5;
  Module1::PLevage_Long_maxi = 4;
  Module1::PLevage_Larg_maxi = 0.6;
  Module1::Poutre.clear();
  TPoutre& t = exemples::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
  b.met(t, *Module1::Entet);
}

void BM_Bord(benchmark::State& state, const Bord& b) {
  WDModule1::rex = 72 / 2.54;
  WDModule1::Init_Defauts_DRNFL();
  bench::Bureau bureau;
  platform::setServices(&bureau);
  Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
  Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
  Module1::FDessinCourbe = WDessin::Nouvelle_Feuille(false);
  Projet(b);
  if (const auto ecart = Domaine::Hors_Domaine(*Module1::Poutre[0], *Module1::Entet)) {
    state.SkipWithError(("outside the domain: " + Domaine::Texte(*ecart)).c_str());
    platform::setServices(nullptr);
    return;
  }
  // The error list answers "Dessiner": a beam at an edge is drawn whatever its design says,
  // which is the drawing's worst case.
  RecordingCalcDisplay ecran;
  ecran.AnswerDessiner = true;
  SubCalcul::SetDisplay(&ecran);
  bool dessinee = false;
  double objets = 0;
  for (auto _ : state) {
    objets = 0;
    dessinee = bench::Calcule_Et_Dessine(true) > 0;
    // The curves come from a run of their own, as the "Dessiner" menu makes them.
    SubCalcul::FlDessinCourbes = true;
    SubCalcul::CalculProjet courbes;
    courbes.Demarre();
    while (!courbes.Termine())
      if (courbes.Poutre_suivante())
        Controle::Dessine(Module1::FDessinCourbe.get(), *Module1::Poutre[0], "courbes",
                          [] { Dessine_Courbe(*Module1::Poutre[0], true); });
    courbes.Ferme();
    SubCalcul::FlDessinCourbes = false;
    for (const auto& f : {Module1::FDessinP, Module1::FDessinNC, Module1::FDessinCourbe}) {
      f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
      objets += static_cast<double>(f->Dim_Liste);
      f->Init_Dessin();
    }
  }
  SubCalcul::SetDisplay(nullptr);
  state.counters["drawn"] = dessinee;
  state.counters["objects"] = objets;
  platform::setServices(nullptr);
  std::filesystem::remove_all(bureau.dossier);
}

const bool enregistres = [] {
  for (const Bord& b : Bords())
    benchmark::RegisterBenchmark((std::string("BM_Bord/") + b.nom).c_str(), BM_Bord, b)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
  return true;
}();

}  // namespace
