/*
 * Checks that cloning an object of the drawing gives an independent copy, for ten object classes.
 * The fixture's constructor fills the list at indexes 1 to 10, and each clone is appended, so
 * within the first test source k has its copy at 10 + k. That test checks what is carried over,
 * what is reset and what is shared; the other two change a copy and clone an object whose dashes
 * are off. GoogleTest builds a new fixture for each test, so changes made in one don't reach the
 * next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Picture.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_String.h"
#include "drawing/model/Objet_Texture.h"
#include "platform/core/Image.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace {

// One object of each class, 1 to 10, each dashed where it can be, grouped, selected, on layer 1
// and with a handle caught.
class WDessinCloneTest : public ::testing::Test, protected FeuilleTest {
 protected:
  WDessinCloneTest() {
    f->New_Layer();
    // Layer 1 is active while the Add_ calls run; the two objects built by hand below set
    // Num_Layer themselves.
    f->Actif_Layer = 1;
    f->Add_Line(0, 0, 30, 10, 1.25, 7, true, false);
    f->Add_Rect(0, 0, 20, 10, 0.75, 7, 3, true);
    f->Add_RRect(0, 0, 20, 10, 8, 6, 1, 7, 3, true);
    f->Add_Oval(0, 0, 20, 10, 1, 7, 3, true);
    f->Add_String("Poutre 1", 5, 20, 12, 2, true, false, true, 7, 4, "Helvetica", true, 30);
    f->Add_Arc(10, 20, 5, 180, 180, 1.25, 7, 3, true);
    f->Add_Polygon(0, 0, 1, 7, 3, true);
    // Two points added to the one Add_Polygon leaves make the three expected of the copy. They go
    // straight into LPoints, so Min_Max has to follow.
    f->Liste_Objet.back()->LPoints.push_back({10, 0});
    f->Liste_Objet.back()->LPoints.push_back({10, 10});
    f->Liste_Objet.back()->Min_Max();
    auto spline = std::make_shared<Objet_Spline>();
    spline->LPoints = {{0, 0}, {10, 20}, {30, 0}};
    spline->Num_Layer = 1;
    spline->Min_Max();
    f->Liste_Objet.push_back(spline);
    // Pushing straight into the list bypasses the Add_ calls, so the count is raised by hand.
    // Dim_Liste must stay one below the list's size, as index 0 is not counted.
    ++f->Dim_Liste;
    auto texture = std::make_shared<Objet_Texture>();
    texture->Tabx = {0, 10, 5, 15};
    texture->Taby = {0, 10, 0, 10};
    texture->CLine = 12;
    texture->Ep_Trait = 0.3;
    texture->Num_Layer = 1;
    texture->Min_Max();
    f->Liste_Objet.push_back(texture);
    ++f->Dim_Liste;
    f->Add_Pict(std::make_shared<platform::PngImage>(), 0, 0, 40, 30, "plan");
    for (std::int64_t k = 1; k <= 10; ++k) {
      // Four different lengths, so that a copy which swaps two of them is caught.
      f->Pointille_Object(k, 2, 3, 4, 5);
      Objet_Dessin& o = *f->Liste_Objet[k];
      o.IsGrouped = true;
      o.Num_Group = {6, 8};
      o.Modif = true;
      // Neither value is -1, so the -1 expected in the copy can't come from the source.
      o.x_modif = 1;
      o.y_modif = 0;
      o.Min_x = -999;  // a stale box
    }
    f->Selectionne_Objet(3, false);  // enters the whole group, 1 to 10
    // The active layer now differs from the objects' own, so a copy on layer 1 must have taken it
    // from its source.
    f->Actif_Layer = 0;
  }
};

}  // namespace

TEST_F(WDessinCloneTest, ACloneOfEachClassSharesNothingButThePicture) {
  for (std::int64_t k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    // Refers to the object itself, not to the list's slot, so it stays valid when the clone makes
    // the list grow.
    const Objet_Dessin& s = *f->Liste_Objet[k];
    // Odd k passes false and even k true; the expectations below are the same for both.
    f->Clone_Objet(k, k % 2 == 0);
    ASSERT_EQ(f->Dim_Liste, 10 + k);
    ASSERT_EQ(f->Liste_Objet.size(), static_cast<std::size_t>(11 + k));
    const Objet_Dessin& c = *f->Liste_Objet.back();
    EXPECT_EQ(f->Return_Type_Objet(&c), f->Return_Type_Objet(&s));
    EXPECT_NE(&c, &s);
    EXPECT_EQ(c.LPoints, s.LPoints);
    EXPECT_NE(c.LPoints.data(), s.LPoints.data());
    EXPECT_EQ(c.Num_Layer, 1);
    EXPECT_TRUE(c.Selected);
    EXPECT_TRUE(c.IsGrouped);
    // Of the source's {6, 8} only the first number is kept.
    EXPECT_EQ(c.Num_Group, (std::vector<std::int64_t>{6}));
    EXPECT_FALSE(c.Modif);
    EXPECT_EQ(c.x_modif, -1);
    EXPECT_EQ(c.y_modif, -1);
    EXPECT_NE(c.Min_x, -999);  // the box of its points
    EXPECT_EQ(c.Ech_Obj, s.Ech_Obj);
    auto motif = const_cast<Objet_Dessin&>(c).RSPointille();
    // Null for a class that can't be dashed, which skips the pattern checks.
    if (motif) {
      EXPECT_NE(motif, const_cast<Objet_Dessin&>(s).RSPointille());
      EXPECT_EQ(motif->dl1, 2);
      EXPECT_EQ(motif->de1, 3);
      EXPECT_EQ(motif->dl2, 4);
      EXPECT_EQ(motif->de2, 5);
    }
  }
  // The copies are not in the selection list.
  EXPECT_EQ(f->NbSelected, 10);

  // Copies sit at 10 + k: 11 is the line, 13 the rounded rectangle, 20 the picture. A copy of the
  // wrong class makes the reference cast throw, which fails the test.
  auto& l = dynamic_cast<Objet_Line&>(*f->Liste_Objet[11]);
  auto& ls = dynamic_cast<Objet_Line&>(*f->Liste_Objet[1]);
  ASSERT_NE(l.Fleche, nullptr);
  EXPECT_NE(l.Fleche, ls.Fleche);
  EXPECT_TRUE(l.Fleche->A_gauche);
  EXPECT_EQ(l.Ep_Trait, 1.25);
  auto& rr = dynamic_cast<Objet_RRect&>(*f->Liste_Objet[13]);
  EXPECT_EQ(rr.Diam1, 8);
  EXPECT_EQ(rr.Diam2, 6);
  EXPECT_TRUE(rr.Rempli);
  EXPECT_EQ(rr.CFond, 3);
  auto& t = dynamic_cast<Objet_String&>(*f->Liste_Objet[15]);
  EXPECT_EQ(t.Texte, "Poutre 1");
  EXPECT_EQ(t.Font, "Helvetica");
  EXPECT_EQ(t.Option1, 6);
  EXPECT_EQ(t.Option2, 2);
  EXPECT_EQ(t.RotAngle, 30);
  EXPECT_EQ(t.CFond, 4);
  EXPECT_TRUE(t.Rempli);
  EXPECT_EQ(f->Liste_Objet[16]->LPoints.size(), 3u);
  EXPECT_EQ(f->Liste_Objet[17]->LPoints.size(), 3u);
  auto& sp = dynamic_cast<Objet_Spline&>(*f->Liste_Objet[18]);
  // The fixture fills only LPoints, so these points have to be derived from them.
  EXPECT_FALSE(sp.LocalPoints.empty());
  auto& tx = dynamic_cast<Objet_Texture&>(*f->Liste_Objet[19]);
  EXPECT_EQ(tx.Tabx, (std::vector<double>{0, 10, 5, 15}));
  EXPECT_EQ(tx.Taby, (std::vector<double>{0, 10, 0, 10}));
  EXPECT_EQ(tx.CLine, 12);
  EXPECT_EQ(tx.Ep_Trait, 0.3);
  // 15 and 10 are the greatest values of Tabx and Taby.
  EXPECT_EQ(tx.LPoints[1], (Point{15, 10}));
  auto& p = dynamic_cast<Objet_Picture&>(*f->Liste_Objet[20]);
  auto& ps = dynamic_cast<Objet_Picture&>(*f->Liste_Objet[10]);
  // The same image pointer on both sides: the picture is shared, not duplicated.
  EXPECT_EQ(p.MPict, ps.MPict);
  EXPECT_EQ(p.Texte, "plan");
}

TEST_F(WDessinCloneTest, ChangingTheCopyLeavesTheSourceAsItWas) {
  f->Clone_Objet(1, false);
  auto& c = dynamic_cast<Objet_Line&>(*f->Liste_Objet.back());
  auto& s = dynamic_cast<Objet_Line&>(*f->Liste_Objet[1]);
  // Writes through the vector and both pointers, since equal values alone wouldn't reveal storage
  // shared with the source.
  c.LPoints[0].x = 500;
  c.SPointille->dl1 = 50;
  c.Fleche->Type = 1;
  EXPECT_EQ(s.LPoints[0].x, 0);
  EXPECT_EQ(s.SPointille->dl1, 2);
  EXPECT_EQ(s.Fleche->Type, WDModule1::DFleche->Type);
}

TEST_F(WDessinCloneTest, AnUndashedSourceGivesACopyWithoutPattern) {
  f->Liste_Objet[2]->AISPointille(false, 0, 0, 0, 0);  // the pattern stays, switched off
  f->Clone_Objet(2, false);
  auto& c = dynamic_cast<Objet_Rect&>(*f->Liste_Objet.back());
  EXPECT_FALSE(c.IsPointille);
  // The source still holds its pattern object, so null here shows that the switch decides, not the
  // pointer.
  EXPECT_EQ(c.SPointille, nullptr);
}
