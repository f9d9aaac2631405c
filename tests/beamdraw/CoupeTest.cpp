// The section's layout, its two entries (beam sheet and preview) and its overall dimensions.
#include <gtest/gtest.h>

#include "beamdraw/Trace.h"
#include "beamdraw/Dessin_Poutre.h"
#include "tests/beamdraw/Coupe.h"
#include "tests/beamdraw/Lisibilite.h"

TEST(TexteCentimetres, OneDecimalOnlyOffAWholeCentimetre) {
  const struct {
    double v;
    const char* texte;
  } cases[] = {{0.45, "45"}, {0.455, "45.5"}, {0.125, "12.5"}, {0.12, "12"}, {0.2, "20"},
               {-0.05, "-5"}, {0.1204, "12"}, {1.5, "150"}};
  for (const auto& c : cases) EXPECT_EQ(SubDessin::Texte_Centimetres(c.v), c.texte) << c.v;
}

TEST_F(Coupe, TheTopFaceClearsWhateverStandsAboveIt) {
  const struct {
    const char* name;
    int L_attente_At;
    double Lh;
    int Diam;
    double Y, mrel1;
  } cases[] = {
      {"nothing above the top face", 0, 0, 0, 40, 0},
      {"transverse bars 500 mm above: 70.87 rounds to 71", 500, 0, 0, 81, 0.5},
      {"a group without diameter is no group", 0, 1.2, 0, 40, 0},
      {"a group of 12 mm standing 1.2 m above", 0, 1.2, 12, 180, 1.2},
      {"the longer of the two", 500, 0.3, 12, 81, 0.5},
  };
  for (const auto& c : cases) {
    t.L_attente_At = c.L_attente_At;
    t.Attentes[1].Lh = c.Lh;
    t.Attentes[1].Diam = c.Diam;
    Place();
    EXPECT_EQ(SubDessin::Y, c.Y) << c.name;
    EXPECT_DOUBLE_EQ(SubDessin::mrel1, c.mrel1) << c.name;
  }
}

TEST_F(Coupe, LaysTheSectionOutAtItsScale) {
  t.Don[5] = -0.2;
  t.Don[6] = 0.15;
  t.Don[9] = 0.05;
  t.Don[10] = -0.02;
  t.Don[11] = 0.04;
  t.Don[12] = 0.06;
  Place();
  EXPECT_DOUBLE_EQ(SubDessin::E, E);
  EXPECT_DOUBLE_EQ(f->Echelle, 20);
  EXPECT_NEAR(SubDessin::Lc, 28.35, 0.01);
  EXPECT_NEAR(SubDessin::Hc, 70.87, 0.01);
  EXPECT_NEAR(SubDessin::Yg, 0.2 * E, 1e-9);  // the depth; the sign says how the slab meets
  EXPECT_NEAR(SubDessin::Yd, 0.15 * E, 1e-9);
  EXPECT_NEAR(SubDessin::DYg, 0.05 * E, 1e-9);
  EXPECT_NEAR(SubDessin::DYd, -0.02 * E, 1e-9);
  EXPECT_NEAR(SubDessin::Pg, 0.04 * E, 1e-9);
  EXPECT_NEAR(SubDessin::Pd, 0.06 * E, 1e-9);
}

TEST_F(Coupe, ThePreviewDrawsTheBeamAsEnteredAtOneToTwenty) {
  // Whatever an earlier beam sheet left: another scale, the design's sizes, bars.
  SubDessin::Ecc = 3.2;
  SubCalcul::Ht = 0.7;
  SubCalcul::B0 = 0.8;
  SubCalcul::Nli = 1;
  SubCalcul::AI(0, 0) = 3;
  t.Don[1] = 0.3;
  t.Don[2] = 1;
  t.FlCoupe = false;  // the preview shows it all the same
  Dessine_Coupe(t, *f, false);
  EXPECT_EQ(SubDessin::Ecc, 5);
  EXPECT_EQ(SubCalcul::Ht, 1);
  EXPECT_EQ(SubCalcul::B0, 0.3);
  EXPECT_NEAR(SubDessin::Hc, 141.73, 0.01);
  EXPECT_EQ(SubDessin::X, 0);
  EXPECT_EQ(SubDessin::Y, 40);
  EXPECT_TRUE(Objets<Objet_Oval>().empty());  // no reinforcement
  EXPECT_TRUE(Objets<Objet_RRect>().empty());
  ASSERT_TRUE(Texte("100"));
  EXPECT_DOUBLE_EQ(Texte("100")->x, 10);  // the height, left of the web
  const auto l = Lignes();
  // The web's left face from the formwork's last line (no slab): bottom corner at x 100.
  EXPECT_DOUBLE_EQ(l.back().x1, 100);

  // The preview then draws the starter bars from the web's left face itself.
  t.Attentes[0] = {.Diam = 10, .yd = 0, .Lb = 0.2, .Lh = 0.3};
  SubDessin::X += 100;
  const auto avant = f->Dim_Liste;
  CoupeFerraillageAttentes(t, *f);
  EXPECT_DOUBLE_EQ(Lignes(avant).at(1).x1, 100);
}

TEST_F(Coupe, TheBeamSheetAddsTheBarsAfterTheFormwork) {
  SubCalcul::Nli = 1;
  SubCalcul::AI(0, 0) = 2;
  SubCalcul::S1 = 2;
  Dessine_Coupe(t, *f, true);
  EXPECT_EQ(SubDessin::X, 630);  // the bars moved it to the web's left face
  EXPECT_EQ(f->Echelle, 20);
  EXPECT_EQ(Objets<Objet_Oval>().size(), 4u);
  EXPECT_EQ(Objets<Objet_RRect>().size(), 1u);
  // Dimensions first (a text), then the formwork, then the bars.
  EXPECT_NE(dynamic_cast<Objet_String*>(f->Liste_Objet[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<Objet_Oval*>(f->Liste_Objet[std::size_t(f->Dim_Liste - 5)].get()),
            nullptr);
}

TEST_F(Coupe, DimensionsAPlainSectionWithEightObjects) {
  Dimensions(0.2, 0.45);
  Dessine(CotationCoupe);
  const double X = 530, Y = 40, Hc = 0.45 * E, Lc = 0.2 * E, yb = Y + Hc;
  ASSERT_EQ(f->Dim_Liste - debut, 8);
  const auto tx = Textes(debut);
  ASSERT_EQ(tx.size(), 2u);
  EXPECT_EQ(tx[0].texte, "45");
  // Ending 2 points short of its ticks, its box centred on the height.
  EXPECT_NEAR(tx[0].droite, X + 28, 1e-9);
  const Placement::Boite h = Placement::Boite_Texte("45", 0, tx[0].y, {});
  EXPECT_NEAR((h.y1 + h.y2) / 2, Y + Hc / 2, 1e-9);
  EXPECT_EQ(tx[1].texte, "20");
  EXPECT_NEAR(tx[1].x, X + 90 + Lc / 2, 1e-9);
  EXPECT_NEAR(tx[1].y, yb + 30, 1e-9);
  const auto l = Lignes(debut);
  ASSERT_EQ(l.size(), 6u);
  Attendu(l[0], X + 35, Y - 5, X + 35, yb + 5);
  Attendu(l[1], X + 30, Y, X + 40, Y);
  Attendu(l[2], X + 30, yb, X + 40, yb);
  Attendu(l[3], X + 95, yb + 35, X + 105 + Lc, yb + 35);
  Attendu(l[4], X + 100, yb + 30, X + 100, yb + 40);
  Attendu(l[5], X + 100 + Lc, yb + 30, X + 100 + Lc, yb + 40);
  for (const auto& e : l) EXPECT_EQ(e.ep, 0.25);
}

TEST_F(Coupe, FacingBricksAndBattersAddTheirTicksAndTexts) {
  Dimensions(0.2, 0.455);
  t.Planelles = {4, 3, 0};
  t.Fruit_g = 0.05;
  t.Fruit_d = -0.02;  // leaning in: no text, no tick, the line running its overrun past the face
  Dessine(CotationCoupe);
  const double X = 530, Y = 40, x0 = X + 100, Lc = 0.2 * E, yf = Y + 0.455 * E;
  const double pB = 0.03 * E, pG = 0.04 * E, fg = 0.05 * E;
  EXPECT_NEAR(pB, 4.25, 0.01);
  // The bottom face's dimensions stand under the bottom bricks.
  const double yb = yf + pB;
  const auto l = Lignes(debut);
  ASSERT_EQ(l.size(), 12u);
  Attendu(l[0], X + 35, Y - 5, X + 35, yf + 5 + pB);  // reaches under the bricks
  Attendu(l[3], X + 30, yf + pB, X + 40, yf + pB);    // the bricks' underside
  // The bricks' 3, taller than their 4.25 points, points into them.
  Attendu(l[4], X + 29, yf + pB / 2, X + 34, yf + pB / 2);
  Attendu(l[5], x0 - 5 - pG - fg, yb + 35, x0 + Lc + 5, yb + 35);
  // The batter, wider than the bricks, from the face on a line of its own 15 points lower:
  // beside the bricks' tick its 5 would read as the 1.4 cm between the two ticks.
  Attendu(l[8], x0 - fg, yb + 45, x0 - fg, yb + 55);  // batter tick
  Attendu(l[9], x0 - fg - 5, yb + 50, x0 + 5, yb + 50);
  Attendu(l[10], x0, yb + 45, x0, yb + 55);
  Attendu(l[11], x0 - pG, yb + 30, x0 - pG, yb + 40);  // brick tick
  const auto tx = Textes(debut);
  ASSERT_EQ(tx.size(), 5u);
  EXPECT_EQ(tx[0].texte, "45.5");
  EXPECT_EQ(tx[1].texte, "3");
  const Placement::Boite b = Placement::Boite_Texte("3", 0, tx[1].y, {});
  EXPECT_NEAR((b.y1 + b.y2) / 2, yf + pB / 2, 1e-9);
  EXPECT_EQ(tx[3].texte, "5");  // left texts end 3 points left of their tick
  EXPECT_NEAR(tx[3].droite, x0 - 3 - fg, 1e-9);
  EXPECT_NEAR(tx[3].y, yb + 45, 1e-9);
  EXPECT_EQ(tx[4].texte, "4");
  EXPECT_NEAR(tx[4].droite, x0 - 3 - pG, 1e-9);
  EXPECT_NEAR(tx[4].y, yb + 30, 1e-9);
  const lisibilite::Lecture_Cotes c = lisibilite::Lit_Cotes(*f, {{f->Actif_Layer, {E / 100}}});
  EXPECT_EQ(lisibilite::Liste(c.defauts), "");
  EXPECT_EQ(c.valeurs, 3);  // the width, the batter, the bricks
}

// A batter leaning in on the side of a facing brick: the width's line still reaches the brick's
// tick, so that its value reads its own interval and not the web's width.
TEST_F(Coupe, AFacingBrickBesideABatterLeaningInKeepsItsInterval) {
  Dimensions(0.3, 0.5);
  t.Planelles = {20, 0, 0};
  t.Fruit_g = -0.3;
  Dessine(CotationCoupe);
  const lisibilite::Lecture_Cotes c = lisibilite::Lit_Cotes(*f, {{f->Actif_Layer, {E / 100}}});
  EXPECT_EQ(lisibilite::Liste(c.defauts), "");
  EXPECT_EQ(c.valeurs, 2);  // the width, the bricks
}

// Whole sections at the scale the beam sheet gives them, on a landscape and on a portrait sheet:
// no text crossed or touched by a line (the marks' frames included), none on another, nothing
// off the page. Each case once ran a line through a text or off the page.
TEST(CoupeLisible, TheSectionsTextsStandClearOfItsLines) {
  const struct {
    const char* name;
    int nlp;  // skin bars
    void (*prepare)(TPoutre&);
  } cases[] = {
      {"skin bars beside a 20 cm facing brick: the marks stood in its hatching", 6,
       [](TPoutre& t) { t.Planelles = {20, 0, 0}; }},
      {"one row of skin bars level with a slab's underside: its outline ran through their mark", 2,
       [](TPoutre& t) { t.Don[2] = 0.5, t.Don[5] = 0.29; }},
      {"a 50 cm bottom brick holding the width value: its hatching ran through it", 6,
       [](TPoutre& t) { t.Planelles = {0, 50, 0}; }},
      {"a 30 cm facing brick under the right slab: it ran through the slab's level values", 6,
       [](TPoutre& t) { t.Don[6] = 0.4, t.Planelles = {0, 0, 30}; }},
      {"a left batter as deep as the beam: its face ran through the height value and off a portrait page", 6,
       [](TPoutre& t) { t.Fruit_g = 0.9; }},
      {"a right batter leaning left past the section's left side and the page's edge", 6,
       [](TPoutre& t) { t.Fruit_d = -1.2; }},
  };
  for (const bool paysage : {true, false})
    for (const auto& c : cases) {
      FeuillePoutre s(paysage);
      TPoutre t;
      t.Init();
      t.Don[1] = 0.3;
      t.Don[2] = 0.9;
      c.prepare(t);
      SubCalcul::B0 = t.Don[1];
      SubCalcul::Ht = t.Don[2];
      SubCalcul::Enro = Module1::Entet->Enr_vertical;
      SubCalcul::AI.Clear();
      SubCalcul::Nli = 1;
      SubCalcul::AI(0, 0) = 3;
      SubCalcul::S1 = 2;
      SubCalcul::T = {};
      SubCalcul::Nlp = c.nlp;
      SubDessin::nbb = 9;
      // Where the beam sheet holds the section: right of the schedule, or under it, moved right
      // as far as its left values need.
      Cadre_Coupe cadre;
      cadre.x = paysage ? 530 : 10;
      cadre.y = paysage ? 0 : 300;
      cadre.hauteur = paysage ? 230 : 150;
      cadre.gauche = paysage ? 500 : 4;
      const Place_Coupe p = Place_Coupe_Poutre(t, double(s.f->Largeur_Dessin), WDModule1::rex, cadre);
      SubDessin::Ecc = p.ecc;
      cadre.x = p.x;
      Dessine_Coupe(t, *s.f, true, cadre);
      const std::string cas = std::string(c.name) + (paysage ? "" : ", portrait");
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "") << cas;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Renvois(*s.f)), "") << cas;
      EXPECT_EQ(SubDessin::nbb, 10) << cas;  // both marks drawn
    }
}
