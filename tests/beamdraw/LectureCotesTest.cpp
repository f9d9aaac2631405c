// The test checker's reading of dimension values, on a chain drawn by hand: ticks at 100, 120
// and 160 points on the level 300, a point a centimetre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"

namespace {
struct Texte_Pose {
  std::string texte;
  double x, y;  // left end of the baseline
};
}  // namespace

TEST(LectureCotes, AValueReadsAgainstTheTicksItStandsBetween) {
  struct Cas {
    const char* name;
    std::vector<Texte_Pose> textes;
    std::vector<Trait> leaders;
    int hors;  // values read wrong
    int pres = 0;  // values standing nearer another interval than their own
  } cases[] = {
      {"each in its own interval", {{"20", 102, 297}, {"40", 130, 297}}, {}, 0},
      {"the end values beyond the chain's ends", {{"20", 80, 297}, {"40", 170, 297}}, {}, 0},
      {"the first value in the second interval", {{"20", 130, 297}, {"40", 170, 297}}, {}, 1},
      {"a value across a tick", {{"40", 115, 297}}, {}, 1},
      {"a first value beyond the chain's far end", {{"20", 170, 297}}, {}, 1},
      {"a one-digit value across the end tick of a narrow end interval", {{"5", 112, 297}}, {}, 0},
      {"lifted over its interval", {{"20", 104, 283}}, {{110, 284, 110, 299}}, 0},
      // Its leader says its interval, its place another one.
      {"lifted over the next interval, its leader ending in its own", {{"20", 125, 283}}, {{130, 284, 110, 299}}, 0, 1},
      {"lifted beyond the chain's end next to its interval", {{"20", 70, 283}}, {{75, 284, 110, 299}}, 0},
      {"lifted, its leader ending in another interval", {{"20", 125, 283}}, {{130, 284, 140, 299}}, 1},
  };
  for (const Cas& c : cases) {
    FeuillePoutre s;
    WDessin& w = *s.f;
    // The narrow-end case has a 5 cm first interval.
    const bool etroit = std::string(c.textes[0].texte) == "5";
    const double traits[] = {etroit ? 115. : 100., 120, 160};
    for (double x : traits) w.Add_Line(x, 295, x, 305, 0.25, 7, false, false);
    w.Add_Line(traits[0] - 5, 300, 165, 300, 0.25, 7, false, false);
    for (const Trait& l : c.leaders) w.Add_Line(l.x1, l.y1, l.x2, l.y2, 0.25, 7, false, false);
    for (const Texte_Pose& t : c.textes)
      w.Add_String(t.texte, t.x, t.y, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    const lisibilite::Lecture_Cotes l = lisibilite::Lit_Cotes(w, {{w.Actif_Layer, {1.0}}});
    EXPECT_EQ(l.valeurs, int(c.textes.size())) << c.name;
    EXPECT_EQ(l.hors, c.hors) << c.name << "\n" << lisibilite::Liste(l.defauts);
    EXPECT_EQ(l.pres_d_un_autre, c.pres) << c.name << "\n" << lisibilite::Liste(l.defauts);
  }
}
