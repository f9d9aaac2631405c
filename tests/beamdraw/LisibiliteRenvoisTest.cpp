// The test checker's own geometry and its reading of leaders, on lines drawn by hand: it must see
// what the placer might miss, so it is held to cases of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"
#include "tests/beamdraw/Lisibilite_Coins.h"

TEST(LisibiliteGeometrie, SegmentsCrossOnlyInsideBoth) {
  const struct {
    const char* name;
    Point a, b, c, d;
    bool croisent;
  } cases[] = {
      {"an X", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
      {"one ending on the other", {0, 5}, {5, 5}, {5, 0}, {5, 10}, false},
      {"meeting at an end", {0, 0}, {5, 5}, {5, 5}, {10, 0}, false},
      {"along one line, overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false},
      {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
      {"short of the other", {0, 5}, {4.999, 5}, {5, 0}, {5, 10}, false},
      {"a hair past the other", {0, 5}, {5.001, 5}, {5, 0}, {5, 10}, true},
      {"slanting, ending on a slanting line", {0, 0}, {1.5, 1.5}, {0, 3}, {3, 0}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lisibilite::Croisent(c.a, c.b, c.c, c.d), c.croisent) << c.name;
    EXPECT_EQ(lisibilite::Croisent(c.c, c.d, c.a, c.b), c.croisent) << c.name << ", the other way";
  }
}

TEST(LisibiliteGeometrie, ASegmentTraversesABoxOnlyThroughItsInside) {
  const Placement::Boite k{10, 10, 20, 20};
  const struct {
    const char* name;
    Point a, b;
    double marge;
    bool traverse;
  } cases[] = {
      {"across", {0, 15}, {30, 15}, 0, true},
      {"along a side", {0, 10}, {30, 10}, 0, false},
      {"ending on a side", {15, 0}, {15, 10}, 0, false},
      {"ending inside", {15, 0}, {15, 11}, 0, true},
      {"through a corner only", {0, 20}, {20, 0}, 0, false},
      {"cutting a corner", {0, 21}, {21, 0}, 0, true},
      {"passing a corner", {0, 19}, {19, 0}, 0, false},
      {"wholly inside", {12, 12}, {18, 18}, 0, true},
      {"a dot inside", {15, 15}, {15, 15}, 0, true},
      {"beside, within the margin", {0, 9.8}, {30, 9.8}, 0.25, true},
      {"beside, past the margin", {0, 9.7}, {30, 9.7}, 0.25, false},
      {"through, the box shrunk past it", {0, 10.5}, {30, 10.5}, -1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(lisibilite::Traverse(k, c.a, c.b, c.marge), c.traverse) << c.name;
}

// A vertical dimension 80 points tall at x = 200 (ticks at 60 and 140, the line overrunning them
// by 5), a mark's frame right of it, texts with leaders starting a point off their sides; the
// lines the case draws. Each case's faults as the checker words them.
TEST(LisibiliteRenvois, EveryLeaderIsHeldAgainstLinesAndFrames) {
  const struct {
    const char* name;
    std::vector<Trait> lignes;  // from x = 150: from the text beside it, a point off its side
    std::vector<const char*> defauts;
    double court = 0;  // how much further short of the text's side those lines stop, points
  } cases[] = {
      {"a text's leader across the vertical dimension", {{150, 126, 240, 126}}, {"croise la cote verticale"}},
      {"a leader serving as the dimension's tick", {{150, 60, 240, 60}}, {}},
      {"a leader ending on the dimension", {{150, 126, 200, 126}}, {}},
      {"a leader from the frame's side across the dimension", {{221, 87, 180, 87}}, {"croise la cote verticale"}},
      {"a leader from the frame's foot across another text's", {{228, 94, 228, 130}, {259, 105, 220, 120}}, {"croise renvoi"}},
      {"a leader across a mark's frame", {{259, 105, 215, 85}}, {"croise le cadre"}},
      {"a leader bent round, its second piece across the dimension", {{150, 126, 170, 126}, {170, 126, 230, 135}},
       {"croise la cote verticale"}},
      {"a leader stopping 3.6 points short of its text, across the dimension", {{150, 126, 240, 126}},
       {"croise la cote verticale"}, 3.6},
      {"a leader stopping 4 points short, across the frame's", {{150, 126, 240, 126}, {228, 94, 228, 130}},
       {"croise renvoi", "croise la cote verticale"}, 4},
      {"a line stopping 5 points short of the text is no leader of it", {{150, 126, 240, 126}}, {}, 5},
      {"a line pointing past the text's corner is no leader of it", {{150, 135, 240, 135}}, {}, 2},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    WDessin& w = *s.f;
    w.Add_Line(200, 55, 200, 145, 0.25, 7, false, false);
    for (double y : {60., 140.}) w.Add_Line(195, y, 205, y, 0.25, 7, false, false);
    w.Add_Rect(221, 80, 235, 94, 0.25, 7, 0, false);
    w.Add_String("7", 224, 92, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    std::vector<Placement::Boite> boites;
    for (const auto& [t, y] : {std::pair{"16", 65.0}, std::pair{"15", 130.0}}) {
      w.Add_String(t, 130, y, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
      boites.push_back(Placement::Boite_Texte(t, 130, y, {}));
    }
    w.Add_String("9", 260, 110, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    for (Trait l : c.lignes) {
      if (l.x1 == 150)
        for (const Placement::Boite& b : boites)
          if (l.y1 > b.y1 - 3 && l.y1 < b.y2 + 3) l.x1 = b.x2 + 1 + c.court;
      w.Add_Line(l.x1, l.y1, l.x2, l.y2, 0.25, 7, false, false);
    }
    const std::vector<std::string> d = lisibilite::Defauts_Renvois(w);
    ASSERT_EQ(d.size(), c.defauts.size()) << c.name << "\n" << lisibilite::Liste(d);
    for (std::size_t k = 0; k < d.size(); ++k)
      EXPECT_NE(d[k].find(c.defauts[k]), std::string::npos) << c.name << ": " << d[k];
  }
}

// A chain at y = 200 from x = 100 to 200, its ticks at 110 and 190; a level bar from (300, 150)
// to (400, 150) hooked at its left end up to (290, 140), and a boat bar's slope from (400,
// 150) down to (420, 170) with its foot running on to the right; "15" at (20, 240), a leader
// from its right side, a point off it, to x = 60, level from there to each case's point. What
// the checker says of it.
TEST(LisibiliteRenvois, ALeaderAcrossAHookOrATickAndALineAlongADimensionLineAreFaults) {
  const struct {
    const char* name;
    Point bout;                  // where the text's leader ends
    std::vector<Trait> lignes;   // further lines (ep 0: fine), and frames (ep < 0: their box)
    std::vector<const char*> defauts;
  } cases[] = {
      {"a leader across the chain's end tick, under its line", {112, 203}, {}, {"croise le trait de cote"}},
      {"a leader passing the tick's end 0.7 points under it", {112, 205.7}, {}, {"croise le trait de cote"}},
      {"a leader passing 1.5 points under the tick's end", {112, 206.5}, {}, {}},
      {"a leader ending on the tick", {110, 203}, {}, {}},
      {"a leader across the bar's hook", {296, 142}, {}, {"croise le crochet"}},
      {"a leader across the boat bar's slope", {415, 160}, {}, {}},
      {"a fine line 0.4 points under the chain's line", {60, 240}, {{120, 200.4, 180, 200.4}}, {"le long de la ligne de cote"}},
      {"a frame's edge 0.2 points under it", {60, 240}, {{130, 200.2, 144, 214.2, -1}}, {"bord de cadre"}},
      {"a frame's edge 2 points under it", {60, 240}, {{130, 202, 144, 216, -1}}, {}},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    WDessin& w = *s.f;
    w.Add_Line(100, 200, 200, 200, 0.25, 7, false, false);
    for (double x : {110., 190.}) w.Add_Line(x, 195, x, 205, 0.25, 7, false, false);
    w.Add_Line(300, 150, 400, 150, 1.25, 7, false, false);
    w.Add_Line(300, 150, 290, 140, 1.25, 7, false, false);
    w.Add_Line(400, 150, 420, 170, 1.25, 7, false, false);
    w.Add_Line(420, 170, 480, 170, 1.25, 7, false, false);
    w.Add_String("15", 20, 240, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    const Placement::Boite b = Placement::Boite_Texte("15", 20, 240, {});
    w.Add_Line(b.x2 + 1, (b.y1 + b.y2) / 2, 60, c.bout.y, 0.25, 7, false, false);
    if (c.bout.x != 60) w.Add_Line(60, c.bout.y, c.bout.x, c.bout.y, 0.25, 7, false, false);
    for (const Trait& l : c.lignes)
      if (l.ep < 0) w.Add_Rect(l.x1, l.y1, l.x2, l.y2, 0.25, 7, 0, false);
      else w.Add_Line(l.x1, l.y1, l.x2, l.y2, 0.25, 7, false, false);
    const std::vector<std::string> d = lisibilite::Defauts_Traits_Cotes(w);
    ASSERT_EQ(d.size(), c.defauts.size()) << c.name << "\n" << lisibilite::Liste(d);
    for (std::size_t k = 0; k < d.size(); ++k)
      EXPECT_NE(d[k].find(c.defauts[k]), std::string::npos) << c.name << ": " << d[k];
  }
}

// A support name standing against a mark reads as its label.
TEST(LisibiliteRenvois, ASupportNameAgainstAMarkIsAFault) {
  for (const auto& [x, defauts] : {std::pair{139.0, 1u}, std::pair{100.0, 0u}}) {
    FeuillePoutre s;
    WDessin& w = *s.f;
    w.Add_Rect(150, 113, 164, 127, 0.25, 7, 0, false);
    w.Add_String("7", 153, 125, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    w.Add_String("P1", x, 125, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    EXPECT_EQ(lisibilite::Defauts_Renvois(w, {"P1"}).size(), defauts) << x;
    EXPECT_EQ(lisibilite::Defauts_Renvois(w).size(), 0u) << x << ": not a support's name";
  }
}

// A support name straddling another support's face, under the beam or just under its foot,
// reads as that support's.
TEST(LisibiliteRenvois, ASupportNameAcrossASupportsFaceIsAFault) {
  const struct {
    const char* name;
    double x, y, epaisseur;
    std::size_t defauts;
  } cases[] = {
      {"just under the face's foot, across it", 180, 141, 0.75, 1},
      {"beside the face, along it", 180, 120, 0.75, 1},
      {"clear of the face's side", 204, 141, 0.75, 0},
      {"well under the foot", 180, 160, 0.75, 0},
      {"under a fine line of that length", 180, 141, 0.25, 0},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    WDessin& w = *s.f;
    w.Add_Line(200, 100, 200, 131, c.epaisseur, 7, false, false);
    w.Add_String("Voile V1", c.x, c.y, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    const std::vector<std::string> d = lisibilite::Defauts_Renvois(w, {"Voile V1"});
    EXPECT_EQ(d.size(), c.defauts) << c.name << ": " << lisibilite::Liste(d);
    EXPECT_EQ(lisibilite::Defauts_Renvois(w).size(), 0u) << c.name << ": not a support's name";
  }
}

// A text within an em of a corner text, the larger of their two, in any direction, reads with it:
// on its line "30 Béton : 25MPa", under or over it as a line of its block or its label. The
// corner's concrete at 12 points, "30" at 9 to 14 beside it, its ink's right end `blanc` points
// short of the corner's ink (past it when negative), its baseline `dy` under the corner's.
TEST(LisibiliteCoins, ATextWithinAnEmOfACornerTextReadsWithIt) {
  const struct {
    const char* name;
    double blanc, dy, taille;
    bool lu;
  } cases[] = {
      {"a word's space off, on its baseline", 3, 0, 12, true},
      {"11 points off", 11, 0, 12, true},
      {"13 points off", 13, 0, 12, false},
      {"11 points off, smaller: the corner's em still counts", 11, 0, 9, true},
      {"13 points off, larger: its own em counts", 13, 0, 14, true},
      {"its baseline 5 points under, its ink still beside the corner's", 8, 5, 12, true},
      {"a line under, 8 points aside: within an em of it across the corner", 8, 14, 12, true},
      {"a line under it, its ink under the corner's", -20, 14, 12, true},
      {"three lines under it", -20, 40, 12, false},
      {"a line over it, 13 points aside", 13, -14, 12, false},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    WDessin& w = *s.f;
    w.Add_String("Béton : 25MPa", 700, 530, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    w.Add_String("30", 600, 530 + c.dy, c.taille, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    auto texte = [&](std::int64_t i) { return static_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get()); };
    const double dx = lisibilite::Encre(*texte(w.Dim_Liste - 1)).x1 - c.blanc - lisibilite::Encre(*texte(w.Dim_Liste)).x2;
    w.Delete_Objet(w.Dim_Liste);
    w.Add_String("30", 600 + dx, 530 + c.dy, c.taille, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    const std::vector<std::string> d = lisibilite::Defauts_Lus_Avec_Coins(w);
    EXPECT_EQ(d.size(), c.lu ? 1u : 0u) << c.name << "\n" << lisibilite::Liste(d);
  }
}

// A name's block of lines read as a whole: a value within its box, past a short line's end,
// reads as part of the name ("Corbeau…" over "713"); two blocks side by side read as one text
// nearer than five ems, one over the other nearer than an em.
TEST(LisibiliteNomsBlocs, AValueWithinANamesBlockAndTwoBlocksTooNearAreFaults) {
  const std::string nom = "Corbeau béton coulé en place sur voile", autre = "Voile V14 existant conservé";
  auto bloc = [](WDessin& w, const char* l1, const char* l2, double x, double y) {
    w.Add_String(l1, x, y, 8, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    w.Add_String(l2, x, y + 9, 8, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  };
  const struct {
    const char* name;
    double x, y;  // the other text's place; the block stands at (100, 300)
    bool valeur;  // "713" there, else the other name's block
    std::size_t dans, ensemble;
  } cases[] = {
      {"a value past the short last line, within the block", 160, 309, true, 1, 0},
      {"a value well under the block", 160, 340, true, 0, 0},
      {"another block 20 points right, sharing its rows", 400, 300, false, 0, 1},
      {"another block 60 points right, sharing its rows", 440, 300, false, 0, 0},
      {"another block a line under it, its first line's ink 5 points under the other's last", 100, 320, false, 0, 1},
      {"another block 20 points under it", 100, 338, false, 0, 0},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    WDessin& w = *s.f;
    bloc(w, "Corbeau béton coulé en place sur", "voile", 100, 300);
    if (c.valeur) w.Add_String("713", c.x, c.y, 8, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    else {
      // Placed by its ink's left end, so that the gap is measured from the first block's ink.
      const double droite = lisibilite::Encre(*static_cast<const Objet_String*>(w.Liste_Objet[1].get())).x2;
      bloc(w, "Voile V14 existant", "conservé", c.x < 300 ? c.x : droite + (c.x - 380), c.y);
    }
    const lisibilite::Defauts_Blocs d = lisibilite::Lit_Blocs_Noms(w, {nom, autre});
    EXPECT_EQ(d.dans.size(), c.dans) << c.name << "\n" << lisibilite::Liste(d.dans);
    EXPECT_EQ(d.ensemble.size(), c.ensemble) << c.name << "\n" << lisibilite::Liste(d.ensemble);
  }
}

// Two names one over the other, or a text pressed against a name's line, whatever their lines'
// count: a one-line name under another nearer than an em reads with it, as two blocks do; a
// name's block is read by where its lines stand, not only by its words, so that a name set just
// under another whose words go on the first's ("mur" under "mur mur" as "mur mur mur") stays two
// names; a text that is no name's pressed against a name's line, within a space along its rows or
// a point over or under it, reads as a word of the name. A block's own lines, their inks a hair
// apart, are its name.
TEST(LisibiliteNomsBlocs, NamesOverOneAnotherAndTextsAgainstANamesLineAreFaults) {
  const std::vector<std::string> noms = {"mur", "mur mur", "mur mur mur", "poteau p12", "voile v3 en attente"};
  const struct {
    const char* name;
    std::vector<const char*> premier;  // the first name's lines, at (100, 300)
    const char* autre;                  // then this text, one line
    double dx, blanc;                   // its ink's left end dx right of the first's, `blanc` under its last line's ink
    std::size_t ensemble, serres, lus;
  } cases[] = {
      {"a one-line name half a point under another", {"voile v3 en attente"}, "poteau p12", 0, 0.5, 1, 0, 0},
      {"a one-line name 6 points under another, shifted", {"voile v3 en attente"}, "poteau p12", 30, 6, 1, 0, 0},
      {"a one-line name an em and a point under another", {"voile v3 en attente"}, "poteau p12", 0, 9, 0, 0, 0},
      {"a name on the other's line: read with it on its line", {"voile v3 en attente"}, "poteau p12", 3, -100, 0, 0, 1},
      {"a name's own second line, its ink a hair under the first's", {"mur mur"}, nullptr, 0, 0.4, 0, 0, 0},
      {"a name set under another 4 points aside, its words going on the other's",
       {"mur", "mur"}, "mur", 4, 0.4, 1, 0, 0},
      {"a value a point under a name's line", {"voile v3 en attente"}, "713", 10, 0.6, 0, 1, 0},
      {"a value 3 points under a name's line", {"voile v3 en attente"}, "713", 10, 3, 0, 0, 0},
      {"a value 2 points past a name's end, its baseline 5 points lower", {"voile v3 en attente"}, "713", 2, -5, 0, 1, 0},
      {"a value a point under a name's second line", {"mur", "mur"}, "713", 0, 0.6, 0, 1, 0},
  };
  auto texte = [](WDessin& w, std::int64_t i) { return static_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get()); };
  for (const auto& c : cases) {
    FeuillePoutre s;
    WDessin& w = *s.f;
    for (std::size_t i = 0; i < c.premier.size(); ++i)
      w.Add_String(c.premier[i], 100, 300 + 9 * double(i), 8, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    const Placement::Boite haut = lisibilite::Encre(*texte(w, 1)), bas = lisibilite::Encre(*texte(w, w.Dim_Liste));
    const char* suivant = c.autre ? c.autre : "mur";
    // Placed by its ink: first anywhere, then moved so that its ink stands where the case says;
    // on the first's line, past its right end.
    w.Add_String(suivant, 0, 0, 8, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    const Placement::Boite e = lisibilite::Encre(*texte(w, w.Dim_Liste));
    w.Delete_Objet(w.Dim_Liste);
    const bool sur_la_ligne = c.blanc < -50;
    const double x = (sur_la_ligne || c.blanc < 0 ? haut.x2 : haut.x1) + c.dx - e.x1;
    const double y = sur_la_ligne ? 300 : c.blanc < 0 ? 300 - c.blanc : bas.y2 + c.blanc - e.y1;
    w.Add_String(suivant, x, y, 8, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    const lisibilite::Defauts_Blocs d = lisibilite::Lit_Blocs_Noms(w, noms);
    EXPECT_EQ(d.ensemble.size(), c.ensemble) << c.name << "\n" << lisibilite::Liste(d.ensemble);
    EXPECT_EQ(d.serres.size(), c.serres) << c.name << "\n" << lisibilite::Liste(d.serres);
    const std::vector<std::string> lus = lisibilite::Defauts_Lus_Avec_Noms(w, noms);
    EXPECT_EQ(lus.size(), c.lus) << c.name << "\n" << lisibilite::Liste(lus);
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(w)), "") << c.name << ": clear of each other's ink";
  }
}
