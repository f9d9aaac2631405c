/*
 * Checks the style that Init_Defauts_DRNFL puts in the globals of WDModule1: plain settings, three
 * arrows held by pointer, and tables of ten dash patterns, arrows, hatches and textures. The
 * globals outlive a test, so each test calls the initialiser first and depends on no other. Table
 * elements are compared through the tab-separated text of Fichier_Texte, textures through their
 * cell and segments.
 */
#include <gtest/gtest.h>

#include <set>

#include "drawing/model/WDModule1.h"
#include "drawing/style/Style_DRNFL.h"

using namespace WDModule1;

TEST(DefautsDRNFL, SetTheGeneralAndDimensionSettings) {
  Init_Defauts_DRNFL();
  EXPECT_EQ(G_Echelle, 50.0);
  EXPECT_EQ(G_Pas_Grille, 2.8346457);
  // 72 / 25.4 is 2.83464566..., and the default is that value rounded to seven decimals. This
  // check fails if the constant is replaced by the quotient.
  EXPECT_NE(G_Pas_Grille, 72 / 25.4);
  EXPECT_EQ(G_Unite, 1.0);
  EXPECT_EQ(G_Unite_Angle, 2.0);
  EXPECT_EQ(G_Nb_virgule, 4);
  EXPECT_EQ(G_Frac_Denominator, 64);
  EXPECT_FALSE(G_Fl_Affiche_Unite);
  EXPECT_TRUE(G_Fl_DessinePage);
  EXPECT_FALSE(G_RoundPen);

  EXPECT_EQ(Cote_L1, 5);
  EXPECT_EQ(Cote_L2, 15);
  EXPECT_EQ(Cote_L3, 0);
  EXPECT_TRUE(Cote_L2Fixed);
  EXPECT_FALSE(Cote_AfficheU);
  EXPECT_EQ(Cote_Unite, 1.0);
  EXPECT_EQ(Cote_Nb_virgule, 4);
  EXPECT_EQ(Cote_Frac_Denominator, 64);
  EXPECT_EQ(Cote_TextFont, "Helvetica");
  EXPECT_EQ(Cote_TextSize, 10);
  EXPECT_EQ(Cote_LineSize, 0.25);
  EXPECT_EQ(Cote_Tolerance, 0);
  EXPECT_EQ(Cote_Tolerance_String1, "");
  EXPECT_EQ(Cote_Tolerance_String2, "");
  EXPECT_FALSE(Cote_Flag_nozero);
  EXPECT_TRUE(Cote_Flag_Tournetexte);

  EXPECT_EQ(PTTA_Type, 1);
  EXPECT_EQ(PTTA_TextFont, "Helvetica");
  EXPECT_EQ(PTTA_TextSize, 12);
  EXPECT_EQ(PTTA_LineSize, 0.25);
  EXPECT_EQ(Epaisseur_Hachure, 0.25);
  EXPECT_EQ(mColors.size(), 256u);
}

TEST(DefautsDRNFL, MakeThreeDistinctArrows) {
  Init_Defauts_DRNFL();
  ASSERT_TRUE(DFleche && Cote_Fleche && PTTA_Fleche);
  EXPECT_NE(DFleche, Cote_Fleche);
  EXPECT_NE(DFleche, PTTA_Fleche);
  EXPECT_NE(Cote_Fleche, PTTA_Fleche);
  struct Cas {
    const TFleche& f;
    std::int64_t type;
    bool gauche, droite;
  } cas[] = {{*DFleche, 11, false, false}, {*Cote_Fleche, 11, true, true}, {*PTTA_Fleche, 2, false, false}};
  for (const Cas& c : cas) {
    EXPECT_EQ(c.f.Type, c.type);
    EXPECT_EQ(c.f.Angle, 45.0);
    EXPECT_EQ(c.f.Longueur, 3);
    EXPECT_EQ(c.f.A_gauche, c.gauche);
    EXPECT_EQ(c.f.A_droite, c.droite);
  }
  // Beyond having different addresses, the arrows must be independent: a change through one leaves
  // the other two as they were.
  Cote_Fleche->Type = 1;
  EXPECT_EQ(DFleche->Type, 11);
  EXPECT_EQ(PTTA_Fleche->Type, 2);
}

TEST(DefautsDRNFL, FillTheFourTablesWithDistinctElements) {
  Init_Defauts_DRNFL();
  EXPECT_EQ(Tab_ConstrainAngle, (std::vector<double>{0, 45, 90, 135}));
  // A second call must replace the angles, not add to them; appending would give 8.
  Init_Defauts_DRNFL();
  EXPECT_EQ(Tab_ConstrainAngle.size(), 4u);

  // Ten slots in four tables give 40 addresses. An element shared by two slots is counted once and
  // null is taken out, so either would bring the count below 40.
  std::set<const void*> vus;
  for (int i = 0; i < 10; ++i) {
    vus.insert(Tab_Pointille[i].get());
    vus.insert(Tab_Fleche[i].get());
    vus.insert(Tab_Hachure[i].get());
    vus.insert(Tab_Textures[i].get());
  }
  vus.erase(nullptr);
  EXPECT_EQ(vus.size(), 40u);

  EXPECT_EQ(Tab_Pointille[0]->Fichier_Texte(), "30\t15\t5\t15");
  EXPECT_EQ(Tab_Pointille[2]->Fichier_Texte(), "40\t10\t1\t10");
  EXPECT_EQ(Tab_Pointille[9]->Fichier_Texte(), "1\t20\t0\t0");

  // Type, Longueur, Angle.
  const char* fleches[10] = {"1\t2\t0",  "1\t3\t3",  "11\t2\t0",  "11\t3\t0",  "2\t8\t25",
                             "2\t8\t45", "2\t6\t15", "12\t8\t25", "12\t8\t45", "3\t6\t-45"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Tab_Fleche[i]->Fichier_Texte(), fleches[i]) << i;
    // The two side flags are not part of the text compared above, so they are checked on their
    // own.
    EXPECT_FALSE(Tab_Fleche[i]->A_gauche || Tab_Fleche[i]->A_droite) << i;
  }

  // Angle, Space1, Space2, Fl_double.
  const char* hachures[10] = {"45\t10\t0\t0", "45\t10\t0\t1",   "45\t15\t5\t0",   "45\t15\t0\t1",
                              "0\t10\t0\t0",  "0\t10\t4\t1",    "90\t10\t0\t0",   "22.5\t10\t0\t0",
                              "22.5\t10\t0\t1", "22.5\t15\t0\t1"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Tab_Hachure[i]->Fichier_Texte(), hachures[i]) << i;
}

TEST(DefautsDRNFL, GiveEachTextureItsCellAndSegments) {
  Init_Defauts_DRNFL();
  struct Cas {
    double largeur, hauteur;
    std::size_t segments;
  } cas[10] = {{4, 4, 1},  {8, 8, 2}, {8, 8, 4},   {8, 8, 9},   {12, 8, 4},
               {8, 8, 4},  {16, 12, 8}, {8, 8, 8}, {16, 16, 10}, {30, 30, 95}};
  for (int i = 0; i < 10; ++i) {
    const TTexture& t = *Tab_Textures[i];
    EXPECT_EQ(t.Pasdeduplication, (Point{cas[i].largeur, cas[i].hauteur})) << i;
    EXPECT_EQ(t.TabLines.size(), cas[i].segments) << i;
  }
  // Samples from the ends of the lists: index 9 is the last of texture 8's 10 segments, index 94
  // the last of texture 9's 95.
  EXPECT_EQ(Tab_Textures[0]->TabLines[0].Pt2, (Point{2.5, 2.5}));
  EXPECT_EQ(Tab_Textures[8]->TabLines[9].Pt1, (Point{2, 16}));
  EXPECT_EQ(Tab_Textures[9]->TabLines[94].Pt2, (Point{24.3, 30}));
}

TEST(DefautsDRNFL, Texture9JoinsItsNeighboursOnOppositeEdges) {
  Init_Defauts_DRNFL();
  const TTexture& t = *Tab_Textures[9];
  // The cell is 30 × 30, so a stroke that stops at x = 30 goes on at x = 0 of the next cell at the
  // same y, and one that stops at y = 30 goes on at y = 0 at the same x. Ends are gathered by side
  // and opposite sides compared; a multiset also counts strokes that share an end.
  std::multiset<double> haut, bas, gauche, droite;
  for (const TLine& l : t.TabLines)
    for (const Point& p : {l.Pt1, l.Pt2}) {
      if (p.y == 0) haut.insert(p.x);
      if (p.y == 30) bas.insert(p.x);
      if (p.x == 0) gauche.insert(p.y);
      if (p.x == 30) droite.insert(p.y);
    }
  EXPECT_EQ(haut, (std::multiset<double>{6.3, 11.8, 17.8, 24.3}));
  EXPECT_EQ(bas, haut);
  // The short stroke (29, 15)-(30, 15) is the one end without a partner.
  droite.erase(droite.find(15));
  EXPECT_EQ(gauche, (std::multiset<double>{4.6, 8.3, 22.3, 27.6}));
  EXPECT_EQ(droite, gauche);
  // Segment 58 is that stroke; segment 1 opens the list.
  EXPECT_EQ(t.TabLines[57].Pt1, (Point{29, 15}));
  EXPECT_EQ(t.TabLines[0].Pt1, (Point{2, 1}));
}
