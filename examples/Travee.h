#pragma once
// The one way a span is built in code, as the entry page leaves a new one: shared by the
// sample-project writer and the tests, so that a field added to the entry reaches all of them.

#include <algorithm>
#include <memory>
#include <string>

#include "records/Module1.h"
#include "records/TPoutre.h"

namespace exemples {

// Appends to the open project the span numbered n (previous p, next s; 0 = none): clear span
// l, web b0 x h, supports ag and ad wide (0 = none), uniform loads G and Q (MN/m), the
// supports named appuiG and appuiD. Point and trapezoidal loads are set on the span returned;
// trapezoidal loads then need TPoutre::Decompose_ChTrapeze.
inline TPoutre& Ajoute_Travee(int n, int p, int s, double l, double b0, double h, double ag,
                              double ad, double G, double Q, const std::string& appuiG = {},
                              const std::string& appuiD = {}) {
  auto t = std::make_shared<TPoutre>();
  t->Init();
  t->Num = {n, p, s};
  t->Don[0] = l;
  t->Don[1] = b0;
  t->Don[2] = h;
  t->Don[3] = ag;
  t->Don[4] = ad;
  t->G = G;
  t->Q = Q;
  t->AppuiG = appuiG;
  t->AppuiD = appuiD;
  t->Nb_identique = 1;
  Module1::Poutre.push_back(t);
  Module1::NBPoutre = static_cast<int>(Module1::Poutre.size());
  return *t;
}

// Appends nb spans to the open project: continuous beams of one to five spans of 3 to 9 m,
// uniform loads on all, point loads on every other span, a trapezoidal load on every third,
// one single-span beam in four precast. The benchmarks' and the drawing files' generated run.
inline void Ajoute_Run_Genere(int nb) {
  int i = 0, file = 0;
  while (i < nb) {
    const int travees = std::min(1 + file % 5, nb - i);
    for (int k = 0; k < travees; ++k, ++i) {
      const int n = i + 1;
      TPoutre& t = Ajoute_Travee(n, k == 0 ? 0 : n - 1, k == travees - 1 ? 0 : n + 1, 3.0 + (i % 7), 0.25,
                                 0.40 + 0.05 * (i % 5), 0.25, 0.25, 0.012 + 0.001 * (i % 5), 0.008);
      t.Fl_Prefa = travees == 1 && file % 4 == 0;
      if (i % 2 == 1) {
        t.Ch[1][1] = 0.02;
        t.Ch[1][2] = 0.01;
        t.Ch[1][3] = t.Don[0] / 3;
      }
      if (i % 3 == 2) {
        t.ChTrapeze[1] = TTrapeze{0.5, 2.0, 0.004, 0.012, 0.0, 0.006};
        t.Decompose_ChTrapeze();
      }
    }
    ++file;
  }
}

}  // namespace exemples
