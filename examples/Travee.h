#pragma once
// The one way a span is built in code, as the entry page leaves a new one: shared by the
// sample-project writer and the tests, so that a field added to the entry reaches all of them.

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

}  // namespace exemples
