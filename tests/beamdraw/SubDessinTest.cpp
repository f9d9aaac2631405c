#include "beamdraw/SubDessin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"

namespace {
constexpr double rex = 72 / 2.54;
}

TEST(EchellesVues, ElevationFitsTheSheetLessThirtyPoints) {
  struct Cas {
    const char* name;
    double longueur, largeur, ece;
  } cases[] = {
      {"6.4 m on 842 points", 6.4, 842, 2},
      {"14.32 m rounds to 812", 14.32, 842, 2},
      {"14.34 m rounds to 813", 14.34, 842, 1.9},
      {"20 m after six steps", 20, 842, 2 - 0.1 - 0.1 - 0.1 - 0.1 - 0.1 - 0.1},
  };
  for (const auto& c : cases) {
    const double ece = SubDessin::Echelle_Elevation(c.longueur, c.largeur, rex);
    EXPECT_EQ(ece, c.ece) << c.name;  // repeated subtraction, never rounded
    EXPECT_LE(std::round(c.longueur * ece * rex), c.largeur - 30) << c.name;
  }
  EXPECT_LT(SubDessin::Echelle_Elevation(20, 842, rex), 1.4);
}

TEST(EchellesVues, SectionAtMost230Points) {
  double dix = 5;
  for (int i = 0; i < 10; ++i) dix -= 0.1;
  EXPECT_EQ(SubDessin::Echelle_Coupe(0.5, rex), 5);
  EXPECT_EQ(SubDessin::Echelle_Coupe(1.62, rex), 5);  // 229.6 points
  EXPECT_EQ(SubDessin::Echelle_Coupe(2, rex), dix);
  EXPECT_DOUBLE_EQ(SubDessin::Echelle_Coupe(2, rex), 4.0000000000000036);
  EXPECT_NEAR(2 * SubDessin::Echelle_Coupe(2, rex) * rex, 226.77, 0.01);
}

TEST(EchellesVues, StopAtATenthOfACentimetrePerMetre) {
  const double ece = SubDessin::Echelle_Elevation(5000, 842, rex);
  EXPECT_NEAR(ece, 0.1, 1e-9);
  EXPECT_NEAR(SubDessin::Echelle_Coupe(1000, rex), 0.1, 1e-9);
  EXPECT_GT(100 / ece, 0);
  EXPECT_TRUE(std::isfinite(100 / ece));
}

TEST(Numerote, BoxWidensFromTwoDigits) {
  for (int n : {9, 10}) {
    FeuillePoutre s;
    const auto debut = s.f->Dim_Liste;
    SubDessin::Numerote(*s.f, n, 100, 200);
    const auto t = s.Textes(debut);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].texte, std::to_string(n));
    EXPECT_DOUBLE_EQ(t[0].x, 103);
    EXPECT_DOUBLE_EQ(t[0].y, 206);
    const auto r = s.Objets<Objet_Rect>(debut);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0]->Min_x, 100);
    EXPECT_DOUBLE_EQ(r[0]->Min_y, 194);
    EXPECT_DOUBLE_EQ(r[0]->Max_x, n < 10 ? 114 : 121);
    EXPECT_DOUBLE_EQ(r[0]->Max_y, 208);
  }
}

TEST(Cote_horizontal, TicksLineAndValueAtTheScale) {
  FeuillePoutre s;
  SubDessin::E = 2 * rex;
  SubDessin::Cote_horizontal(*s.f, 100, 300, 0, 100, 2.5, true, true, true);
  const auto l = s.Lignes();
  ASSERT_EQ(l.size(), 3u);
  Attendu(l[0], 100, 295, 100, 305);
  Attendu(l[1], 241.73, 295, 241.73, 305);
  Attendu(l[2], 95, 300, 246.73, 300);
  EXPECT_DOUBLE_EQ(l[2].ep, 0.25);
  const auto t = s.Textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].texte, "250");
  EXPECT_NEAR(t[0].x, 165.87, 0.01);
  EXPECT_DOUBLE_EQ(t[0].y, 297);
}

TEST(Cote_horizontal, FlagsOffAndZeroLength) {
  FeuillePoutre s;
  SubDessin::E = 2 * rex;
  SubDessin::Cote_horizontal(*s.f, 10, 20, 0, 100, 1, false, false, false);
  auto l = s.Lignes();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_TRUE(s.Textes().empty());
  const auto debut = s.f->Dim_Liste;
  SubDessin::Cote_horizontal(*s.f, 10, 20, 0, 100, 0, true, true, false);
  l = s.Lignes(debut);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_DOUBLE_EQ(l[0].x1, l[1].x1);
  Attendu(l[2], 5, 20, 15, 20);
}

TEST(Hachure, TwoWalkingPointsAtFortyFiveDegrees) {
  struct Cas {
    const char* name;
    double x1, y1, x2, y2, pas;
    std::vector<Trait> lignes;
  } cases[] = {
      {"square through its corners", 0, 0, 16, 16, 8,
       {{0, 8, 8, 0}, {0, 16, 16, 0}, {8, 16, 16, 8}, {8, 16, 16, 8}}},
      {"wide rectangle", 0, 0, 100, 50, 8,
       {{0, 8, 8, 0}, {0, 16, 16, 0}, {0, 24, 24, 0}, {0, 32, 32, 0}, {0, 40, 40, 0},
        {0, 48, 48, 0}, {6, 50, 56, 0}, {14, 50, 64, 0}, {22, 50, 72, 0}, {30, 50, 80, 0},
        {38, 50, 88, 0}, {46, 50, 96, 0}, {54, 50, 100, 4}, {62, 50, 100, 12},
        {70, 50, 100, 20}, {78, 50, 100, 28}, {86, 50, 100, 36}, {94, 50, 100, 44},
        {94, 50, 100, 44}}},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    SubDessin::Hachure(*s.f, c.x1, c.y1, c.x2, c.y2, c.pas);
    const auto l = s.Lignes();
    ASSERT_EQ(l.size(), c.lignes.size()) << c.name;
    for (std::size_t i = 0; i < l.size(); ++i) {
      SCOPED_TRACE(std::string(c.name) + ", line " + std::to_string(i));
      Attendu(l[i], c.lignes[i].x1, c.lignes[i].y1, c.lignes[i].x2, c.lignes[i].y2, 1e-9);
      EXPECT_DOUBLE_EQ(l[i].ep, 0.25);
    }
  }
}

TEST(Hachure, NarrowerThanTheStepRunsEdgeToEdge) {
  FeuillePoutre s;
  SubDessin::Hachure(*s.f, 0, 0, 4, 30, 8);
  const auto l = s.Lignes();
  ASSERT_FALSE(l.empty());
  // Q turns the top-right corner in the first pass; P leaves the left edge only at the bottom.
  for (const auto& t : l) {
    EXPECT_DOUBLE_EQ(t.x2, 4);
    if (t.y1 < 30) {
      EXPECT_DOUBLE_EQ(t.x1, 0);
    }
  }
}

TEST(Hachure, NothingForABadStepOrReversedCorners) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Cas {
    const char* name;
    double x1, y1, x2, y2, pas;
  } cases[] = {
      {"zero step", 0, 0, 10, 10, 0},      {"negative step", 0, 0, 10, 10, -4},
      {"NaN step", 0, 0, 10, 10, nan},     {"x reversed", 10, 0, 0, 10, 4},
      {"y reversed", 0, 10, 10, 0, 4},     {"infinite corner", 0, 0, inf, 10, 4},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    SubDessin::Hachure(*s.f, c.x1, c.y1, c.x2, c.y2, c.pas);
    EXPECT_EQ(s.f->Dim_Liste, 0) << c.name;
  }
}

namespace {
// One dimension of a chain: from `debut` (m from the chain's start), `longueur` m.
struct Maillon {
  double debut, longueur;
  bool gauche, droit, valeur;
};
}  // namespace

// Values too wide for their ticks: each stands between its own ticks (smaller if need be, not
// under 8 points), beyond the chain's end next to it, or lifted over its own ticks with a
// leader ending between them; never between the ticks of another dimension of the chain.
TEST(Cote_horizontal, EachValueOfAChainReadsAgainstItsOwnTicks) {
  struct Cas {
    const char* name;
    double echelle;  // cm of drawing a metre
    std::vector<Maillon> chaine;
    const char* leve;    // the value that must be lifted, if any
    const char* dehors;  // the value that must stand left of the chain, if any
    bool nom = false;    // a support's name left of the chain, where its first value would go
    bool dessus = false;  // the rows above the chain taken by texts: the lifted value drops under
  } cases[] = {
      {"a 25 cm support next to a 41 cm anchorage", 2, {{0, 0.25, true, true, true}, {0.25, 0.41, false, true, true}},
       nullptr, nullptr},
      {"too narrow even small, the name beyond the chain's end", 1,
       {{0, 0.23, true, true, true}, {0.23, 0.41, false, true, true}}, "23", nullptr, true},
      {"support widths either side of an unvalued span", 2,
       {{0, 0.25, true, false, true}, {0.25, 6, true, true, false}, {6.25, 0.25, false, true, true}}, nullptr, nullptr},
      {"a narrow first interval", 0.5, {{0, 0.2, true, true, true}, {0.2, 2, false, true, true}}, nullptr, "20"},
      {"a narrow interval between two wide ones", 0.5,
       {{0, 2, true, true, true}, {2, 0.2, false, true, true}, {2.2, 2, false, true, true}}, "20", nullptr},
      {"the same, the rows above it taken", 0.5,
       {{0, 2, true, true, true}, {2, 0.2, false, true, true}, {2.2, 2, false, true, true}}, "20", nullptr, false,
       true},
  };
  for (const Cas& c : cases) {
    FeuillePoutre s;
    SubDessin::E = c.echelle * rex;
    SubDessin::Debut_Textes(*s.f);
    SubDessin::Differe = true;
    constexpr double x0 = 200, y = 300;
    if (c.nom) s.f->Add_String("Voile V1", x0 - 4, y - 3, 12, 2, false, false, false, 7, 0, "Helvetica", false, 0);
    const std::string bande = "Poteau P4 existant conservé en l'état";
    if (c.dessus)
      for (double h : {14., 26., 38.})
        s.f->Add_String(bande, x0 - 60, y - 3 - h, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    for (const Maillon& m : c.chaine)
      SubDessin::Cote_horizontal(*s.f, x0 + m.debut * SubDessin::E, y, 0, 100, m.longueur, m.gauche, m.droit, m.valeur);
    SubDessin::Pose_Textes(*s.f);
    SubDessin::Differe = false;

    const lisibilite::Lecture_Cotes l = lisibilite::Lit_Cotes(*s.f, {{s.f->Actif_Layer, {c.echelle * rex / 100}}});
    EXPECT_EQ(lisibilite::Liste(l.defauts), "") << c.name;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "") << c.name;
    int valeurs = 0;
    for (const Maillon& m : c.chaine) valeurs += m.valeur;
    EXPECT_EQ(l.valeurs, valeurs) << c.name;
    for (const Ecrit& t : s.Textes()) {
      if (t.texte == "Voile V1" || t.texte == bande) continue;
      EXPECT_GE(t.taille, 8) << c.name << ": " << t.texte;
      if (c.leve && t.texte == c.leve) {
        if (c.dessus) EXPECT_GT(t.y, y) << c.name;
        else EXPECT_LT(t.y, y - 3) << c.name;
      } else {
        EXPECT_DOUBLE_EQ(t.y, y - 3) << c.name << ": " << t.texte;
      }
      if (c.dehors && t.texte == c.dehors) {
        EXPECT_LE(t.droite, x0) << c.name;
      }
    }
  }
}

// A value that fits keeps the place it has always had, its left end 5 points before the middle.
// A number that is no dimension value (a strut's height) keeps off the places where a chain's
// values are read: on its line beside its ends, 10 points over it or 20 under it within its
// ticks, where a stirrup group's spacing stands. Each place below is clear of ink.
TEST(Pose_Hors_Cotes, ANumberKeepsOffThePlacesWhereAChainsValuesAreRead) {
  const struct {
    const char* name;
    Point place;
    bool reste;
  } cases[] = {
      {"on the line beyond its end", {320, 297}, false},
      {"on the line far beyond its end", {380, 297}, true},
      {"10 over it, within its ticks", {215, 290}, false},
      {"20 under it, within its ticks", {215, 320}, false},
      {"30 over it", {215, 270}, true},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    SubDessin::E = 50;
    SubDessin::Debut_Textes(*s.f);
    SubDessin::Differe = true;
    SubDessin::Cote_horizontal(*s.f, 200, 300, 0, 100, 2, true, true, true);
    Placement::A_Poser a;
    a.texte = "15";
    a.candidats = {c.place, {600, 100}};
    SubDessin::Pose_Hors_Cotes(*s.f, a);
    SubDessin::Pose_Textes(*s.f);
    SubDessin::Differe = false;
    bool vu = false;
    for (const Ecrit& t : s.Textes())
      if (t.texte == "15") {
        vu = true;
        EXPECT_EQ(t.x == c.place.x && t.y == c.place.y, c.reste) << c.name << ": at " << t.x << ", " << t.y;
      }
    EXPECT_TRUE(vu) << c.name;
  }
}

TEST(Lignes_De_Cote, ByLevelOrByRowAnswerAsTheWholeViewsChainsDo) {
  FeuillePoutre s;
  SubDessin::E = 50;
  SubDessin::Debut_Textes(*s.f);
  SubDessin::Differe = true;
  // A chain of two at 300, a lone dimension at 330 and one far off at 500.
  SubDessin::Cote_horizontal(*s.f, 200, 300, 0, 100, 2, true, true, true);
  SubDessin::Cote_horizontal(*s.f, 300, 300, 0, 100, 1, false, true, true);
  SubDessin::Cote_horizontal(*s.f, 400, 330, 0, 100, 1, true, true, true);
  SubDessin::Cote_horizontal(*s.f, 100, 500, 0, 100, 1, true, true, true);
  const SubDessin::Lignes_De_Cote lignes(290, 329);
  const struct {
    const char* name;
    double x1, x2, y;
    bool sur;
  } cases[] = {
      {"on the chain's values", 250, 270, 297, true},
      {"just beyond the chain's end", 385, 400, 297, true},
      {"40 beyond the chain's end", 390, 420, 297, false},
      {"before the chain, within 40", 120, 161, 297, true},
      {"before the chain, 40 off", 120, 160, 297, false},
      {"3 off the values' row", 250, 270, 300, false},
      {"a hair inside the row", 250, 270, 299.99, true},
      {"on the lone dimension's values", 420, 440, 327, true},
      {"between the levels", 250, 270, 312, false},
      {"at the window's edge", 470, 480, 329, true},
      {"outside the window, on the far dimension", 120, 140, 497, true},
      {"outside the window, on no dimension", 120, 140, 700, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SubDessin::Sur_Ligne_De_Cote(c.x1, c.x2, c.y), c.sur) << c.name;
    EXPECT_EQ(lignes.Sur(c.x1, c.x2, c.y), c.sur) << c.name;
    EXPECT_EQ(SubDessin::Rang_De_Cote(c.y).Sur(c.x1, c.x2), c.sur) << c.name;
  }
  SubDessin::Debut_Textes(*s.f);
  SubDessin::Differe = false;
}

TEST(Cote_horizontal, AValueThatFitsStaysAtItsPlaceInAChain) {
  FeuillePoutre s;
  SubDessin::E = 2 * rex;
  SubDessin::Debut_Textes(*s.f);
  SubDessin::Differe = true;
  SubDessin::Cote_horizontal(*s.f, 100, 300, 0, 100, 0.1, true, true, true);
  SubDessin::Cote_horizontal(*s.f, 100 + 0.1 * SubDessin::E, 300, 0, 100, 1.5, false, true, true);
  SubDessin::Pose_Textes(*s.f);
  SubDessin::Differe = false;
  const auto t = s.Texte("150");
  ASSERT_TRUE(t);
  EXPECT_NEAR(t->x, 100 + (0.1 + 0.75) * SubDessin::E - 5, 1e-9);
  EXPECT_EQ(t->taille, 12);
}

// A row of marks over the beam, each with its leader drawn from its bar up to the row, one
// leader ending where a neighbour's own place is: no mark stands on another's leader end, where
// that leader would read as its own and the other mark would find no place a leader reaches.
TEST(Numerote, NoMarkStandsOnTheEndOfAnotherMarksLeader) {
  FeuillePoutre s;
  SubDessin::Yd = 303, SubDessin::Hd = 60;
  SubDessin::Debut_Textes(*s.f);
  SubDessin::Differe = true;
  const std::pair<int, double> marques[] = {{3, 356.447}, {4, 417.563}, {5, 415.925},
                                            {6, 378.005}, {7, 398.005}, {8, 400.35}};
  for (const auto& [n, x] : marques) {
    SubDessin::Numerote(*s.f, n, x, SubDessin::Yd - 16);
    s.f->Add_Line(x + 7, SubDessin::Yd + 10, x + 7, SubDessin::Yd - 8, 0.25, 7, false, false);
  }
  // The bars the leaders start from, up through the top face.
  for (double x : {372.0, 384.0, 392.0, 402.0, 410.0, 426.0})
    s.f->Add_Line(x, SubDessin::Yd - 12, x, SubDessin::Yd + 60, 1.25, 7, false, false);
  SubDessin::Pose_Textes(*s.f);
  SubDessin::Differe = false;
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "");
  // A mark's frame runs from 3 left of its text to 14 (one digit) right, 12 over its baseline
  // to 2 under it.
  for (const auto& [n, x] : marques) {
    const auto t = s.Texte(std::to_string(n));
    ASSERT_TRUE(t) << n;
    for (const auto& [m, xm] : marques) {
      if (m == n) continue;
      EXPECT_FALSE(xm + 7 > t->x - 3 && xm + 7 < t->x + 11 && SubDessin::Yd - 8 >= t->y - 12 &&
                   SubDessin::Yd - 8 <= t->y + 2)
          << "mark " << n << " on the leader of " << m;
    }
  }
}
