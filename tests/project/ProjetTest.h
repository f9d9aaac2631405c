#pragma once
// Shared helpers of the project-file tests: a clean global state, a scratch folder, a fully
// populated project and field-by-field comparisons of the records.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "records/Module1.h"
#include "tests/DossierEssai.h"
#include "calc/SubCalcul.h"

namespace projet_test {

inline std::string LitOctets(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void EcritOctets(const std::filesystem::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << s;
}

// Every test starts from an empty program state and its own scratch folder.
class ProjetFixture : public ::testing::Test {
 protected:
  static void VideEtat() {
    Module1::Entet = std::make_shared<TEntet>();
    Module1::Poutre.clear();
    Module1::NBPoutre = -1;
    SubCalcul::Limini = SubCalcul::Barmini = 0;
    SubCalcul::FChap = 0;
  }
  void SetUp() override {
    VideEtat();
    dossier_ = scratch_.chemin();
  }
  std::string Chemin(const std::string& nom) const { return (dossier_ / nom).string(); }

  essais::DossierEssai scratch_;
  std::filesystem::path dossier_;
};

// A project where every stored field holds a value of its own, none the default, with
// accents, quotes and guillemets in the texts.
inline void ProjetComplet() {
  TEntet& e = *Module1::Entet;
  e.Nomchan = "Résidence « Les Érables », bât. \"C\"";
  e.Numchan = "N° 2026-017 l'œuvre";
  e.Intchan = "  Poutres du R+1 — façade sud  ";
  e.Fc28 = 30;
  e.Fel = 400;
  e.Fet = 235;
  e.Fis = 2;
  e.Enr_vertical = 0.035;
  e.Enr_lateral = 0.03;
  e.Mn = 100;
  e.Caq = 8.5;
  e.CK = 0.1 + 0.2;  // a value with no short decimal form
  e.Apprefa = -3.5;
  e.Feu = 1.5;
  e.Chm = 10;
  e.Cht = 8;
  e.Barmin_utilisateur = 3;
  e.Lipref_utilisateur = 1;
  e.Fimax_utilisateur = 25;
  e.Fimin_utilisateur = 12;
  e.FlEspac_cadre_libre = false;
  e.Espact_utilisateur = 15;
  e.Inc_Espact_utilisateur = 5;
  e.Flsismique = true;
  e.k_Table_Nervure = 1;
  e.Armapo = {0, 70, 8, 20, 8, 30};
  e.FlCroise = false;
  e.FlCadre = true;
  e.FlAbais = true;
  e.Fl015Mo = false;
  e.FlEtriers = true;
  e.FlFeu_chapeau_sur_un_lit = true;
  e.FlAncrage_droit = true;
  e.FlHauteur_Fixe = false;
  e.FlAncrage_inter = true;
  SubCalcul::Limini = 2;
  SubCalcul::Barmini = 3;
  SubCalcul::FChap = 0.3;

  Module1::Poutre.clear();
  for (int b = 0; b < 3; ++b) {
    auto p = std::make_shared<TPoutre>();
    p->Init();
    const double k = b + 1;
    p->Num = {b + 1, b, b < 2 ? b + 2 : 0};
    for (int i = 0; i < 14; ++i) p->Don[static_cast<std::size_t>(i)] = k * (i + 1) / 7.0;
    p->G = 0.0215 * k;
    p->Q = 1e-300 * k;
    p->AppuiG = "Poteau P" + std::to_string(b) + " « gauche » l'été";
    p->AppuiD = "Voile \"V" + std::to_string(b + 1) + "\" ç";
    p->Nb_identique = b + 2;
    p->Fruit_g = 0.01 * k;
    p->Fruit_d = -0.02 * k;
    p->Fl_Prefa = b != 1;
    p->FlCoupe = b == 1;
    p->RChargauche = b != 0;
    p->RChardroite = b == 0;
    p->Decalgauche = b == 2;
    p->Decaldroite = b != 2;
    p->Fl_BarresBateaux = b == 1;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 5; ++c) p->Ch[r][c] = k * r * 1000 + c + 0.125;
    for (int j = 1; j <= 2; ++j) {
      TTrapeze& t = p->ChTrapeze[static_cast<std::size_t>(j)];
      t = {0.5 * j, 1.5 + k, 0.01 * j, 0.03 * j, 0.005 * j, 0.015 * k};
    }
    for (int a = 0; a < 3; ++a)
      p->Attentes[static_cast<std::size_t>(a)] = {10 + 2 * a, 0.1 * a, 0.2, 0.05, 0.1, 0.6, 1.2, a + 1, 2};
    p->Planelles = {5 + b, 6, 7};
    p->E_amorce_beton = 200;
    p->Dg_amorce_beton = 25 + b;
    p->E_amorce_parpaings = 150;
    p->Dg_amorce_parpaings = -10;
    p->L_attente_At = 400 + b;
    p->Decompose_ChTrapeze();
    Module1::Poutre.push_back(p);
  }
  Module1::NBPoutre = 3;
}

inline void ExpectEntetesEgales(const TEntet& a, const TEntet& b) {
  EXPECT_EQ(a.Nomchan, b.Nomchan);
  EXPECT_EQ(a.Numchan, b.Numchan);
  EXPECT_EQ(a.Intchan, b.Intchan);
  EXPECT_EQ(a.Fc28, b.Fc28);
  EXPECT_EQ(a.Fel, b.Fel);
  EXPECT_EQ(a.Fet, b.Fet);
  EXPECT_EQ(a.Fis, b.Fis);
  EXPECT_EQ(a.Enr_vertical, b.Enr_vertical);
  EXPECT_EQ(a.Enr_lateral, b.Enr_lateral);
  EXPECT_EQ(a.Mn, b.Mn);
  EXPECT_EQ(a.Caq, b.Caq);
  EXPECT_EQ(a.CK, b.CK);
  EXPECT_EQ(a.Apprefa, b.Apprefa);
  EXPECT_EQ(a.Feu, b.Feu);
  EXPECT_EQ(a.Chm, b.Chm);
  EXPECT_EQ(a.Cht, b.Cht);
  EXPECT_EQ(a.Barmin_utilisateur, b.Barmin_utilisateur);
  EXPECT_EQ(a.Lipref_utilisateur, b.Lipref_utilisateur);
  EXPECT_EQ(a.Fimax_utilisateur, b.Fimax_utilisateur);
  EXPECT_EQ(a.Fimin_utilisateur, b.Fimin_utilisateur);
  EXPECT_EQ(a.FlEspac_cadre_libre, b.FlEspac_cadre_libre);
  EXPECT_EQ(a.Espact_utilisateur, b.Espact_utilisateur);
  EXPECT_EQ(a.Inc_Espact_utilisateur, b.Inc_Espact_utilisateur);
  EXPECT_EQ(a.Flsismique, b.Flsismique);
  EXPECT_EQ(a.k_Table_Nervure, b.k_Table_Nervure);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(a.Armapo[i], b.Armapo[i]) << "Armapo " << i;
  EXPECT_EQ(a.FlCroise, b.FlCroise);
  EXPECT_EQ(a.FlCadre, b.FlCadre);
  EXPECT_EQ(a.FlAbais, b.FlAbais);
  EXPECT_EQ(a.Fl015Mo, b.Fl015Mo);
  EXPECT_EQ(a.FlEtriers, b.FlEtriers);
  EXPECT_EQ(a.FlFeu_chapeau_sur_un_lit, b.FlFeu_chapeau_sur_un_lit);
  EXPECT_EQ(a.FlAncrage_droit, b.FlAncrage_droit);
  EXPECT_EQ(a.FlHauteur_Fixe, b.FlHauteur_Fixe);
  EXPECT_EQ(a.FlAncrage_inter, b.FlAncrage_inter);
}

inline void ExpectPoutresEgales(const TPoutre& a, const TPoutre& b) {
  EXPECT_EQ(a.Num, b.Num);
  EXPECT_EQ(a.Don, b.Don);
  EXPECT_EQ(a.G, b.G);
  EXPECT_EQ(a.Q, b.Q);
  EXPECT_EQ(a.AppuiG, b.AppuiG);
  EXPECT_EQ(a.AppuiD, b.AppuiD);
  EXPECT_EQ(a.Nb_identique, b.Nb_identique);
  EXPECT_EQ(a.Fruit_g, b.Fruit_g);
  EXPECT_EQ(a.Fruit_d, b.Fruit_d);
  EXPECT_EQ(a.Fl_Prefa, b.Fl_Prefa);
  EXPECT_EQ(a.FlCoupe, b.FlCoupe);
  EXPECT_EQ(a.RChargauche, b.RChargauche);
  EXPECT_EQ(a.RChardroite, b.RChardroite);
  EXPECT_EQ(a.Decalgauche, b.Decalgauche);
  EXPECT_EQ(a.Decaldroite, b.Decaldroite);
  EXPECT_EQ(a.Fl_BarresBateaux, b.Fl_BarresBateaux);
  for (int r = 0; r <= 30; ++r)
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(a.Ch[r][c], b.Ch[r][c]) << "Ch(" << r << ", " << c << ")";
  for (int j = 1; j <= 2; ++j) {
    const TTrapeze &s = a.ChTrapeze[j], &t = b.ChTrapeze[j];
    EXPECT_EQ(s.x1, t.x1);
    EXPECT_EQ(s.x2, t.x2);
    EXPECT_EQ(s.G1, t.G1);
    EXPECT_EQ(s.G2, t.G2);
    EXPECT_EQ(s.Q1, t.Q1);
    EXPECT_EQ(s.Q2, t.Q2);
  }
  for (int i = 0; i < 3; ++i) {
    const TAttentes &s = a.Attentes[i], &t = b.Attentes[i];
    EXPECT_EQ(s.Diam, t.Diam);
    EXPECT_EQ(s.xd, t.xd);
    EXPECT_EQ(s.ex, t.ex);
    EXPECT_EQ(s.yd, t.yd);
    EXPECT_EQ(s.ey, t.ey);
    EXPECT_EQ(s.Lb, t.Lb);
    EXPECT_EQ(s.Lh, t.Lh);
    EXPECT_EQ(s.Nb_ex, t.Nb_ex);
    EXPECT_EQ(s.Nb_ey, t.Nb_ey);
  }
  EXPECT_EQ(a.Planelles, b.Planelles);
  EXPECT_EQ(a.E_amorce_beton, b.E_amorce_beton);
  EXPECT_EQ(a.Dg_amorce_beton, b.Dg_amorce_beton);
  EXPECT_EQ(a.E_amorce_parpaings, b.E_amorce_parpaings);
  EXPECT_EQ(a.Dg_amorce_parpaings, b.Dg_amorce_parpaings);
  EXPECT_EQ(a.L_attente_At, b.L_attente_At);
}

}  // namespace projet_test
