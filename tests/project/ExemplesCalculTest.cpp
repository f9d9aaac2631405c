// The three sample projects read from their files and calculated end to end without a window.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/records/Module1.h"
#include "calc/CalcDisplay.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "project/Fichier.h"
#include "calc/SubCalcul_Sections.h"

namespace {

using SubCalcul::Resultat_Poutre;

std::vector<Resultat_Poutre> Calcule(const std::string& nom) {
  Fichier::Lit_Preferences("/nonexistent/CorvanePref");
  const Fichier::Resultat r = Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom);
  EXPECT_TRUE(r.ok) << r.message;
  SubCalcul::SetDisplay(nullptr);
  SubCalcul::FL_Edit_Aciers = false;
  SubCalcul::FlDessinCourbes = false;
  return SubCalcul::Calcule_Projet();
}

void Dump(const std::vector<Resultat_Poutre>& rs) {
  const TEntet& e = *Module1::Entet;
  std::printf("Fl015Mo %d Enr %g %g Fc28 %g Fe %g Cla %g\n", e.Fl015Mo, e.Enr_vertical, e.Enr_lateral, (double)e.Fc28, (double)e.Fel, SubCalcul::Cla);
  for (const auto& r : rs) {
    std::printf("span %d an %d dim %d ok %d nc %d passes %d\n", r.Numero, r.Analyse, r.Dimensionne, r.Ok, r.d_Non_Confirme, r.Passes);
    std::printf(" MGCC %.6f MGDC %.6f MGCD %.6f MDCC %.6f MDCD %.6f MDDC %.6f MMax %.6f MMin %.6f TGC %.6f TDC %.6f G %.6f D %.4f\n",
                r.MGCC, r.MGDC, r.MGCD, r.MDCC, r.MDCD, r.MDDC, r.MMax, r.MMin, r.TGC, r.TDC, r.Gamma, r.D);
    std::printf(" SAI %.4f SAC %.4f AA %.4f BT %.4f sig %.3f %.3f %.3f %.3f\n", r.SAI, r.SAC, r.AA, r.BT, r.Sigma_bcT, r.Sigma_stT, r.Sigma_bcA, r.Sigma_stA);
    for (int i = 0; i < r.Nli; ++i) std::printf(" AI %g HA%g %.4f %.4f\n", r.AI(i, 0), r.AI(i, 1), r.AI(i, 2), r.AI(i, 3));
    std::printf(" S1 %d S2 %d\n", r.S1, r.S2);
    for (int i = 0; i < r.Nls; ++i) std::printf(" AD %g HA%g %.4f\n", r.AD(i, 0), r.AD(i, 1), r.AD(i, 2));
    for (int i = 0; i < r.Nlg; ++i) std::printf(" AG %g HA%g %.4f %.4f\n", r.AG(i, 0), r.AG(i, 1), r.AG(i, 2), r.AG(i, 3));
    std::printf(" 015 L %g %g %.4f R %g %g %.4f\n", r.A_015M0(1, 0), r.A_015M0(1, 1), r.A_015M0(1, 3), r.A_015M0(2, 0), r.A_015M0(2, 1), r.A_015M0(2, 2));
    std::printf(" cadres %d \"%s\" flags", r.Diametre_Cadres, r.Espact.c_str());
    for (int i = 1; i <= 12; ++i) if (r.FlErcal[i]) std::printf(" %d", i);
    std::printf("\n");
  }
}

TEST(Dump, All) {
  for (const char* n : {"poutre-simple.CRVN", "poutre-continue-3-travees.CRVN", "poutre-prefa.CRVN"}) {
    std::printf("== %s\n", n);
    Dump(Calcule(n));
    std::printf("TestFi(8)=%d Fimin %d Fimax %d\n", Module1::TestFi(8), Module1::Entet->Fimin_utilisateur, Module1::Entet->Fimax_utilisateur);
    SubCalcul::B0 = 0.2; SubCalcul::D = 0.446; SubCalcul::CalcAcier(0.15 * SubCalcul::MC);
    std::printf("MC %.6f CAinf %.4f\n", SubCalcul::MC, SubCalcul::CAinf);
  }
}

}  // namespace
