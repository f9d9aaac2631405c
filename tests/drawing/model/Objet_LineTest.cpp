/*
 * Follows a line object through its text record, its box and style, its drawing, and its editing,
 * hit tests and snapping. Small builders make lines and arrow records; a FluxTexte collects the
 * record and a RecordingGraphics the drawing calls, which are compared argument by argument.
 * Several inputs are static and shared between tests: the palette and active sheet in WDModule1,
 * the dash state in Dessine_Pointille and the snap point in Geometrie. The drawing fixture sets
 * the palette and sheet before each of its tests, and tests that touch the other statics set them
 * first.
 */
#include "drawing/model/Objet_Line.h"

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
#include "drawing/model/WDModule1.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/drawing/model/ObjetsCommuns.h"
#include "tests/DossierEssai.h"

namespace {

constexpr double Pi = 3.141592653589793;
using Args = std::vector<double>;

using essais::Lignes;

// Min_Max comes last because it reads the points. The default thickness of 0.25 stays under the
// two device units of a thick line at the zooms used here, so such a line is drawn with drawLine.
std::shared_ptr<Objet_Line> ligne(double x1, double y1, double x2, double y2, double ep = 0.25) {
  auto l = std::make_shared<Objet_Line>();
  l->LPoints[0] = {x1, y1};
  l->LPoints[1] = {x2, y2};
  l->Ep_Trait = ep;
  l->CLine = 7;
  l->Min_Max();
  return l;
}

// Both end flags default to true, so a test gets a mark at each end unless it turns one off.
std::shared_ptr<TFleche> fleche(std::int64_t type, double angle, std::int64_t longueur, bool gauche = true,
                                bool droite = true) {
  auto f = std::make_shared<TFleche>();
  f->Type = type;
  f->Angle = angle;
  f->Longueur = longueur;
  f->A_gauche = gauche;
  f->A_droite = droite;
  return f;
}

// Each line drawn on a sheet that asks for square ends, unless a test says otherwise.
class LigneTest : public ::testing::Test {
 protected:
  // Dessine looks up its colour in the palette, so the palette must be filled first. The active
  // sheet decides between square and round ends.
  void SetUp() override {
    WDModule1::SetPalStandart();
    WDModule1::Activ_FDessin = &feuille;
  }
  // The sheet is a member of the fixture and dies with it; the static pointer must not outlive it.
  void TearDown() override { WDModule1::Activ_FDessin = nullptr; }
  Feuille feuille;
  platform::RecordingGraphics g;
};

}  // namespace

// ---- Record ---------------------------------------------------------------------------------

TEST(LigneEnregistrement, WritesTheDashedArrowedLineOfTheExampleIn21Lines) {
  auto l = ligne(10, 20, 110, 20);
  l->Ech_Obj = 50;
  l->AISPointille(true, 6, 3, 1, 3);
  l->Fleche = fleche(11, 45, 3, true, false);
  FluxTexte f;
  l->Fichier_Texte2(f);
  // Eight fixed fields come first, ending with the coordinates. Then come the dash flag 1 with its
  // four lengths, the group flag 0 with nothing after it, the arrow flag 1 with its five values,
  // and the layer: 8 + 5 + 1 + 6 + 1 = 21.
  const std::vector<std::string> attendu = {"1", "0.25", "50", "7", "10", "20", "110", "20", "1", "6", "3",
                                            "1", "3", "0", "1", "11", "45", "3", "1", "0", "0"};
  EXPECT_EQ(Lignes(f.Resultat()), attendu);
}

// Dashes, group and arrow each write a flag, and their values follow only after a 1. With the
// three off, the record is 8 fields, 3 zeros and the layer, 12 lines.
TEST(LigneEnregistrement, WritesOnlyTheBlocksThatAreOn) {
  struct Cas {
    const char* nom;
    void (*prepare)(Objet_Line&);
    std::vector<std::string> attendu;
  } cas[] = {
      {"smallest record, 12 lines", [](Objet_Line&) {},
       {"1", "0.25", "0", "7", "1", "2", "3", "4", "0", "0", "0", "2"}},
      {"dashes switched off keep the pattern but write 0",
       [](Objet_Line& l) {
         // Turning the dashes on and then off leaves a pattern object behind, which shows that the
         // flag decides what is written, not the presence of a pattern.
         l.AISPointille(true, 6, 3, 1, 3);
         l.AISPointille(false, 0, 0, 0, 0);
       },
       {"1", "0.25", "0", "7", "1", "2", "3", "4", "0", "0", "0", "2"}},
      {"several groups write the first only",
       [](Objet_Line& l) {
         // Of the numbers 5 and 9 the record keeps the 5, right after the group flag.
         l.IsGrouped = true;
         l.Num_Group = {5, 9};
       },
       {"1", "0.25", "0", "7", "1", "2", "3", "4", "0", "1", "5", "0", "2"}},
      {"not grouped writes 0 whatever the numbers", [](Objet_Line& l) { l.Num_Group = {5}; },
       {"1", "0.25", "0", "7", "1", "2", "3", "4", "0", "0", "0", "2"}},
      {"an arrow record without ends still writes its block",
       [](Objet_Line& l) { l.Fleche = fleche(2, 30, 4, false, false); },
       {"1", "0.25", "0", "7", "1", "2", "3", "4", "0", "0", "1", "2", "30", "4", "0", "0", "2"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto l = ligne(1, 2, 3, 4);
    // A layer other than 0 keeps the last field distinct from the zero flags before it.
    l->Num_Layer = 2;
    c.prepare(*l);
    FluxTexte f;
    l->Fichier_Texte2(f);
    EXPECT_EQ(Lignes(f.Resultat()), c.attendu);
  }
}

// ---- Box, length, style -----------------------------------------------------------------------

TEST(LigneBoite, SpansTheTwoEndsAloneWhereverTheyLie) {
  struct Cas {
    double x1, y1, x2, y2, minx, miny, maxx, maxy;
  } cas[] = {
      {10, 20, 40, 5, 10, 5, 40, 20},
      {40, 5, 10, 20, 10, 5, 40, 20},
      // At negative coordinates the box is still the ends' own.
      {-10, -5, -2, -1, -10, -5, -2, -1},
      {3, 4, 3, 4, 3, 4, 3, 4},
  };
  for (const Cas& c : cas) {
    // The thickness of 5 and the arrows of length 30 are there to show that neither widens the
    // box.
    auto l = ligne(c.x1, c.y1, c.x2, c.y2, 5);
    l->Fleche = fleche(11, 45, 30);
    // The builder computed the box before the arrow was attached, so it has to be computed again.
    l->Min_Max();
    EXPECT_EQ(Args({l->Min_x, l->Min_y, l->Max_x, l->Max_y}), Args({c.minx, c.miny, c.maxx, c.maxy}))
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(LigneBoite, LengthIsTheSegmentTimesTheZoom) {
  // The 3-4-5 triangle gives 5, and 5 * 2 = 10 at zoom 2.
  EXPECT_DOUBLE_EQ(ligne(0, 0, 3, 4)->Longueur_Objet(2), 10);
  EXPECT_DOUBLE_EQ(ligne(0, 0, 3, 4)->Longueur_Objet(1), 5);
  EXPECT_DOUBLE_EQ(ligne(3, 4, 3, 4)->Longueur_Objet(1), 0);
}

TEST(LigneStyle, SettersStoreWhatTheyAreGivenAndThePatternStaysTheSame) {
  auto l = ligne(0, 0, 1, 1);
  // Neither setter checks its range: 300 and -1 are stored as given. A colour outside the palette
  // is noticed at drawing time.
  l->ACLine(300);
  l->AEp_Trait(-1);
  EXPECT_EQ(l->CLine, 300);
  EXPECT_EQ(l->Ep_Trait, -1);

  EXPECT_EQ(l->RSPointille(), nullptr);
  l->AISPointille(true, 6, 3, 1, 3);
  // Holding the pointer lets the next calls show that the pattern is updated in place: its dl1
  // goes from 6 to 4 while the object stays the same.
  const auto motif = l->RSPointille();
  l->AISPointille(true, 4, 2, 0, 0);
  EXPECT_EQ(l->RSPointille(), motif);
  EXPECT_EQ(motif->dl1, 4);
  // Switching off ignores the four lengths passed, so the 9s never reach the pattern and its
  // former values remain.
  l->AISPointille(false, 9, 9, 9, 9);
  EXPECT_FALSE(l->RIsPointille());
  EXPECT_EQ(l->RSPointille(), motif);
  EXPECT_EQ(motif->dl1, 4);
  EXPECT_EQ(motif->de1, 2);
}

// ---- Drawing --------------------------------------------------------------------------------

TEST_F(LigneTest, ThinLineIsOneLineBetweenTheRoundedDevicePoints) {
  auto l = ligne(1.2, 2.6, 10.4, 2.6);
  // At zoom 1 the offsets are added and the result rounded to nearest: 1.2 + 1 = 2.2 gives 2, 2.6
  // + 2 = 4.6 gives 5, 10.4 + 1 = 11.4 gives 11. Truncation would put y at 4.
  l->Dessine(g, 1, 2, 1);
  ASSERT_EQ(g.named("drawLine").size(), 1u);
  EXPECT_EQ(g.named("drawLine")[0].args, Args({2, 5, 11, 5}));
  EXPECT_EQ(g.calls.front().name, "foreColor");
  EXPECT_EQ(g.calls.front().args, Args({0, 0, 0}));
  EXPECT_TRUE(g.named("penWidth").empty());  // the body is drawn in the context's own pen
}

TEST_F(LigneTest, PenOfExactlyTwoDeviceUnitsIsThick) {
  // The thickness is compared after the zoom: 1 * 2 = 2 is filled as a band, while 1 * 1.99 = 1.99
  // below stays a single line.
  ligne(0, 0, 10, 0, 1)->Dessine(g, 0, 0, 2);
  EXPECT_TRUE(g.named("drawLine").empty());
  EXPECT_EQ(g.named("fillPolygon").size(), 1u);
  g.clear();
  ligne(0, 0, 10, 0, 1)->Dessine(g, 0, 0, 1.99);
  EXPECT_EQ(g.named("drawLine").size(), 1u);
}

TEST_F(LigneTest, SquareEndsCarryTheBandHalfItsWidthPastEachEnd) {
  ligne(0, 0, 10, 0, 4)->Dessine(g, 0, 0, 1);
  ASSERT_EQ(g.named("fillPolygon").size(), 1u);
  // The half width is 4 / 2 = 2, so the band runs from 0 - 2 to 10 + 2.
  EXPECT_EQ(g.named("fillPolygon")[0].args, Args({-2, -2, 12, -2, 12, 2, -2, 2}));

  // Ends on one point: a square w by w about it.
  g.clear();
  ligne(5, 5, 5, 5, 4)->Dessine(g, 0, 0, 1);
  ASSERT_EQ(g.named("fillPolygon").size(), 1u);
  // With no direction to follow, the corners run as for a segment pointing straight down, starting
  // on the right side at (7, 3).
  EXPECT_EQ(g.named("fillPolygon")[0].args, Args({7, 3, 7, 7, 3, 7, 3, 3}));
}

TEST_F(LigneTest, RoundEndsAreHalfDiscsOf21Vertices) {
  feuille.RoundPen = true;
  ligne(0, 0, 10, 0, 4)->Dessine(g, 0, 0, 1);
  const auto polys = g.named("fillPolygon");
  ASSERT_EQ(polys.size(), 3u);
  // With round ends the band stops flush at x = 0 and x = 10; the half discs, filled after it, add
  // the 2 units beyond.
  EXPECT_EQ(polys[0].args, Args({0, -2, 10, -2, 10, 2, 0, 2}));
  // 21 vertices make 42 numbers. This must hold before the iterator offsets below, where offset 20
  // is vertex 10, the middle one.
  for (int i : {1, 2}) ASSERT_EQ(polys[i].args.size(), 42u);
  const Args& debut = polys[1].args;
  const Args& fin = polys[2].args;
  EXPECT_EQ(Args(debut.begin(), debut.begin() + 2), Args({0, 2}));
  EXPECT_EQ(Args(debut.begin() + 20, debut.begin() + 22), Args({-2, 0}));  // the middle vertex
  EXPECT_EQ(Args(debut.end() - 2, debut.end()), Args({0, -2}));
  EXPECT_EQ(Args(fin.begin(), fin.begin() + 2), Args({10, -2}));
  EXPECT_EQ(Args(fin.begin() + 20, fin.begin() + 22), Args({12, 0}));
  EXPECT_EQ(Args(fin.end() - 2, fin.end()), Args({10, 2}));
  for (double v : debut) EXPECT_LE(std::fabs(v), 2);  // every vertex on the disc about (0, 0)

  // Ends on one point: a body without area and two half discs about it, no end marks.
  g.clear();
  auto point = ligne(5, 5, 5, 5, 4);
  point->Fleche = fleche(12, 25, 8);
  point->Dessine(g, 0, 0, 1);
  ASSERT_EQ(g.named("fillPolygon").size(), 3u);
  // The four corners fall in pairs on (5, 7) and (5, 3), which encloses no area.
  EXPECT_EQ(g.named("fillPolygon")[0].args, Args({5, 7, 5, 7, 5, 3, 5, 3}));
  // Drawing end marks begins by setting the pen, so the absence of any penWidth call shows that
  // the marks were skipped although the record asks for them.
  EXPECT_TRUE(g.named("penWidth").empty());

  // Round ends belong to the thick body only.
  g.clear();
  ligne(0, 0, 10, 0, 0.25)->Dessine(g, 0, 0, 1);
  EXPECT_TRUE(g.named("fillPolygon").empty());
}

TEST_F(LigneTest, WithoutAnActiveSheetTheStyleChoosesTheEnds) {
  // Removes the sheet that SetUp installed, so that G_RoundPen is consulted.
  WDModule1::Activ_FDessin = nullptr;
  WDModule1::G_RoundPen = true;
  ligne(0, 0, 10, 0, 4)->Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.named("fillPolygon").size(), 3u);
  // The fixture does not reset this static, so a true value would leak into later tests.
  WDModule1::G_RoundPen = false;
}

TEST_F(LigneTest, EndMarksAtTheirExactVertices) {
  struct Cas {
    const char* nom;
    std::int64_t type;
    double angle;
    std::int64_t longueur;
    const char* operation;
    // Each mark starts 1 above and 1 left of its end, at (-1, -1) and (9, -1). The strokes come
    // from length and angle as whole units: 3 * cos 45 = 2.12 gives 2, so the open head goes from
    // (-1, -1) to (1, 1) and (1, -3). For the filled head 8 * cos 25 = 7.25 gives 7 and 8 * sin 25
    // = 3.38 gives 3, hence (6, 2) and (6, -4).
    std::vector<Args> attendu;
  } cas[] = {
      {"open head", 2, 45, 3, "drawLine",
       {{-1, -1, 1, 1}, {-1, -1, 1, -3}, {9, -1, 7, -3}, {9, -1, 7, 1}}},
      {"parallel strokes", 3, -45, 6, "drawLine",
       {{-1, -1, -5, 3}, {-1, -1, 3, -5}, {9, -1, 5, 3}, {9, -1, 13, -5}}},
      {"filled head", 12, 25, 8, "fillPolygon",
       {{-1, -1, 6, 2, 6, -4, -1, -1}, {9, -1, 2, -4, 2, 2, 9, -1}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    g.clear();
    // A thickness of 2 at zoom 1 makes the body a filled band, so the drawLine calls belong to the
    // marks alone. For the filled head the body is the first polygon and has to be removed.
    auto l = ligne(0, 0, 10, 0, 2);
    l->Fleche = fleche(c.type, c.angle, c.longueur);
    l->Dessine(g, 0, 0, 1);
    std::vector<Args> vu;
    for (const auto& call : g.named(c.operation)) vu.push_back(call.args);
    if (std::string(c.operation) == "fillPolygon") vu.erase(vu.begin());  // the body
    EXPECT_EQ(vu, c.attendu);
    if (c.type == 12) {
      // Each filled head is outlined as well, with the same vertices; index 1 is the head at the
      // second end.
      ASSERT_EQ(g.named("drawPolygon").size(), 2u);
      EXPECT_EQ(g.named("drawPolygon")[1].args, c.attendu[1]);
    }
    // The pen is set to the rounded width, height first, and set back to 1 by 1.
    const auto pens = g.named("penHeight");
    ASSERT_EQ(pens.size(), 2u);
    EXPECT_EQ(pens[0].args, Args{2});
    EXPECT_EQ(pens[1].args, Args{1});
    EXPECT_EQ(g.calls.back().name, "penWidth");
    EXPECT_EQ(g.calls.back().args, Args{1});
  }
}

TEST_F(LigneTest, DotsAndCirclesTakeTheirBoxUnshifted) {
  for (std::int64_t type : {11, 1}) {
    SCOPED_TRACE(type);
    g.clear();
    auto l = ligne(5, 5, 20, 5, 0.25);
    l->Fleche = fleche(type, 45, 3);
    l->Dessine(g, 0, 0, 2);
    const auto contours = g.named("drawOval");
    ASSERT_EQ(contours.size(), 2u);
    // The radius is 3 * 2 = 6 and the first end lies at 5 * 2 = 10, so the box starts at 10 - 6 =
    // 4 and is 12 wide. The second end lies at 20 * 2 = 40, which gives 34.
    EXPECT_EQ(contours[0].args, Args({4, 4, 12, 12}));
    EXPECT_EQ(contours[1].args, Args({34, 4, 12, 12}));
    const auto pleins = g.named("fillOval");
    if (type == 11) {
      ASSERT_EQ(pleins.size(), 2u);
      EXPECT_EQ(pleins[0].args, Args({4, 4, 12, 12}));
      EXPECT_EQ(g.named("foreColor").size(), 3u);  // the colour set again before each dot
    } else {
      // Type 1 is an outline with no fill.
      EXPECT_TRUE(pleins.empty());
    }
  }
}

TEST_F(LigneTest, AnArrowRecordWithoutEndsOrAnUnknownKindOnlySetsThePenAndGivesItBack) {
  // The first record has both ends off, the second has a type that draws no mark. In both cases
  // the pen is set and reset around nothing.
  for (auto f : {fleche(2, 45, 3, false, false), fleche(7, 45, 3)}) {
    g.clear();
    auto l = ligne(0, 0, 10, 0, 0.25);
    l->Fleche = f;
    l->Dessine(g, 0, 0, 1);
    // The whole sequence of names is compared, so an extra drawing call or a changed order would
    // fail.
    std::vector<std::string> noms;
    for (const auto& c : g.calls) noms.push_back(c.name);
    EXPECT_EQ(noms, std::vector<std::string>({"foreColor", "drawLine", "penHeight", "penWidth", "penHeight",
                                              "penWidth"}));
  }
}

TEST_F(LigneTest, DashedBodyStartsThePatternAfreshUnlessItsGapsAreTooSmall) {
  // Gaps under one device unit: solid, and the dash state is not touched.
  Dessine_Pointille::Pas = 99;
  auto l = ligne(0, 0, 25, 0, 0.25);
  l->AISPointille(true, 3, 0.5, 3, 0.5);
  l->Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.named("drawLine").size(), 1u);
  // The gap is 0.5 * 1 = 0.5 device units, so the body is one solid line and the value planted
  // above survives.
  EXPECT_EQ(Dessine_Pointille::Pas, 99);

  g.clear();
  l->AISPointille(true, 3, 2, 3, 2);
  l->Dessine(g, 0, 0, 1);
  std::vector<Args> tirets;
  for (const auto& c : g.named("drawLine")) tirets.push_back(c.args);
  // A dash of 3 and a gap of 2 repeat every 5 units. Pas still held 99 before this draw, so a
  // first dash starting at exactly 0 shows that the pattern was restarted.
  EXPECT_EQ(tirets, std::vector<Args>({{0, 0, 3, 0}, {5, 0, 8, 0}, {10, 0, 13, 0}, {15, 0, 18, 0}, {20, 0, 23, 0}}));
}

TEST_F(LigneTest, ThickDashedLineKeepsItsRoundEndsSolid) {
  feuille.RoundPen = true;
  auto l = ligne(0, 0, 40, 0, 4);
  l->AISPointille(true, 6, 4, 6, 4);
  l->Dessine(g, 0, 0, 1);
  const auto polys = g.named("fillPolygon");
  // Guards the size() - 2 index below. The half discs are filled last, so they are looked for at
  // the end, after however many dashes there are.
  ASSERT_GE(polys.size(), 3u);
  EXPECT_EQ(polys[polys.size() - 2].args.size(), 42u);
  EXPECT_EQ(polys.back().args.size(), 42u);
  EXPECT_GT(polys.size(), 3u);  // dashes, not one band
}

TEST_F(LigneTest, ColourOutsideThePaletteEndsTheProgramWithItsLabel) {
  const essais::DossierEssai dossier;  // the child's crash report
  // The statement runs in a child process, so its exit does not end the test run and its changes
  // to the Error_Crash statics stay there. The expected text is matched against the child's
  // stderr, which is why ShowMessage is redirected to it.
  EXPECT_EXIT(
      {
        Error_Crash::LogFolder = dossier.chemin().string();
        Error_Crash::ShowMessage = [](const std::string& t) { std::fputs(t.c_str(), stderr); };
        auto l = ligne(0, 0, 10, 0);
        l->CLine = 256;
        l->Dessine(g, 0, 0, 1);
      },
      ::testing::ExitedWithCode(1), "OutOfBoundsException' in Method/Class'Objet_Line:Dessine'");
}

// ---- Editing --------------------------------------------------------------------------------

TEST_F(LigneTest, TransformsMoveTheEndsAndRedrawOnlyWhenTheyShould) {
  auto l = ligne(1, 1, 2, 5);
  // The factors 2 and 3 act on x and y separately: (2, 5) becomes (4, 15). Scale draws with the
  // last flag false as well as true, so the count reaches 1 here and 2 after the next call;
  // Deplace, further down, draws only when told to.
  l->Scale(&g, 0, 0, 1, 2, 3, false);
  EXPECT_EQ(l->LPoints[0], (Point{2, 3}));
  EXPECT_EQ(l->LPoints[1], (Point{4, 15}));
  EXPECT_EQ(Args({l->Min_x, l->Min_y, l->Max_x, l->Max_y}), Args({2, 3, 4, 15}));
  EXPECT_EQ(g.named("drawLine").size(), 1u);
  l->Scale(&g, 0, 0, 1, 1, 1, true);
  EXPECT_EQ(g.named("drawLine").size(), 2u);

  auto r = ligne(1, 0, 2, 0);
  // A positive angle turns x towards y, taking (1, 0) to (0, 1). The cosine of Pi / 2 is not
  // exactly zero in floating point, hence the tolerance.
  r->Rotate(0, 0, Pi / 2);
  EXPECT_NEAR(r->LPoints[0].x, 0, 1e-12);
  EXPECT_NEAR(r->LPoints[0].y, 1, 1e-12);
  EXPECT_NEAR(r->LPoints[1].x, 0, 1e-12);
  EXPECT_NEAR(r->LPoints[1].y, 2, 1e-12);
  EXPECT_EQ(r->Max_x, 2);  // the caller recomputes the box
  auto centre = ligne(0, 0, 2, 0);
  centre->Rotate(0, 0, 1);
  EXPECT_EQ(centre->LPoints[0], (Point{0, 0}));

  auto m = ligne(0, 2, 5, 4);
  // The mirrored coordinate is twice the axis less the old one: y = 2 becomes 20 - 2 = 18 and 4
  // becomes 16. Unlike Rotate, both mirrors leave the box up to date, so Min_y is now 16.
  m->MirrorV(10);
  EXPECT_EQ(m->LPoints[0], (Point{0, 18}));
  EXPECT_EQ(m->LPoints[1], (Point{5, 16}));
  EXPECT_EQ(m->Min_y, 16);
  m = ligne(0, 2, 5, 4);
  m->MirrorH(10);
  EXPECT_EQ(m->LPoints[0], (Point{20, 2}));
  EXPECT_EQ(m->LPoints[1], (Point{15, 4}));
  EXPECT_EQ(m->Min_x, 15);

  g.clear();
  auto d = ligne(0, 0, 10, 0);
  // The points and the box move even without a redraw.
  d->Deplace(5, -2, &g, 0, 0, 1, false);
  EXPECT_EQ(d->LPoints[1], (Point{15, -2}));
  EXPECT_EQ(d->Min_y, -2);
  EXPECT_TRUE(g.calls.empty());
  d->Deplace(5, -2, &g, 0, 0, 1, true);
  EXPECT_EQ(g.named("drawLine").size(), 1u);
}

// The tolerance is half the side of each square, so (11, 0) lies on the edge of the one about (10,
// 0). A hit sets Modif and puts the index of the end in x_modif and y_modif; a miss clears Modif
// and sets both to -1.
TEST(LigneClic, HandlesAreTheSquaresAboutTheEnds) {
  auto l = ligne(0, 0, 10, 0);
  EXPECT_TRUE(l->Clic_On_Poignees(11, 0, 1));  // the square's edge counts
  EXPECT_EQ(Args({double(l->Modif), double(l->x_modif), double(l->y_modif)}), Args({1, 1, 1}));
  EXPECT_FALSE(l->Clic_On_Poignees(5, 0, 1));
  EXPECT_EQ(Args({double(l->Modif), double(l->x_modif), double(l->y_modif)}), Args({0, -1, -1}));
  auto court = ligne(0, 0, 1, 0);
  EXPECT_TRUE(court->Clic_On_Poignees(0.5, 0, 1));
  EXPECT_EQ(court->x_modif, 0);  // in both squares: the first end
  EXPECT_FALSE(l->Clic_OnText(0, 0));
}

TEST(LigneClic, BodyIsHitWithinTheToleranceInsideTheGrownBox) {
  auto h = ligne(0, 0, 10, 0);
  auto v = ligne(3, 0, 3, 10);
  struct Cas {
    // Borrowed pointers: h and v own the lines and must outlive the table.
    Objet_Line* l;
    double x, y;
    // For the horizontal line a distance of exactly 1 misses, while (10.8, 0.2) past the end hits
    // because the box grown by 1 reaches 11. For the vertical line a distance of exactly 1 still
    // hits, as (4, 11) shows.
    bool touche;
  } cas[] = {
      {h.get(), 5, 0.5, true}, {h.get(), 5, 1, false},   {h.get(), 10.8, 0.2, true},
      {h.get(), 11.5, 0, false}, {v.get(), 4, 11, true}, {v.get(), 4.1, 5, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.l->Clic_On(c.x, c.y, 1), c.touche) << c.x << "," << c.y;
}

// M_x and M_y carry the point in and the snapped point out. They are overwritten on a hit and keep
// their values on a miss, so each step sets what it needs.
TEST(LigneSnap, EndsAndMiddleTakeTheSnapPoint) {
  auto l = ligne(0, 0, 0.6, 0.6);
  Geometrie::M_x = 0.5;
  Geometrie::M_y = 0.5;
  // The second end is nearer, about 0.14 away against 0.71, yet the first one within the tolerance
  // is taken.
  EXPECT_TRUE(l->Extremite_Near(1));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({0, 0}));  // the first end wins

  // While end 0 is held, only end 1 is offered.
  l->Modif = true;
  // Marks end 0 as the one being moved. The point (0.1, 0) is close to that end, but the snap must
  // go to the other, so that a held end does not catch itself.
  l->x_modif = 0;
  Geometrie::M_x = 0.1;
  Geometrie::M_y = 0;
  EXPECT_TRUE(l->Extremite_Near(1));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({0.6, 0.6}));
  Geometrie::M_x = -5;
  EXPECT_FALSE(l->Extremite_Near(1));
  EXPECT_EQ(Geometrie::M_x, -5);

  auto m = ligne(0, 0, 10, 0);
  Geometrie::M_x = 5;
  Geometrie::M_y = 1;
  // The middle is (5, 0), exactly 1 away: a tolerance of 0.99 misses and 1 hits, so the limit is
  // included.
  EXPECT_FALSE(m->Centre_Near(0.99));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({5, 1}));
  EXPECT_TRUE(m->Centre_Near(1));
  EXPECT_EQ(Args({Geometrie::M_x, Geometrie::M_y}), Args({5, 0}));
}
