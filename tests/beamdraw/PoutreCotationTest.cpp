#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/SubDessin.h"
#include "drawing/sheet/Placement_Texte.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"

namespace {
// An elevation laid out by hand: left end at 100, top at 200, 50 points high, E points a metre.
void Place(double E, double porte, double apg, double apd) {
  SubDessin::E = E;
  SubDessin::Xd = 100;
  SubDessin::Yd = 200;
  SubDessin::Hd = 50;
  SubDessin::Ld = (porte + apg + apd) * E;
  SubCalcul::Porte = porte;
  SubCalcul::Apg = apg;
  SubCalcul::Apd = apd;
}
}  // namespace

TEST(CotationElevation, SpanTextInCentimetresWithThePrecastLength) {
  struct Cas {
    const char* name;
    double porte, apd;
    bool prefa;
    double apprefa;
    std::string texte;
  } cases[] = {
      {"whole centimetres", 4.13, 0.2, false, 0, "413"},
      {"a millimetre more", 4.125, 0.2, false, 0, Module1::rtoa(412.5, 1)},
      {"precast on two supports", 6, 0.2, true, 10, "600 ( Préfa. 620 )"},
      {"precast, no right support", 6, 0, true, 10, "600 ( Préfa. 610 )"},
      {"no bearing width", 6, 0.2, true, 0, "600"},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    Module1::Entet->Apprefa = c.apprefa;
    TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, c.porte, 0.2, 0.5, 0.2, c.apd, 0, 0);
    p.Fl_Prefa = c.prefa;
    Place(100, c.porte, 0.2, c.apd);
    SubCalcul::Espact = "7-";
    CotationElevation(p, *s.f, false);
    const auto t = s.Textes();
    // Preview: the support values and the span text, nothing of the bars or stirrups.
    ASSERT_EQ(t.size(), c.apd > 0 ? 3u : 2u) << c.name;
    EXPECT_EQ(t[1].texte, c.texte) << c.name;
    // Its ink 3 points above the line at 370: the parentheses go below the baseline.
    EXPECT_NEAR(t[1].y + Placement::Boite_Texte(t[1].texte, 0, 0, {12}).y2, 367, 1e-9) << c.name;
    EXPECT_NEAR((t[1].x + t[1].droite) / 2, 100 + (0.2 + c.porte / 2) * 100, 1e-9) << c.name;
    EXPECT_EQ(SubCalcul::Espact, "7-") << c.name;
  }
}

TEST(CotationElevation, StirrupSpacingsTickedAndLabelledInTurn) {
  FeuillePoutre s;
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 4, 0.2, 0.5, 0.2, 0.2, 0, 0);
  Place(100, 4, 0.2, 0.2);
  SubCalcul::Nli = 1;
  SubCalcul::AI.Clear();
  SubCalcul::Espact = "7-3x15-";
  const auto debut = s.f->Dim_Liste;
  CotationElevation(p, *s.f, true);
  EXPECT_EQ(SubCalcul::Espact, "");
  const double x0 = 120, yB = 250;
  std::vector<double> ticks;
  for (const auto& l : s.Lignes(debut))
    if (l.x1 == l.x2 && l.y1 == yB + 75 && l.y2 == yB + 85) ticks.push_back(l.x1 - x0);
  ASSERT_EQ(ticks.size(), 5u);  // the left face, then 7, 22, 37, 52 cm
  const double attendu[] = {0, 7, 22, 37, 52};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(ticks[i], attendu[i], 1e-9) << i;
  // Each label centred on its group, so that it reads against its own ticks.
  auto centre = [](const std::string& t, double x, double y) {
    const Placement::Boite b = Placement::Boite_Texte(t, x, y, {});
    return (b.x1 + b.x2) / 2;
  };
  const auto sept = s.Texte("7", debut);
  ASSERT_TRUE(sept);
  EXPECT_NEAR(centre("7", sept->x, sept->y), x0 + 3.5, 1e-9);
  EXPECT_DOUBLE_EQ(sept->y, yB + Sous_Poutre.cadres - SubDessin::Etiquette_Cadres_Dessus);
  const auto groupe = s.Texte("3x15", debut);
  ASSERT_TRUE(groupe);
  EXPECT_NEAR(centre("3x15", groupe->x, groupe->y), x0 + 7 + 22.5, 1e-9);
  EXPECT_DOUBLE_EQ(groupe->y, yB + Sous_Poutre.cadres + SubDessin::Etiquette_Cadres_Dessous);
}

TEST(CotationElevation, LabelsOfOneSpacingAndNarrowGroupsThatNeverTouch) {
  struct Cas {
    const char* name;
    std::string espact, label;
  } cases[] = {
      {"one of 20", "5-1x20-", "20"},
      {"after an 8-point group", "5-8-10-", "10"},
      {"after a 12-point group", "5-12-10-", "10"},
      {"narrow groups", "2x3-4-1-5-1-2x2-", "2x2"},
      {"many narrow groups", "1-1-1-1-1-1-1-1-", "1"},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 4, 0.2, 0.5, 0.2, 0.2, 0, 0);
    Place(100, 4, 0.2, 0.2);  // 1 cm is 1 point
    SubCalcul::Nli = 1;
    SubCalcul::AI.Clear();
    SubCalcul::Espact = c.espact;
    const auto debut = s.f->Dim_Liste;
    CotationElevation(p, *s.f, true);
    const auto t = s.Textes(debut);
    ASSERT_GE(t.size(), 3u) << c.name;
    EXPECT_EQ(t.back().texte, c.label) << c.name;
    // The third label has room over its group, above the line again.
    if (c.espact == "5-8-10-" || c.espact == "5-12-10-") {
      const double depart = 120 + 5 + (c.espact == "5-8-10-" ? 8 : 12);
      const Placement::Boite b = Placement::Boite_Texte(t.back().texte, t.back().x, t.back().y, {});
      EXPECT_NEAR((b.x1 + b.x2) / 2, depart + 5, 1e-9) << c.name;
      EXPECT_DOUBLE_EQ(t.back().y, 250 + Sous_Poutre.cadres - SubDessin::Etiquette_Cadres_Dessus) << c.name;
    }
    // No two labels of the chain touch, and no tick runs through one.
    std::vector<Placement::Boite> b;
    for (const auto& e : t)
      if (e.y == 320 || e.y == 350) b.push_back(Placement::Boite_Texte(e.texte, e.x, e.y, {}));
    for (std::size_t i = 0; i < b.size(); ++i) {
      for (std::size_t j = i + 1; j < b.size(); ++j) EXPECT_FALSE(b[i].Touche(b[j])) << c.name << " " << i << " " << j;
      for (const auto& l : s.Lignes(debut)) EXPECT_FALSE(b[i].Coupe({l.x1, l.y1}, {l.x2, l.y2})) << c.name << " " << i;
    }
  }
}

// Groups narrower than their labels at 2 cm/m (a 2x11 group is 12.5 points wide): when the
// places centred on a group are taken, its label stays over its own group, lifted with a leader
// if need be, never over the next one ("2x11" over a 13 cm space, "10" inside a 20 cm one).
TEST(CotationElevation, ACrowdedStirrupLabelStaysOverItsOwnGroup) {
  for (const char* espact : {"7-2x11-13-10-20-2x11-13-10-20-2x11-13-10-20-3x25-",
                             "5-2x9-12-2x11-13-10-2x11-13-10-2x9-12-4x15-", "6-4x9-3x11-13-2x15-20-25-3x30-"}) {
    FeuillePoutre s;
    TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 4, 0.2, 0.5, 0.2, 0.2, 0, 0);
    const double E = 2 * 72 / 2.54;
    Place(E, 4, 0.2, 0.2);
    SubCalcul::Nli = 1;
    SubCalcul::AI.Clear();
    SubCalcul::AI(0, 2) = -0.2;
    SubCalcul::Espact = espact;
    CotationElevation(p, *s.f, true);
    const lisibilite::Lecture_Cotes l = lisibilite::Lit_Cotes(*s.f, {{s.f->Actif_Layer, {E / 100}}});
    EXPECT_EQ(lisibilite::Liste(l.defauts), "") << espact;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "") << espact;
  }
}

TEST(CotationElevation, BarStartsChainedInTheSpanAndAboveInTheSupport) {
  FeuillePoutre s;
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 4, 0.2, 0.5, 0.2, 0.2, 0, 0);
  Place(100, 4, 0.2, 0.2);
  SubCalcul::AI.Clear();
  SubCalcul::Nli = 4;
  SubCalcul::AI(0, 2) = -0.1;
  SubCalcul::AI(1, 2) = 0.5;
  SubCalcul::AI(2, 2) = -0.053;
  SubCalcul::AI(3, 2) = -0.1;  // where layer 0 starts: nothing
  SubCalcul::Espact.clear();
  const auto debut = s.f->Dim_Liste;
  CotationElevation(p, *s.f, true);
  std::vector<Trait> chaine, support;
  for (const auto& l : s.Lignes(debut)) {
    if (l.y1 == 300 && l.y2 == 300) chaine.push_back(l);
    if (l.y1 == 280 && l.y2 == 280) support.push_back(l);
  }
  ASSERT_EQ(chaine.size(), 2u);
  Attendu(chaine[0], 105, 300, 125, 300);       // layer 0: 10 cm into the support
  Attendu(chaine[1], 115, 300, 175, 300);       // layer 1: from the inner face to 0.5 m
  ASSERT_EQ(support.size(), 1u);
  Attendu(support[0], 110, 280, 125.3, 280);    // start 114.7 rounded to 115
  EXPECT_TRUE(s.Texte("10", debut));
  EXPECT_TRUE(s.Texte("50", debut));
  EXPECT_TRUE(s.Texte("5", debut));
}

// Layer 0 starting in the span, 2.5 cm from the left support's inner face, and layer 1 at
// 35 cm: the chain runs from the face, ticked there, each value the distance between its own
// ticks ("3" and 32.5 cm rounded, not "3" and "35" over 2.5 and 30 cm). A layer starting in the span short
// of where the chain has reached is dimensioned from the face on the line above.
TEST(CotationElevation, BarStartsInTheSpanChainedFromTheInnerFace) {
  FeuillePoutre s;
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 4, 0.2, 0.5, 0.2, 0.2, 0, 0);
  const double E = 2 * 72 / 2.54;
  Place(E, 4, 0.2, 0.2);
  SubCalcul::AI.Clear();
  SubCalcul::Nli = 3;
  SubCalcul::AI(0, 2) = 0.025;
  SubCalcul::AI(1, 2) = 0.35;
  SubCalcul::AI(2, 2) = 0.1;
  SubCalcul::Espact.clear();
  const auto debut = s.f->Dim_Liste;
  SubDessin::Debut_Textes(*s.f);
  SubDessin::Differe = true;
  CotationElevation(p, *s.f, true);
  SubDessin::Pose_Textes(*s.f);
  SubDessin::Differe = false;
  const double face = 100 + 0.2 * E, yB = 250;
  std::vector<double> chaine, dessus;
  for (const auto& l : s.Lignes(debut)) {
    if (l.x1 == l.x2 && l.y1 == yB + 45 && l.y2 == yB + 55) chaine.push_back((l.x1 - face) / E * 100);
    if (l.x1 == l.x2 && l.y1 == yB + 25 && l.y2 == yB + 35) dessus.push_back((l.x1 - face) / E * 100);
  }
  ASSERT_EQ(chaine.size(), 3u);
  const double attendu[] = {0, 2.5, 35};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(chaine[i], attendu[i], 1e-9) << i;
  ASSERT_EQ(dessus.size(), 2u);
  EXPECT_NEAR(dessus[0], 0, 1e-9);
  EXPECT_NEAR(dessus[1], 10, 1e-9);
  EXPECT_TRUE(s.Texte("3", debut));
  EXPECT_TRUE(s.Texte("32", debut) || s.Texte("33", debut));
  EXPECT_TRUE(s.Texte("10", debut));
  EXPECT_FALSE(s.Texte("35", debut));
  const lisibilite::Lecture_Cotes l = lisibilite::Lit_Cotes(*s.f, {{s.f->Actif_Layer, {E / 100}}});
  EXPECT_EQ(lisibilite::Liste(l.defauts), "");
}

// Three layers starting 18.5, 9.7 and 1.3 cm into the support: dimensioned each from the inner
// face, "19" stood beside ticks 8.8, 8.4 and 1.3 cm apart, none of them its own. They chain
// through the face instead, each value between its own ticks; so do two layers starting in the
// span short of where the first line has reached.
TEST(CotationElevation, StartsOnTheLineAboveChainThroughTheFace) {
  struct Cas {
    const char* name;
    std::vector<double> debuts;  // layers 1.., layer 0 starting 20 cm into the support
    std::vector<double> traits;  // cm from the inner face
    std::vector<std::string> valeurs, absentes;
  } cases[] = {
      {"three in the support", {-0.185, -0.097, -0.013}, {-18.5, -9.7, -1.3, 0}, {"9", "8", "1"}, {"19", "10"}},
      {"in the span", {0.6, 0.3, 0.15}, {0, 15, 30}, {"15"}, {"30"}},
  };
  for (const Cas& c : cases) {
    FeuillePoutre s;
    TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 4, 0.2, 0.5, 0.25, 0.2, 0, 0);
    const double E = 2 * 72 / 2.54;
    Place(E, 4, 0.25, 0.2);
    SubCalcul::AI.Clear();
    SubCalcul::Nli = int(c.debuts.size()) + 1;
    SubCalcul::AI(0, 2) = -0.2;
    for (std::size_t i = 0; i < c.debuts.size(); ++i) SubCalcul::AI(int(i) + 1, 2) = c.debuts[i];
    SubCalcul::Espact.clear();
    const auto debut = s.f->Dim_Liste;
    CotationElevation(p, *s.f, true);
    const double face = 100 + 0.25 * E, yB = 250;
    std::vector<double> dessus;
    for (const auto& l : s.Lignes(debut))
      if (l.x1 == l.x2 && l.y1 == yB + 25 && l.y2 == yB + 35) dessus.push_back((l.x1 - face) / E * 100);
    ASSERT_EQ(dessus.size(), c.traits.size()) << c.name;
    // The farthest start at a whole point, as before: the others follow it.
    for (std::size_t i = 0; i < dessus.size(); ++i)
      EXPECT_NEAR(dessus[i] - dessus[0], c.traits[i] - c.traits[0], 1e-9) << c.name << " " << i;
    for (const std::string& v : c.valeurs) EXPECT_TRUE(s.Texte(v, debut)) << c.name << " " << v;
    for (const std::string& v : c.absentes) EXPECT_FALSE(s.Texte(v, debut)) << c.name << " " << v;
    const lisibilite::Lecture_Cotes l = lisibilite::Lit_Cotes(*s.f, {{s.f->Actif_Layer, {E / 100}}});
    EXPECT_EQ(lisibilite::Liste(l.defauts), "") << c.name;
  }
}

// A span text wider than the span's ticks is lifted, its leader ending between them.
TEST(CotationElevation, ASpanTextTooWideForItsTicksIsLifted) {
  FeuillePoutre s;
  Module1::Entet->Apprefa = 10;
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 0.5, 0.2, 0.5, 0.2, 0.2, 0, 0);
  p.Fl_Prefa = true;
  Place(100, 0.5, 0.2, 0.2);
  CotationElevation(p, *s.f, false);
  const auto t = s.Texte("50 ( Préfa. 70 )");
  ASSERT_TRUE(t);
  EXPECT_LT(t->y, 367);
  const lisibilite::Lecture_Cotes l = lisibilite::Lit_Cotes(*s.f, {{s.f->Actif_Layer, {1.0}}});
  EXPECT_EQ(lisibilite::Liste(l.defauts), "");
  EXPECT_EQ(l.valeurs, 3);
}

// Single spacings a few points wide under a bar-start chain, at 30 points a metre (a 23 cm
// interval is 6.9 points, its label 12): the labels have room on their two rows only once their
// neighbours move aside within their own groups. Lifted instead over the bar starts' line, with
// their leaders across it, they would read as that chain's values.
TEST(CotationElevation, CrowdedStirrupLabelsMakeRoomOnTheirRowsRatherThanHangOverAnotherChain) {
  for (const char* espact : {"3x21-21-23-26-29-21-23-26-3x29-", "4-22-19-23-21-25-3x30-", "2x19-21-23-26-29-34-35-4x40-"}) {
    FeuillePoutre s;
    TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 4, 0.2, 0.5, 0.2, 0.2, 0, 0);
    const double E = 30;
    Place(E, 4, 0.2, 0.2);
    SubCalcul::Nli = 2;
    SubCalcul::AI.Clear();
    SubCalcul::AI(0, 2) = -0.2;
    SubCalcul::AI(1, 2) = 2.5;
    SubCalcul::Espact = espact;
    const auto debut = s.f->Dim_Liste;
    CotationElevation(p, *s.f, true);
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Renvois(*s.f)), "") << espact;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Lit_Cotes(*s.f, {{s.f->Actif_Layer, {E / 100}}}).defauts), "") << espact;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "") << espact;
    // Every group's label is drawn and stands on a row of its line, 10 points over it or 20
    // under: each matched to a text of its own, one on a row first.
    const double yc = 250 + Sous_Poutre.cadres;
    const auto sur_un_rang = [&](const Ecrit& t) {
      return t.y == yc - SubDessin::Etiquette_Cadres_Dessus || t.y == yc + SubDessin::Etiquette_Cadres_Dessous;
    };
    const std::vector<Ecrit> textes = s.Textes(debut);
    std::vector<bool> pris(textes.size());
    std::string reste = espact;
    for (std::size_t tiret; (tiret = reste.find('-')) != std::string::npos; reste.erase(0, tiret + 1)) {
      const std::string label = reste.substr(0, tiret);
      std::optional<std::size_t> k;
      for (const bool rang : {true, false})
        for (std::size_t i = 0; i < textes.size() && !k; ++i)
          if (!pris[i] && textes[i].texte == label && (!rang || sur_un_rang(textes[i]))) k = i;
      ASSERT_TRUE(k) << espact << ": no label \"" << label << "\"";
      pris[*k] = true;
      EXPECT_TRUE(sur_un_rang(textes[*k])) << espact << ": \"" << label << "\" at " << textes[*k].y;
    }
  }
}
