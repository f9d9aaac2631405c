#pragma once
// Everyday beams, as an engineer's floor has them: the legibility tests hold these to no fault at
// all, where the crowded sets are held to a few. The same list serves every check, so that a
// layout move that mends one class of fault on them is seen against the others.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "examples/Travee.h"
#include "records/Module1.h"
#include "tests/calc/ProjetsTypes.h"

namespace poutres_courantes {

struct Cas {
  std::string name;
  std::function<void()> projet;  // builds the project in the open records
};

// A small deterministic generator: the same beams on every machine and every run.
struct Tirage {
  std::uint32_t etat;
  double Entre(double a, double b) {
    etat = etat * 1664525u + 1013904223u;
    return a + (b - a) * double(etat >> 8) / double(1u << 24);
  }
  int Parmi(int n) { return int(Entre(0, n)) % n; }
};

// `nombre` beams of one to four spans of 3 to 9 m, 20 to 40 cm wide, 40 to 80 cm deep (a twelfth
// of the longest span at least), on columns and walls 20 to 30 cm wide named from `noms` (taken in
// turn, one at least), with a few point loads and, on some, a slab cast with them; beam k drawn from
// `graine` and k alone, so that one beam's case reads the same whatever the count.
inline std::vector<Cas> Poutres(const std::string& prefixe, int nombre, std::uint32_t graine,
                                const std::vector<std::string>& noms) {
  std::vector<Cas> r;
  for (int k = 0; k < nombre; ++k) {
    r.push_back({prefixe + std::to_string(k + 1), [k, graine, noms] {
                   projets_types::Nouveau_Projet();
                   Tirage t{std::uint32_t(2654435761u * std::uint32_t(k + 1)) ^ graine};
                   const int travees = 1 + t.Parmi(4);
                   const double b0 = 0.20 + 0.05 * t.Parmi(5);
                   double h = 0.40 + 0.05 * t.Parmi(9);
                   const bool dalle = t.Parmi(3) == 0;
                   std::vector<double> portees;
                   for (int i = 1; i <= travees; ++i) portees.push_back(3.0 + 0.1 * t.Parmi(61));
                   // As deep as an engineer sizes it: a twelfth of its longest span at least.
                   const double lmax = *std::max_element(portees.begin(), portees.end());
                   h = std::max(h, 0.05 * std::ceil(lmax / 12 / 0.05 - 1e-9));
                   for (int i = 1; i <= travees; ++i) {
                     const double l = portees[std::size_t(i - 1)];
                     TPoutre& p = exemples::Ajoute_Travee(
                         i, i - 1, i == travees ? 0 : i + 1, l, b0, h, 0.20 + 0.05 * t.Parmi(3),
                         0.20 + 0.05 * t.Parmi(3), 0.008 + 0.001 * t.Parmi(12), 0.004 + 0.001 * t.Parmi(8),
                         noms[std::size_t(k + i - 1) % noms.size()], noms[std::size_t(k + i) % noms.size()]);
                     if (dalle) p.Don[5] = p.Don[6] = 0.16 + 0.04 * t.Parmi(2);
                     const int charges = t.Parmi(3);
                     for (int c = 1; c <= charges; ++c) {
                       p.Ch[c][1] = 0.005 + 0.005 * t.Parmi(4);
                       p.Ch[c][2] = 0.003 + 0.002 * t.Parmi(3);
                       p.Ch[c][3] = l * (0.2 + 0.6 * t.Entre(0, 1));
                     }
                   }
                 }});
  }
  return r;
}

// Thirty such beams.
inline std::vector<Cas> Trente_Poutres() {
  return Poutres("ordinary-", 30, 0, {"P1", "P2", "Voile V1", "P3", "Poteau P4", "", "Mur M2", "P5"});
}

// Forty more, drawn apart from the thirty and named as short as a floor plan names them: the
// beams a layout move is held to after it was made on the others.
inline std::vector<Cas> Quarante_Poutres() {
  return Poutres("everyday-", 40, 0x5bd1e995u, {"P7", "V3", "P8", "M1", "P9", "", "V4", "P10"});
}

// The trial beam of twelve spans a new user types to see a long run: the generated run's spans.
inline Cas Douze_Travees() {
  return {"twelve-spans", [] {
            projets_types::Nouveau_Projet();
            exemples::Ajoute_Run_Genere(12);
          }};
}

}  // namespace poutres_courantes
