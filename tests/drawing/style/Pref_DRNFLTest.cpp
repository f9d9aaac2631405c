// The CAD program's preference file, built in each test in a folder of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "drawing/model/WDModule1.h"
#include "drawing/style/Style_DRNFL.h"
#include "tests/DossierEssai.h"

using namespace WDModule1;
namespace fs = std::filesystem;

namespace {

// A preference file as lines, with the 1-based number of the line each value lands on.
struct Fichier {
  std::vector<std::string> lignes;
  int Ajoute(const std::string& s) {
    lignes.push_back(s);
    return static_cast<int>(lignes.size());
  }
  void Remplit(int n, const std::string& s = "9") {
    for (int i = 0; i < n; ++i) Ajoute(s);
  }
  std::string Texte(const char* fin = "\n") const {
    std::string t;
    for (const std::string& l : lignes) t += l + fin;
    return t;
  }
};

// The tables of every layout: dash pattern i is (i+1, i+2, i+3, i+4); arrow i has type i,
// length 10 + i and angle `angle`; hatch i has the angle `angle`, spacings 2i and i, double when
// i is odd.
void Tables(Fichier& f, const std::string& angle) {
  for (int i = 0; i < 10; ++i)
    f.Ajoute(std::to_string(i + 1) + "\t" + std::to_string(i + 2) + "\t" + std::to_string(i + 3) + "\t" +
             std::to_string(i + 4));
  for (int i = 0; i < 10; ++i) f.Ajoute(std::to_string(i) + "\t" + std::to_string(10 + i) + "\t" + angle);
  for (int i = 0; i < 10; ++i)
    f.Ajoute(angle + "\t" + std::to_string(2 * i) + "\t" + std::to_string(i) + "\t" + (i % 2 ? "1" : "0"));
}

// Texture blocks: texture 0 keeps its own (-1), texture 1 gets one segment, the others two.
void Textures(Fichier& f) {
  f.Ajoute("-1");
  f.Ajoute("0");
  f.Ajoute("5");
  f.Ajoute("6");
  for (const char* v : {"1", "2", "3", "4"}) f.Ajoute(v);
  for (int i = 2; i < 10; ++i) {
    f.Ajoute("1");
    f.Ajoute(std::to_string(10 + i));
    f.Ajoute("20");
    for (int j = 0; j < 8; ++j) f.Ajoute(std::to_string(i * 100 + j));
  }
}

Fichier V210(const std::string& l1 = "12.9", const std::string& l2 = "-3.9", const std::string& l3 = "2") {
  Fichier f;
  f.Ajoute("DurnafelPref V2.10");
  f.Remplit(12);
  EXPECT_EQ(f.Ajoute(l1), 14);
  f.Ajoute(l2);
  f.Ajoute(l3);
  f.Ajoute("0");     // L2 fixed
  f.Ajoute("1");     // show unit
  f.Ajoute("2");     // arrow type
  f.Ajoute("30.5");  // arrow angle
  f.Ajoute("7");     // arrow length
  f.Ajoute("2");     // decimals
  EXPECT_EQ(f.Ajoute("100"), 23);  // unit
  f.Ajoute("5.5");   // grid
  f.Ajoute("1000");  // length unit
  f.Ajoute("3");     // angle unit
  f.Ajoute("3");     // decimals
  f.Ajoute("1");     // show units
  f.Ajoute("0");     // page
  EXPECT_EQ(f.Ajoute("20"), 30);  // scale
  Tables(f, "0.5");
  EXPECT_EQ(f.Ajoute("1"), 61);
  return f;
}

Fichier V250(const std::string& n = "3") {
  Fichier f;
  f.Ajoute("DurnafelPref V2.50");
  f.Remplit(19);
  EXPECT_EQ(f.Ajoute("8"), 21);
  f.Ajoute("16");
  f.Ajoute("1");
  f.Ajoute("1");     // L2 fixed
  f.Ajoute("1");     // show unit
  f.Ajoute("12");    // arrow type
  f.Ajoute("25");    // arrow angle
  f.Ajoute("4");     // arrow length
  f.Ajoute("3");     // decimals
  EXPECT_EQ(f.Ajoute("0.001"), 30);
  f.Ajoute(" Times ");  // font, blanks kept
  f.Ajoute("9");
  f.Ajoute("0.5");
  EXPECT_EQ(f.Ajoute("1.5"), 34);  // grid
  f.Ajoute("-2");    // length unit
  f.Ajoute("1");
  f.Ajoute("2");
  f.Ajoute("0");
  f.Ajoute("1");
  EXPECT_EQ(f.Ajoute("100"), 40);  // scale
  f.Ajoute("3");     // text-arrow style
  f.Ajoute("12");
  f.Ajoute("30");
  f.Ajoute("6");
  f.Ajoute("Courier");
  f.Ajoute("14");
  EXPECT_EQ(f.Ajoute("0.35"), 47);
  EXPECT_EQ(f.Ajoute(n), 48);
  // A count beyond any real file is written without its angles.
  const long long compte = std::stoll(n);
  const int k = compte < 0 || compte > 100 ? 0 : static_cast<int>(compte) + 1;
  for (int i = 0; i < k; ++i) f.Ajoute(std::to_string(15 * (i + 1)));
  Tables(f, "25");
  EXPECT_EQ(static_cast<int>(f.lignes.size()), 78 + k);
  Textures(f);
  f.Ajoute("1");
  return f;
}

// The later layout; every line whose version condition fails is left out.
Fichier Recente(const std::string& premiere, double v) {
  Fichier f;
  f.Ajoute(premiere);
  f.Remplit(19);
  if (v > 3.09) f.Remplit(3);
  f.Ajoute("4");  // L1
  f.Ajoute("11"); // L2
  f.Ajoute("2");  // L3
  f.Ajoute("0");
  f.Ajoute("1");
  f.Ajoute("3");     // arrow type
  f.Ajoute("20");    // arrow angle
  f.Ajoute("5");     // arrow length
  f.Ajoute("2");     // decimals
  if (v > 3.01) f.Ajoute("32");
  f.Ajoute("100");   // unit
  f.Ajoute("Geneva");
  f.Ajoute("11");
  f.Ajoute("0.3");
  if (v > 3.0) f.Ajoute("1");  // no zero
  if (v > 3.01) {
    f.Ajoute("0");   // turn the text
    f.Ajoute("2");   // tolerance
    f.Ajoute(" +0.1");
    f.Ajoute("-0.1 ");
  }
  f.Ajoute("2.5");   // grid
  f.Ajoute("-3");    // length unit
  f.Ajoute("1");     // angle unit
  f.Ajoute("1");     // decimals
  if (v > 3.01) f.Ajoute("16");
  f.Ajoute("1");     // show units
  f.Ajoute("0");     // page
  f.Ajoute("25");    // scale
  f.Ajoute("1");     // round pen
  f.Ajoute("2");     // text-arrow style
  f.Ajoute("1");
  f.Ajoute("60");
  f.Ajoute("9");
  f.Ajoute("Monaco");
  f.Ajoute("8");
  f.Ajoute("0.2");
  f.Ajoute("1");  // two angles
  f.Ajoute("30");
  f.Ajoute("60");
  Tables(f, "25");
  Textures(f);
  f.Remplit(v > 3.49 ? 11 : 8, "1");
  return f;
}

class PrefDRNFL : public ::testing::Test {
 protected:
  essais::DossierEssai scratch;
  fs::path dossier = scratch.chemin();

  void SetUp() override { Init_Defauts_DRNFL(); }

  void Ecrit(const std::string& nom, const std::string& texte) {
    std::ofstream(dossier / nom, std::ios::binary) << texte;
  }
  void Lit(const Fichier& f, const char* nom = "DurnafelPrefV3.50") {
    Ecrit(nom, f.Texte());
    Lit_Pref_DRNFL(dossier);
  }
};

void AttendStyleParDefaut() {
  EXPECT_EQ(G_Echelle, 50.0);
  EXPECT_EQ(G_Unite, 1.0);
  EXPECT_EQ(G_Pas_Grille, 2.8346457);
  EXPECT_EQ(Cote_L1, 5);
  EXPECT_EQ(Cote_L2, 15);
  EXPECT_EQ(Cote_TextFont, "Helvetica");
  EXPECT_EQ(PTTA_TextSize, 12);
  EXPECT_EQ(Tab_ConstrainAngle, (std::vector<double>{0, 45, 90, 135}));
  EXPECT_EQ(Tab_Pointille[0]->Fichier_Texte(), "30\t15\t5\t15");
  EXPECT_EQ(Tab_Fleche[9]->Fichier_Texte(), "3\t6\t-45");
  EXPECT_EQ(Tab_Textures[9]->TabLines.size(), 95u);
}

// The tables as Tables() and Textures() wrote them, the angles as `angle` degrees.
void AttendTables(double angle, bool textures) {
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Tab_Pointille[i]->dl1, i + 1) << i;
    EXPECT_EQ(Tab_Pointille[i]->de2, i + 4) << i;
    EXPECT_EQ(Tab_Fleche[i]->Type, i) << i;
    EXPECT_EQ(Tab_Fleche[i]->Longueur, 10 + i) << i;
    EXPECT_DOUBLE_EQ(Tab_Fleche[i]->Angle, angle) << i;
    EXPECT_FALSE(Tab_Fleche[i]->A_gauche || Tab_Fleche[i]->A_droite) << i;
    EXPECT_DOUBLE_EQ(Tab_Hachure[i]->Angle, angle) << i;
    EXPECT_EQ(Tab_Hachure[i]->Space1, 2 * i) << i;
    EXPECT_EQ(Tab_Hachure[i]->Space2, i) << i;
    EXPECT_EQ(Tab_Hachure[i]->Fl_double, i % 2 == 1) << i;
  }
  if (!textures) {
    EXPECT_EQ(Tab_Textures[1]->TabLines.size(), 2u);
    return;
  }
  // Texture 0 kept its own; texture 1 took one segment; the others two.
  EXPECT_EQ(Tab_Textures[0]->TabLines.size(), 1u);
  EXPECT_EQ(Tab_Textures[0]->Pasdeduplication, (Point{4, 4}));
  ASSERT_EQ(Tab_Textures[1]->TabLines.size(), 1u);
  EXPECT_EQ(Tab_Textures[1]->Pasdeduplication, (Point{5, 6}));
  EXPECT_EQ(Tab_Textures[1]->TabLines[0].Pt1, (Point{1, 2}));
  EXPECT_EQ(Tab_Textures[1]->TabLines[0].Pt2, (Point{3, 4}));
  for (int i = 2; i < 10; ++i) {
    ASSERT_EQ(Tab_Textures[i]->TabLines.size(), 2u) << i;
    EXPECT_EQ(Tab_Textures[i]->Pasdeduplication, (Point{10.0 + i, 20})) << i;
    EXPECT_EQ(Tab_Textures[i]->TabLines[1].Pt2, (Point{i * 100.0 + 6, i * 100.0 + 7})) << i;
  }
}

}  // namespace

TEST_F(PrefDRNFL, WithoutAFileTheDefaultsStay) {
  Lit_Pref_DRNFL(dossier);
  AttendStyleParDefaut();
  Lit_Pref_DRNFL(fs::path());
  AttendStyleParDefaut();
}

TEST_F(PrefDRNFL, ReadsLayoutV210) {
  Lit(V210(), "DurnafelPref");
  EXPECT_EQ(Cote_L1, 12);
  EXPECT_EQ(Cote_L2, -3);
  EXPECT_EQ(Cote_L3, 2);
  EXPECT_FALSE(Cote_L2Fixed);
  EXPECT_TRUE(Cote_AfficheU);
  EXPECT_EQ(Cote_Fleche->Type, 2);
  EXPECT_EQ(Cote_Fleche->Angle, 30.5);  // the dimension arrow's angle is stored as read
  EXPECT_EQ(Cote_Fleche->Longueur, 7);
  EXPECT_TRUE(Cote_Fleche->A_gauche && Cote_Fleche->A_droite);
  EXPECT_EQ(Cote_Nb_virgule, 2);
  EXPECT_EQ(Cote_Unite, 100);
  EXPECT_EQ(G_Pas_Grille, 5.5);
  EXPECT_EQ(G_Unite, 1000);
  EXPECT_EQ(G_Unite_Angle, 3);
  EXPECT_EQ(G_Nb_virgule, 3);
  EXPECT_TRUE(G_Fl_Affiche_Unite);
  EXPECT_FALSE(G_Fl_DessinePage);
  EXPECT_EQ(G_Echelle, 20);
  // Table angles are radians in this layout.
  AttendTables(0.5 * 57.295779513082, false);
  // What this layout does not hold keeps its default.
  EXPECT_EQ(Cote_TextFont, "Helvetica");
  EXPECT_EQ(PTTA_Fleche->Type, 2);
  EXPECT_EQ(Tab_ConstrainAngle.size(), 4u);
  EXPECT_EQ(Tab_Textures[9]->TabLines.size(), 95u);
  EXPECT_EQ(G_Frac_Denominator, 64);
  EXPECT_EQ(DFleche->Type, 11);
  EXPECT_EQ(Epaisseur_Hachure, 0.25);
}

TEST_F(PrefDRNFL, TurnsV210RadiansWithTheFileConstant) {
  Fichier f = V210();
  f.lignes[50] = "0.78539816339744828\t10\t0\t1";  // hatch 0: pi/4 to full precision
  Lit(f);
  EXPECT_LT(Tab_Hachure[0]->Angle, 45);
  EXPECT_NEAR(Tab_Hachure[0]->Angle, 45, 1e-9);
  EXPECT_EQ(Tab_Hachure[0]->Space1, 10);
  EXPECT_TRUE(Tab_Hachure[0]->Fl_double);
}

TEST_F(PrefDRNFL, DimensionLengthsAddingUpToNothingGiveTheUsualStyleWithSixDecimals) {
  for (auto [l1, l2, l3] : {std::tuple{"0", "0", "0"}, std::tuple{"5", "-5", "0"}}) {
    Init_Defauts_DRNFL();
    Lit(V210(l1, l2, l3));
    EXPECT_EQ(Cote_L1, 5);
    EXPECT_EQ(Cote_L2, 15);
    EXPECT_EQ(Cote_L3, 0);
    EXPECT_TRUE(Cote_L2Fixed);
    EXPECT_FALSE(Cote_AfficheU);
    EXPECT_EQ(Cote_Unite, 1);
    EXPECT_EQ(Cote_Nb_virgule, 6);
    EXPECT_EQ(Cote_Fleche->Type, 2);  // the arrow keeps what was read
    EXPECT_EQ(Cote_Fleche->Angle, 30.5);
    EXPECT_EQ(Cote_Fleche->Longueur, 7);
  }
}

TEST_F(PrefDRNFL, ReadsLayoutV250) {
  Lit(V250());
  EXPECT_EQ(Cote_L1, 8);
  EXPECT_EQ(Cote_L2, 16);
  EXPECT_EQ(Cote_Fleche->Type, 12);
  EXPECT_EQ(Cote_Unite, 0.001);
  EXPECT_EQ(Cote_TextFont, " Times ");
  EXPECT_EQ(Cote_TextSize, 9);
  EXPECT_EQ(Cote_LineSize, 0.5);
  EXPECT_EQ(G_Pas_Grille, 1.5);
  EXPECT_EQ(G_Unite, -2);
  EXPECT_EQ(G_Echelle, 100);
  EXPECT_EQ(PTTA_Type, 3);
  EXPECT_EQ(PTTA_Fleche->Type, 12);
  EXPECT_EQ(PTTA_Fleche->Angle, 30);
  EXPECT_EQ(PTTA_Fleche->Longueur, 6);
  EXPECT_FALSE(PTTA_Fleche->A_gauche || PTTA_Fleche->A_droite);
  EXPECT_EQ(PTTA_TextFont, "Courier");
  EXPECT_EQ(PTTA_TextSize, 14);
  EXPECT_EQ(PTTA_LineSize, 0.35);
  EXPECT_EQ(Tab_ConstrainAngle, (std::vector<double>{15, 30, 45, 60}));
  AttendTables(25, true);
  EXPECT_EQ(Cote_Frac_Denominator, 64);
  EXPECT_TRUE(Cote_Flag_Tournetexte);
}

TEST_F(PrefDRNFL, V250CountOfMinusOneEmptiesTheAngles) {
  Lit(V250("-1"));
  EXPECT_TRUE(Tab_ConstrainAngle.empty());
  AttendTables(25, true);
}

TEST_F(PrefDRNFL, ReadsEachVersionOfTheLaterLayoutAtItsOwnLines) {
  struct Cas {
    const char* premiere;
    double v;
    int ligneCompte;  // the line of the constraint-angle count
    bool nozero;
    std::int64_t fracCote, fracG;
    bool tourne;
  } cas[] = {
      {"DurnafelPref V3.00", 3.00, 49, false, 64, 64, true},
      {"DurnafelPref V3.01", 3.01, 50, true, 64, 64, true},
      {"DurnafelPref V3.09", 3.09, 56, true, 32, 16, false},
      {"DurnafelPref V3.49", 3.49, 59, true, 32, 16, false},
      {"DurnafelPref V3.50", 3.50, 59, true, 32, 16, false},
      {"DurnafelPref V2.60", 2.60, 49, false, 64, 64, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.premiere);
    Init_Defauts_DRNFL();
    Cote_Flag_nozero = true;  // a version of 3.0 or less sets it False without a line
    const Fichier f = Recente(c.premiere, c.v);
    ASSERT_EQ(f.lignes[c.ligneCompte - 1], "1");
    ASSERT_EQ(f.lignes[c.ligneCompte], "30");
    Lit(f);
    EXPECT_EQ(Cote_L1, 4);
    EXPECT_EQ(Cote_L2, 11);
    EXPECT_EQ(Cote_L3, 2);
    EXPECT_EQ(Cote_Fleche->Type, 3);
    EXPECT_EQ(Cote_Fleche->Angle, 20);
    EXPECT_EQ(Cote_Fleche->Longueur, 5);
    EXPECT_EQ(Cote_Nb_virgule, 2);
    EXPECT_EQ(Cote_Unite, 100);
    EXPECT_EQ(Cote_TextFont, "Geneva");
    EXPECT_EQ(Cote_TextSize, 11);
    EXPECT_EQ(Cote_LineSize, 0.3);
    EXPECT_EQ(Cote_Flag_nozero, c.nozero);
    EXPECT_EQ(Cote_Frac_Denominator, c.fracCote);
    EXPECT_EQ(G_Frac_Denominator, c.fracG);
    EXPECT_EQ(Cote_Flag_Tournetexte, c.tourne);
    if (c.v > 3.01) {
      EXPECT_EQ(Cote_Tolerance, 2);
      EXPECT_EQ(Cote_Tolerance_String1, " +0.1");
      EXPECT_EQ(Cote_Tolerance_String2, "-0.1 ");
    } else {
      EXPECT_EQ(Cote_Tolerance_String1, "");
    }
    EXPECT_EQ(G_Pas_Grille, 2.5);
    EXPECT_EQ(G_Unite, -3);
    EXPECT_EQ(G_Unite_Angle, 1);
    EXPECT_EQ(G_Nb_virgule, 1);
    EXPECT_TRUE(G_Fl_Affiche_Unite);
    EXPECT_FALSE(G_Fl_DessinePage);
    EXPECT_EQ(G_Echelle, 25);
    EXPECT_TRUE(G_RoundPen);
    EXPECT_EQ(PTTA_Type, 2);
    EXPECT_EQ(PTTA_Fleche->Type, 1);
    EXPECT_EQ(PTTA_Fleche->Angle, 60);
    EXPECT_EQ(PTTA_Fleche->Longueur, 9);
    EXPECT_EQ(PTTA_TextFont, "Monaco");
    EXPECT_EQ(PTTA_TextSize, 8);
    EXPECT_EQ(PTTA_LineSize, 0.2);
    EXPECT_EQ(Tab_ConstrainAngle, (std::vector<double>{30, 60}));
    AttendTables(25, true);
    EXPECT_EQ(DFleche->Type, 11);
    EXPECT_EQ(Epaisseur_Hachure, 0.25);
  }
}

TEST_F(PrefDRNFL, TakesTheFirstNameFoundOnly) {
  Fichier a = V210();
  Ecrit("DurnafelPrefV3.10", a.Texte());
  Fichier b = V210();
  b.lignes[29] = "77";  // scale
  Ecrit("DurnafelPref", b.Texte());
  Lit_Pref_DRNFL(dossier);
  EXPECT_EQ(G_Echelle, 20);
}

TEST_F(PrefDRNFL, TheFirstLineNotTheNameSelectsTheLayout) {
  struct Cas {
    std::string premiere;
    bool lu;
  } cas[] = {
      {"DurnafelPref V2.5", false},   // version 2.5: not above it
      {"DurnafelPref V", false},      // 14 characters
      {"", false},
      {"durnafelpref v2.10", false},  // the recognised lines are matched exactly
      {"DurnafelPref V2.10", true},
  };
  for (const Cas& c : cas) {
    Init_Defauts_DRNFL();
    Fichier f = V210();
    f.lignes[0] = c.premiere;
    Lit(f, "DurnafelPrefV3");
    EXPECT_EQ(G_Echelle, c.lu ? 20 : 50) << c.premiere;
  }
  Init_Defauts_DRNFL();
  Ecrit("DurnafelPrefV3", "");
  Lit_Pref_DRNFL(dossier);
  AttendStyleParDefaut();
}

TEST_F(PrefDRNFL, ReadsLinesEndedByACarriageReturn) {
  Ecrit("DurnafelPrefV3.50", V250().Texte("\r"));
  Lit_Pref_DRNFL(dossier);
  EXPECT_EQ(G_Echelle, 100);
  AttendTables(25, true);
  Init_Defauts_DRNFL();
  Ecrit("DurnafelPrefV3.50", V250().Texte("\r\n"));
  Lit_Pref_DRNFL(dossier);
  EXPECT_EQ(PTTA_TextFont, "Courier");
  AttendTables(25, true);
}

TEST_F(PrefDRNFL, SetsBackAnUnusableScaleOrUnit) {
  {
    Fichier f = V210();
    f.lignes[29] = "-4";  // scale
    Lit(f);
    EXPECT_EQ(G_Echelle, 1);
    EXPECT_EQ(G_Unite, 1000);
  }
  {
    Init_Defauts_DRNFL();
    Fichier f = Recente("DurnafelPref V3.50", 3.5);
    // The length unit is the one line that holds "-3".
    for (auto& l : f.lignes)
      if (l == "-3") l = "10";
    Lit(f);
    EXPECT_EQ(G_Pas_Grille, 2.8346457);
    EXPECT_EQ(G_Unite, 1);
    EXPECT_EQ(G_Unite_Angle, 2);
    EXPECT_EQ(G_Nb_virgule, 4);
    EXPECT_EQ(G_Frac_Denominator, 64);
    EXPECT_FALSE(G_Fl_Affiche_Unite);
    EXPECT_EQ(G_Echelle, 25);  // kept as read, with the page and the round pen
    EXPECT_FALSE(G_Fl_DessinePage);
    EXPECT_TRUE(G_RoundPen);
  }
}

TEST_F(PrefDRNFL, AFileThatEndsEarlyKeepsTheDefaultsItDoesNotReach) {
  Fichier f = V250();
  f.lignes.resize(35);  // up to the length unit
  Lit(f);
  EXPECT_EQ(Cote_L1, 8);
  EXPECT_EQ(G_Pas_Grille, 1.5);
  EXPECT_EQ(G_Unite, -2);
  EXPECT_EQ(G_Echelle, 50);
  EXPECT_EQ(PTTA_TextFont, "Helvetica");
  EXPECT_EQ(Tab_ConstrainAngle.size(), 4u);
  EXPECT_EQ(Tab_Pointille[0]->Fichier_Texte(), "30\t15\t5\t15");
  EXPECT_EQ(Tab_Textures[9]->TabLines.size(), 95u);

  // Cut inside the angles, then inside a texture block: neither list is taken half read.
  Init_Defauts_DRNFL();
  f = V250();
  f.lignes.resize(50);
  Lit(f);
  EXPECT_EQ(Tab_ConstrainAngle.size(), 4u);
  Init_Defauts_DRNFL();
  f = V250();
  f.lignes.resize(95);  // textures 0 (line 83) and 1 (lines 84 to 90), part of texture 2
  Lit(f);
  EXPECT_EQ(Tab_Textures[1]->TabLines.size(), 1u);
  EXPECT_EQ(Tab_Textures[2]->TabLines.size(), 4u);
  EXPECT_EQ(Tab_Textures[2]->Pasdeduplication, (Point{8, 8}));
}

TEST_F(PrefDRNFL, AHugeCountReadsNoFurtherThanTheFile) {
  Lit(V250("999999999999999"));
  EXPECT_EQ(Tab_ConstrainAngle, (std::vector<double>{0, 45, 90, 135}));
  EXPECT_EQ(Tab_Pointille[0]->Fichier_Texte(), "30\t15\t5\t15");
  EXPECT_EQ(G_Echelle, 100);  // read before the count

  Init_Defauts_DRNFL();
  Fichier f = V250();
  f.lignes[83] = "1e18";  // texture 1's segment count, line 84
  Lit(f);
  EXPECT_EQ(Tab_Textures[1]->TabLines.size(), 2u);
  EXPECT_EQ(Tab_Textures[0]->TabLines.size(), 1u);
  AttendTables(25, false);
}

TEST_F(PrefDRNFL, AFileThatCannotBeReadChangesNothing) {
  fs::create_directories(dossier / "DurnafelPrefV3.50");  // a folder, not a file
  Ecrit("DurnafelPref", V210().Texte());
  Lit_Pref_DRNFL(dossier);
  AttendStyleParDefaut();
}

namespace {

bool Fini(double v) { return std::isfinite(v); }

// What the rest of the program does with the style after a read: every real finite; the scale
// and the length unit usable; the angle unit an integer the sheet can take; each texture cell one
// the texture fill can tile (it divides the box by the steps and makes integers of the counts).
void AttendStyleUtilisable(const std::string& quoi) {
  SCOPED_TRACE(quoi);
  EXPECT_TRUE(Fini(G_Echelle) && G_Echelle > 0) << G_Echelle;
  static constexpr double unites[] = {0.001, 1, 100, 1000, -1, -2, -3, -4, -5};
  EXPECT_NE(std::find(std::begin(unites), std::end(unites), G_Unite), std::end(unites)) << G_Unite;
  EXPECT_TRUE(std::abs(G_Unite_Angle) < 2147483648.0) << G_Unite_Angle;
  for (double v : {G_Pas_Grille, Cote_Unite, Cote_LineSize, PTTA_LineSize, Cote_Fleche->Angle, PTTA_Fleche->Angle})
    EXPECT_TRUE(Fini(v)) << v;
  for (double a : Tab_ConstrainAngle) EXPECT_TRUE(Fini(a)) << a;
  for (int i = 0; i < 10; ++i) {
    const TPointille& p = *Tab_Pointille[i];
    EXPECT_TRUE(Fini(p.dl1) && Fini(p.de1) && Fini(p.dl2) && Fini(p.de2)) << i;
    EXPECT_TRUE(Fini(Tab_Fleche[i]->Angle)) << i << ": " << Tab_Fleche[i]->Angle;
    const THachure& h = *Tab_Hachure[i];
    EXPECT_TRUE(Fini(h.Angle) && Fini(h.Space1) && Fini(h.Space2)) << i << ": " << h.Fichier_Texte();
    const TTexture& t = *Tab_Textures[i];
    for (double pas : {t.Pasdeduplication.x, t.Pasdeduplication.y})
      EXPECT_TRUE(pas <= 0 || (pas >= 0.01 && pas <= 1e6)) << i << ": " << pas;
    for (const TLine& s : t.TabLines)
      for (double v : {s.Pt1.x, s.Pt1.y, s.Pt2.x, s.Pt2.y}) EXPECT_TRUE(std::abs(v) <= 1e6) << i << ": " << v;
  }
}

}  // namespace

TEST_F(PrefDRNFL, MutatedFilesNeverLeaveAnUnusableStyle) {
  const std::vector<Fichier> sains = {V210(), V250(), Recente("DurnafelPref V3.00", 3.0),
                                      Recente("DurnafelPref V3.09", 3.09), Recente("DurnafelPref V3.50", 3.5)};
  const std::string longue(10000, '7');
  const std::string morceaux[] = {"",      "nan",         "inf",        "-inf",         "1e308",
                                  "-1e308", "1e-308",     "4e-300",     "999999999999", "-999999999999",
                                  "-1",    "0",           "1e18",       "-1e18",        longue,
                                  "1e308\t1e308\t1e308\t1e308",         "nan\tinf\t-1e308\t1",
                                  std::string("\0\xFF\x01\t\x80", 5),   "DurnafelPref V2.10"};
  std::mt19937 alea(7);
  for (int essai = 0; essai < 2000; ++essai) {
    Init_Defauts_DRNFL();
    Fichier f = sains[essai % sains.size()];
    auto& l = f.lignes;
    const int n = 1 + static_cast<int>(alea() % 4);
    for (int k = 0; k < n && l.size() > 1; ++k) {
      // Line 1 is kept most of the time, so that the layouts are read far into the file.
      const std::size_t pos = 1 + alea() % (l.size() - 1);
      switch (alea() % 8) {
        case 0: l.resize(pos); break;
        case 1: l.erase(l.begin() + static_cast<std::ptrdiff_t>(pos)); break;
        case 2: l.insert(l.begin() + static_cast<std::ptrdiff_t>(pos), l[alea() % l.size()]); break;
        case 3: std::swap(l[pos], l[1 + alea() % (l.size() - 1)]); break;
        case 4: l[pos] = morceaux[alea() % std::size(morceaux)]; break;
        case 5: l.insert(l.begin() + static_cast<std::ptrdiff_t>(pos), morceaux[alea() % std::size(morceaux)]); break;
        case 6: l[pos].resize(alea() % (l[pos].size() + 1)); break;
        case 7: l[pos].insert(alea() % (l[pos].size() + 1), 1, static_cast<char>(alea() % 256)); break;
      }
    }
    if (alea() % 50 == 0) l[0] = morceaux[alea() % std::size(morceaux)];
    Ecrit("DurnafelPrefV3.50", f.Texte(alea() % 3 == 0 ? "\r" : "\n"));
    Lit_Pref_DRNFL(dossier);
    AttendStyleUtilisable("essai " + std::to_string(essai));
    if (HasFailure()) break;  // the first broken file tells the fault
  }
}

TEST_F(PrefDRNFL, KeepsOutValuesTheDrawingCannotUse) {
  // A V2.10 hatch angle too large to turn into degrees reads as 0, as a number too large to read.
  Fichier a = V210();
  a.lignes[50] = "1e308\t10\t0\t1";
  a.lignes[40] = "2\t8\t1e308";
  a.lignes[25] = "1e300";  // angle unit
  Lit(a);
  EXPECT_EQ(Tab_Hachure[0]->Angle, 0);
  EXPECT_EQ(Tab_Hachure[0]->Space1, 10);
  EXPECT_EQ(Tab_Fleche[0]->Angle, 0);
  EXPECT_EQ(Tab_Fleche[0]->Longueur, 8);
  EXPECT_EQ(G_Unite_Angle, 2);  // set back alone: the length unit and the grid stay as read
  EXPECT_EQ(G_Unite, 1000);
  EXPECT_EQ(G_Pas_Grille, 5.5);

  // A texture block that cannot be tiled leaves its cell as it was; the next block is read.
  struct Cas {
    int ligne;  // 0-based, in texture 1's block (lines 84 to 90)
    const char* valeur;
  } cas[] = {{85, "4e-300"}, {84, "1e7"}, {86, "-2e6"}, {89, "1e308"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur);
    Init_Defauts_DRNFL();
    Fichier f = V250();
    f.lignes[c.ligne] = c.valeur;
    Lit(f);
    EXPECT_EQ(Tab_Textures[1]->TabLines.size(), 2u);
    EXPECT_EQ(Tab_Textures[1]->Pasdeduplication, (Point{8, 8}));
    EXPECT_EQ(Tab_Textures[2]->TabLines.size(), 2u);
    EXPECT_EQ(Tab_Textures[2]->Pasdeduplication, (Point{12, 20}));
  }
  // A step not above zero is kept: such a cell is simply not tiled.
  Init_Defauts_DRNFL();
  Fichier f = V250();
  f.lignes[84] = "-5";
  Lit(f);
  EXPECT_EQ(Tab_Textures[1]->Pasdeduplication, (Point{-5, 6}));
}
