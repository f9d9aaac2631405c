#pragma once
// Floor girders carrying a row of secondary beams on boat bars, as a floor's main beams do:
// the sheets where the secondary beams' places and the boat bars' schedule rows take the most
// room over and above the elevation.

#include <string>
#include <vector>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "tests/calc/ProjetsTypes.h"

namespace poutres_maitresses {

struct Maitresse {
  const char* name;
  double portee, largeur, hauteur;  // m
  int secondaires;                  // secondary beams, evenly spaced along the span
};

// One span of `m` on 0.30 m columns under 10 and 5 kN/m, carrying its secondary beams 0.20 x
// 0.40 m evenly spaced (about a metre apart), each bringing 12 kN permanent and 8 kN variable,
// hung up by boat bars.
inline void Projet(const Maitresse& m) {
  projets_types::Nouveau_Projet();
  TPoutre& p = projets_types::Ajoute_Travee(1, 0, 0, m.portee, m.largeur, m.hauteur, 0.30, 0.30, 0.010, 0.005,
                                            "P1", "P2");
  p.FlCoupe = true;
  p.Fl_BarresBateaux = true;
  for (int r = 1; r <= m.secondaires; ++r) {
    p.Ch[r][1] = 0.012;
    p.Ch[r][2] = 0.008;
    p.Ch[r][3] = m.portee * r / (m.secondaires + 1);
    p.Ch[r][4] = 0.20;
    p.Ch[r][5] = 0.40;
  }
}

// Girders of 6 to 12 m, 0.60 to 1.20 m deep, carrying 8 to 10 secondary beams; the first one is
// the girder of 10 m, 0.30 x 1.00 m, with 9.
inline std::vector<Maitresse> Maitresses() {
  return {{"10 m, 0.30 x 1.00, 9 secondary beams", 10, 0.30, 1.00, 9},
          {"10 m, 0.30 x 1.00, 8 secondary beams", 10, 0.30, 1.00, 8},
          {"10 m, 0.30 x 1.00, 10 secondary beams", 10, 0.30, 1.00, 10},
          {"6 m, 0.25 x 0.60, 8 secondary beams", 6, 0.25, 0.60, 8},
          {"7 m, 0.30 x 0.70, 9 secondary beams", 7, 0.30, 0.70, 9},
          {"8 m, 0.30 x 0.80, 10 secondary beams", 8, 0.30, 0.80, 10},
          {"9 m, 0.30 x 0.90, 8 secondary beams", 9, 0.30, 0.90, 8},
          {"11 m, 0.35 x 1.10, 10 secondary beams", 11, 0.35, 1.10, 10},
          {"12 m, 0.40 x 1.20, 10 secondary beams", 12, 0.40, 1.20, 10},
          {"12 m, 0.35 x 1.00, 9 secondary beams", 12, 0.35, 1.00, 9}};
}

}  // namespace poutres_maitresses
