/*
 * Pins the starting values and reset behaviour that the record types and the Module1 globals
 * promise. The diameter lookup is checked by value, the globals are read as they stand, and the
 * beam and preferences records are built locally in their tests. Because the globals are shared by
 * the whole process, the state test holds only while no test run earlier in it has changed them.
 */
#include "records/Module1.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(IndexAcier, MapsEveryDiameterToItsRow) {
  const std::pair<int, int> cases[] = {{6, 0},  {8, 1},  {10, 2}, {12, 3},  {14, 4},
                                       {16, 5}, {18, 6}, {20, 7}, {22, 8},  {25, 9},
                                       {28, 10}, {32, 11}, {40, 12}};
  for (auto [d, row] : cases) EXPECT_EQ(Module1::Index_Acier(d), row) << "d = " << d;
}

TEST(IndexAcier, UnknownDiametersGoToRowZero) {
  // Matching is exact, not nearest: 24 lies between 22 (row 8) and 25 (row 9) yet gives 0. Since 6
  // also maps to row 0, a caller can't tell an unknown diameter from 6 by the result.
  for (int d : {0, -8, 7, 9, 24, 36, 41, 50, 1000}) EXPECT_EQ(Module1::Index_Acier(d), 0) << "d = " << d;
}

TEST(Module1State, StartsWithNoProjectOpenAndTheLiftingDefaults) {
  EXPECT_EQ(Module1::NBPoutre, -1);
  EXPECT_TRUE(Module1::Poutre.empty());
  EXPECT_DOUBLE_EQ(Module1::PLevage_Lap, 0.2);
  EXPECT_DOUBLE_EQ(Module1::PLevage_Lap_mini, 0.5);
  EXPECT_DOUBLE_EQ(Module1::PLevage_Lap_maxi, 1.5);
  EXPECT_DOUBLE_EQ(Module1::PLevage_Long_maxi, 4);
  EXPECT_DOUBLE_EQ(Module1::PLevage_Larg_maxi, 0.6);
  EXPECT_EQ(Module1::grey, 0x7E7E7E);
  EXPECT_DOUBLE_EQ(Module1::SQR(-1.5), 2.25);
}

TEST(TPoutreInit, ClearsTheEnteredDataAndTicksTheSectionButKeepsTheResults) {
  TPoutre p;
  EXPECT_FALSE(p.FlCoupe);  // a new beam, before Init, has every flag false
  // Every value set from here on differs from its cleared state, so a field that Init skipped
  // would show up below. FlCoupe is left false, so finding it true afterwards proves that Init set
  // it.
  p.Num = {3, 2, 4};
  p.Don[13] = 0.5;
  p.G = 0.01;
  p.Ch[30][5] = 1;
  p.ChTrapeze[2].Q2 = 0.2;
  p.Attentes[1].Diam = 12;
  p.Attentes[2].Lh = 0.5;
  p.Planelles[1] = 5;
  p.E_amorce_beton = 200;
  p.L_attente_At = 300;
  p.AppuiG = "P1";
  p.Nb_identique = 3;
  p.Fruit_d = 0.02;
  p.Fl_Prefa = p.RChardroite = p.Decalgauche = p.Fl_BarresBateaux = true;
  p.nb_file_levage = 2;
  p.LV_levage = 0.4;
  p.G_RG = 0.1;

  p.Init();

  EXPECT_EQ(p.Num, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(p.Don[13], 0);
  EXPECT_EQ(p.G, 0);
  EXPECT_EQ(p.Ch[30][5], 0);
  EXPECT_EQ(p.ChTrapeze[2].Q2, 0);
  EXPECT_EQ(p.Attentes[1].Diam, 0);
  EXPECT_EQ(p.Attentes[2].Lh, 0);
  EXPECT_EQ(p.Planelles[1], 0);
  EXPECT_EQ(p.E_amorce_beton, 0);
  EXPECT_EQ(p.L_attente_At, 0);
  EXPECT_TRUE(p.AppuiG.empty());
  EXPECT_EQ(p.Nb_identique, 0);
  EXPECT_EQ(p.Fruit_d, 0);
  EXPECT_FALSE(p.Fl_Prefa || p.RChardroite || p.Decalgauche || p.Fl_BarresBateaux);
  EXPECT_TRUE(p.FlCoupe);
  // The lifting hooks and reactions belong to the calculation.
  EXPECT_EQ(p.nb_file_levage, 2);
  // Exact equality works because the stored literal is read back with no arithmetic in between.
  EXPECT_EQ(p.LV_levage, 0.4);
  EXPECT_EQ(p.G_RG, 0.1);
}

TEST(TEntetDefaults, AreThoseOfANewPreferencesFile) {
  TEntet e;
  EXPECT_DOUBLE_EQ(e.Caq, 10.5);
  EXPECT_DOUBLE_EQ(e.CK, 0);
  EXPECT_DOUBLE_EQ(e.Apprefa, 2);
  EXPECT_DOUBLE_EQ(e.Enr_lateral, 0.025);
  EXPECT_EQ(e.Barmin_utilisateur, 0);
  EXPECT_EQ(e.Lipref_utilisateur, 2);
  EXPECT_EQ(e.Fimax_utilisateur, 20);
  EXPECT_EQ(e.Fimin_utilisateur, 10);
  EXPECT_EQ(e.Chm, 6);
  EXPECT_EQ(e.Armapo, (std::array<int, 6>{0, 60, 6, 25, 6, 25}));
  EXPECT_TRUE(e.FlCroise && e.Fl015Mo && e.FlHauteur_Fixe);
  EXPECT_FALSE(e.FlCadre || e.FlAbais || e.FlEtriers || e.FlFeu_chapeau_sur_un_lit ||
               e.FlAncrage_droit || e.FlAncrage_inter);
  EXPECT_DOUBLE_EQ(e.Feu, 0);
}

}  // namespace
