#include <gtest/gtest.h>
#include <cstdio>
#include "calc/CalculProjet.h"
#include "tests/calc/ProjetsTypes.h"

namespace {
void Dump(const std::vector<SubCalcul::Resultat_Poutre>& rs) {
  for (auto& r : rs) {
    std::printf("N%d an%d dim%d ok%d nc%d passes%d MG %.5f %.5f %.5f MD %.5f %.5f %.5f Mmax %.5f Mmin %.5f TGC %.5f TDC %.5f G %.4f D %.4f\n",
      r.Numero, r.Analyse, r.Dimensionne, r.Ok, r.d_Non_Confirme, r.Passes, r.MGCC, r.MGCD, r.MGDC, r.MDCC, r.MDCD, r.MDDC, r.MMax, r.MMin, r.TGC, r.TDC, r.Gamma, r.D);
    std::printf("  Nli %d S1 %d S2 %d Nlg %d Nls %d Espact '%s' T11 %d flags:", r.Nli, r.S1, r.S2, r.Nlg, r.Nls, r.Espact.c_str(), r.Diametre_Cadres);
    for (int i = 1; i <= 12; ++i) if (r.FlErcal[i]) std::printf(" %d", i);
    std::printf("\n");
    for (int i = 0; i < 4; ++i) std::printf("  AI %g %g %.4f %.4f | AG %g %g %.4f %.4f | AD %g %g %.4f %.4f | 015 %g %g %.4f %.4f\n",
      r.AI(i,0), r.AI(i,1), r.AI(i,2), r.AI(i,3), r.AG(i,0), r.AG(i,1), r.AG(i,2), r.AG(i,3), r.AD(i,0), r.AD(i,1), r.AD(i,2), r.AD(i,3), r.A_015M0(i,0), r.A_015M0(i,1), r.A_015M0(i,2), r.A_015M0(i,3));
  }
}
}

TEST(CalculProjetDump, Fixtures) {
  projets_types::Poutre_Simple();
  Dump(SubCalcul::Calcule_Projet());
  projets_types::Poutre_Continue();
  Dump(SubCalcul::Calcule_Projet());
  projets_types::Poutre_Prefa();
  Dump(SubCalcul::Calcule_Projet());
}
TEST(CalculProjetDump, Flags) {
  struct C { double l,b,h,ag,ad,G,Q; };
  C cs[] = {{6,0.2,0.3,0.2,0.2,0.05,0.03},{5,0.25,0.5,0.03,0.03,0.02,0.01},{5,0.25,0.5,0.05,0.05,0.03,0.02},{5,0.2,0.4,0.2,0.2,0.04,0.03},{4,0.15,0.6,0.2,0.2,0.08,0.04}};
  for (auto c : cs) {
    projets_types::Nouveau_Projet();
    projets_types::Ajoute_Travee(1,0,0,c.l,c.b,c.h,c.ag,c.ad,c.G,c.Q);
    Dump(SubCalcul::Calcule_Projet());
  }
}
