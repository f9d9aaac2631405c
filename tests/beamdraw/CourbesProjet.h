#pragma once
// The open project's moment and shear curves, span after span, as a run in curves mode draws
// them on Module1::FDessinCourbe; and the runs that crowd a curves sheet.
#include <cstddef>
#include <functional>
#include <vector>

#include "beamdraw/Courbes.h"
#include "calc/SubCalcul.h"
#include "examples/Travee.h"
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

// A run added to the open (new) project.
struct Run_Courbes {
  const char* name;
  std::function<void()> ajoute;
};

// Runs whose texts the curves would cross: a tall block of loads over a long span, short spans
// whose support moments rise over their narrow columns, long runs filling pages, spans wider
// than the page.
inline std::vector<Run_Courbes> Runs_Courbes() {
  return {
      {"ten-point-loads-and-trapezoids",
       [] {
         // An 8.55 m span between two others: its 22 lines of texts reach down past the axis.
         exemples::Ajoute_Travee(1, 0, 2, 4.20, 0.30, 0.70, 0.25, 0.25, 0.030, 0.020);
         TPoutre& t = exemples::Ajoute_Travee(2, 1, 3, 8.55, 0.30, 0.80, 0.25, 0.25, 0.030, 0.020);
         for (int j = 1; j <= 10; ++j) {
           t.Ch[j][1] = 0.010 + 0.002 * j;
           t.Ch[j][2] = 0.008;
           t.Ch[j][3] = 0.75 * j;
         }
         t.ChTrapeze[1] = TTrapeze{0.50, 3.00, 0.015, 0.005, 0.010, 0.020};
         t.ChTrapeze[2] = TTrapeze{4.00, 4.00, 0.005, 0.020, 0.005, 0.010};
         t.Decompose_ChTrapeze();
         exemples::Ajoute_Travee(3, 2, 0, 5.00, 0.30, 0.70, 0.25, 0.25, 0.030, 0.020);
       }},
      {"short-span-with-ten-point-loads",
       [] {
         // The same texts in a column of 1.10 m: wrapped, they would run down the whole page.
         exemples::Ajoute_Travee(1, 0, 2, 6.00, 0.30, 0.70, 0.25, 0.25, 0.030, 0.020);
         TPoutre& t = exemples::Ajoute_Travee(2, 1, 3, 1.10, 0.30, 0.70, 0.25, 0.25, 0.030, 0.020);
         for (int j = 1; j <= 10; ++j) {
           t.Ch[j][1] = 0.010;
           t.Ch[j][2] = 0.005;
           t.Ch[j][3] = 0.1 * j;
         }
         t.ChTrapeze[1] = TTrapeze{0.10, 0.90, 0.015, 0.005, 0.010, 0.020};
         t.Decompose_ChTrapeze();
         exemples::Ajoute_Travee(3, 2, 0, 6.00, 0.30, 0.70, 0.25, 0.25, 0.030, 0.020);
       }},
      {"short-spans-between-long-ones",
       [] {
         const double l[] = {8.71, 1.10, 7.80, 1.10, 6.50, 1.10, 8.00};
         for (int i = 1; i <= 7; ++i)
           exemples::Ajoute_Travee(i, i - 1, i == 7 ? 0 : i + 1, l[i - 1], 0.30, 0.70, 0.20, 0.20, 0.040, 0.030);
       }},
      {"twenty-spans",
       [] {
         // Short and long spans in turn, every fourth carrying three point loads.
         for (int i = 1; i <= 20; ++i) {
           TPoutre& t = exemples::Ajoute_Travee(i, i - 1, i == 20 ? 0 : i + 1, i % 2 ? 1.1 : 6.5, 0.25, 0.60,
                                                0.20, 0.20, 0.040, 0.030);
           if (i % 4 == 0)
             for (int j = 1; j <= 3; ++j) {
               t.Ch[j][1] = 0.02;
               t.Ch[j][2] = 0.01;
               t.Ch[j][3] = 1.5 * j;
             }
         }
       }},
      {"run-of-twenty", [] { exemples::Ajoute_Run_Genere(20); }},
      {"one-long-span",
       [] {
         // Nearly as wide as a portrait page within its margins, heavily loaded: its curves
         // are drawn smaller.
         TPoutre& t = exemples::Ajoute_Travee(1, 0, 0, 9.0, 0.40, 1.20, 0.30, 0.30, 0.080, 0.060);
         t.Ch[1][1] = 0.15;
         t.Ch[1][2] = 0.10;
         t.Ch[1][3] = 4.5;
       }},
      {"a-20-m-span",
       [] {
         // Wider than either page at 2 cm a metre, a point load off its middle.
         TPoutre& t = exemples::Ajoute_Travee(1, 0, 0, 20.0, 0.40, 1.50, 0.30, 0.30, 0.030, 0.020);
         t.Ch[1][1] = 0.10;
         t.Ch[1][2] = 0.05;
         t.Ch[1][3] = 6.0;
       }},
      {"a-100-m-span", [] { exemples::Ajoute_Travee(1, 0, 0, 100.0, 2.0, 5.0, 1.0, 1.0, 0.010, 0.005); }},
      {"a-long-span-among-short-ones",
       [] {
         const double l[] = {4.0, 3.5, 30.0, 4.0, 5.0};
         for (int i = 1; i <= 5; ++i)
           exemples::Ajoute_Travee(i, i - 1, i == 5 ? 0 : i + 1, l[i - 1], 0.30, 0.90, 0.25, 0.25, 0.030, 0.020);
       }},
  };
}

}  // namespace essais
