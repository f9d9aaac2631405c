#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "beamdraw/Courbes.h"
#include "drawing/sheet/Placement_Texte.h"
#include "tests/beamdraw/CourbesProjet.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/beamdraw/LisibiliteCourbes.h"
#include "tests/beamdraw/Lisibilite_Blocs.h"

using namespace sorties;

namespace {

const double gx = 2 * 72 / 2.54;  // points per metre along the span

struct CourbesTest : Sorties {
  WDessin& w = *Module1::FDessinCourbe;
  double e() const { return w.Hauteur_Dessin / 2.0; }
};

// A heavy 1.10 m span between spans of 8.71 and 7.80 m, 0.30 x 0.70, G 60 kN/m, Q 50 kN/m: its
// support moments reach about 1000 kN.m.
void Courte_Entre_Longues() {
  exemples::Ajoute_Travee(1, 0, 2, 8.71, 0.30, 0.70, 0.20, 0.20, 0.060, 0.050);
  exemples::Ajoute_Travee(2, 1, 3, 1.10, 0.30, 0.70, 0.20, 0.20, 0.060, 0.050);
  exemples::Ajoute_Travee(3, 2, 0, 7.80, 0.30, 0.70, 0.20, 0.25, 0.060, 0.050);
}

}  // namespace

TEST_F(CourbesTest, SingleSpanTextsEnvelopeAndShears) {
  projets_types::Poutre_Simple();  // 5 m, 0.25 x 0.50, G 20 kN/m, Q 10 kN/m
  EXPECT_EQ(Courbes_Projet(), std::vector<bool>{true});
  EXPECT_EQ(SubCalcul::L, 0);
  EXPECT_EQ(SubCalcul::Coef_G, 1.35);
  EXPECT_EQ(SubCalcul::Coef_Q, 1.5);

  const auto t = Textes(w);
  ASSERT_EQ(t.size(), 12u);
  EXPECT_EQ(t[0].t, "Caquot : 10.50");
  EXPECT_EQ(t[0].x, 0);
  EXPECT_EQ(t[0].y, w.Hauteur_Dessin - 30);
  EXPECT_EQ(t[1].y, w.Hauteur_Dessin - 45);
  const std::vector<std::string> colonne = {"Travée n°: 1",
                                            "Portée = 5.00     Hauteur = 0.50",
                                            "G = 20.00    Q = 10.00",
                                            "Moment maxi. = 131.25",
                                            "Moments maxi. sur appuis :",
                                            "0.00    0.00",
                                            "Tranchant maxi. gauche et droit : E.L.U.",
                                            "105.00       -105.00",
                                            "Tranchant réduit gauche et droit : E.L.U.",
                                            "87.50       -87.50"};
  for (std::size_t i = 0; i < colonne.size(); ++i) {
    EXPECT_EQ(t[i + 2].t, colonne[i]);
    EXPECT_EQ(t[i + 2].x, Placement::Marge);  // clear of the support line at 0
    EXPECT_EQ(t[i + 2].y, 20 + 17 * double(i)) << colonne[i];
  }

  const auto l = Traits(w);
  ASSERT_GE(l.size(), 2u);
  // The axis, without the right support: no next span.
  EXPECT_NEAR(l[0].x2, 5 * gx, 1e-9);
  EXPECT_EQ(l[0].y1, e());
  // The envelope's lowest point, at mid-span: 0.13125 MN.m at 10 cm per MN.m.
  double ymax = 0, xmax = 0;
  for (const Trait& s : l)
    if (s.couleur == 7 && s.y2 > ymax) ymax = s.y2, xmax = s.x2;
  EXPECT_NEAR(ymax - e(), 0.13125 * 10 * 72 / 2.54, 1e-6);
  EXPECT_NEAR(xmax, 2.5 * gx, 1e-6);
  // The grey curve leaves each support vertically and ends at the first sample past 5 Ht / 6.
  std::vector<Trait> gris;
  for (const Trait& s : l)
    if (s.couleur == 251) gris.push_back(s);
  ASSERT_EQ(gris.size(), 20u);
  EXPECT_EQ(gris[0].x1, 0);
  EXPECT_EQ(gris[0].x2, 0);
  EXPECT_NEAR(gris[0].y2 - e(), -0.105 * 10 * 72 / 2.54, 1e-9);
  EXPECT_NEAR(gris[9].x2, 0.45 * gx, 1e-9);
  EXPECT_NEAR(gris[10].x1, 5 * gx, 1e-9);
  EXPECT_NEAR(gris[19].x2, 4.55 * gx, 1e-9);
  // The reduced shear is flat up to 5 Ht / 6, whose break point is a sample of its own.
  const auto apres = std::find_if(l.begin(), l.end(), [](const Trait& s) { return s.couleur == 251; }) + 20;
  ASSERT_LT(apres, l.end());
  EXPECT_EQ(apres->x1, 0);
  bool coupe = false;
  for (auto s = apres; s != l.end(); ++s)
    if (std::abs(s->x2 - 0.5 * 5 / 6 * gx) < 1e-9) coupe = true;
  EXPECT_TRUE(coupe);
}

TEST_F(CourbesTest, TextRowsForLoadsAreAddedOnlyWhenPresent) {
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 5, 0.25, 0.5, 0.2, 0.2, 0.02, 0.01);
  p.Ch[3][1] = 0.01;
  p.Ch[3][3] = 2;
  p.Ch[5][3] = 3;  // no load at all: no row
  p.ChTrapeze[2] = TTrapeze{1, 2, 0.01, 0.01, 0, 0};
  p.Decompose_ChTrapeze();
  Courbes_Projet();
  const auto t = Textes(w);
  EXPECT_EQ(t[5].t, "G3 = 10.00   Q3 = 0.00   X = 2.00");
  EXPECT_EQ(t[5].y, 71);
  EXPECT_EQ(t[6].t, "Charges trapézoïdales :");
  EXPECT_EQ(t[6].y, 86);
  // The trapezoidal load, wider than the span's column, wrapped to it line by line.
  EXPECT_EQ(t[7].t.rfind("x1 = 1.00   x2 = 2.00", 0), 0u);
  std::size_t k = 8;
  while (k < t.size() && t[k].t.rfind("Moment maxi. = ", 0) != 0) {
    EXPECT_EQ(t[k].y, t[k - 1].y + 12);
    ++k;
  }
  ASSERT_GT(k, 8u);
  ASSERT_LT(k, t.size());
  EXPECT_EQ(t[k].y, t[k - 1].y + 15);
  const double colonne = 5.2 * 2 * WDModule1::rex;
  for (const auto& x : t)
    if (x.y > 20) {
      EXPECT_LE(Placement::Boite_Texte(x.t, x.x, x.y, {10}).x2, colonne) << x.t;
    }
}

TEST_F(CourbesTest, SpansOfABeamSideBySideAndEachBeamANewRow) {
  projets_types::Poutre_Continue();  // 4, 5 and 4 m on 0.25 m supports
  EXPECT_EQ(Courbes_Projet(), (std::vector<bool>{false, false, true}));
  const auto t = Textes(w);
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const Texte& x) { return x.t.rfind("Caquot : ", 0) == 0; }), 1);
  EXPECT_NEAR(Cherche(t, "Travée n°: 2")->x, 4.25 * gx + Placement::Marge, 1e-9);
  EXPECT_NEAR(Cherche(t, "Travée n°: 3")->x, 9.5 * gx + Placement::Marge, 1e-9);
  EXPECT_EQ(w.Tab_Layers.size(), 1u);

  // Span 1 runs its axis on over the right support and ends in the support moment's plateau.
  const auto l = Traits(w);
  EXPECT_NEAR(l[0].x2, 4.25 * gx, 1e-9);

  // A second run of the beam starts a new row, on a new and only active layer.
  Courbes_Projet();
  ASSERT_EQ(w.Tab_Layers.size(), 2u);
  EXPECT_EQ(w.Actif_Layer, 1);
  EXPECT_FALSE(w.Tab_Layers[0]->Fl_Actif);
  EXPECT_TRUE(w.Tab_Layers[1]->Fl_Actif);
  const auto u = Textes(w);
  const auto n = std::count_if(u.begin(), u.end(), [](const Texte& x) { return x.calque == 1 && x.t == "Travée n°: 1"; });
  EXPECT_EQ(n, 1);
  EXPECT_EQ(Cherche(u, "Caquot : 10.50")->calque, 0);
}

TEST_F(CourbesTest, TheSheetStatesTheCaquotCoefficientTheAnalysisUsed) {
  projets_types::Poutre_Continue();
  Module1::Entet->Caq = 0;  // none in the header: the analysis takes 8.5
  Courbes_Projet();
  const auto t = Textes(w);
  ASSERT_NE(Cherche(t, "Caquot : 8.50"), nullptr);
  EXPECT_EQ(Cherche(t, "Caquot : 0.00"), nullptr);
}

TEST_F(CourbesTest, LastClosesTheRowAfterDrawingTheRightSupport) {
  projets_types::Poutre_Continue();
  TPoutre& p = Analyse(0);
  const double mdcc = SubCalcul::MDCC;
  const std::int64_t avant = w.Dim_Liste;
  EXPECT_TRUE(Dessine_Courbe(p, true));
  EXPECT_EQ(SubCalcul::L, 0);
  const auto l = Traits(w);
  ASSERT_GE(l.size(), 2u);
  const double xr = 4 * gx, ym = e() + mdcc * 10 * 72 / 2.54;
  const Trait& v = l[l.size() - 2];
  const Trait& h = l.back();
  EXPECT_NEAR(v.x1, xr, 1e-9);
  EXPECT_EQ(v.y1, e());
  EXPECT_NEAR(v.y2, ym, 1e-9);
  EXPECT_NEAR(h.x2, xr + 0.25 * gx, 1e-9);
  EXPECT_NEAR(h.y2, ym, 1e-9);
  EXPECT_GT(w.Dim_Liste, avant);
}

TEST_F(CourbesTest, TheRowTestIsStrict) {
  struct Cas {
    const char* name;
    double manque;  // m of the span's row beyond the sheet's width
    bool nouvelle;
  };
  const Cas cas[] = {{"exactly the width", 0, false}, {"just past it", 1e-9, true}};
  for (const Cas& c : cas) {
    projets_types::Nouveau_Projet();
    Module1::FDessinCourbe->Init_Dessin();
    exemples::Ajoute_Travee(1, 0, 2, 4, 0.25, 0.5, 0.25, 0.25, 0.02, 0.01);
    exemples::Ajoute_Travee(2, 1, 0, 4, 0.25, 0.5, 0.25, 0.25, 0.02, 0.01);
    SubCalcul::FlDessinCourbes = true;
    Dessine_Courbe(Analyse(0), false);
    ASSERT_EQ(SubCalcul::L, 4.25);
    w.Largeur_Dessin = 1000;
    // Span 2 ends its row at L + Porte + Apd = 8.5 m.
    WDModule1::rex = 1000 / (8.5 - c.manque) / 2;
    const std::size_t avant = Traits(w).size();
    Dessine_Courbe(Analyse(1), false);
    // Span 2's axis, its first line: after span 1, or at the start of a row of its own.
    ASSERT_GT(Traits(w).size(), avant) << c.name;
    EXPECT_NEAR(Traits(w)[avant].x1, c.nouvelle ? 0 : 4.25 * 2 * WDModule1::rex, 1e-9) << c.name;
    WDModule1::rex = 72 / 2.54;
  }
}

TEST_F(CourbesTest, ACantileverHasNoReducedShear) {
  exemples::Ajoute_Travee(1, 0, 0, 2, 0.25, 0.5, 0.25, 0, 0.02, 0.01);
  Courbes_Projet();
  const auto l = Traits(w);
  const auto premier = std::find_if(l.begin(), l.end(), [](const Trait& s) { return s.couleur == 251; });
  ASSERT_NE(premier, l.end());
  // Nothing black after the grey curve, and its right side stays at the free end.
  EXPECT_TRUE(std::all_of(premier, l.end(), [](const Trait& s) { return s.couleur == 251; }));
  EXPECT_NEAR(l.back().x1, 2 * gx, 1e-9);
  EXPECT_NEAR(l.back().x2, 2 * gx, 1e-9);
  // The hogging envelope lies above the axis and reaches it at the free end.
  for (auto s = l.begin() + 2; s != premier; ++s) EXPECT_LE(s->y2, e() + 1e-9);
}

// A simply supported span 4.00 m long, 0.70 m high, carrying only a point load of 112.5 kN
// (G 50 + Q 30 kN) at 0.80 m. Its left share, 90.00 kN, keeps 2 x 0.80 / 2.10 of itself at the left
// support, 68.57 kN; its right share, 22.50 kN, stands 3.20 m from the right support, beyond
// 1.5 h = 1.05 m, and is not reduced. The black reduced shear starts at each support from those
// values, the grey full shear from 90.00 and 22.50, all at one scale.
TEST_F(CourbesTest, APointLoadNearOneSupportIsReducedAtThatSupportOnly) {
  TPoutre& t = exemples::Ajoute_Travee(1, 0, 0, 4.0, 0.25, 0.70, 0.20, 0.20, 0, 0);
  t.Ch[1][1] = 0.050;
  t.Ch[1][2] = 0.030;
  t.Ch[1][3] = 0.80;
  const std::size_t avant = Traits(w).size();
  Courbes_Projet();
  EXPECT_NE(Cherche(Textes(w), "68.57       -22.50"), nullptr);
  const auto l = Traits(w);
  ASSERT_GT(l.size(), avant);
  const double e = l[avant].y1, gauche = l[avant].x1, droite = gauche + 4.0 * gx;
  // The size of the line that leaves the axis vertically at x in the given colour.
  auto depart = [&](double x, std::int64_t couleur) {
    for (std::size_t i = avant; i < l.size(); ++i)
      if (std::abs(l[i].x1 - x) < 1e-6 && std::abs(l[i].x2 - x) < 1e-6 && l[i].y1 == e && l[i].couleur == couleur &&
          l[i].y2 != e)
        return std::abs(l[i].y2 - e);
    return 0.0;
  };
  const double k = depart(gauche, 251) / 90.00;  // points per kN
  ASSERT_GT(k, 0);
  EXPECT_NEAR(depart(gauche, 7) / k, 68.57, 0.01);
  EXPECT_NEAR(depart(droite, 7) / k, 22.50, 0.01);
  EXPECT_NEAR(depart(droite, 251) / k, 22.50, 0.01);
}

// A short span between long ones carries support moments that would run its curves off the top
// of the page and into the texts at its bottom at the scales chosen: they are drawn smaller, and
// the scale they are drawn at is printed with the span's texts.
TEST_F(CourbesTest, CurvesThatWouldLeaveThePageAreDrawnAtAScaleThatFits) {
  Courte_Entre_Longues();
  SubCalcul::FlDessinCourbes = true;
  Dessine_Courbe(Analyse(0), false);
  const std::size_t avant = Traits(w).size();
  const std::size_t textes_avant = Textes(w).size();
  TPoutre& p = Analyse(1);
  const double mgcc = SubCalcul::MGCC;
  ASSERT_LT(mgcc * 10 * WDModule1::rex, -e());  // off the top at 10 mm for 100 kN.m
  Dessine_Courbe(p, false);
  Dessine_Courbe(Analyse(2), true);

  const double H = w.Hauteur_Dessin;
  for (const Trait& l : Traits(w)) {
    EXPECT_GE(std::min(l.y1, l.y2), 0);
    EXPECT_LE(std::max(l.y1, l.y2), H - 45 - 10);  // clear of the title line at H - 45
  }
  // The span's left support line (its second line) is its support moment at the scale printed.
  const Trait appui = Traits(w).at(avant + 1);
  const auto t = Textes(w);
  const Texte* echelle = nullptr;
  for (std::size_t k = textes_avant; k < t.size() && !echelle; ++k)
    if (t[k].t.rfind("Échelle réduite : moment ", 0) == 0) echelle = &t[k];
  ASSERT_NE(echelle, nullptr);
  const double mm = std::stod(echelle->t.substr(std::string("Échelle réduite : moment ").size()));
  EXPECT_NEAR((appui.y2 - appui.y1) / WDModule1::rex * 10, mgcc * 10 * mm, 0.05 * std::abs(mgcc * 10 * mm));
  EXPECT_LT(mm, 10);
}

// The texts stand a few points off the axis, the support lines and the curves.
TEST_F(CourbesTest, TextsKeepClearOfTheCurves) {
  for (int i = 1; i <= 6; ++i)
    exemples::Ajoute_Travee(i, i - 1, i == 6 ? 0 : i + 1, i % 2 ? 1.2 : 6.5, 0.25, 0.50, 0.20, 0.20, 0.060, 0.040);
  Courbes_Projet();
  const auto l = Traits(w);
  for (const Texte& x : Textes(w)) {
    if (x.t.rfind("Caquot", 0) == 0) continue;
    const Placement::Boite b = Placement::Boite_Texte(x.t, x.x, x.y, {10});
    for (const Trait& s : l)
      if (s.calque == x.calque) {
        EXPECT_FALSE(b.Coupe({s.x1, s.y1}, {s.x2, s.y2}, -2)) << x.t << " at " << x.x << ", " << x.y;
      }
  }
}

// The third span of a beam no longer fits beside the first two: its row goes under theirs on the
// same page, where there is room, rather than alone on a page of its own.
TEST_F(CourbesTest, ARowGoesUnderTheLastOneWhenThePageHasRoom) {
  exemples::Ajoute_Travee(1, 0, 2, 4.5, 0.25, 0.50, 0.25, 0.25, 0.025, 0.012);
  exemples::Ajoute_Travee(2, 1, 3, 5.5, 0.25, 0.50, 0.25, 0.25, 0.025, 0.012);
  exemples::Ajoute_Travee(3, 2, 0, 4.0, 0.25, 0.50, 0.25, 0.25, 0.022, 0.010);
  SubCalcul::FlDessinCourbes = true;
  Dessine_Courbe(Analyse(0), false);
  Dessine_Courbe(Analyse(1), false);
  double bas = 0;
  for (const Trait& l : Traits(w)) bas = std::max({bas, l.y1, l.y2});
  for (const Texte& x : Textes(w))
    if (x.y < w.Hauteur_Dessin - 45) bas = std::max(bas, x.y);
  const std::size_t avant = Traits(w).size();
  Dessine_Courbe(Analyse(2), true);
  EXPECT_EQ(w.Tab_Layers.size(), 1u);
  const auto l = Traits(w);
  ASSERT_GT(l.size(), avant);
  EXPECT_EQ(l[avant].x1, 0);  // a row of its own
  double haut = w.Hauteur_Dessin;
  for (std::size_t k = avant; k < l.size(); ++k) haut = std::min({haut, l[k].y1, l[k].y2});
  EXPECT_GT(haut, bas);
  const auto t = Textes(w);
  const Texte* n = Cherche(t, "Travée n°: 3");
  ASSERT_NE(n, nullptr);
  EXPECT_GT(n->y, bas);
  EXPECT_EQ(t.back().calque, 0);
}

// The heavy short span between long ones, worked by hand (kN, m; Caquot 8.5; all three
// sections 0.30 x 0.70, so r is the ratio of the reduced lengths, the inner span counting
// 0.8 l = 0.88): p = 1.35 x 60 + 1.5 x 50 = 156, R = p l / 2 = 85.8.
//   left support (8.71 | 0.88, r = 0.88 / 8.71): both loaded -1265.87, this span only -657.91;
//   right support (0.88 | 7.80, r = 7.80 / 0.88): both loaded -1004.83, this span only -522.43;
//   shears (-522.43 + 1265.87) / 1.10 + 85.8 = 761.65 and (-1004.83 + 657.91) / 1.10 - 85.8
//   = -401.19; reduced: the span is shorter than 2 h = 1.40, so each support leaves out the load
//   over 3 l / 8 = 0.4125 m, 156 x 0.4125 = 64.35: 697.30 and -336.84.
// The grey curve is the full shear and the black one the reduced shear: each starts at a
// support with the value printed for it, drawn with the sign reversed (a positive shear above
// the axis), at the scale of the moments' support lines.
TEST_F(CourbesTest, TheShearCurvesOfAHeavyShortSpanStartAtThePrintedShears) {
  Module1::Entet->Caq = 8.5;
  Courte_Entre_Longues();
  SubCalcul::FlDessinCourbes = true;
  Dessine_Courbe(Analyse(0), false);
  const std::size_t avant = Traits(w).size();
  Dessine_Courbe(Analyse(1), false);
  const auto t = Textes(w);
  for (const char* s : {"-1265.87    -1004.83", "761.65       -401.19", "697.30       -336.84"})
    EXPECT_NE(Cherche(t, s), nullptr) << s;

  const auto l = Traits(w);
  const double e = l.at(avant).y1;  // the span's axis, its first line
  const double gauche = l[avant].x1, droite = gauche + 1.10 * gx;
  // The lines that leave the axis vertically at a support, as colour and value read in kN (or
  // kN.m) below the axis, at the scale that draws the left support moment, -1265.87.
  const double k = (l[avant + 1].y2 - e) / -1265.87;
  ASSERT_GT(k, 0);
  // That scale is the one printed for the shears, to its 0.1 mm.
  const std::string tranchant = "tranchant ";
  const Texte* echelle = nullptr;
  for (const Texte& x : t)
    if (x.t.rfind(tranchant, 0) == 0) echelle = &x;
  ASSERT_NE(echelle, nullptr);
  const double mm = std::stod(echelle->t.substr(tranchant.size()));
  EXPECT_NEAR(k, mm / 100 * 72 / 25.4, 0.05 / 100 * 72 / 25.4) << echelle->t;
  auto depart = [&](double x) {
    std::vector<std::pair<std::int64_t, double>> v;
    for (std::size_t i = avant; i < l.size(); ++i)
      if (std::abs(l[i].x1 - x) < 1e-6 && std::abs(l[i].x2 - x) < 1e-6 && l[i].y1 == e)
        v.push_back({l[i].couleur, std::round((l[i].y2 - e) / k * 100) / 100});
    std::sort(v.begin(), v.end());
    return v;
  };
  using V = std::vector<std::pair<std::int64_t, double>>;
  EXPECT_EQ(depart(gauche), (V{{7, -1265.87}, {7, -697.30}, {251, -761.65}}));
  EXPECT_EQ(depart(droite), (V{{7, -1004.83}, {7, 336.84}, {251, 401.19}}));
}

// The checker of the curves sheets reads a span's texts as one block: a line between two of its
// lines, or past the end of its shorter line, crosses it though it touches no letter.
TEST_F(CourbesTest, TheCheckerReadsASpansTextsAsOneBlock) {
  struct Cas {
    const char* name;
    double x1, y1, x2, y2;
    bool traverse;
  };
  const Cas cas[] = {{"between two lines", 0, 30, 300, 30, true},
                     {"past the shorter line's end", 120, 5, 120, 29, true},
                     {"under the block", 0, 60, 300, 60, false},
                     {"beside the block", 250, 0, 250, 100, false}};
  for (const Cas& c : cas) {
    w.Init_Dessin();
    w.Add_String("Travée n°: 1", 10, 20, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    w.Add_String("Tranchant maxi. gauche et droit : E.L.U.", 10, 40, 10, 0, false, false, false, 7, 0, "Helvetica",
                 false, 0);
    w.Add_Line(c.x1, c.y1, c.x2, c.y2, 1.0, 7, false, false);
    ASSERT_EQ(lisibilite::Liste(lisibilite::Defauts(w)), "") << c.name << ": the line touches a letter";
    EXPECT_EQ(lisibilite::Defauts_Courbes(w, 2).empty(), !c.traverse) << c.name;
  }
}

// The checker reads which span a block of texts belongs to: each span's lines come just before
// its texts, its curves span their lines' width, and a span starting left of the one before
// opens a row. A block over another span's curves in its row, or set away from its own, is a
// fault; one over a span of the row under it is not.
TEST_F(CourbesTest, TheCheckerTellsABlockOverAnotherSpansCurves) {
  struct Travee {
    double x1, x2, axe;  // its curves: an axis and a support line 60 points high
    double tx, ty;       // its number's place; a second text 150 points wide under it
  };
  struct Cas {
    const char* name;
    std::vector<Travee> travees;
    bool apres;  // a line drawn after the last span's texts
    const char* defaut;  // the start of the one fault expected, "" for none
  } cases[] = {
      {"each block over its own curves", {{0, 200, 300, 4, 20}, {200, 400, 300, 204, 20}}, false, ""},
      {"a block run on over the next span's curves", {{0, 100, 300, 4, 20}, {100, 400, 300, 204, 20}}, false,
       "calque 0: les textes de \"Travée n°: 1\" (4, 20) sur les courbes"},
      {"a block beside its curves, the next span after it", {{0, 100, 300, 104, 20}, {280, 500, 300, 284, 20}}, false, ""},
      {"a block away from its curves", {{0, 100, 300, 140, 20}}, false,
       "calque 0: les textes de \"Travée n°: 1\" (140, 20) ni au-dessus"},
      {"a block beside its curves but nearer the next span's", {{0, 100, 300, 120, 20}, {280, 500, 300, 284, 20}}, false,
       "calque 0: les textes de \"Travée n°: 1\" (120, 20) ni au-dessus"},
      {"a block over a span of the next row", {{0, 300, 200, 4, 20}, {0, 300, 450, 4, 300}}, false, ""},
      {"a block reaching up into the row above", {{0, 300, 200, 4, 20}, {0, 300, 450, 4, 180}}, false,
       "calque 0: les textes de \"Travée n°: 2\" (4, 180) sur les courbes"},
      {"lines after the last texts", {{0, 200, 300, 4, 20}}, true, "des traits après"},
  };
  for (const Cas& c : cases) {
    w.Init_Dessin();
    for (const Travee& t : c.travees) {
      w.Add_Line(t.x1, t.axe, t.x2, t.axe, 1.0, 7, false, false);
      w.Add_Line(t.x1, t.axe, t.x1, t.axe - 60, 1.0, 7, false, false);
      w.Add_String("Travée n°: " + std::to_string(&t - c.travees.data() + 1), t.tx, t.ty, 10, 0, false, false, false,
                   7, 0, "Helvetica", false, 0);
      w.Add_String("Tranchant maxi. gauche et droit", t.tx, t.ty + 17, 10, 0, false, false, false, 7, 0, "Helvetica",
                   false, 0);
    }
    if (c.apres) w.Add_Line(0, 500, 100, 500, 1.0, 7, false, false);
    const std::vector<std::string> d = lisibilite::Blocs_Sur_Courbes(w);
    if (*c.defaut == '\0') {
      EXPECT_EQ(lisibilite::Liste(d), "") << c.name;
    } else {
      ASSERT_EQ(d.size(), 1u) << c.name << "\n" << lisibilite::Liste(d);
      EXPECT_EQ(d[0].rfind(c.defaut, 0), 0u) << c.name << ": " << d[0];
    }
  }
}

// Each span's texts stand as one block that no curve, axis or support line crosses, whatever
// the spans' lengths and the number of their loads: a tall block of loads over a long span,
// short spans whose support moments rise over their narrow columns, runs that fill pages.
TEST_F(CourbesTest, NoCurveCrossesASpansTexts) {
  for (const bool paysage : {true, false})
    for (const essais::Run_Courbes& run : essais::Runs_Courbes()) {
      const std::string nom = std::string(run.name) + (paysage ? "" : ", portrait");
      projets_types::Nouveau_Projet();
      w.MyPSetup->setLandscape(paysage);
      w.Init_Dessin();
      run.ajoute();
      essais::Dessine_Courbes_Projet();
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Courbes(w, 2)), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Blocs_Sur_Courbes(w)), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(w)), "") << nom;
    }
}

// A short span's texts outgrow its column and run on past its curves: the next span keeps the
// row, its axis at the same ordinate, but starts after them rather than under them, which would
// give the short span's figures to its curves. Where it no longer fits after them, it starts
// the next row.
TEST_F(CourbesTest, ASpanStartsAfterTheTextsOfTheSpanBefore) {
  struct Cas {
    const char* name;
    std::vector<double> l;
    bool meme_rangee;  // the third span after the second's texts, else on the next row
  } cases[] = {{"room after the texts", {4.0, 1.1, 4.0}, true}, {"no room after them", {5.5, 1.2, 5.5}, false}};
  for (const Cas& c : cases) {
    projets_types::Nouveau_Projet();
    w.Init_Dessin();
    for (int i = 1; i <= 3; ++i) exemples::Ajoute_Travee(i, i - 1, i == 3 ? 0 : i + 1, c.l[std::size_t(i - 1)], 0.25, 0.50, 0.20, 0.20, 0.030, 0.020);
    SubCalcul::FlDessinCourbes = true;
    Dessine_Courbe(Analyse(0), false);
    const std::size_t avant = Traits(w).size();
    Dessine_Courbe(Analyse(1), false);
    const std::vector<lisibilite::Travee_Courbes> deux = lisibilite::Travees_Courbes(w);
    ASSERT_EQ(deux.size(), 2u) << c.name;
    ASSERT_GT(deux[1].bloc.x2, deux[1].courbes.x2) << c.name << ": span 2's texts keep to its column";
    const auto l = Traits(w);
    ASSERT_GT(l.size(), avant);
    EXPECT_NEAR(l[avant].x1, (c.l[0] + 0.20) * gx, 1e-9) << c.name;  // span 2's axis, after span 1's support
    EXPECT_EQ(l[avant].y1, l[0].y1) << c.name;
    Dessine_Courbe(Analyse(2), true);
    const std::vector<lisibilite::Travee_Courbes> t = lisibilite::Travees_Courbes(w);
    ASSERT_EQ(t.size(), 3u) << c.name;
    EXPECT_EQ(t[2].calque, 0) << c.name;
    EXPECT_EQ(t[2].rangee == 0, c.meme_rangee) << c.name;
    if (c.meme_rangee) {
      EXPECT_GT(t[2].courbes.x1, t[1].bloc.x2) << c.name;
    }
    EXPECT_EQ(lisibilite::Liste(lisibilite::Blocs_Sur_Courbes(w)), "") << c.name;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Courbes(w, 2)), "") << c.name;
  }
}

namespace {

// Points per MN.m of a printed moment scale, "… moment 7.5 mm = 100 kNm" or "… moment 1 mm =
// 2500 kNm"; the scale chosen, 10 mm = 100 kNm, when none is printed.
double Points_Par_MNm(const std::vector<Texte>& t) {
  for (const Texte& x : t)
    if (const auto k = x.t.find("moment "); k != std::string::npos && x.t.find(" mm = ") != std::string::npos) {
      const std::string s = x.t.substr(k + 7);
      const double mm = std::stod(s), kNm = std::stod(s.substr(s.find("= ") + 2));
      return mm / kNm * 1000 * WDModule1::rex / 10;
    }
  return 10.0 / 100 * 1000 * WDModule1::rex / 10;
}

}  // namespace

// A span wider than the page at 2 cm a metre is drawn along the largest usual scale that holds
// it, printed with its texts: its axis ends at its length at that scale, the peak of its moment
// under its point load at the load's printed abscissa, and that peak's depth is the maximum
// moment P a (l - a) / l x 1.35 at the moment scale printed. Page widths 806 (landscape) and
// 559 points (portrait); 1/50 is 56.69 points a metre.
TEST_F(CourbesTest, ASpanWiderThanThePageIsDrawnAlongAScaleThatHoldsIt) {
  struct Cas {
    const char* name;
    bool paysage;
    double porte, a;  // span and the abscissa of its point load, m
    int echelle;      // (porte + 0.20) m in the page's width: 1/n
  };
  const Cas cas[] = {
      {"20 m, landscape", true, 20, 6, 75},     // 20.2 m needs 1/71
      {"20 m, portrait", false, 20, 6, 125},    // 1/102.4
      {"100 m, landscape", true, 100, 30, 400}, // 1/352.4
      {"100 m, portrait", false, 100, 30, 750}, // 1/508.1
  };
  for (const Cas& c : cas) {
    projets_types::Nouveau_Projet();
    w.MyPSetup->setLandscape(c.paysage);
    w.Init_Dessin();
    TPoutre& t = exemples::Ajoute_Travee(1, 0, 0, c.porte, 0.30, 1.0, 0.20, 0.20, 0, 0);
    t.Ch[1][1] = 0.20;
    t.Ch[1][3] = c.a;
    Courbes_Projet();
    const auto x = Textes(w);
    EXPECT_NE(Cherche(x, "Échelle réduite : longueurs 1/" + std::to_string(c.echelle)), nullptr) << c.name;
    const double gxr = 100 * WDModule1::rex / c.echelle;
    const auto l = Traits(w);
    ASSERT_GT(l.size(), 2u) << c.name;
    EXPECT_EQ(l[0].x1, 0) << c.name;
    EXPECT_NEAR(l[0].x2, c.porte * gxr, 1e-6) << c.name;
    const double axe = l[0].y1;
    const Trait* pic = &l[0];
    for (const Trait& s : l) {
      EXPECT_GE(std::min(s.x1, s.x2), 0) << c.name;
      EXPECT_LE(std::max(s.x1, s.x2), w.Largeur_Dessin) << c.name;
      EXPECT_GE(std::min(s.y1, s.y2), 0) << c.name;
      EXPECT_LE(std::max(s.y1, s.y2), w.Hauteur_Dessin) << c.name;
      if (s.couleur == 7 && s.y2 > pic->y2) pic = &s;
    }
    EXPECT_NE(Cherche(x, "G1 = 200.00   Q1 = 0.00   X = " + Module1::rtoa(c.a, 2)), nullptr) << c.name;
    EXPECT_NEAR(pic->x2, c.a * gxr, 1e-6) << c.name;
    const double mmax = 1.35 * 0.20 * c.a * (c.porte - c.a) / c.porte;
    EXPECT_NEAR((pic->y2 - axe) / Points_Par_MNm(x), mmax, 0.01 * mmax) << c.name;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Courbes(w, 2)), "") << c.name;
  }
}

// A long span among short ones: the short spans keep 2 cm a metre and their rows, the long one a
// row of its own along its own scale, and the span after it starts a new row.
TEST_F(CourbesTest, ALongSpanAmongShortOnesHasARowOfItsOwn) {
  exemples::Ajoute_Travee(1, 0, 2, 4.0, 0.30, 0.90, 0.25, 0.25, 0.030, 0.020);
  exemples::Ajoute_Travee(2, 1, 3, 30.0, 0.30, 0.90, 0.25, 0.25, 0.030, 0.020);
  exemples::Ajoute_Travee(3, 2, 0, 4.0, 0.30, 0.90, 0.25, 0.25, 0.030, 0.020);
  SubCalcul::FlDessinCourbes = true;
  std::vector<std::size_t> debut;  // each span's first line, its axis
  std::vector<std::size_t> textes;
  for (int i = 0; i < 3; ++i) {
    debut.push_back(Traits(w).size());
    textes.push_back(Textes(w).size());
    Dessine_Courbe(Analyse(i), i == 2);
  }
  const auto l = Traits(w);
  const auto x = Textes(w);
  // 30.25 m in 806 points: 1/125 (1/106.4).
  EXPECT_NEAR(l[debut[0]].x2, 4.25 * gx, 1e-9);
  EXPECT_EQ(l[debut[1]].x1, 0);
  EXPECT_NEAR(l[debut[1]].x2, 30.25 * 100 * WDModule1::rex / 125, 1e-9);
  EXPECT_EQ(l[debut[2]].x1, 0);
  EXPECT_NEAR(l[debut[2]].x2, 4 * gx, 1e-9);
  int echelles = 0;
  for (std::size_t k = 0; k < x.size(); ++k)
    if (x[k].t.rfind("Échelle réduite : longueurs ", 0) == 0) {
      ++echelles;
      EXPECT_EQ(x[k].t, "Échelle réduite : longueurs 1/125");
      EXPECT_GE(k, textes[1]);
      EXPECT_LT(k, textes[2]);
    }
  EXPECT_EQ(echelles, 1);
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Courbes(w, 2)), "");
}
