/*
 * Draws a one-span elevation with Dessine_Elevation and checks where lines, texts, hatching and
 * hook arcs land on the sheet. A last argument of false gives the preview, expected with its top
 * left corner at (20, 80) and 50 points deep; true gives the beam sheet, before which the tests
 * call Etat_Travee and set Ece. Inputs and results pass through the static members of SubDessin
 * and SubCalcul, so a scale or position read there is the one left by the latest drawing. y grows
 * downwards.
 */
#include "beamdraw/Poutre_Elevation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <string>
#include <optional>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/SubDessin.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/sheet/Placement_Texte.h"
#include "tests/beamdraw/FeuillePoutre.h"

namespace {
// Points in a centimetre, from 72 points to the inch. A drawing at 2 cm a metre therefore has 2 *
// 28.346 = 56.69 points a metre, which is 1:50.
constexpr double rex = 72 / 2.54;
}

TEST(Dessine_Elevation, PreviewPlacedAtTwentyEightyTwoCentimetresAMetre) {
  FeuillePoutre s;
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 6, 0.2, 0.5, 0.2, 0.2, 0, 0);
  SubCalcul::Ht = 0;  // a stale value: the preview takes the span's own
  Dessine_Elevation(p, *s.f, false);
  EXPECT_NEAR(SubDessin::E, 56.69, 0.01);
  EXPECT_NEAR(SubDessin::Ld, 362.83, 0.01);
  EXPECT_EQ(SubDessin::Ece, 2);
  EXPECT_DOUBLE_EQ(SubCalcul::Ht, 0.5);
  EXPECT_DOUBLE_EQ(SubCalcul::B0, 0.2);
  EXPECT_DOUBLE_EQ(s.f->Echelle, 50);
  const auto l = s.Lignes();
  ASSERT_GE(l.size(), 8u);
  Attendu(l[0], 20, 80, 382.83, 80);   // top edge
  Attendu(l[1], 20, 80, 20, 130);      // left end
  Attendu(l[2], 20, 130, 20, 161);     // outer face of the left support
  // The inner faces stand one support width in from the ends: 20 + 0.2 * 56.69 = 31.34 and 382.83
  // - 11.34 = 371.50. The indices rely on the drawing order, so a line added earlier in the view
  // shifts them.
  Attendu(l[5], 31.34, 130, 371.50, 130);  // underside between the inner faces
  Attendu(l[6], 31.34, 130, 31.34, 161);
  Attendu(l[7], 371.50, 130, 371.50, 161);
}

TEST(Dessine_Elevation, BeamSheetCentredAtItsScale) {
  struct Cas {
    const char* name;
    bool fixe;
    // At 2 cm a metre 0.6 m is 34.02 points deep. The fixed height ignores the scale vertically:
    // 90 points, with the top at 595 - 76 - 128 - 90 = 301 and so the underside at 391. Lengths
    // stay to scale in both cases, hence the same Echelle and the same centring across the 842
    // points.
    double hd, yd;
  } cases[] = {{"height to scale", false, 0.6 * 2 * rex, 330.82},
               // 90 points deep: raised so that the overall dimension clears the beam's name.
               {"fixed height", true, 90, 595 - 76 - 128 - 90}};
  for (const auto& c : cases) {
    FeuillePoutre s;
    Module1::Entet->FlHauteur_Fixe = c.fixe;
    TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 6, 0.2, 0.6, 0.2, 0.2, 0, 0);
    Etat_Travee(p);
    SubDessin::Ece = 2;
    Dessine_Elevation(p, *s.f, true);
    EXPECT_NEAR(SubDessin::Yd, c.yd, 0.001) << c.name;
    EXPECT_DOUBLE_EQ(SubDessin::Xd, (842 - SubDessin::Ld) / 2) << c.name;
    EXPECT_DOUBLE_EQ(SubDessin::Hd, c.hd) << c.name;
    EXPECT_DOUBLE_EQ(s.f->Echelle, 50) << c.name;
  }
}

TEST(Dessine_Elevation, NeighboursNumberedInsideOpenEnds) {
  FeuillePoutre s;
  TPoutre& p = exemples::Ajoute_Travee(2, 1, 3, 5, 0.2, 0.5, 0.2, 0.2, 0, 0);
  Dessine_Elevation(p, *s.f, false);
  // No end line at either end: only the top edge, the underside and support strokes.
  for (const auto& l : s.Lignes()) {
    // The supports' outer faces are verticals at these same x, so a vertical is accepted there if
    // its upper end is at the underside (80 + 50 = 130) or lower. Only one reaching up into the
    // beam's depth counts as an end line.
    if (l.x1 == l.x2 && (l.x1 == 20 || std::abs(l.x1 - 20 - SubDessin::Ld) < 1e-9)) {
      EXPECT_GE(std::min(l.y1, l.y2), 130) << "end line at x " << l.x1;
    }
  }
  const struct {
    const char* t;
    double x, y;
  } textes[] = {{"1", 30, 105}, {"<-", 30, 115}, {"3", 20 + SubDessin::Ld - 15, 105},
                {"->", 20 + SubDessin::Ld - 20, 115}};
  for (const auto& t : textes) {
    const auto e = s.Texte(t.t);
    ASSERT_TRUE(e) << t.t;
    EXPECT_NEAR(e->x, t.x, 1e-9) << t.t;
    EXPECT_NEAR(e->y, t.y, 1e-9) << t.t;
  }
}

TEST(Dessine_Elevation, SupportNamesUnlessOneBlank) {
  const struct {
    const char* gauche;
    const char* droit;
    std::size_t textes;
  } cases[] = {{" ", " ", 0}, {"", "", 2}, {"P1", " ", 1}};
  for (const auto& c : cases) {
    FeuillePoutre s;
    TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 5, 0.2, 0.5, 0.2, 0.2, 0, 0, c.gauche, c.droit);
    // Counted from here on, so that texts already on the sheet do not enter the total.
    const auto debut = s.f->Dim_Liste;
    Etat_Travee(p);
    DesPoutreElevation(p, *s.f);
    EXPECT_EQ(s.Textes(debut).size(), c.textes) << "'" << c.gauche << "' '" << c.droit << "'";
  }
  FeuillePoutre s;
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 6, 0.2, 0.5, 0.2, 0.2, 0, 0, "P1", "P2");
  Dessine_Elevation(p, *s.f, false);
  const auto g = s.Texte("P1");
  const auto d = s.Texte("P2");
  ASSERT_TRUE(g && d);
  // Wider than their 11-point supports: beside them, outside the beam, clear of its lines.
  EXPECT_NEAR(g->droite, 20 - 3, 0.01);
  EXPECT_NEAR(d->x, 382.83 + 3, 0.01);
  EXPECT_DOUBLE_EQ(d->y, 145);
}

// The names' placer asks the sheet's record for what the view keeps clear, handed no list: a
// name set apart keeps off a box entered there where, without it, its first line would stand.
TEST(Pose_Noms, ANameSetApartKeepsOffABoxTheViewEnteredInTheSheetsRecord) {
  FeuillePoutre s;
  // Twelve repeats of 26 characters, 312 in all: long enough to be set on several lines, which the
  // size check on libre requires.
  std::string nom;
  while (nom.size() < 300) nom += "voile existant en attente ";
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 6, 0.2, 0.5, 0.2, 0.2, 0, 0, nom, " ");
  Etat_Travee(p);
  Dessine_Elevation(p, *s.f, false);  // the view laid out: the names' rooms are its
  // Places the names on a sheet started afresh and returns the box of each text. The reserve goes
  // in after Debut_Textes and before Pose_Noms, since the placer can only keep off what the record
  // holds when it runs.
  auto lignes = [&](std::optional<Placement::Boite> reserve) {
    s.f->Init_Dessin();
    SubDessin::Debut_Textes(*s.f);
    if (reserve) s.f->Registre().Entre(Placement::Sorte::Reserve, *reserve);
    Pose_Noms(p, *s.f, {}, false);
    std::vector<Placement::Boite> r;
    for (const Objet_String* t : s.Objets<Objet_String>()) r.push_back(Placement::Boite_Texte(*t));
    return r;
  };
  const std::vector<Placement::Boite> libre = lignes(std::nullopt);
  ASSERT_GT(libre.size(), 1u);
  // Reserving the very box the first line took makes a clash certain if the record is ignored. The
  // line count must stay the same, so the name moves without losing text.
  const Placement::Boite garde = libre.front();
  const std::vector<Placement::Boite> ailleurs = lignes(garde);
  ASSERT_EQ(ailleurs.size(), libre.size());
  for (const Placement::Boite& b : ailleurs) EXPECT_FALSE(b.Touche(garde)) << b.x1 << ", " << b.y1;
}

TEST(Dessine_Elevation, PrecastPartOutlinedAndHatchedAtItsLevel) {
  struct Cas {
    const char* name;
    // Both expected levels equal the mean of the two slab depths: (0.2 + 0.2) / 2 = 0.2 and (0.2 +
    // 0) / 2 = 0.1.
    double gauche, droite, yH;  // slab depths, expected top level below Yd in metres
  } cases[] = {{"slabs both sides", 0.2, 0.2, 0.2}, {"one slab", 0.2, 0, 0.1}};
  for (const auto& c : cases) {
    FeuillePoutre s;
    Module1::Entet->FlHauteur_Fixe = false;
    Module1::Entet->Apprefa = 10;
    TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 6, 0.2, 0.6, 0.2, 0.2, 0, 0);
    p.Fl_Prefa = true;
    p.Don[5] = c.gauche;
    p.Don[6] = c.droite;
    Etat_Travee(p);
    SubDessin::Ece = 2;
    Dessine_Elevation(p, *s.f, true);
    const double E = SubDessin::E, yB = SubDessin::Yd + SubDessin::Hd;
    // Apprefa is in centimetres: 10 takes the precast part 0.1 m past each inner face into
    // supports 0.2 m wide, so it ends halfway across them.
    const double xh1 = SubDessin::Xd + 0.2 * E - 0.1 * E;
    const double xh2 = SubDessin::Xd + SubDessin::Ld - 0.2 * E + 0.1 * E;
    const double yH = SubDessin::Yd + c.yH * E;
    std::vector<Trait> contour;
    // The pen width of 0.25 and the two levels pick the outline out of the other lines. The levels
    // are compared exactly, so yH must be computed as the drawing computes it.
    for (const auto& l : s.Lignes())
      if (l.ep == 0.25 && (l.y1 == yH || l.y2 == yH || (l.y1 == yB && l.y2 == yB)))
        contour.push_back(l);
    ASSERT_EQ(contour.size(), 4u) << c.name;
    Attendu(contour[0], xh1, yB, xh2, yB);
    Attendu(contour[1], xh2, yB, xh2, yH);
    Attendu(contour[2], xh2, yH, xh1, yH);
    Attendu(contour[3], xh1, yH, xh1, yB);
    EXPECT_EQ(s.Objets<Objet_Texture>().size(), 1u) << c.name;
    EXPECT_EQ(s.f->NbSelected, 0) << c.name;
  }
}

TEST(Dessine_Elevation, PreviewOfAPrecastSpanShowsItsLiftingHooksUnmarked) {
  FeuillePoutre s;
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 6, 0.2, 0.5, 0.2, 0.2, 0.01, 0.01);
  p.Fl_Prefa = true;
  SubDessin::nbb = 4;
  Dessine_Elevation(p, *s.f, false);
  EXPECT_GE(p.nb_levages_par_file, 2);
  EXPECT_EQ(int(s.Objets<Objet_Arc>().size()), p.nb_levages_par_file);
  // The preview has to leave nbb as it found it, although it draws the hooks.
  EXPECT_EQ(SubDessin::nbb, 4);
}

TEST(Dessine_Elevation, APreviewWithoutHeightDrawsNoPrecastLevel) {
  // The slab depth of 0.2 m would call for a precast level, but the span has no height to set it
  // in. A coordinate divided by that zero would come out infinite or NaN, which the loop over the
  // lines would catch.
  FeuillePoutre s;
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 6, 0.2, 0, 0.2, 0.2, 0, 0);
  p.Fl_Prefa = true;
  p.Don[5] = 0.2;
  Dessine_Elevation(p, *s.f, false);
  EXPECT_TRUE(s.Objets<Objet_Texture>().empty());
  EXPECT_TRUE(s.Objets<Objet_Arc>().empty());  // nor lifting hooks
  for (const auto& l : s.Lignes()) {
    EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                std::isfinite(l.y2));
  }
}
