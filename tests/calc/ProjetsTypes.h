#pragma once
// Three small projects built in code for the design run and the whole-project calculation: a
// simple beam, a continuous beam of three spans with point and trapezoidal loads, and a
// precast beam. Each starts a fresh run state.

#include <memory>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul.h"
#include "examples/Travee.h"

namespace projets_types {

// A new project: default header (kN), no spans, run options as a first run leaves them.
inline void Nouveau_Projet() {
  Module1::Entet = std::make_shared<TEntet>();
  Module1::Poutre.clear();
  Module1::NBPoutre = 0;
  Module1::PoutreEditee = -1;
  Module1::FlBoolean = false;
  SubCalcul::SetDisplay(nullptr);
  SubCalcul::Apg = 0;
  SubCalcul::FL_Edit_Aciers = false;
  SubCalcul::FlDessinCourbes = false;
  SubCalcul::Plage = {};
  SubCalcul::Dans_Plage = true;  // a design pass called alone is in the range
  SubCalcul::FChap = 0;
  SubCalcul::Barmini = 0;
  SubCalcul::Limini = 0;
  SubCalcul::ReacDG = SubCalcul::ReacDQ = 0;
  SubCalcul::Initialise_Var_Calcul();
}

using exemples::Ajoute_Travee;

// One span of 5 m, 0.25 x 0.50, on 0.20 m supports, 20 kN/m permanent and 10 kN/m variable
// (ratio of factored to service load 1.40).
inline void Poutre_Simple() {
  Nouveau_Projet();
  Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
}

// Three spans 4, 5 and 4 m, 0.25 x 0.45, on 0.25 m supports, a 0.12 m slab cast on each
// side with a 0.80 m flange; two point loads on the middle span, a trapezoidal load on the
// last one.
inline void Poutre_Continue() {
  Nouveau_Projet();
  Ajoute_Travee(1, 0, 2, 4.0, 0.25, 0.45, 0.25, 0.25, 0.015, 0.008);
  TPoutre& m = Ajoute_Travee(2, 1, 3, 5.0, 0.25, 0.45, 0.25, 0.25, 0.015, 0.008);
  m.Ch[1][1] = 0.030;
  m.Ch[1][2] = 0.020;
  m.Ch[1][3] = 1.5;
  m.Ch[2][1] = 0.020;
  m.Ch[2][2] = 0.010;
  m.Ch[2][3] = 3.5;
  TPoutre& d = Ajoute_Travee(3, 2, 0, 4.0, 0.25, 0.45, 0.25, 0.25, 0.015, 0.008);
  d.ChTrapeze[1] = TTrapeze{0.5, 3.0, 0.005, 0.020, 0.0, 0.010};
  d.Decompose_ChTrapeze();
  for (auto& t : Module1::Poutre) {
    t->Don[5] = t->Don[6] = 0.12;
    t->Don[7] = 0.80;
  }
}

// A precast lintel of 3.6 m, 0.20 x 0.30, bearing 0.10 m at each end.
inline void Poutre_Prefa() {
  Nouveau_Projet();
  TPoutre& p = Ajoute_Travee(1, 0, 0, 3.6, 0.20, 0.30, 0.10, 0.10, 0.012, 0.006);
  p.Fl_Prefa = true;
}

}  // namespace projets_types
