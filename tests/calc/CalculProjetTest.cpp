#include <gtest/gtest.h>
#include <cstdio>
#include "calc/CalculProjet.h"
#include "tests/calc/ProjetsTypes.h"

namespace {
void Gen(const std::vector<SubCalcul::Resultat_Poutre>& rs) {
  for (auto& r : rs) {
    std::printf("      {%d, %d, %s, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.6f, %.4f, %d, {", r.Numero, r.Passes, r.Ok ? "true" : "false",
      r.MGCC, r.MGDC, r.MDCC, r.MDDC, r.MMax, r.MMin, r.TGC, r.TDC, r.D, r.Nli);
    for (int i = 0; i < r.Nli; ++i) std::printf("{%g, %g, %.4f, %.4f}%s", r.AI(i,0), r.AI(i,1), r.AI(i,2), r.AI(i,3), i + 1 < r.Nli ? ", " : "");
    std::printf("},\n       %d, %d, %d, {", r.S1, r.S2, r.Nls);
    for (int i = 0; i < r.Nls; ++i) std::printf("{%g, %g, %.4f}%s", r.AD(i,0), r.AD(i,1), r.AD(i,2), i + 1 < r.Nls ? ", " : "");
    std::printf("}, {");
    for (int i = 0; i < r.Nlg; ++i) std::printf("%.4f%s", r.AG(i,3), i + 1 < r.Nlg ? ", " : "");
    std::printf("}, {%g, %g, %.4f, %g, %g, %.4f},\n       \"%s\", %d, {", r.A_015M0(1,0), r.A_015M0(1,1), r.A_015M0(1,3), r.A_015M0(2,0), r.A_015M0(2,1), r.A_015M0(2,2), r.Espact.c_str(), r.Diametre_Cadres);
    bool first = true;
    for (int i = 1; i <= 12; ++i) if (r.FlErcal[i]) { std::printf("%s%d", first ? "" : ", ", i); first = false; }
    std::printf("}},\n");
  }
}
}
TEST(CalculProjetDump, Fixtures) {
  projets_types::Poutre_Simple();
  Gen(SubCalcul::Calcule_Projet());
  projets_types::Poutre_Continue();
  Gen(SubCalcul::Calcule_Projet());
  projets_types::Poutre_Prefa();
  Gen(SubCalcul::Calcule_Projet());
}
