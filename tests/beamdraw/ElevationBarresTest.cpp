// The bar families of the elevation against the Parts' worked numbers, each drawn alone on an
// elevation laid out by hand: left end at Xd = 100, top at Yd = 200, 50 points high, 2 cm a
// metre (E = 56.69), a 5 m span between supports of 0.20.
#include <gtest/gtest.h>

#include <cmath>

#include "beamdraw/Poutre_Elevation_Barres.h"
#include "beamdraw/SubDessin.h"
#include "drawing/model/Objet_Arc.h"
#include "tests/Restaure.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"

namespace {
constexpr double E2 = 2 * 72 / 2.54;

struct Elevation : ::testing::Test, FeuillePoutre {
  // What one span leaves to the next is not reset by a run: the values set here must not reach
  // the tests that run after these in the same program.
  essais::Restaure restaure{SubCalcul::Debut_montage, SubCalcul::Fin_montage, SubCalcul::Ancrage_015Mo_gauche,
                            SubCalcul::Ancrage_015Mo_droit};
  TPoutre* t = nullptr;
  void SetUp() override {
    t = &exemples::Ajoute_Travee(1, 0, 0, 5, 0.25, 0.5, 0.2, 0.2, 0.02, 0.01);
    Etat_Travee(*t);
    Place(0.2, 0.2);
    SubCalcul::AI.Clear();
    SubCalcul::AG.Clear();
    SubCalcul::A_015M0.Clear();
    SubCalcul::Nli = SubCalcul::Nlg = SubCalcul::Nlp = 0;
    SubCalcul::Cla = 0.04;
    SubCalcul::Enro = 0.03;
    SubCalcul::D = 0.45;
    SubCalcul::A_bielle_gauche = {};
    SubCalcul::A_bielle_droite = {};
    SubCalcul::B_bateau = {};
    SubCalcul::T = {};
    SubCalcul::Ang = 0;
    SubCalcul::Debut_montage = SubCalcul::Fin_montage = 0.03;
    SubDessin::nbb = 1;
  }
  void Place(double apg, double apd) {
    SubCalcul::Apg = apg;
    SubCalcul::Apd = apd;
    SubDessin::E = E2;
    SubDessin::Xd = 100;
    SubDessin::Yd = 200;
    SubDessin::Hd = 50;
    SubDessin::Ld = (5 + apg + apd) * E2;
    SubDessin::Attentes_Max = INFINITY;
  }
  // The marks drawn since `depuis`: the text of each mark box, in order.
  std::vector<int> Reperes(std::int64_t depuis = 0) const {
    std::vector<int> r;
    for (std::int64_t i = depuis + 1; i < f->Dim_Liste; ++i) {
      auto* s = dynamic_cast<Objet_String*>(f->Liste_Objet[std::size_t(i)].get());
      auto* b = dynamic_cast<Objet_Rect*>(f->Liste_Objet[std::size_t(i + 1)].get());
      if (s && b && b->Max_y - b->Min_y == 14) r.push_back(std::stoi(s->Texte));
    }
    return r;
  }
  std::vector<Trait> Barres(std::int64_t depuis = 0) const {
    std::vector<Trait> r;
    for (const auto& l : Lignes(depuis))
      if (l.ep == 1.25) r.push_back(l);
    return r;
  }
};

}  // namespace

TEST_F(Elevation, BottomLayersWithHooksMarksAndLeaders) {
  SubCalcul::Nli = 0;
  Elevation_AcierInf(*t, *f);
  EXPECT_EQ(f->Dim_Liste, 0);
  EXPECT_DOUBLE_EQ(SubDessin::Pp, 4);
  EXPECT_DOUBLE_EQ(SubDessin::Dp, 0.2 * E2 + 100 + 13);
  EXPECT_EQ(SubDessin::nbb, 1);

  SubCalcul::Nli = 2;
  SubCalcul::AI(0, 1) = 16, SubCalcul::AI(0, 2) = -0.1, SubCalcul::AI(0, 3) = 5, SubCalcul::AI(0, 4) = 30;
  SubCalcul::AI(1, 1) = 12, SubCalcul::AI(1, 2) = -0.1, SubCalcul::AI(1, 3) = 4, SubCalcul::AI(1, 4) = 0;
  SubDessin::nbb = 9;
  Elevation_AcierInf(*t, *f);
  const auto b = Barres();
  ASSERT_EQ(b.size(), 4u);  // left hook, bar, right hook; the second layer straight
  const double h = 0.015 * 16 * E2 / 1.414;
  Attendu(b[0], 105.67, 246, 105.67 + h, 246 - h);
  Attendu(b[1], 105.67, 246, 389.13, 246);
  Attendu(b[2], 389.13, 246, 389.13 - h, 246 - h);
  Attendu(b[3], 105.67, 242, 105.67 + 4 * E2, 242);
  EXPECT_EQ(Reperes(), (std::vector<int>{1, 2}));
  // Two layers starting together: their leaders 20 points apart, the upper to the right.
  std::vector<double> rappels;
  for (const auto& l : Lignes())
    if (l.ep == 0.25 && l.x1 == l.x2) rappels.push_back(l.x1);
  ASSERT_EQ(rappels.size(), 2u);
  EXPECT_NEAR(rappels[0], 100 + 0.2 * E2 + 33, 1e-9);  // 33 right of the support's face
  EXPECT_NEAR(rappels[1] - rappels[0], 20, 1e-9);
  EXPECT_DOUBLE_EQ(SubDessin::Pp, 12);
  EXPECT_EQ(SubDessin::nbb, 3);
}

// The schedule sets the lowest layer of a precast span back |Apprefa| only at an end that hangs
// its loads; the drawn start moves only when the left end was set back.
TEST_F(Elevation, PrecastSetBackMovesTheLowestLayerOnlyWhenHungAtTheLeft) {
  Module1::Entet->Apprefa = -5;
  SubCalcul::Nli = 1;
  SubCalcul::AI(0, 1) = 12, SubCalcul::AI(0, 2) = -0.1, SubCalcul::AI(0, 3) = 5;
  for (bool gauche : {false, true}) {
    t->RChargauche = gauche;
    const auto debut = f->Dim_Liste;
    Elevation_AcierInf(*t, *f);
    const auto b = Barres(debut);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0].x1, 105.67 + (gauche ? 2.83 : 0), 0.01) << gauche;
    EXPECT_NEAR(b[0].x2 - b[0].x1, 5 * E2, 1e-9);
    EXPECT_NEAR(SubDessin::Dpi, 100 + 0.2 * E2 + 33, 1e-9);  // the leader stays
  }
}

TEST_F(Elevation, UBarsAtTheSupports) {
  Module1::Entet->FlCroise = false;
  Module1::Entet->Apprefa = -5;
  SubCalcul::AI(0, 1) = 12;
  SubDessin::Pp = 12;
  struct Cas {
    const char* name;
    bool gauche, decale;
    int voisin;
    double b, L;
  } cases[] = {
      {"left, first beam", true, false, 0, 103, 18 * 0.04 + 0.3},
      {"left, continuous", true, false, 1, 106.24, 18 * 0.04 + 0.3},
      {"left, shifted, precast", true, true, 1, 100 + 0.22 * E2 + 0.08 * E2, 18 * 0.04 + 0.1},
      {"right, last beam", false, false, 0, 100 + 5.4 * E2 - 3, 18 * 0.04 + 0.3},
      {"right, continuous", false, false, 1, 100 + 5.4 * E2 - 0.12 * E2, 18 * 0.04 + 0.3},
      {"right, shifted, precast", false, true, 1, 100 + 5.4 * E2 - 0.21 * E2 - 0.08 * E2,
       18 * 0.04 + 0.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto debut = f->Dim_Liste;
    t->Num = {1, c.gauche ? c.voisin : 0, c.gauche ? 0 : c.voisin};
    t->Decalgauche = t->Decaldroite = c.decale;
    SubDessin::nbb = 4;
    if (c.gauche) Elevation_Uappui_Gauche(*t, *f);
    else Elevation_Uappui_Droit(*t, *f);
    const auto b = Barres(debut);
    ASSERT_EQ(b.size(), 3u);
    const double e = c.b + (c.gauche ? 1 : -1) * c.L * E2;
    Attendu(b[0], c.b, 238, c.b, 206);
    Attendu(b[1], c.b, 238, e, 238);
    Attendu(b[2], c.b, 206, e, 206);
    EXPECT_EQ(Reperes(debut), std::vector<int>{4});
    EXPECT_EQ(SubDessin::nbb, 5);
  }
}

TEST_F(Elevation, AssemblyBarsHooksAndAnchorageDimension) {
  SubCalcul::S2 = 8;
  struct Cas {
    const char* name;
    double debut, ai02;
    bool crochet, cote;
  } cases[] = {
      {"hooked start", -0.03, -0.1, true, true},
      {"into the support as the lowest layer", 0.03, -0.17, false, false},
      {"shorter than the lowest layer", 0.03, -0.09, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto debut = f->Dim_Liste;
    SubCalcul::Debut_montage = c.debut;
    SubCalcul::Fin_montage = 0.03;
    SubCalcul::AI(0, 2) = c.ai02;
    SubDessin::nbb = 3;
    Elevation_AcierSup(*t, *f);
    const auto b = Barres(debut);
    ASSERT_EQ(b.size(), c.crochet ? 2u : 1u);
    const double xs = 100 + 0.03 * E2, h = 0.015 * 8 * E2 / 1.414;
    Attendu(b[0], xs, 203, 100 + 5.37 * E2, 203);
    if (c.crochet) Attendu(b[1], xs, 203, xs + h, 203 + h);  // down to the right
    EXPECT_EQ(Reperes(debut), std::vector<int>{3});
    EXPECT_EQ(bool(Texte("17", debut)), c.cote);
    EXPECT_EQ(SubDessin::nbb, 4);
  }
}

TEST_F(Elevation, TopBarsOverTheSupportLastRowFirst) {
  SubCalcul::Nlg = 2;
  SubCalcul::AG(0, 1) = 12, SubCalcul::AG(0, 2) = -1.2, SubCalcul::AG(0, 3) = -0.9;
  SubCalcul::AG(1, 1) = 10, SubCalcul::AG(1, 2) = 0.8, SubCalcul::AG(1, 3) = 0.6;
  SubDessin::nbb = 5;
  Elevation_Chapeaux(*t, *f);
  EXPECT_EQ(Reperes(), (std::vector<int>{6, 5}));
  EXPECT_EQ(SubDessin::nbb, 7);
  EXPECT_DOUBLE_EQ(SubCalcul::AG(0, 2), 1.2);
  EXPECT_DOUBLE_EQ(SubCalcul::AG(0, 3), 0.9);
  const auto b = Barres();
  ASSERT_EQ(b.size(), 4u);  // row 1 straight, then row 0 hooked at both ends
  Attendu(b[0], 100 - 0.8 * E2, 207, 100 + 0.8 * E2, 207);
  const double h = 0.015 * 12 * E2 / 1.414, x0 = 100 - 1.2 * E2, xe = 100 + 1.1 * E2;
  Attendu(b[1], x0, 211, x0 + h, 211 + h);
  Attendu(b[2], x0, 211, xe, 211);
  Attendu(b[3], xe, 211, xe - h, 211 + h);
  std::vector<double> rappels;
  for (const auto& l : Lignes())
    if (l.ep == 0.25 && l.x1 == l.x2 && l.y2 == 192) rappels.push_back(l.x1);
  EXPECT_EQ(rappels, (std::vector<double>{100 - 27, 100 - 7}));
  const auto cote = Texte("120");
  ASSERT_TRUE(cote);
  EXPECT_DOUBLE_EQ(cote->y, 200 + 40 - 3);
  EXPECT_TRUE(Texte("80"));

  // Without a right support the first row drawn takes the assembly bars' level.
  Place(0.2, 0);
  SubCalcul::Nlg = 1;
  const auto debut = f->Dim_Liste;
  Elevation_Chapeaux(*t, *f);
  EXPECT_DOUBLE_EQ(Barres(debut).at(0).y1, 203);
}

TEST_F(Elevation, Bars015M0AtBothEnds) {
  SubCalcul::A_015M0(1, 0) = 2, SubCalcul::A_015M0(1, 1) = 10, SubCalcul::A_015M0(1, 3) = 1;
  SubCalcul::A_015M0(2, 0) = 2, SubCalcul::A_015M0(2, 1) = 10, SubCalcul::A_015M0(2, 2) = 1;
  SubCalcul::Ancrage_015Mo_gauche = 0;
  SubCalcul::Ancrage_015Mo_droit = -0.025;
  SubCalcul::AI(0, 2) = -0.175;
  SubDessin::nbb = 4;
  Elevation_Aciers_015M0_Gauche(*t, *f);
  Elevation_Aciers_015M0_Droit(*t, *f);
  EXPECT_EQ(Reperes(), (std::vector<int>{4, 5}));
  const auto b = Barres();
  ASSERT_EQ(b.size(), 3u);  // the left bar without hook, the right hook and bar
  Attendu(b[0], 100, 207, 100 + 1.2 * E2, 207);
  const double x0 = 100 + 5.4 * E2 - 0.025 * E2, h = 0.015 * 10 * E2 / 1.414;
  Attendu(b[1], x0, 207, x0 - h, 207 + h);
  Attendu(b[2], x0, 207, 100 + 4.2 * E2, 207);
  EXPECT_TRUE(Texte("20"));  // the whole left support
  EXPECT_TRUE(Texte("18"));  // right: always
}

// The cut-off search gives a bar it ran over the whole span a negative length into it (Enro -
// Porte): drawn into the span, within the beam, and bent at that end, never out past the support.
TEST_F(Elevation, A015M0BarsOverTheWholeSpanStayOnTheBeam) {
  SubCalcul::A_015M0(1, 0) = 2, SubCalcul::A_015M0(1, 1) = 10, SubCalcul::A_015M0(1, 3) = -4.97;
  SubCalcul::A_015M0(2, 0) = 2, SubCalcul::A_015M0(2, 1) = 10, SubCalcul::A_015M0(2, 2) = -4.97;
  SubCalcul::Ancrage_015Mo_gauche = SubCalcul::Ancrage_015Mo_droit = 0;
  Elevation_Aciers_015M0_Gauche(*t, *f);
  Elevation_Aciers_015M0_Droit(*t, *f);
  const auto b = Barres();
  ASSERT_EQ(b.size(), 4u);  // each bar and the hook at its end in the span
  const double h = 0.015 * 10 * E2 / 1.414, xg = 100 + 5.17 * E2, xd = 100 + 5.4 * E2 - 5.17 * E2;
  Attendu(b[0], 100, 207, xg, 207);
  Attendu(b[1], xg, 207, xg - h, 207 + h);
  Attendu(b[2], 100 + 5.4 * E2, 207, xd, 207);
  Attendu(b[3], xd, 207, xd + h, 207 + h);
}

// Debut_montage is set only by the assembly-bar row: a span without it (a support missing at
// one end) must not compare with what an earlier span left there.
TEST_F(Elevation, A015M0DimensionIgnoresAStaleAssemblyStart) {
  Place(0.2, 0);
  SubCalcul::A_015M0(1, 0) = 2, SubCalcul::A_015M0(1, 1) = 10, SubCalcul::A_015M0(1, 3) = 1;
  SubCalcul::Ancrage_015Mo_gauche = 0.025;
  SubCalcul::AI(0, 2) = -0.1;
  SubCalcul::Debut_montage = 0.025;  // left by another span
  Elevation_Aciers_015M0_Gauche(*t, *f);
  EXPECT_TRUE(Texte("18"));
  // With assembly bars of its own the same start suppresses the dimension.
  Place(0.2, 0.2);
  const auto debut = f->Dim_Liste;
  Elevation_Aciers_015M0_Gauche(*t, *f);
  EXPECT_FALSE(Texte("18", debut));
}

TEST_F(Elevation, StirrupsVerticalOrInclinedWithTheirMarks) {
  struct Cas {
    const char* name;
    double ang;
    int t21;
    std::size_t barres;
    const char* texte;
    std::vector<int> reperes;
  } cases[] = {
      {"vertical", 0, 0, 6, nullptr, {7}},
      {"67.5", 0.3927, 0, 6, "67,5°", {7}},
      {"45", 0.7854, 6, 6, "45°", {7, 8}},
      {"0.4", 0.4, 0, 6, nullptr, {7}},
      {"0.8", 0.8, 0, 6, nullptr, {7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row on a layer of its own, as each beam is: its marks need not avoid the last row's.
    f->New_Layer();
    f->Actif_Layer = std::int64_t(f->Tab_Layers.size()) - 1;
    const auto debut = f->Dim_Liste;
    SubCalcul::Ang = c.ang;
    SubCalcul::T[2][1] = c.t21;
    SubDessin::nbb = 7;
    Elevation_ATrans(*t, *f);
    const auto b = Barres(debut);
    ASSERT_EQ(b.size(), c.barres);
    const double xc = 100 + 2.7 * E2;
    Attendu(b[0], xc, 203, xc, 247);
    if (c.ang == 0) {
      Attendu(b[2], xc - 20, 203, xc - 20, 247);
      Attendu(b[4], xc + 20, 203, xc + 20, 247);
    } else {
      Attendu(b[2], xc - 30, 203, xc - 10, 247);
    }
    const auto textes = Textes(debut);
    const bool angle = std::any_of(textes.begin(), textes.end(), [](const Ecrit& e) { return e.texte.find("°") != std::string::npos; });
    EXPECT_EQ(angle, c.texte != nullptr);
    if (c.texte) {
      EXPECT_TRUE(Texte(c.texte, debut));
    }
    EXPECT_EQ(Reperes(debut), c.reperes);
    if (c.reperes.size() == 2) {
      EXPECT_NEAR(Texte("8", debut)->x, xc + 4 + 3, 1e-9);
    }
    EXPECT_EQ(SubDessin::nbb, 7 + int(c.reperes.size()));
  }
}

// Skin bars 12 points apart run through the angle's first places beside the stirrups: it
// stands between two of them, clear of both.
TEST_F(Elevation, TheStirrupsAngleStandsBetweenSkinBars) {
  SubCalcul::Ang = 0.3927;
  const double xc = 100 + 2.7 * E2;
  SubDessin::Debut_Textes(*f);
  SubDessin::Differe = true;
  const auto debut = f->Dim_Liste;
  Elevation_ATrans(*t, *f);
  for (double y : {209., 221., 233.}) f->Add_Line(xc - 60, y, xc + 120, y, 1.25, 7, false, false);
  SubDessin::Pose_Textes(*f);
  SubDessin::Differe = false;
  ASSERT_TRUE(Texte("67,5°", debut));
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*f)), "");
}

TEST_F(Elevation, SkinBarsSpreadOverTheHeightEndsByTheOptions) {
  TEntet& e = *Module1::Entet;
  e.Armapo[2] = 6;
  SubCalcul::Apg_reduit = SubCalcul::Apd_reduit = 0.2 - e.Enr_lateral;
  for (int nlp : {0, 2, 4}) {
    const auto debut = f->Dim_Liste;
    SubCalcul::Nlp = nlp;
    Elevation_Acier_Peau(*t, *f);
    const auto b = Barres(debut);
    ASSERT_EQ(b.size(), std::size_t(nlp / 2));
    for (std::size_t k = 0; k < b.size(); ++k)
      EXPECT_DOUBLE_EQ(b[k].y1, 200 + (k + 1) * 50.0 / (nlp / 2 + 1));
  }
  // End supports without straight anchorage: the cover plus 1 cm from each end.
  SubCalcul::Nlp = 2;
  auto debut = f->Dim_Liste;
  Elevation_Acier_Peau(*t, *f);
  Attendu(Barres(debut).at(0), 100 + 0.035 * E2, 225, 100 + 5.4 * E2 - 0.035 * E2, 225);
  // A shared support without crossing: 1 cm past its middle, or c into it when c is short.
  e.FlCroise = false;
  t->Num = {2, 1, 3};
  debut = f->Dim_Liste;
  Elevation_Acier_Peau(*t, *f);
  EXPECT_NEAR(Barres(debut).at(0).x1, 100 + 0.11 * E2, 1e-9);
  e.FlAncrage_droit = true;
  SubCalcul::Cla = 0.01;  // c = 0.06 < 0.09
  debut = f->Dim_Liste;
  Elevation_Acier_Peau(*t, *f);
  EXPECT_NEAR(Barres(debut).at(0).x1, 100 + 0.14 * E2, 1e-9);
}

TEST_F(Elevation, StrutBarsAndTheirSpacing) {
  SubCalcul::Ht = 0.5;
  SubCalcul::A_bielle_gauche[1] = {0, 2, 12};
  SubCalcul::A_bielle_droite[2] = {0, 2, 10};  // only layer 2 at the right
  SubDessin::nbb = 6;
  Elevation_Barres_bielles(*t, *f);
  EXPECT_EQ(Reperes(), (std::vector<int>{6, 7}));
  EXPECT_EQ(SubDessin::nbb, 8);
  const double V = 100, z = 0.15;  // 0.2 - 0.02 - 0.03 < 0.9 x 0.45
  const auto b = Barres();
  ASSERT_EQ(b.size(), 4u);
  const double yg = 200 - 4 + 50 - V * z, yd = 200 - 4 + 50 - V * z * 2;
  Attendu(b[0], (12 * 0.04 + 0.2) * E2 + 103, yg, 103, yg);
  const double xR = 100 + 5.4 * E2;
  Attendu(b[2], xR - 3 - (10 * 0.04 + 0.2) * E2, yd, xR - 3, yd);
  const auto textes = Textes();
  EXPECT_EQ(std::count_if(textes.begin(), textes.end(), [](const Ecrit& e) { return e.texte == "15"; }), 2);
  // The reference tick is layer 1's: the right support, with layer 2 only, has none.
  int ticks = 0;
  for (const auto& l : Lignes())
    if (l.ep == 0.25 && l.y1 == l.y2 && std::abs(l.x2 - l.x1) == 10) ++ticks;
  EXPECT_EQ(ticks, 1);
}

TEST_F(Elevation, SecondaryBeamsDashedAndBoatBarsUnderThem) {
  SubCalcul::Ht = 0.5;
  t->Ch[1][3] = 1, t->Ch[1][4] = 0.2, t->Ch[1][5] = 0.3;  // no boat bar
  t->Ch[2][3] = 3, t->Ch[2][4] = 0.25, t->Ch[2][5] = 0.4;
  t->Ch[12][3] = 4, t->Ch[12][4] = 0.2;                    // generated rows never drawn
  SubCalcul::B_bateau[2] = {0, 2, 10};
  SubDessin::nbb = 9;
  Elevation_Barres_bateau(*t, *f);
  const auto pointilles = Objets<Objet_Line>();
  EXPECT_EQ(std::count_if(pointilles.begin(), pointilles.end(), [](Objet_Line* l) { return l->IsPointille; }), 6);
  EXPECT_TRUE(Texte("100"));
  EXPECT_TRUE(Texte("300"));
  EXPECT_DOUBLE_EQ(Texte("100")->y, 200 - 30 - 3);
  EXPECT_DOUBLE_EQ(Texte("300")->y, 200 - 45 - 3);
  EXPECT_EQ(Reperes(), std::vector<int>{9});
  const auto b = Barres();
  ASSERT_EQ(b.size(), 5u);
  EXPECT_NEAR(b[2].x2 - b[2].x1, 0.30 * E2, 1e-9);  // L + 0.05
  EXPECT_NEAR(b[1].x1 - b[1].x2, 10 * 0.04 * E2, 1e-9);
}

TEST_F(Elevation, StarterBarsMarkedOnTheBeamSheetOnly) {
  SubCalcul::Ht = 0.5;
  TAttentes& g0 = t->Attentes[0];
  g0 = {12, 1, 0.15, 0, 0, 0.3, 0.5, 4, 0};
  TAttentes& g2 = t->Attentes[2];
  g2 = {10, 3, 0.2, 0, 0, 0.3, 0.6, 0, 0};
  SubDessin::nbb = 11;
  Elevation_A_Attentes(*t, *f, true);
  EXPECT_EQ(Reperes(), (std::vector<int>{11, 12}));
  EXPECT_EQ(SubDessin::nbb, 13);
  const double xb = 100 + (0.2 + 1 + 0.3) * E2;
  const auto e = Texte("e=15");
  ASSERT_TRUE(e);
  EXPECT_NEAR(e->x, xb - 35, 1e-9);
  // Nb_ex 0: the dimension has no length, both arrowheads at x0.
  const double x0 = 100 + 3.2 * E2, yc = 200 - 2.0 / 3 * 0.6 * 100;
  int a_x0 = 0;
  for (const auto& l : Lignes())
    if (l.ep == 0.25 && l.x1 == x0 && l.y1 == yc) ++a_x0;
  EXPECT_GE(a_x0, 3);

  // The preview on a page of its own, as it is drawn.
  f->New_Layer();
  f->Actif_Layer = std::int64_t(f->Tab_Layers.size()) - 1;
  const auto debut = f->Dim_Liste;
  Elevation_A_Attentes(*t, *f, false);
  EXPECT_TRUE(Reperes(debut).empty());
  EXPECT_EQ(SubDessin::nbb, 13);
  EXPECT_NEAR(Texte("e=15", debut)->x, 100 + 1.2 * E2 - 35, 1e-9);
}

// Where the sheet has room for 40 points of a bar standing 60 above the top face (0.6 m at 100
// points per metre), the bar stops there, broken under its top end, and its spacing line stands
// at two thirds of what is drawn.
TEST_F(Elevation, AStarterBarTallerThanItsRoomIsDrawnBroken) {
  SubCalcul::Ht = 0.5;
  t->Attentes[0] = {12, 1, 0.15, 0, 0, 0.3, 0.6, 4, 0};
  SubDessin::Attentes_Max = 40;
  Elevation_A_Attentes(*t, *f, true);
  const double xb = 100 + (0.2 + 1 + 0.3) * E2;
  const auto b = Barres();
  ASSERT_EQ(b.size(), 3u);  // below the break, above it, the hook
  Attendu(b[0], xb, 230, xb, 200 - 40 + 12 + 1.5);
  Attendu(b[1], xb, 200 - 40 + 12 - 1.5, xb, 160);
  Attendu(b[2], xb, 160, xb + 5, 165);
  int traverses = 0, espacement = 0;
  for (const auto& l : Lignes()) {
    if (l.ep == 0.25 && l.x1 < xb && l.x2 > xb && l.y1 > l.y2) ++traverses;
    if (l.ep == 0.25 && l.y1 == l.y2 && std::abs(l.y1 - (200 - 40 * 2.0 / 3)) < 1e-9) ++espacement;
  }
  EXPECT_EQ(traverses, 2);
  EXPECT_EQ(espacement, 1);
}

TEST_F(Elevation, LiftingHooksLoopsFeetAndOneMark) {
  SubCalcul::Ht = 0.5;
  TEntet& e = *Module1::Entet;
  e.Apprefa = 0;
  e.Enr_vertical = 0.03;
  t->nb_levages_par_file = 5;
  t->First_levage = 1;
  t->LV_levage = 0.4;
  t->LH_levage = 0.24;
  struct Cas {
    const char* name;
    double g, dg, d, dd;
    double u;  // loop centres below the top face, m
    bool vertical;
  } cases[] = {
      {"no slab", 0, 0, 0, 0, -0.1, false},
      {"one slab", 0.2, 0, 0, 0, -0.1, false},
      {"slabs both sides", 0.2, 0, 0.16, 0.04, 0.1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto debut = f->Dim_Liste;
    t->Don[5] = c.g, t->Don[9] = c.dg, t->Don[6] = c.d, t->Don[10] = c.dd;
    SubDessin::nbb = 3;
    Elevation_Aciers_Levage(*t, *f, true);
    const auto arcs = Objets<Objet_Arc>(debut);
    ASSERT_EQ(arcs.size(), 5u);
    EXPECT_EQ(Reperes(debut), std::vector<int>{3});
    EXPECT_EQ(SubDessin::nbb, 4);
    // Order: the two end hooks, the mark, then the quarters.
    const double qL = 100 + 1.2 * E2, qR = 100 + 4.2 * E2;
    const double attendus[] = {qL, qR, qL + 0.75 * E2, qL + 1.5 * E2, qL + 2.25 * E2};
    std::vector<double> centres;
    for (std::int64_t i = debut + 1; i <= f->Dim_Liste; ++i)
      if (auto* a = dynamic_cast<Objet_Arc*>(f->Liste_Objet[std::size_t(i)].get()))
        centres.push_back((a->Min_x + a->Max_x) / 2);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(centres[k], attendus[k], 0.01) << k;
    const auto b = Barres(debut);
    ASSERT_EQ(b.size(), 20u);
    const double u = 200 + c.u * 100, bas = u + 0.35 * 100;
    Attendu(b[0], qL - 0.05 * E2, u, qL - 0.05 * E2, bas);       // left leg
    Attendu(b[1], qL + 0.05 * E2, u, qL + 0.05 * E2, bas - 2);   // right leg, 2 shorter
    Attendu(b[2], qL - 0.05 * E2, bas, qL - 0.05 * E2 + 0.24 * E2, bas);
    bool verticale = false;
    for (const auto& l : Lignes(debut))
      if (l.ep == 0.25 && std::abs(l.x1 - qR) < 1e-9 && l.x1 == l.x2) verticale = true;
    EXPECT_EQ(verticale, c.vertical);
  }
  // Two hooks: no intermediate one; the preview draws no mark.
  t->nb_levages_par_file = 2;
  const auto debut = f->Dim_Liste;
  Elevation_Aciers_Levage(*t, *f, false);
  EXPECT_EQ(Objets<Objet_Arc>(debut).size(), 2u);
  EXPECT_TRUE(Reperes(debut).empty());
  EXPECT_EQ(SubDessin::nbb, 4);
}
