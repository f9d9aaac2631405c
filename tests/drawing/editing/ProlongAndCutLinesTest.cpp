/*
 * Checks the fitting of a line to another object: the line is stretched or cut to the crossing,
 * and the pick on it decides which part stays. Calls pass the pick on the line, the pick on the
 * target, then the line's number and the target's. Table rows clear the sheet first, so that the
 * same object numbers hold from row to row. A target that is itself a line is cut as well, while
 * other shapes only serve as the limit.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/Error_Crash.h"
#include "drawing/editing/Coupe_Lignes.h"
#include "tests/drawing/editing/FeuilleCoupe.h"
#include "tests/DossierEssai.h"

using namespace coupe_test;

namespace {
struct Prolonge : ::testing::Test, FeuilleCoupe {};
}  // namespace

TEST_F(Prolonge, ALineTargetIsFittedToTheSameCorner) {
  struct Cas {
    double pickY;
    Seg cible;
  };
  // The corner is (20, 10). A pick at y 7 keeps the target's part from 5 to 10, a pick at y 12 the
  // part from 10 to 15.
  for (const Cas& c : {Cas{7, {20, 5, 20, 10}}, Cas{12, {20, 10, 20, 15}}}) {
    f->Init_Dessin();
    Ligne({0, 10, 10, 10});
    Ligne({20, 5, 20, 15});
    ProlongAndCutLines(*f, 5, 10, 20, c.pickY, 1, 2);
    EXPECT_TRUE(Proche(S(1), {0, 10, 20, 10})) << S(1);
    EXPECT_TRUE(Proche(S(2), c.cible)) << S(2);
    // The box has to follow the moved end: Max_x was 10 before the fit.
    EXPECT_EQ(O(1).Max_x, 20);
  }
}

TEST_F(Prolonge, ShapesTrimOnThePicksSide) {
  struct Cas {
    const char* name;
    void (*forme)(WDessin&);
    Seg ligne;
    double lx, ly, tx, ty;
    // Where no fit is possible, this equals ligne: the line must come back unchanged.
    Seg attendu;
  };
  // The line on y = 10 meets the left side at x = 5. A pick at x = 2 keeps 0 to 5, a pick at x = 8
  // keeps 5 to 10.
  const auto rect = [](WDessin& w) { w.Add_Rect(5, 5, 15, 20, 1, 7, 0, false); };
  const auto rrect = [](WDessin& w) { w.Add_RRect(5, 5, 15, 20, 6, 6, 1, 7, 0, false); };
  const Cas cas[] = {
      {"rectangle, start side kept", rect, {0, 10, 10, 10}, 2, 10, 5, 12, {0, 10, 5, 10}},
      {"rectangle, end side kept", rect, {0, 10, 10, 10}, 8, 10, 5, 12, {5, 10, 10, 10}},
      {"rounded rectangle: its box", rrect, {0, 6, 3, 6}, 1, 6, 5, 6, {0, 6, 5, 6}},
      {"oval: the crossing nearer the pick, the nearer end stretched",
       [](WDessin& w) { w.Add_Oval(20, 0, 30, 10, 1, 7, 0, false); }, {0, 5, 10, 5}, 5, 5, 20, 5, {0, 5, 20, 5}},
      // The pick on a vertex shared by two edges takes the earlier one, the vertical edge.
      {"polygon vertex", [](WDessin& w) {
         w.Add_Polygon(20, 0, 1, 7, 0, false);
         w.Liste_Objet.back()->LPoints = {{20, 0}, {20, 20}, {40, 20}};
         w.Liste_Objet.back()->Min_Max();
       },
       {0, 5, 10, 5}, 5, 5, 20, 20, {0, 5, 20, 5}},
      {"polygon, no edge under the pick", [](WDessin& w) {
         // The pick (30, 10) lies on the straight line from the last point back to the first. The
         // outline is open, so no edge runs there.
         w.Add_Polygon(20, 0, 1, 7, 0, false);
         w.Liste_Objet.back()->LPoints = {{20, 0}, {20, 20}, {40, 20}};
         w.Liste_Objet.back()->Min_Max();
       },
       {0, 5, 10, 5}, 5, 5, 30, 10, {0, 5, 10, 5}},
      {"parallel line", [](WDessin& w) { w.Add_Line(0, 20, 10, 20, 1, 7, false, false); }, {0, 5, 10, 5}, 5, 5, 5, 20,
       {0, 5, 10, 5}},
      {"circle crossed only off the arc", [](WDessin& w) { w.Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false); },
       {-20, -5, -15, -5}, -18, -5, 5, 8, {-20, -5, -15, -5}},
      // The nearer crossing on the arc, not the circle's other one below it.
      {"arc", [](WDessin& w) { w.Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false); }, {4, 6, 6, 3}, 5, 4.5, 10, 0.5,
       {1.399, 9.902, 6, 3}},
  };
  for (const Cas& c : cas) {
    f->Init_Dessin();
    // The shape goes in before the line, which makes it number 1 and the line number 2, as the
    // call below expects.
    c.forme(*f);
    Ligne(c.ligne);
    ProlongAndCutLines(*f, c.lx, c.ly, c.tx, c.ty, 2, 1);
    EXPECT_TRUE(Proche(S(2), c.attendu)) << c.name << ": " << S(2);
  }
}

TEST_F(Prolonge, OnlyALineIsFitted) {
  f->Add_Rect(5, 5, 15, 20, 1, 7, 0, false);
  Ligne({0, 10, 10, 10});
  // The rectangle stands in the line's place here, and its corners must stay where they were.
  ProlongAndCutLines(*f, 0, 0, 0, 10, 1, 2);
  EXPECT_EQ(O(1).LPoints[0].x, 5);
  EXPECT_EQ(O(1).LPoints[1].y, 20);
}

TEST(ProlongeCrash, ATargetBeyondTheListEndsInTheCrashReport) {
  const essais::DossierEssai journal;  // the child's crash report
  EXPECT_EXIT(
      {
        Error_Crash::LogFolder = journal.chemin().string();
        Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
        FeuilleCoupe t;
        t.Ligne({0, 0, 1, 1});
        ProlongAndCutLines(*t.f, 0, 0, 0, 0, 1, 5);
      },
      ::testing::ExitedWithCode(1), "WDessin:ProlongAndCutLines");
}
