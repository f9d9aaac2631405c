// The bars of the schedule rows and the bar ends they fix, without a sheet.

#include "beamdraw/Nomenclature_Barres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/SubCalcul.h"

namespace {

using namespace Nomenclature;

// A span 4 m between two end supports 0.30 m wide, covers 0.03, 0.044 m per mm of anchorage,
// fe 500, bars neither crossed nor straight-anchored.
class NomenclatureBarres : public ::testing::Test {
 protected:
  TPoutre t;
  // The calculation's inputs are globals shared by all the tests, so each test starts by writing
  // them again. Loops that change them call this again between cases; of t it resets Num alone, so
  // any other field a case sets stays set.
  void SetUp() override {
    Module1::Entet = std::make_shared<TEntet>();
    TEntet& e = *Module1::Entet;
    e.Enr_lateral = 0.03;
    e.FlCroise = false;
    e.FlAncrage_droit = false;
    e.Apprefa = 2;
    for (auto& row : SubCalcul::Tab) row[1] = 1;
    using namespace SubCalcul;
    Porte = 4;
    Apg = Apd = 0.30;
    // The support width less the cover, 0.30 - 0.03.
    Apg_reduit = Apd_reduit = 0.27;
    Cla = 0.044;
    Afe = 500;
    Ht = 0.5;
    B0 = 0.2;
    Enro = 0.03;
    D = 0.45;
    Ang = 0;
    TGC = TDC = MGCC = MDCC = 0;
    AI.Clear();
    AG.Clear();
    A_015M0.Clear();
    // The span's own number, then its left and right neighbours; 0 for a neighbour makes that side
    // an end support.
    t.Num = {1, 0, 0};
  }
  // Fills row i of AI with 3 bars of d mm, their start s and length L in metres. Positions run
  // from the left support's face: a negative start lies in that support, and an end s + L beyond 4
  // lies in the right one.
  static void Couche(int i, int d, double s, double L) {
    SubCalcul::AI(i, 0) = 3;
    SubCalcul::AI(i, 1) = d;
    SubCalcul::AI(i, 2) = s;
    SubCalcul::AI(i, 3) = L;
  }
};

TEST_F(NomenclatureBarres, HookedUpperLayersStepTowardsTheSpan) {
  struct Cas {
    const char* name;
    int i;
    int precedente;  // 0 = end support at the left
    double debut;    // expected hooked start
  } cases[] = {
      {"second layer, end support", 1, 0, -0.23},
      {"third layer, end support", 2, 0, -0.21},
      {"second layer, intermediate support, not crossed", 1, 7, -0.10},
  };
  for (const Cas& c : cases) {
    // Extremites_AcierInf rewrites the row's start and length in the global table, so each case
    // needs a fresh state.
    SetUp();
    t.Num[1] = c.precedente;
    Couche(c.i, 10, -0.27, 2.0);  // LgAnc 0.44
    const Crochets k = Extremites_AcierInf(t, c.i);
    EXPECT_TRUE(k.gauche) << c.name;
    EXPECT_NEAR(SubCalcul::AI(c.i, 2), c.debut, 1e-12) << c.name;
    // The end stays at -0.27 + 2.0 = 1.73, so the length must absorb the move of the start: with a
    // start of -0.23 it becomes 1.96.
    EXPECT_NEAR(SubCalcul::AI(c.i, 2) + SubCalcul::AI(c.i, 3), 1.73, 1e-12) << c.name << ": end kept";
  }
}

TEST_F(NomenclatureBarres, TheTwoEndsOfAnUpperLayerTestDifferentThresholds) {
  // Start 0.24 into the left support (not above 0.25): straight; end 0.24 into the right one
  // (above 0.23): hooked and brought back to 0.23.
  Couche(1, 10, -0.24, 4.48);
  const Crochets k = Extremites_AcierInf(t, 1);
  EXPECT_FALSE(k.gauche);
  EXPECT_TRUE(k.droite);
  EXPECT_NEAR(SubCalcul::AI(1, 2), -0.24, 1e-12);
  EXPECT_NEAR(SubCalcul::AI(1, 2) + SubCalcul::AI(1, 3), 4.23, 1e-12);
  // A right hook alone gives 20; both hooks give 30.
  EXPECT_EQ(Code_Crochets(k), 20);
}

TEST_F(NomenclatureBarres, ALowestLayerHungAtTheLeftKeepsItsEnd) {
  t.RChargauche = true;
  Couche(0, 10, -0.27, 4.54);  // over both supports less the cover
  const Crochets k = Extremites_AcierInf(t, 0);
  EXPECT_FALSE(k.gauche);
  // The start moves from -0.27 to 0.03, the cover's distance inside the span, while the end stays
  // at -0.27 + 4.54 = 4.27, so the length falls to 4.24.
  EXPECT_NEAR(SubCalcul::AI(0, 2), 0.03, 1e-12);
  EXPECT_NEAR(SubCalcul::AI(0, 2) + SubCalcul::AI(0, 3), 4.27, 1e-12);
}

TEST_F(NomenclatureBarres, LowestLayerHooks) {
  struct Cas {
    const char* name;
    double apg;
    int d;
    bool gauche;
  } cases[] = {
      {"free end", 0, 10, true},
      {"end support, anchorage longer than the reduced width", 0.30, 10, true},
      {"end support, anchorage fits", 0.30, 6, false},
  };
  for (const Cas& c : cases) {
    SetUp();
    SubCalcul::Apg = c.apg;
    // The anchorage is 0.044 m per mm: 0.44 for 10 mm exceeds the reduced width of 0.27 and needs
    // a hook, while 0.264 for 6 mm just fits. The reduced width is a separate global and must
    // follow Apg.
    SubCalcul::Apg_reduit = c.apg - 0.03;
    Couche(0, c.d, 0.03 - c.apg, 4.54);
    EXPECT_EQ(Extremites_AcierInf(t, 0).gauche, c.gauche) << c.name;
  }
}

TEST_F(NomenclatureBarres, HooksLengthenTheBarByFifteenDiameters) {
  EXPECT_NEAR(Longueur_Crochets(3, 20, true, true), 3.6, 1e-12);
  EXPECT_NEAR(Longueur_Crochets(3, 20, false, true), 3.3, 1e-12);
  EXPECT_EQ(Code_Crochets({true, true}), 30);
  // 15 x 2.5 cm is 37.5 cm, printed without decimals.
  EXPECT_EQ(Module1::rtoa(Crochet_Croquis(25), 0), "38");
}

TEST_F(NomenclatureBarres, UBarDiameterIsTheNextEvenNumberAboveTheComputedOne) {
  // The section in cm² of one bar whose diameter is in mm.
  auto A = [](double diametre) { return std::numbers::pi * diametre * diametre / 400; };  // one bar
  EXPECT_EQ(Candidat_U(2.76, 3), 12);  // 10.82 mm
  // An exact even diameter still goes up to the next one: 8.0 gives 10, while 7.9 gives 8.
  EXPECT_EQ(Candidat_U(A(8.0), 1), 10);
  EXPECT_EQ(Candidat_U(A(8.9), 1), 10);
  EXPECT_EQ(Candidat_U(A(7.9), 1), 8);
  EXPECT_EQ(Candidat_U(0, 3), 2);  // no shear
  EXPECT_EQ(Candidat_U(2.76, 0), 2);  // no bar: no undefined conversion
}

TEST_F(NomenclatureBarres, UBarsOfTheWorkedExample) {
  SubCalcul::AI(0, 0) = 3;
  // The smallest diameter allowed, which the case without bars below comes back with.
  Module1::Entet->Fimin_utilisateur = 6;
  const Ligne_U u = Uappui(0.12, false, 0.30);
  // The U bars are as many as the bars of the lowest layer, AI(0, 0).
  EXPECT_EQ(u.n, 3);
  EXPECT_EQ(u.d, 12);
  EXPECT_NEAR(u.jambe, 12 * 0.044 + 0.1 + 0.30, 1e-12);
  EXPECT_NEAR(u.Lod, 2 * u.jambe + 0.39, 1e-12);

  SubCalcul::AI(0, 0) = 0;  // no bar: count 0, the smallest allowed diameter
  const Ligne_U vide = Uappui(0.12, true, 0.30);
  EXPECT_EQ(vide.n, 0);
  EXPECT_EQ(vide.d, 6);
  EXPECT_EQ(Poids(vide.n, vide.d, vide.Lod), 0);
}

TEST_F(NomenclatureBarres, TopBarHooks) {
  SubCalcul::Nlg = 1;
  SubCalcul::AG(0, 0) = 2;
  SubCalcul::AG(0, 1) = 12;
  // Both reaches are given as negative numbers; their magnitudes enter the length, and the 0.36 is
  // two hooks of 15 x 12 mm.
  SubCalcul::AG(0, 2) = -1.0;
  SubCalcul::AG(0, 3) = -1.5;
  Crochets k;
  EXPECT_NEAR(Longueur_Chapeau(0, k), 1.0 + 1.5 + 0.30 + 0.36, 1e-12);
  EXPECT_TRUE(k.gauche && k.droite);
  EXPECT_EQ(Module1::rtoa(Crochet_Croquis(12), 0), "18");

  SubCalcul::S2 = 20;  // LgAnc 0.88, longer than either support
  struct Cas {
    const char* name;
    int precedente, suivante;
    bool suspendu_gauche;
    bool gauche, droite;
  } cases[] = {
      {"end supports", 0, 0, false, true, true},
      {"continuous on both sides", 3, 5, false, false, false},
      {"hung at the left, not shifted", 0, 0, true, false, true},
  };
  for (const Cas& c : cases) {
    // Each case writes both fields it varies, so nothing carries over from the case before.
    t.Num = {1, c.precedente, c.suivante};
    t.RChargauche = c.suspendu_gauche;
    const Montage m = AMontage(t);
    EXPECT_EQ(m.crochets.gauche, c.gauche) << c.name;
    EXPECT_EQ(m.crochets.droite, c.droite) << c.name;
    EXPECT_EQ(m.debut < 0, c.gauche) << c.name;
    EXPECT_NEAR(m.Lod, Longueur_Crochets(m.droit, 20, c.gauche, c.droite), 1e-12) << c.name;
  }
}

TEST_F(NomenclatureBarres, ABent015M0BarNegatesItsSetBack) {
  SubCalcul::A_015M0(1, 0) = 2;
  SubCalcul::A_015M0(1, 1) = 12;
  // The length into the span is in column 3 for row 1, the left support's bars, but in column 2
  // for row 2, the right support's.
  SubCalcul::A_015M0(1, 3) = 1.0;
  const Aciers_015M0 a = Acier_015M0(t, 1);
  EXPECT_TRUE(a.plie);
  EXPECT_NEAR(a.rel, 1.0 + 0.30 - 0.03, 1e-12);
  EXPECT_NEAR(a.Lod, a.rel + 0.18, 1e-12);
  EXPECT_NEAR(a.recul, -0.03, 1e-12);

  t.RChargauche = true;  // hanger bars at the support: never bent
  EXPECT_FALSE(Acier_015M0(t, 1).plie);
}

// A bar the cut-off search ran over the whole span comes with a negative length into it: the
// schedule gives its magnitude and bends that end too.
TEST_F(NomenclatureBarres, A015M0BarOverTheWholeSpanIsBentAtBothEnds) {
  SubCalcul::A_015M0(2, 0) = 2;
  SubCalcul::A_015M0(2, 1) = 12;
  SubCalcul::A_015M0(2, 2) = 0.03 - 4;  // Enro - Porte
  const Aciers_015M0 a = Acier_015M0(t, 2);
  EXPECT_TRUE(a.plie);
  EXPECT_TRUE(a.crochet_travee);
  EXPECT_NEAR(a.rel, 3.97 + 0.30 - 0.03, 1e-12);
  EXPECT_NEAR(a.Lod, a.rel + 2 * 0.18, 1e-12);

  // The same bar with a positive length: its span end is no longer bent.
  SubCalcul::A_015M0(2, 2) = 1.0;
  EXPECT_FALSE(Acier_015M0(t, 2).crochet_travee);
  EXPECT_NEAR(Acier_015M0(t, 2).rel, 1.0 + 0.30 - 0.03, 1e-12);
}

TEST_F(NomenclatureBarres, TransverseCutLengths) {
  const double h = Jambe_Transversale(t);
  // The height less a cover at top and bottom, 0.5 - 2 x 0.03.
  EXPECT_NEAR(h, 0.44, 1e-12);
  EXPECT_NEAR(Longueur_Transversale(1, 8, h, 0.14), 1.36, 1e-12);
  EXPECT_NEAR(Longueur_Transversale(4, 6, h, 0.14), 0.59, 1e-12);
  EXPECT_NEAR(Longueur_Transversale(2, 12, h, 0.14), 2 * h + 0.14 + 0.15 + 0.10, 1e-12);
  // Radians, 45 degrees: an inclined leg is longer by 1 / cos.
  SubCalcul::Ang = 0.7854;
  EXPECT_NEAR(Jambe_Transversale(t) / h, 1.4142, 1e-4);
  // In millimetres. The leg then runs 0.15 m past the top of the beam, so only the bottom cover is
  // taken off; the cosine below undoes the slope.
  t.L_attente_At = 150;
  EXPECT_NEAR(Jambe_Transversale(t) * std::cos(0.7854), 0.5 - 0.03 + 0.15, 1e-12);
}

TEST_F(NomenclatureBarres, SkinBarsOfTheWorkedExample) {
  // Threshold 60 cm and bar spacing 15 cm: a height of 90 cm leaves (90 - 60) / 15 = 2 spaces, so
  // 3 bars a face and 6 in all.
  Module1::Entet->Armapo = {0, 60, 10, 15, 6, 40};
  SubCalcul::Ht = 0.90;
  SubCalcul::B0 = 0.30;
  SubCalcul::Porte = 4.80;
  Peau p = AdePeau(t);
  EXPECT_EQ(p.Nlp, 6);
  EXPECT_EQ(p.epingles, 36);
  EXPECT_NEAR(p.Lp, 0.39, 1e-12);
  EXPECT_NEAR(p.L, 4.80 + 0.52, 1e-12);  // end supports: reduced width less 0.01 each
  t.Num = {1, 3, 5};
  EXPECT_NEAR(AdePeau(t).L, 4.80 + 2 * 0.14, 1e-12);  // continuous, not crossed
  SubCalcul::Ht = 0.60;
  EXPECT_EQ(AdePeau(t).Nlp, 2);  // at the threshold: one bar a face
  SubCalcul::Ht = 0.59;
  EXPECT_EQ(AdePeau(t).Nlp, 0);
  SubCalcul::Ht = 0.90;
  Module1::Entet->Armapo = {0, 60, 10, 0, 6, 0};  // a damaged file's spacings
  EXPECT_EQ(AdePeau(t).Nlp, 0);
  // A damaged file's threshold below nothing: the bars still lie within the 0.90 m height
  // (a bar every 15 cm: 6 spaces), and the count stays bounded whatever the section.
  for (int seuil : {-1000000, -2147483647 - 1}) {
    Module1::Entet->Armapo = {0, seuil, 10, 15, 6, 40};
    EXPECT_EQ(AdePeau(t).Nlp, 2 * (6 + 1)) << seuil;
  }
  Module1::Entet->Armapo = {0, 60, 10, 1, 6, 40};
  // A height too large for any integer count: the spaces stop at 1000, which gives 1001 bars a
  // face.
  SubCalcul::Ht = 1e300;
  EXPECT_EQ(AdePeau(t).Nlp, 2 * (1000 + 1));
}

TEST_F(NomenclatureBarres, StrutBoatAndStarterBarsOfTheWorkedExamples) {
  const double bielle = Longueur_Bielle(12, 0.20, 0.044);
  // Steel at 7850 kg/m³: a 12 mm bar weighs 0.888 kg/m, times 2 x 0.908 m.
  EXPECT_NEAR(bielle, 0.908, 1e-12);
  EXPECT_NEAR(Poids(2, 12, bielle), 1.612, 5e-4);
  const double bateau = Longueur_Bateau(0.20, 0.40, 10, 0.044);
  EXPECT_NEAR(bateau, 2.261, 5e-4);
  EXPECT_NEAR(Poids(4, 10, bateau), 5.577, 5e-4);
  EXPECT_NEAR(Poids(6, 12, 1.40), 7.458, 5e-4);
}

TEST_F(NomenclatureBarres, ConcreteQuantities) {
  struct Cas {
    const char* name;
    double gauche, droite;  // floor depths
    double Vr, F;
  } cases[] = {
      {"floors on both sides", 0.2, 0.2, 0.30, 4.00},
      {"a separate floor on the left", -0.2, 0.2, 0.40, 5.00},
  };
  SubCalcul::Porte = 5;
  for (const Cas& c : cases) {
    // A negative depth marks a separate floor and counts as no depth on its side. Vr takes the
    // mean of the two depths off the height: 5 x 0.2 x (0.5 - 0.1) = 0.40. F adds the soffit and
    // the free sides: 5 x (0.2 + 0.5 + 0.3) = 5.00.
    t.Don[5] = c.gauche;
    t.Don[6] = c.droite;
    const Quantites q = Quantites_Beton(t);
    EXPECT_NEAR(q.V, 0.5, 1e-12) << c.name;
    EXPECT_NEAR(q.Vr, c.Vr, 1e-12) << c.name;
    EXPECT_NEAR(q.P, 2.5 * c.Vr, 1e-12) << c.name;
    EXPECT_NEAR(q.F, c.F, 1e-12) << c.name;
  }
}

TEST_F(NomenclatureBarres, FamiliesCalledBySpan) {
  // The list is worked out again at each call, so the later checks see the changes made to t and
  // the globals in between.
  auto appelee = [&](Famille f) { return Familles_Appelees(t)[static_cast<int>(f)]; };
  EXPECT_TRUE(appelee(Famille::AMontage));
  EXPECT_FALSE(appelee(Famille::Aciers_Levage));
  EXPECT_FALSE(appelee(Famille::Uappui_Gauche));
  SubCalcul::Apd = 0;
  SubCalcul::A_015M0(2, 0) = 2;
  t.Fl_Prefa = true;
  EXPECT_FALSE(appelee(Famille::AMontage));
  EXPECT_FALSE(appelee(Famille::Aciers_015M0_Gauche));
  EXPECT_TRUE(appelee(Famille::Aciers_015M0_Droit));
  EXPECT_TRUE(appelee(Famille::Aciers_Levage));
}

}  // namespace
