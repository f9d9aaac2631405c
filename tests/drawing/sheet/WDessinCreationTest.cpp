/*
 * Checks what a sheet stores when objects are created on it: their number, layer, scale, colours,
 * corners and bounding box. Creation reads the sheet's current state (active layer, scale, the
 * layer's imposed colour) and, for arrows, the shared default WDModule1::DFleche, so the tests set
 * these before calling an Add_ method. New objects go to the end of the list, after the reserved
 * entry 0, and are read back by number or through the helper for the last one. The closing tests
 * cover dash patterns and the lifetime of objects once the sheet is emptied.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Picture.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_String.h"
#include "drawing/model/TFleche.h"
#include "platform/core/Image.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace {

class WDessinCreationTest : public ::testing::Test, protected FeuilleTest {
 protected:
  // Gives the last object as its expected class. A wrong class throws, which fails the test
  // instead of dereferencing null. The reference is good as long as something holds the object.
  template <class T>
  T& Dernier() {
    auto* o = dynamic_cast<T*>(f->Liste_Objet.back().get());
    if (!o) throw std::logic_error("wrong class");
    return *o;
  }
};

}  // namespace

TEST_F(WDessinCreationTest, EachCreationAppendsOneObjectOnTheActiveLayerAtTheSheetsScale) {
  f->New_Layer();
  // Layer and scale are set before the objects are made, since creation copies both into them.
  f->Actif_Layer = 1;
  f->Echelle = 20;
  f->Add_Line(100, 50, 20, 10, 1.25, 7, false, false);
  f->Add_Oval(0, 0, 10, 10, 1, 7, 3, true);
  f->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  f->Add_RRect(0, 0, 10, 10, 8, 6, 1, 7, 0, false);
  f->Add_Arc(10, 20, 5, 180, 180, 1.25, 7, 0, false);
  f->Add_Polygon(3, 4, 1, 7, 0, false);
  f->Add_String("Poutre", 0, 20, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  // A picture can be created without an image; it still takes its place in the list and keeps its
  // text.
  f->Add_Pict(nullptr, 0, 0, 10, 10, "logo");
  ASSERT_EQ(f->Dim_Liste, 8);
  // Eight objects and the reserved entry 0.
  ASSERT_EQ(f->Liste_Objet.size(), 9u);
  for (std::int64_t i = 1; i <= 8; ++i) {
    const Objet_Dessin& o = *f->Liste_Objet[i];
    EXPECT_EQ(o.Num_Layer, 1) << i;
    EXPECT_EQ(o.Ech_Obj, 20) << i;
    EXPECT_FALSE(o.Selected) << i;
    EXPECT_FALSE(o.IsGrouped) << i;
  }
  // A line keeps its ends as given; no arrow asked, none made.
  auto& l = dynamic_cast<Objet_Line&>(*f->Liste_Objet[1]);
  EXPECT_EQ(l.LPoints[0], (Point{100, 50}));
  EXPECT_EQ(l.LPoints[1], (Point{20, 10}));
  EXPECT_EQ(l.Fleche, nullptr);
  EXPECT_EQ(l.Ep_Trait, 1.25);
  auto& ov = dynamic_cast<Objet_Oval&>(*f->Liste_Objet[2]);
  EXPECT_EQ(ov.CFond, 3);
  EXPECT_TRUE(ov.Rempli);
  auto& rr = dynamic_cast<Objet_RRect&>(*f->Liste_Objet[4]);
  EXPECT_EQ(rr.Diam1, 8);
  EXPECT_EQ(rr.Diam2, 6);
  auto& a = dynamic_cast<Objet_Arc&>(*f->Liste_Objet[5]);
  ASSERT_EQ(a.LPoints.size(), 3u);
  EXPECT_EQ(a.LPoints[0], (Point{10, 20}));
  // An arc uses its point list as storage for numbers: the centre, then radius 5 with start angle
  // 180, then the sweep 180 with an unused 0. Treating these entries as vertices would give a
  // wrong shape.
  EXPECT_EQ(a.LPoints[1], (Point{5, 180}));
  EXPECT_EQ(a.LPoints[2], (Point{180, 0}));
  auto& p = dynamic_cast<Objet_Polygon&>(*f->Liste_Objet[6]);
  // A polygon begins with a single vertex, and its box is that point until more are added.
  ASSERT_EQ(p.LPoints.size(), 1u);
  EXPECT_EQ(p.Min_x, 3);
  EXPECT_EQ(p.Max_y, 4);
  auto& pic = dynamic_cast<Objet_Picture&>(*f->Liste_Objet[8]);
  EXPECT_EQ(pic.Texte, "logo");
}

TEST_F(WDessinCreationTest, TwoCornerObjectsPutTheirCornersInOrder) {
  // a and b are the corners as given, p0 and p1 as stored; xm and ym are 1 when the two x or the
  // two y had to be exchanged.
  struct Cas {
    Point a, b;
    Point p0, p1;
    std::int64_t xm, ym;
  };
  // Second case: x runs from 20 to 100 and is kept, y runs from 50 to 10 and is exchanged, so the
  // stored corners are (20, 10) and (100, 50) with flags 0 and 1.
  const Cas cas[] = {
      {{100, 50}, {20, 10}, {20, 10}, {100, 50}, 1, 1},
      {{20, 50}, {100, 10}, {20, 10}, {100, 50}, 0, 1},
      {{20, 10}, {100, 50}, {20, 10}, {100, 50}, 0, 0},
  };
  for (const Cas& c : cas) {
    f->Add_Rect(c.a.x, c.a.y, c.b.x, c.b.y, 1, 7, 0, false);
    const Objet_Dessin& o = *f->Liste_Objet.back();
    EXPECT_EQ(o.LPoints[0], c.p0);
    EXPECT_EQ(o.LPoints[1], c.p1);
    EXPECT_EQ(o.x_modif, c.xm);
    EXPECT_EQ(o.y_modif, c.ym);
    EXPECT_EQ(o.Min_x, c.p0.x);
    EXPECT_EQ(o.Max_y, c.p1.y);
  }
}

TEST_F(WDessinCreationTest, ALayerThatImposesItsColourOverridesTheLineColourOnly) {
  f->Tab_Layers[0]->Fl_Color = true;
  f->Tab_Layers[0]->Couleur = 42;
  f->Add_Line(0, 0, 1, 1, 1, 7, false, false);
  f->Add_Oval(0, 0, 1, 1, 1, 7, 3, true);
  f->Add_Rect(0, 0, 1, 1, 1, 7, 3, true);
  f->Add_RRect(0, 0, 1, 1, 2, 2, 1, 7, 3, true);
  f->Add_Arc(0, 0, 1, 0, 90, 1, 7, 3, true);
  f->Add_Polygon(0, 0, 1, 7, 3, true);
  f->Add_String("a", 0, 0, 10, 0, false, false, false, 7, 3, "Helvetica", true, 0);
  // The colour asked for was 7; the layer's 42 replaces it, while the fill colour 3 is kept where
  // it is checked. A cast to a reference throws if the object is of another class.
  EXPECT_EQ(dynamic_cast<Objet_Line&>(*f->Liste_Objet[1]).CLine, 42);
  EXPECT_EQ(dynamic_cast<Objet_Oval&>(*f->Liste_Objet[2]).CLine, 42);
  EXPECT_EQ(dynamic_cast<Objet_Oval&>(*f->Liste_Objet[2]).CFond, 3);
  EXPECT_EQ(dynamic_cast<Objet_Rect&>(*f->Liste_Objet[3]).CLine, 42);
  EXPECT_EQ(dynamic_cast<Objet_RRect&>(*f->Liste_Objet[4]).CLine, 42);
  EXPECT_EQ(dynamic_cast<Objet_Arc&>(*f->Liste_Objet[5]).CLine, 42);
  EXPECT_EQ(dynamic_cast<Objet_Polygon&>(*f->Liste_Objet[6]).CLine, 42);
  EXPECT_EQ(dynamic_cast<Objet_String&>(*f->Liste_Objet[7]).CLine, 42);
  EXPECT_EQ(dynamic_cast<Objet_String&>(*f->Liste_Objet[7]).CFond, 3);
}

TEST_F(WDessinCreationTest, AnArrowCopiesTheDefaultArrowIntoALineOfItsOwn) {
  // The default arrow is shared by the whole program, so it is given recognisable values before
  // the line copies them.
  WDModule1::DFleche->Type = 2;
  WDModule1::DFleche->Angle = 30;
  WDModule1::DFleche->Longueur = 7;
  f->Add_Line(0, 0, 10, 0, 1, 7, false, true);
  auto& l = Dernier<Objet_Line>();
  ASSERT_NE(l.Fleche, nullptr);
  EXPECT_NE(l.Fleche, WDModule1::DFleche);
  EXPECT_EQ(l.Fleche->Type, 2);
  EXPECT_EQ(l.Fleche->Angle, 30);
  EXPECT_EQ(l.Fleche->Longueur, 7);
  // The last two arguments of Add_Line ask for the arrow at the left and at the right; only the
  // right one was requested.
  EXPECT_FALSE(l.Fleche->A_gauche);
  EXPECT_TRUE(l.Fleche->A_droite);
  // Changing the default afterwards must leave the existing line alone, which shows that the
  // values were copied.
  WDModule1::DFleche->Type = 11;
  EXPECT_EQ(l.Fleche->Type, 2);
}

TEST_F(WDessinCreationTest, TextStyleCodeAndBoxFollowTheAlignment) {
  // In the cases listed, the codes 2, 3 and 4 of the single styles add up: the first two together
  // give 5, all three give 9.
  const std::tuple<bool, bool, bool, std::int64_t> styles[] = {
      {false, false, false, 0}, {true, false, false, 2}, {false, true, false, 3},
      {false, false, true, 4},  {true, true, false, 5},  {true, true, true, 9}};
  for (auto [g, i, s, code] : styles) {
    f->Add_String("ab", 0, 0, 10, 0, g, i, s, 7, 0, "Helvetica", false, 0);
    EXPECT_EQ(Dernier<Objet_String>().Option1, code);
  }
  // "Poutre" at 12 points measures 6 x 6 = 36 wide with an ascent of 9 (approximate metrics).
  const double w = 36, a = 9;
  // The same x = 100 is the left edge for codes 0 and 3, the middle for 1 and the right edge for
  // 2, so the box starts at 100, 82, 64 and 100.
  const std::tuple<std::int64_t, double> alignements[] = {{0, 100}, {1, 100 - w / 2}, {2, 100 - w}, {3, 100}};
  for (auto [code, gauche] : alignements) {
    f->Add_String("Poutre", 100, 50, 12, code, false, false, false, 7, 0, "Helvetica", false, 15);
    const auto& t = Dernier<Objet_String>();
    // The y given is the baseline and the bottom of the box: with an ascent of 9 it runs from 41
    // to 50. The 15 of rotation is stored but does not widen the box.
    EXPECT_EQ(t.LPoints[0], (Point{gauche, 50 - a})) << code;
    EXPECT_EQ(t.LPoints[1], (Point{gauche + w, 50})) << code;
    EXPECT_EQ(t.Option2, code);
    EXPECT_EQ(t.RotAngle, 15);
    EXPECT_EQ(t.Ep_Trait, 12);
    EXPECT_EQ(t.Min_x, gauche);
    EXPECT_EQ(t.Max_x, gauche + w);
  }
}

TEST_F(WDessinCreationTest, APictureSharesTheCallersImageAndTakesNoColour) {
  auto image = std::make_shared<platform::PngImage>(std::string());
  f->Tab_Layers[0]->Fl_Color = true;
  f->Add_Pict(image, 30, 40, 10, 20, "plan");
  auto& p = Dernier<Objet_Picture>();
  // Pointer equality: the picture holds the caller's image itself, not a copy.
  EXPECT_EQ(p.MPict, image);
  // The corners, given as (30, 40) then (10, 20), are put in order as for the other two-corner
  // objects.
  EXPECT_EQ(p.LPoints[0], (Point{10, 20}));
  EXPECT_EQ(p.LPoints[1], (Point{30, 40}));
}

TEST_F(WDessinCreationTest, DashingChangesOnlyADrawingObjectThatHasAPattern) {
  // Without a number, the call applies to the last object of the sheet.
  f->Pointille_Object(2, 2, 0, 0);  // only object 0 on the sheet: nothing
  EXPECT_EQ(dynamic_cast<Objet_Rect&>(*f->Liste_Objet[0]).SPointille->dl1, 10);
  f->Add_Line(0, 0, 10, 0, 1, 7, false, false);
  f->Add_String("a", 0, 0, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  // Numbers below 1 or past Dim_Liste, here 2, are ignored; entry 0 in particular must keep its
  // own pattern.
  for (std::int64_t k : {-1, 0, 3}) f->Pointille_Object(k, 1, 1, 1, 1);
  EXPECT_EQ(dynamic_cast<Objet_Rect&>(*f->Liste_Objet[0]).SPointille->dl1, 10);
  f->Pointille_Object(2, 2, 0, 0);  // a text has no pattern
  EXPECT_FALSE(f->Liste_Objet[2]->RIsPointille());
  f->Pointille_Object(1, 2, 2, 0, 0);
  auto& l = dynamic_cast<Objet_Line&>(*f->Liste_Objet[1]);
  ASSERT_TRUE(l.IsPointille);
  const auto motif = l.SPointille;
  f->Pointille_Object(1, 3, 4, 5, 6);
  // Whoever already holds the pattern sees the new lengths.
  EXPECT_EQ(l.SPointille, motif);  // the same pattern, overwritten
  EXPECT_EQ(motif->dl1, 3);
  EXPECT_EQ(motif->de2, 6);
  f->Add_Oval(0, 0, 4, 4, 1, 7, 0, false);
  f->Pointille_Object(2, 2, 0, 0);
  EXPECT_TRUE(Dernier<Objet_Oval>().IsPointille);
}

// The objects a run makes are let go together when the sheet is emptied, but one still held
// elsewhere (a window, a clone's source) lives on whole until it goes.
TEST_F(WDessinCreationTest, EmptyingTheSheetReleasesItsObjectsOnceNothingElseHoldsThem) {
  // Draws a line with an arrow and returns a weak pointer to that arrow, which tells whether it
  // has been released without keeping it alive.
  const auto fleche = [&](int i) {
    f->Add_Line(i, 0, i + 10, 0, 1, 7, true, false);
    return std::weak_ptr<TFleche>(Dernier<Objet_Line>().Fleche.partage());
  };
  std::vector<std::weak_ptr<TFleche>> fleches;
  for (int i = 0; i < 300; ++i) fleches.push_back(fleche(i));
  f->Add_String("Gardé", 0, 20, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  // A second owner for the text, made in the same run as the 300 lines: holding it must not keep
  // their arrows alive.
  std::shared_ptr<Objet_Dessin> texte = f->Liste_Objet.back();
  f->Init_Dessin();
  for (const auto& w : fleches) EXPECT_TRUE(w.expired());
  EXPECT_EQ(dynamic_cast<Objet_String&>(*texte).Texte, "Gardé");

  // This line runs from x = 2 to x = 12, the value read back after the sheet has been emptied.
  const std::weak_ptr<TFleche> gardee = fleche(2);
  std::shared_ptr<Objet_Dessin> ligne = f->Liste_Objet.back();
  f->Init_Dessin();
  f->Add_Line(0, 0, 1, 1, 1, 7, false, false);  // a new run's objects take blocks of their own
  EXPECT_FALSE(gardee.expired());
  EXPECT_EQ(ligne->LPoints.at(1).x, 12);
  // The last owner goes, and the arrow is released with its line.
  ligne.reset();
  EXPECT_TRUE(gardee.expired());
}
