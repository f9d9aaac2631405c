/*
 * Covers the arc object from its box through drawing, its text record and editing to hit testing
 * and snapping. An arc is three points used as plain numbers: the centre, then radius and start
 * angle, then the sweep, with angles in degrees. Min_Max derives the box from them and has to
 * follow any direct change. Drawing cuts the curve into chords and chooses between thin lines, a
 * filled band and dashes according to the pen and the zoom. Several results travel through
 * globals, namely the palette, the cursor M_x and M_y, and the dash state.
 */
#include "drawing/model/Objet_Arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "base/FluxTexte.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Palette.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/drawing/model/ObjetsCommuns.h"
#include "tests/DossierEssai.h"

namespace {

constexpr double Pi = 3.141592653589793;
using Args = std::vector<double>;

using essais::Lignes;
using essais::Boite;

// Min_Max comes last because the box depends on the points and on Rempli, which brings the centre
// in. The y axis points down, so positive angles turn clockwise on the sheet: 180 plus a sweep of
// 180 passes through 270 degrees, above the centre.
std::shared_ptr<Objet_Arc> arc(double cx, double cy, double r, double debut, double balayage, double ep = 1.25,
                               bool rempli = false) {
  auto a = std::make_shared<Objet_Arc>();
  a->LPoints[0] = {cx, cy};
  a->LPoints[1] = {r, debut};
  a->LPoints[2] = {balayage, 0};
  a->Ep_Trait = ep;
  a->CLine = 7;
  a->Rempli = rempli;
  a->Min_Max();
  return a;
}

// The lifting hook of the beam drawings: the half circle above its centre.
std::shared_ptr<Objet_Arc> crochet(double ep = 1.25) { return arc(100, 50, 10, 180, 180, ep); }

class ArcTest : public ::testing::Test {
 protected:
  void SetUp() override { WDModule1::SetPalStandart(); }
  platform::RecordingGraphics g;
};

}  // namespace

// ---- Box ------------------------------------------------------------------------------------

TEST(ArcBoite, WalksTheCurveByTenthsOfARadian) {
  auto a = crochet();
  EXPECT_NEAR(a->Min_x, 90, 1e-12);
  EXPECT_NEAR(a->Max_x, 110, 1e-12);
  EXPECT_NEAR(a->Max_y, 50, 1e-12);
  // The walk's point nearest the top is at 180 degrees plus 1.6 radians.
  EXPECT_GT(a->Min_y, 40.004);
  EXPECT_LT(a->Min_y, 40.005);
  // 1.6000000000000003 is what sixteen additions of 0.1 give in doubles, which is how the walk
  // reaches this point. The true top, y = 40, falls between two steps and is missed by about
  // 0.004, whereas both ends of the arc are met exactly.
  EXPECT_DOUBLE_EQ(a->Min_y, 50 + 10 * std::sin(Pi + 1.6000000000000003));

  // Filled, the centre is taken in too; it lies on the box's edge here.
  auto p = arc(100, 50, 10, 180, 180, 1.25, true);
  EXPECT_EQ(Boite(*p), Boite(*a));
  // The same half circle described the other way round.
  auto r = arc(100, 50, 10, 0, -180);
  EXPECT_NEAR(r->Min_x, 90, 1e-12);
  EXPECT_NEAR(r->Max_x, 110, 1e-12);
  EXPECT_GT(r->Min_y, 40.004);
}

TEST(ArcBoite, IsTheArcsOwnAtNegativeCoordinatesAndAPointForNoSweep) {
  // The whole arc lies below zero on both axes, so bounds that started at 0 instead of at a point
  // of the curve would show here.
  auto a = arc(-100, -50, 10, 0, 90);
  EXPECT_NEAR(a->Min_x, -100, 1e-9);
  EXPECT_NEAR(a->Max_x, -90, 1e-12);
  EXPECT_NEAR(a->Min_y, -50, 1e-12);
  EXPECT_NEAR(a->Max_y, -40, 1e-12);

  // Without a sweep the box shrinks to the start point (10, 0); when filled, it stretches to the
  // centre and spans x = 0 to 10.
  auto z = arc(0, 0, 10, 0, 0);
  EXPECT_EQ(Boite(*z), Args({10, 0, 10, 0}));
  auto zp = arc(0, 0, 10, 0, 0, 1, true);
  EXPECT_EQ(Boite(*zp), Args({0, 0, 10, 0}));
}

// ---- Drawing --------------------------------------------------------------------------------

TEST_F(ArcTest, ChordsStayWithinATenthOfADeviceUnit) {
  // A chord may stray 0.1 unit from the curve, so its angle is 2 * acos(1 - 0.1 / r). For r = 10
  // that is about 0.283 radian, and a half circle needs 3.1416 / 0.283 = 11.1, hence 12 chords. At
  // r = 0.05 the cosine is exactly -1 and one chord will do. Below that acos has no answer, so a
  // fixed step takes over, giving 24 chords for a half circle.
  struct Cas {
    const char* nom;
    double rayon, balayage, ep, zoom;
    std::size_t lignes;
  } cas[] = {
      {"half circle of 10", 10, 180, 0.25, 1, 12},
      {"quarter of 10", 10, 90, 0.25, 1, 6},
      {"radius of 0.05 unit: one chord", 0.05, 180, 0.25, 1, 1},
      {"radius of 0.04 unit: fixed step", 0.04, 180, 0.25, 1, 24},
      {"radius 0: fixed step", 0, 180, 0.25, 1, 24},
      {"no sweep", 10, 0, 0.25, 1, 1},
      {"pen 0 is thin at any zoom", 10, 180, 0, 10, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    g.clear();
    arc(100, 50, c.rayon, 180, c.balayage, c.ep)->Dessine(g, 0, 0, c.zoom);
    // A count of 0 in the table means that the number of lines is not checked, only that no band
    // was filled.
    if (c.lignes) {
      EXPECT_EQ(g.named("drawLine").size(), c.lignes);
    }
    EXPECT_TRUE(g.named("fillPolygon").empty());
  }
  // The hook runs from (90, 50) through (100, 40) to (110, 50), in that order.
  g.clear();
  crochet(0.25)->Dessine(g, 0, 0, 1);
  const auto l = g.named("drawLine");
  EXPECT_EQ(Args(l.front().args.begin(), l.front().args.begin() + 2), Args({90, 50}));
  EXPECT_EQ(Args(l.back().args.begin() + 2, l.back().args.end()), Args({110, 50}));
  // The second argument is the y where a chord starts; 40 is the top of the hook.
  for (const auto& c : l) EXPECT_GE(c.args[1], 40);
}

TEST_F(ArcTest, PieIsFilledFirstInTheFillColourThenOutlined) {
  auto a = arc(100, 50, 10, 0, 90, 0.25, true);
  a->CFond = 3;
  a->Dessine(g, 0, 0, 1);
  const auto pie = g.named("fillPolygon");
  ASSERT_EQ(pie.size(), 1u);
  ASSERT_EQ(pie[0].args.size(), 16u);  // the centre and 7 points of the circle
  EXPECT_EQ(Args(pie[0].args.begin(), pie[0].args.begin() + 4), Args({100, 50, 110, 50}));
  EXPECT_EQ(Args(pie[0].args.end() - 2, pie[0].args.end()), Args({100, 60}));
  std::vector<std::string> ordre;
  // Runs of the same call are folded into one name, so the order can be compared whatever the
  // number of chords.
  for (const auto& c : g.calls)
    if (ordre.empty() || ordre.back() != c.name) ordre.push_back(c.name);
  EXPECT_EQ(ordre, std::vector<std::string>({"foreColor", "fillPolygon", "foreColor", "drawLine"}));
  const platform::Color fond = WDModule1::mColors[3];
  EXPECT_EQ(g.named("foreColor")[1].args, Args({double(fond.r), double(fond.g), double(fond.b)}));
  EXPECT_EQ(g.named("foreColor")[2].args, Args({0, 0, 0}));
}

TEST_F(ArcTest, ThickOutlineIsOneBandOrOneDashedPieceAChord) {
  // At 300 dpi the hook's 10-point radius is 41.7 units: 22 steps, 23 pieces, 48 vertices.
  const double zoom = 300.0 / 72;
  crochet()->Dessine(g, 0, 0, zoom);
  ASSERT_EQ(g.named("fillPolygon").size(), 1u);
  // The band is one closed polygon: 24 points along each side, two numbers a point, 96 in all. The
  // pen of 1.25 is split evenly about the radius of 10, and the hook starts on the left, so the
  // inner side begins at x = 100 - 9.375 = 90.625. Vertices are rounded to whole device units.
  const Args bande = g.named("fillPolygon")[0].args;
  ASSERT_EQ(bande.size(), 96u);
  // Out along the inner circle (radius 9.375), back along the outer one (10.625).
  EXPECT_EQ(Args(bande.begin(), bande.begin() + 2), Args({std::round(90.625 * zoom), std::round(50 * zoom)}));
  EXPECT_EQ(Args(bande.end() - 2, bande.end()), Args({std::round(89.375 * zoom), std::round(50 * zoom)}));
  EXPECT_TRUE(g.named("drawLine").empty());

  // A dash longer than the arc: each piece fills one quadrilateral.
  g.clear();
  auto d = crochet();
  // The half circle is about 31.4 long, so a dash of 1000 never reaches its gap.
  d->AISPointille(true, 1000, 1, 0, 1);
  d->Dessine(g, 0, 0, zoom);
  EXPECT_EQ(g.named("fillPolygon").size(), 23u);

  // The threshold: a pen of exactly 2 units is thick.
  for (double z : {4.0, 3.9}) {
    g.clear();
    // At 3.9 the pen of 0.5 measures 1.95 units and is drawn with thin lines.
    arc(0, 0, 10, 0, 90, 0.5)->Dessine(g, 0, 0, z);
    EXPECT_EQ(g.named("fillPolygon").size(), z == 4.0 ? 1u : 0u) << z;
  }
}

TEST_F(ArcTest, DashesWhenAGapMeasuresAUnitAtTheZoom) {
  // A marker in the shared dash state: if it is still there after drawing, the dash code was not
  // entered. The gap of 0.5 measures half a unit at zoom 1, too little to show, and a full unit at
  // zoom 2. Pas then becomes 3 + 0.5, one dash plus one gap.
  Dessine_Pointille::Pas = 99;
  auto a = crochet(0.25);
  a->AISPointille(true, 3, 0.5, 0, 0);
  a->Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.named("drawLine").size(), 12u);  // solid chords
  EXPECT_EQ(Dessine_Pointille::Pas, 99);       // the dash state untouched
  g.clear();
  a->Dessine(g, 0, 0, 2);
  EXPECT_EQ(Dessine_Pointille::Pas, 3.5);
}

TEST_F(ArcTest, ColourOutsideThePaletteEndsTheProgramWithItsLabel) {
  const essais::DossierEssai dossier;  // the child's crash report
  // The block runs in a child process, so the exit does not end the test run and the replaced
  // Error_Crash hooks do not reach other tests. The message is sent to stderr because that is
  // where EXPECT_EXIT looks for the label.
  EXPECT_EXIT(
      {
        Error_Crash::LogFolder = dossier.chemin().string();
        Error_Crash::ShowMessage = [](const std::string& t) { std::fputs(t.c_str(), stderr); };
        auto a = crochet();
        a->CLine = 300;
        a->Dessine(g, 0, 0, 1);
      },
      ::testing::ExitedWithCode(1), "Objet_Arc:Dessine");
}

// ---- Record, style --------------------------------------------------------------------------

TEST(ArcEnregistrement, HookIn15LinesDashedAndGroupedIn20) {
  auto a = crochet();
  a->Ech_Obj = 50;
  FluxTexte f;
  a->Fichier_Texte2(f);
  EXPECT_EQ(Lignes(f.Resultat()), std::vector<std::string>({"8", "1.25", "50", "7", "100", "50", "10", "180", "180",
                                                            "0", "0", "0", "0", "0", "0"}));
  // A pattern adds its four lengths after the dash flag, and a group adds one number after the
  // group flag, so 15 lines become 20. Of the two group numbers 4 and 5, the record holds 4. The
  // layer number closes the record.
  a->AISPointille(true, 6, 3, 1, 3);
  a->IsGrouped = true;
  a->Num_Group = {4, 5};
  a->Num_Layer = 2;
  FluxTexte f2;
  a->Fichier_Texte2(f2);
  EXPECT_EQ(Lignes(f2.Resultat()),
            std::vector<std::string>({"8", "1.25", "50", "7", "100", "50", "10", "180", "180", "0", "0", "1", "6", "3",
                                      "1", "3", "1", "4", "0", "2"}));
}

TEST(ArcStyle, SwitchingDashesOffKeepsThePattern) {
  auto a = crochet();
  a->AISPointille(true, 6, 3, 1, 3);
  const auto motif = a->RSPointille();
  // The zeros passed along with false are ignored. The pattern object stays in place, and
  // switching dashes on again rewrites that same object, so a pointer taken earlier sees the new
  // lengths.
  a->AISPointille(false, 0, 0, 0, 0);
  EXPECT_FALSE(a->RIsPointille());
  EXPECT_EQ(a->RSPointille(), motif);
  EXPECT_EQ(motif->dl1, 6);
  a->AISPointille(true, 4, 2, 0, 0);
  EXPECT_EQ(a->RSPointille(), motif);
  EXPECT_EQ(Args({motif->dl1, motif->de1, motif->dl2, motif->de2}), Args({4, 2, 0, 0}));
  a->ARempli(true);
  a->ACFond(5);
  a->AFont("Times");  // not an arc's: nothing changes
  EXPECT_TRUE(a->Rempli);
  EXPECT_EQ(a->CFond, 5);
}

// ---- Editing --------------------------------------------------------------------------------

TEST_F(ArcTest, ScaleMovesTheCentreAndTakesTheMeanFactorForTheRadius) {
  struct Cas {
    // The centre takes each factor on its own axis, while the radius takes their mean: 1 and 3
    // give 5 * 2 = 10. Opposite factors cancel, so 1 and -1 reduce the radius to 0, and two
    // negative ones make it negative. The angles do not change.
    double fx, fy, cx, cy, r;
  } cas[] = {{2, 2, 20, 40, 10}, {1, 3, 10, 60, 10}, {-1, -1, -10, -20, -5}, {1, -1, 10, -20, 0}};
  for (const Cas& c : cas) {
    auto a = arc(10, 20, 5, 30, 60);
    g.clear();
    a->Scale(&g, 0, 0, 1, c.fx, c.fy, false);
    EXPECT_EQ(Args({a->LPoints[0].x, a->LPoints[0].y, a->LPoints[1].x}), Args({c.cx, c.cy, c.r}));
    EXPECT_EQ(Args({a->LPoints[1].y, a->LPoints[2].x}), Args({30, 60}));
    EXPECT_FALSE(g.calls.empty());  // redrawn whatever the flag
  }
}

TEST_F(ArcTest, RotationMirrorsAndMoveTurnTheCentreAndTheAngles) {
  auto a = arc(10, 20, 5, 350, 60);
  a->Rotate(10, 20, Pi / 2);
  EXPECT_NEAR(a->LPoints[0].x, 10, 1e-12);
  EXPECT_NEAR(a->LPoints[0].y, 20, 1e-12);
  EXPECT_DOUBLE_EQ(a->LPoints[1].y, 440);  // not reduced

  // MirrorV turns a start angle a into 360 - a. MirrorH gives 180 - a, raised by 360 when that is
  // not above zero: 200 gives 340 and 180 gives 360 rather than 0. The sweep changes sign, since a
  // reflection reverses the direction of travel.
  struct Cas {
    const char* nom;
    bool vertical;
    double debut, apres;
  } cas[] = {{"MirrorV", true, 30, 330},   {"MirrorV of 0", true, 0, 360},   {"MirrorH", false, 30, 150},
             {"MirrorH of 200", false, 200, 340}, {"MirrorH of 180", false, 180, 360}};
  for (const Cas& c : cas) {
    auto m = arc(10, 20, 5, c.debut, 60);
    if (c.vertical) {
      m->MirrorV(30);
      EXPECT_EQ(m->LPoints[0], (Point{10, 40})) << c.nom;
    } else {
      m->MirrorH(30);
      EXPECT_EQ(m->LPoints[0], (Point{50, 20})) << c.nom;
    }
    EXPECT_EQ(m->LPoints[1].y, c.apres) << c.nom;
    EXPECT_EQ(m->LPoints[2].x, -60) << c.nom;
  }
  auto deux = arc(10, 20, 5, 30, 60);
  deux->MirrorV(0);
  deux->MirrorV(0);
  EXPECT_EQ(Args({deux->LPoints[1].y, deux->LPoints[2].x}), Args({30, 60}));
  // The mirrored arc from 330 back to 270 is the image of the one from 30 to 90.
  auto image = arc(0, 0, 10, 30, 60);
  image->MirrorV(0);
  auto attendu = arc(0, 0, 10, 270, 60);
  // The two arcs are walked from opposite ends, so their inner steps need not coincide. The
  // compared bounds lie on the ends themselves, 270 degrees for the top and 330 for the right,
  // where both walks agree.
  EXPECT_NEAR(image->Min_y, attendu->Min_y, 1e-9);
  EXPECT_NEAR(image->Max_x, attendu->Max_x, 1e-9);

  g.clear();
  auto d = arc(10, 20, 5, 0, 90);
  d->Deplace(5, -2, &g, 0, 0, 1, false);
  EXPECT_EQ(d->LPoints[0], (Point{15, 18}));
  // The box moves with the arc: the new centre x of 15 plus the radius of 5.
  EXPECT_NEAR(d->Max_x, 20, 1e-12);
  EXPECT_TRUE(g.calls.empty());
  d->Deplace(1, 1, &g, 0, 0, 1, true);
  EXPECT_FALSE(g.calls.empty());
}

TEST(ArcLongueur, IsTheDistanceBetweenTheFirstTwoDefiningPoints) {
  EXPECT_DOUBLE_EQ(arc(0, 0, 10, 0, 90)->Longueur_Objet(1), 10);
  EXPECT_DOUBLE_EQ(arc(0, 0, 10, 0, 270)->Longueur_Objet(2), 20);
}

TEST(ArcClic, EitherEndGrabbedBecomesTheFarEnd) {
  auto a = arc(0, 0, 10, 0, 90);
  EXPECT_TRUE(a->Clic_On_Poignees(11, 1, 1));  // the square's corner counts
  // Grabbing the start describes the same curve backwards, from 90 with a sweep of -90, so that
  // the grabbed end is the far one. Later dragging then has one case to handle, marked by x_modif
  // = 2. Grabbing the far end leaves the description as it was.
  EXPECT_EQ(Args({a->LPoints[1].y, a->LPoints[2].x}), Args({90, -90}));
  EXPECT_EQ(Args({double(a->Modif), double(a->x_modif), double(a->y_modif)}), Args({1, 2, -1}));

  auto b = arc(0, 0, 10, 0, 90);
  EXPECT_TRUE(b->Clic_On_Poignees(0, 10, 1));
  EXPECT_EQ(Args({b->LPoints[1].y, b->LPoints[2].x}), Args({0, 90}));
  EXPECT_EQ(b->x_modif, 2);
  // A miss has to clear the state left by the hit before it.
  EXPECT_FALSE(b->Clic_On_Poignees(5, 5, 1));
  EXPECT_EQ(Args({double(b->Modif), double(b->x_modif), double(b->y_modif)}), Args({0, -1, -1}));
  EXPECT_FALSE(b->Clic_OnText(10, 0));
}

TEST(ArcClic, OutlineIsHitNearTheCurveWithinItsAngles) {
  auto ouvert = arc(0, 0, 10, 0, 90);
  auto plein = arc(0, 0, 10, 0, 90, 1, true);
  auto plein2 = arc(0, 0, 10, 90, 90, 1, true);
  // This arc ends at 370 degrees, so a point at 5 degrees is inside only if it is also tried as
  // 365.
  auto travers = arc(0, 0, 10, 350, 20);
  auto large = arc(0, 0, 100, 0, 270);
  const double c5 = 10 * std::cos(5 * Pi / 180), s5 = 10 * std::sin(5 * Pi / 180);
  struct Cas {
    const char* nom;
    // Borrowed from the shared pointers above, which must stay alive while the table is in use.
    Objet_Arc* a;
    double x, y, t;
    bool touche;
  } cas[] = {
      {"centre of an open arc", ouvert.get(), 0, 0, 1, false},
      {"on the curve", ouvert.get(), 7.0710678, 7.0710678, 1, true},
      {"just off the curve", ouvert.get(), 7.8, 7.8, 1, false},
      {"centre of a filled arc from 0", plein.get(), 0, 0, 1, true},
      {"inside the pie", plein.get(), 4, 3, 1, true},
      {"centre of a filled arc from 90: its angle is 0", plein2.get(), 0, 0, 0.5, false},
      {"across 360", travers.get(), c5, s5, 0.5, true},
      // The tolerance spans t / r radians at the rim: 315 degrees lies well outside 0 to 270.
      {"outside the angles, inside the box", large.get(), 70.710678, -70.710678, 3, false},
      {"within the tolerance past an end", large.get(), 99.99, -1.5, 3, true},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.a->Clic_On(c.x, c.y, c.t), c.touche) << c.nom;
}

TEST(ArcSnap, EndsWithinASquareStartFirstAndTheCentreWithinACircle) {
  auto a = arc(0, 0, 10, 0, 90);
  Geometrie::M_x = 10;
  Geometrie::M_y = 0;
  // Limits are inclusive, so a tolerance of 0 accepts a cursor exactly on the end.
  EXPECT_TRUE(a->Extremite_Near(0));
  Geometrie::M_x = 10.001;
  EXPECT_FALSE(a->Extremite_Near(0));
  EXPECT_EQ(Geometrie::M_x, 10.001);
  Geometrie::M_x = 12;
  Geometrie::M_y = 2;
  // The argument is a squared distance applied to each axis separately: from (12, 2) both offsets
  // are 2, and 2 * 2 = 4 is just accepted.
  EXPECT_TRUE(a->Extremite_Near(4));  // the square's corner, √8 away
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({10, 0}));

  // Both ends in reach: the start wins; while the far end is dragged, only the start is offered.
  auto court = arc(0, 0, 1, 0, 90);
  Geometrie::M_x = 0.5;
  Geometrie::M_y = 0.5;
  EXPECT_TRUE(court->Extremite_Near(1));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({1, 0}));
  // This is the state a grab leaves behind. The cursor sits exactly on the far end, but an end
  // being dragged must not snap to itself, so the start at (1, 0) is returned, one unit away on
  // each axis.
  court->Modif = true;
  court->x_modif = 2;
  Geometrie::M_x = 0;
  Geometrie::M_y = 1;
  EXPECT_TRUE(court->Extremite_Near(1));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({1, 0}));

  // Here the squared limit applies to the true distance: offsets of 3 and 4 give 25, so 24.99
  // misses and leaves the cursor alone.
  Geometrie::M_x = 3;
  Geometrie::M_y = 4;
  EXPECT_FALSE(a->Centre_Near(24.99));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({3, 4}));
  EXPECT_TRUE(a->Centre_Near(25));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({0, 0}));
}
