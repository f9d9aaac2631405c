#pragma once
// A small run of spans built in code, and the calls the calculation loop makes on each span.

#include <memory>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul.h"
#include "examples/Travee.h"

namespace analyse_test {

// A new run as the program starts one: default header (kN, Caquot 8.5), no spans, the
// calculation state reset, no left support remembered.
inline void NewRun(double caq = 8.5, int mn = 1000) {
  Module1::Entet = std::make_shared<TEntet>();
  Module1::Entet->Caq = caq;
  Module1::Entet->Mn = mn;
  Module1::Entet->Enr_vertical = 0.03;
  Module1::Poutre.clear();
  Module1::NBPoutre = 0;
  Module1::PoutreEditee = -1;
  SubCalcul::Apg = 0;
  SubCalcul::Initialise_Var_Calcul();
}

// Appends a span numbered n (previous p, next s; 0 = none), length l, loads G and Q (MN/m),
// web 0.2 m x 0.5 m, supports 0.2 m wide.
inline TPoutre& AddSpan(int n, int p, int s, double l, double G = 0.02, double Q = 0.01) {
  return exemples::Ajoute_Travee(n, p, s, l, 0.2, 0.5, 0.2, 0.2, G, Q);
}

inline void SetLoad(TPoutre& t, int row, double g, double q, double x) {
  t.Ch[row][1] = g;
  t.Ch[row][2] = q;
  t.Ch[row][3] = x;
}

// What the calculation loop does for span i.
inline bool AnalyseSpan(int i) {
  Module1::PoutreEditee = i;
  TPoutre& t = *Module1::Poutre[static_cast<std::size_t>(i)];
  t.InitCalcul();
  return t.Calcul_RdM();
}

constexpr double pC(double G, double Q) { return 1.35 * G + 1.5 * Q; }
constexpr double pD(double G) { return 1.35 * G; }

}  // namespace analyse_test
