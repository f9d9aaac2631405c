#pragma once
// The open project's moment and shear curves, span after span, as a run in curves mode draws
// them on Module1::FDessinCourbe.
#include <cstddef>

#include "beamdraw/Courbes.h"
#include "calc/SubCalcul.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace essais {

inline void Dessine_Courbes_Projet() {
  SubCalcul::FlDessinCourbes = true;
  SubCalcul::Initialise_Var_Calcul();
  for (int i = 0; i < Module1::NBPoutre; ++i) {
    Module1::PoutreEditee = i;
    TPoutre& p = *Module1::Poutre[std::size_t(i)];
    p.InitCalcul();
    p.Calcul_RdM();
    Dessine_Courbe(p, i == Module1::NBPoutre - 1);
  }
  SubCalcul::FlDessinCourbes = false;
}

}  // namespace essais
