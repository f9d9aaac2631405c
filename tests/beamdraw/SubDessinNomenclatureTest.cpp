/*
 * Checks the bar schedule that SubDessin writes on a sheet: its header, rows, bar sketches and
 * footer. Each case draws on a fresh FeuillePoutre, then reads back the texts, lines and
 * rectangles and compares their positions in points. The drawing calls share static state: the
 * header sets the cell size dx, dy and puts the cursor xo, yo at the first cell, a row and its
 * sketch are written at that cursor, and Nomenclature_DesRect ends the row and moves on. The tests
 * therefore set nbb, the next mark, themselves, and set the cursor too where they draw no header.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "base/NumberFormat.h"
#include "beamdraw/SubDessin.h"
#include "drawing/model/Objet_RRect.h"
#include "tests/beamdraw/Coupures.h"
#include "tests/beamdraw/Entete.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"

namespace {
// A schedule page offset by (d, d) from the printable area.
void Decale(FeuillePoutre& s, double d) {
  // Left and top get the same offset, so a single d shifts every expected x and y; the other
  // margins keep their defaults.
  platform::Margins m;
  m.left = m.top = d;
  s.f->MyPSetup->setMargins(m);
}
}  // namespace

// Run at 0 and at 18 so that a coordinate which ignores the margin fails in the second pass. The
// frame is two cells wide and one row high: 6 + 2 * 232 = 470 and 2 + 20 = 22, with the dividing
// line at 6 + 232 = 238. The cursor ends at the frame's bottom left corner, where the first row
// starts.
TEST(Nomenclature, HeaderFrameAndFirstCellAtThePageOffsets) {
  for (double d : {0.0, 18.0}) {
    SCOPED_TRACE("offset " + std::to_string(d));
    FeuillePoutre s;
    Decale(s, d);
    SubDessin::Nomenclature_Entete(*s.f, "Site", "42", "Titre");
    EXPECT_DOUBLE_EQ(SubDessin::dx, 232);
    EXPECT_DOUBLE_EQ(SubDessin::dy, 20);
    EXPECT_DOUBLE_EQ(SubDessin::xo, 6 + d);
    EXPECT_DOUBLE_EQ(SubDessin::yo, 22 + d);
    const auto site = s.Texte("Chantier : Site");
    ASSERT_TRUE(site);
    EXPECT_DOUBLE_EQ(site->x, 12 + d);
    EXPECT_DOUBLE_EQ(site->y, 18 + d);
    const auto num = s.Texte("N° : 42");
    ASSERT_TRUE(num);
    EXPECT_DOUBLE_EQ(num->droite, 236 + d);
    EXPECT_DOUBLE_EQ(s.Texte("Titre")->x, 242 + d);
    const auto r = s.Objets<Objet_Rect>();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0]->Min_x, 6 + d);
    EXPECT_DOUBLE_EQ(r[0]->Min_y, 2 + d);
    EXPECT_DOUBLE_EQ(r[0]->Max_x, 470 + d);
    EXPECT_DOUBLE_EQ(r[0]->Max_y, 22 + d);
    Attendu(s.Lignes().at(0), 238 + d, 2 + d, 238 + d, 22 + d);

    // The header leaves nbb to its caller. Searching from `debut` keeps the header's texts out of
    // the matches for the row.
    SubDessin::nbb = 1;
    const auto debut = s.f->Dim_Liste;
    SubDessin::Nomenclature(*s.f, "3", "12", "4.50", 1);
    SubDessin::Nomenclature_DesRect(*s.f);
    const auto n = s.Texte("3", debut);
    ASSERT_TRUE(n);
    // The count is held by its right edge, 56, so more digits grow to the left, away from the
    // steel's kind at 60. The baseline is 15 under the top of the row: 22 + 15 = 37.
    EXPECT_DOUBLE_EQ(n->droite, 56 + d);
    EXPECT_DOUBLE_EQ(n->y, 37 + d);
    EXPECT_DOUBLE_EQ(s.Texte("HA", debut)->x, 60 + d);
    const auto repere = s.Texte("1", debut);
    ASSERT_TRUE(repere);
    EXPECT_DOUBLE_EQ(repere->x, 9 + d);
    EXPECT_DOUBLE_EQ(repere->y, 37 + d);
    EXPECT_EQ(SubDessin::nbb, 2);
    EXPECT_DOUBLE_EQ(SubDessin::xo, 238 + d);  // on to the right cell
  }
}

// The site and the job number name the sheet: each is printed whole, on a second line of its cell
// before a smaller size, at a readable size, both at the same one; a name longer than that takes
// more lines at a smaller size, down to 8 points, however long it is. Only a name no page can
// hold (thousands of letters) is cut, where the header's room on the page ends.
TEST(Nomenclature, HeaderKeepsWhatNamesTheSheetWhole) {
  const std::string site60 = "Groupe scolaire Les érables, extension Nord, bâtiment B et C";
  const std::string num30 = "2026-0147-B/rév.3 – lot 2 (AB)";
  const std::string site117 =
      "Construction d'un ensemble immobilier de 48 logements collectifs « Le Clos des Tilleuls » avec "
      "parkings en sous-sol";
  const std::string num95 =
      "Marché 2026-0147-B/rév.3 – lot 2 gros œuvre, bâtiment A, plancher haut du R+1, cage d'escaliers";
  // Filled by size in bytes: 24 bytes at a time for the words and 12 for the digits both stop at
  // 10,008. The first has spaces to break at, the second has none.
  std::string mots, chiffres;
  while (mots.size() < 10000) mots += "Résidence des érables ";
  while (chiffres.size() < 10000) chiffres += "2026-0147-B/";
  struct Cas {
    const char* name;
    std::string site, numero, titre;
    std::size_t rangs;   // rows of the left cell; 0: as many as it takes
    double taille_min;   // the least size allowed
    bool entiers;        // every text whole
  } cases[] = {
      {"short", "Site", "42", "Titre", 1, 10, true},
      {"site of a school", "Groupe scolaire Les érables, extension Nord", "2026-0147-B/rév.3 – lot 2",
       "Poutres du R+1", 3, 10, true},
      {"60-character site, 30-character number", site60, num30, "Poutres du R+1", 3, 10, true},
      {"number without a space", site60, "2026-0147-B/rév.3-lot2-ind.C.4", "", 3, 10, true},
      {"long title", "Site", "42", "Poutres du plancher haut du rez-de-chaussée et du premier étage, lot 2", 1,
       10, true},
      {"117-character site, 95-character number", site117, num95, "Poutres du R+1", 5, 8, true},
      {"117 characters in one word, 95 in another", std::string(117, 'W'), std::string(95, '7'), "", 0, 8, true},
      {"10,000 characters each", mots, chiffres, mots, 0, 8, false},
  };
  for (const Cas& c : cases) {
    FeuillePoutre s;
    // Draws the header and reads it back as its frame and two cells, cases[0] for the site and
    // number and cases[1] for the title.
    const entete::Lu lu = entete::Dessine(*s.f, c.site, c.numero, c.titre);
    entete::Dans_Ses_Cases(lu, c.name);
    // The header leaves at least two thirds of the page to the schedule and the drawings.
    EXPECT_LE(lu.cadre.y2, double(s.f->Hauteur_Dessin) / 3 + 20) << c.name;
    const auto& gauche = lu.cases[0];
    ASSERT_FALSE(gauche.empty()) << c.name;
    for (const auto& e : gauche) {
      EXPECT_EQ(e.taille, gauche[0].taille) << c.name << ": the site and its number at one size";
      EXPECT_GE(e.taille, c.taille_min) << c.name;
    }
    // The title is held to 10 points wherever the texts must be whole, even where the left cell
    // may go down to 8: a long site must not shrink the title beside it.
    for (const auto& e : lu.cases[1]) EXPECT_GE(e.taille, c.entiers ? 10 : 8) << c.name;
    // Rows are counted by the distinct y2 of the text boxes, so a site and a number side by side
    // count as one row, as in the "short" case. The set compares exact values: texts of one row
    // must share the very same y2.
    std::set<double> lignes;
    for (const auto& e : gauche) lignes.insert(e.boite.y2);
    if (c.rangs > 0) {
      EXPECT_EQ(lignes.size(), c.rangs) << c.name;
    }
    // A header of one line in both cells keeps its height of 20. The long title has one row on the
    // left too, but it may take several texts on the right, hence the second condition.
    if (c.rangs == 1 && lu.cases[1].size() == 1) {
      EXPECT_DOUBLE_EQ(lu.cadre.y2 - lu.cadre.y1, 20) << c.name;
    }
    EXPECT_DOUBLE_EQ(SubDessin::yo, lu.cadre.y2) << c.name << ": the first row under the header";
    // Compared without spaces, because a space where a line breaks need not be printed; any other
    // character lost or repeated at a break still shows.
    const std::string site = entete::Sans_Espaces("Chantier : " + c.site);
    const std::string numero = entete::Sans_Espaces("N° : " + c.numero);
    const std::string fin = "…";
    if (c.entiers) {
      EXPECT_EQ(entete::Lignes_Jointes(gauche), site + numero) << c.name;
      EXPECT_EQ(entete::Lignes_Jointes(lu.cases[1]), entete::Sans_Espaces(c.titre)) << c.name;
      for (const auto& e : gauche) EXPECT_FALSE(e.texte.ends_with(fin)) << c.name;
      continue;
    }
    // Cut where the page's room ends: the site first, then the number, each ending with "…" and
    // each far longer than any real name.
    std::string lu_site, lu_numero;
    // Both texts share the left cell with nothing to mark where one ends, so the first line
    // holding "…" closes the site and the lines after it are the number. k carries over from one
    // loop to the next.
    std::size_t k = 0;
    for (; k < gauche.size() && lu_site.find(fin) == std::string::npos; ++k) lu_site += entete::Sans_Espaces(gauche[k].texte);
    for (; k < gauche.size(); ++k) lu_numero += entete::Sans_Espaces(gauche[k].texte);
    // Stops the case here if either mark is absent, since the checks below take fin.size() bytes
    // off the end (three in UTF-8) before comparing what is left with the start of the full text.
    ASSERT_TRUE(lu_site.ends_with(fin) && lu_numero.ends_with(fin)) << c.name;
    EXPECT_TRUE(site.starts_with(lu_site.substr(0, lu_site.size() - fin.size()))) << c.name;
    EXPECT_TRUE(numero.starts_with(lu_numero.substr(0, lu_numero.size() - fin.size()))) << c.name;
    // A floor on what the cut may drop: the part kept is at least twice the longest site, and
    // below twice the longest number, that the whole cases print.
    EXPECT_GE(lu_site.size(), 2 * site117.size()) << c.name;
    EXPECT_GE(lu_numero.size(), 2 * num95.size()) << c.name;
  }
}

// A job number too long for its cell breaks at its separators, not inside a word; a site with
// guillemets keeps each with its word.
TEST(Nomenclature, AJobNumberBreaksAtItsSeparators) { coupures::Cartouche(nullptr); }

// Only type 1 gives "HA"; 0 and 5 stand for values outside the two named kinds and fall to "Adx"
// as 2 does. No header is drawn, so the cursor is set by hand to where one would leave it.
TEST(Nomenclature, KindOfSteel) {
  const std::pair<int, const char*> cases[] = {{1, "HA"}, {2, "Adx"}, {0, "Adx"}, {5, "Adx"}};
  for (auto [type, texte] : cases) {
    FeuillePoutre s;
    SubDessin::xo = 6, SubDessin::yo = 22;
    SubDessin::Nomenclature(*s.f, "2", "8", "1.00", type);
    EXPECT_TRUE(s.Texte(texte)) << type;
  }
}

// Cells are filled left then right, two marks a line. After one row the footer fills the right
// cell (2) and adds a line (3, 4): two lines of 20, so the weights' baseline is 22 + 40 + 15 = 77.
// After two rows the cursor already stands on a new line, so that line (3, 4) and one more (5, 6)
// are blank, and the baseline is 97.
TEST(Nomenclature, FooterFillsTheLastLineAndOneMore) {
  struct Cas {
    const char* name;
    int lignes;                 // rows of the schedule
    std::vector<std::string> vides;  // blank marks the footer adds
    double yPoids;              // baseline of the weights
  } cases[] = {
      {"one row", 1, {"2", "3", "4"}, 22 + 40 + 15},
      {"two rows", 2, {"3", "4", "5", "6"}, 22 + 60 + 15},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    SubDessin::Nomenclature_Entete(*s.f, "", "", "");
    SubDessin::nbb = 1;
    for (int i = 0; i < c.lignes; ++i) SubDessin::Nomenclature_DesRect(*s.f);
    // Taken after the rows, so that their own marks are not counted among the blank ones.
    const auto debut = s.f->Dim_Liste;
    SubDessin::Nomenclature_PoidsVolume(*s.f, 123.456, 2, 1.5, 3.25, 1.9, 5);
    // A mark is told from the footer's other texts by its single character, which holds while the
    // marks stay below 10.
    std::vector<std::string> marques;
    for (const auto& t : s.Textes(debut))
      if (t.texte.size() == 1) marques.push_back(t.texte);
    EXPECT_EQ(marques, c.vides) << c.name;
    // The ratio comes from the unrounded weight: 123.456 / 2 = 61.728, written 61.73.
    const auto poids = s.Texte("Poids des aciers 123.46 kg (= 61.73 kg/m3)", debut);
    ASSERT_TRUE(poids) << c.name;
    EXPECT_DOUBLE_EQ(poids->x, 6);
    EXPECT_DOUBLE_EQ(poids->y, c.yPoids);
    const auto retombee = s.Texte("Retombée = 1.50 t ( 3.25 m2)", debut);
    ASSERT_TRUE(retombee) << c.name;
    EXPECT_DOUBLE_EQ(retombee->x, 246);
    const auto ece = s.Texte("Ech. longueur élévation:  1.9 cm/m", debut);
    ASSERT_TRUE(ece) << c.name;
    EXPECT_DOUBLE_EQ(ece->y, c.yPoids + 20);
    EXPECT_DOUBLE_EQ(s.Texte("Ech. coupe: 5 cm/m", debut)->x, 246);
    // Blank cells end on a full line, so the next mark is odd again and falls in a left cell: 5
    // after one row, 7 after two.
    EXPECT_EQ(SubDessin::nbb % 2, 1) << c.name;
  }
}

// The scales are found by steps of 0.1 from 2 and 5 cm/m, so they land a hair off their tenth:
// each is written as the view is drawn, its tenth kept, in the user's decimal separator.
TEST(Nomenclature, FooterWritesTheScalesTheViewsAreDrawnAt) {
  // In binary 7 * 0.1 is a hair over 0.7, so 2 - 7 * 0.1 is a hair under 1.3: cutting it to a
  // tenth would print 1.2, and printing it in full would show a tail of nines.
  struct Cas {
    const char* name;
    double ece, ecc;
    char separateur;
    const char *elevation, *coupe;
  } cases[] = {
      {"whole", 2, 5, '.', "Ech. longueur élévation:  2 cm/m", "Ech. coupe: 5 cm/m"},
      {"tenths found by subtraction", 2 - 7 * 0.1, 5 - 18 * 0.1, '.', "Ech. longueur élévation:  1.3 cm/m",
       "Ech. coupe: 3.2 cm/m"},
      {"a hair under a whole scale", 2 - 10 * 0.1, 5 - 10 * 0.1, '.', "Ech. longueur élévation:  1 cm/m",
       "Ech. coupe: 4 cm/m"},
      {"French separator", 1.3, 3.2, ',', "Ech. longueur élévation:  1,3 cm/m", "Ech. coupe: 3,2 cm/m"},
  };
  for (const Cas& c : cases) {
    FeuillePoutre s;
    // The separator is shared by the whole program, so it is put back as soon as the footer is
    // drawn, before any check; the texts are already on the sheet and keep the one they were
    // written with.
    const char avant = NumberFormat::DecimalSeparator;
    NumberFormat::DecimalSeparator = c.separateur;
    SubDessin::Nomenclature_Entete(*s.f, "", "", "");
    SubDessin::nbb = 1;
    SubDessin::Nomenclature_PoidsVolume(*s.f, 10, 1, 0, 0, c.ece, c.ecc);
    NumberFormat::DecimalSeparator = avant;
    EXPECT_TRUE(s.Texte(c.elevation)) << c.name;
    EXPECT_TRUE(s.Texte(c.coupe)) << c.name;
  }
}

// With no concrete the ratio reads 0.00 instead of a division by zero, and with an elevation scale
// of 0 that line is left out. The section's scale then moves to the left column, x = 6 where it is
// otherwise 246.
TEST(Nomenclature, FooterWithoutElevationScaleOrConcrete) {
  FeuillePoutre s;
  SubDessin::Nomenclature_Entete(*s.f, "", "", "");
  SubDessin::nbb = 1;
  SubDessin::Nomenclature_PoidsVolume(*s.f, 10, 0, 0, 0, 0, 5);
  EXPECT_TRUE(s.Texte("Poids des aciers 10.00 kg (= 0.00 kg/m3)"));
  EXPECT_FALSE(s.Texte("Ech. longueur élévation:  0 cm/m"));
  const auto coupe = s.Texte("Ech. coupe: 5 cm/m");
  ASSERT_TRUE(coupe);
  EXPECT_DOUBLE_EQ(coupe->x, 6);
  for (const auto& t : s.Textes()) {
    EXPECT_EQ(t.texte.find("NaN"), std::string::npos);
    EXPECT_EQ(t.texte.find("INF"), std::string::npos);
  }
}

// Expected offsets are from the cursor, y growing downwards, and the lines are compared in drawing
// order, so a sketch that draws the same strokes in another order fails. The units differ by
// sketch: the pin, the bar and the open stirrup take centimetres (45 gives "45"), the others
// metres (0.2 gives "20"). A bar hooked at either end gives the same picture, with its hook on the
// right; only a bar hooked at both ends gets the left one.
TEST(Nomenclature, SketchesAtTheCursor) {
  struct Cas {
    const char* name;
    void (*dessine)(WDessin&);
    std::vector<std::pair<std::string, Point>> textes;
    std::vector<Trait> lignes;  // offsets from the cursor
  } cases[] = {
      {"pin", [](WDessin& w) { SubDessin::Nomenclature_Epingle(w, 45); },
       {{"45", {165, 15}}},
       {{155, 13, 151, 17}, {151, 17, 189, 17}, {189, 17, 185, 13}}},
      {"straight bar", [](WDessin& w) { SubDessin::Nomenclature_DessinAcier(w, 450, 18, false, false); },
       {{"Droites", {160, 15}}}, {}},
      {"first end hooked", [](WDessin& w) { SubDessin::Nomenclature_DessinAcier(w, 450, 18, true, false); },
       {{"450", {165, 11}}, {"18", {210, 15}}},
       {{150, 13, 205, 13}, {205, 13, 198, 6}}},
      {"second end hooked", [](WDessin& w) { SubDessin::Nomenclature_DessinAcier(w, 450, 18, false, true); },
       {{"450", {165, 11}}, {"18", {210, 15}}},
       {{150, 13, 205, 13}, {205, 13, 198, 6}}},
      {"both hooked", [](WDessin& w) { SubDessin::Nomenclature_DessinAcier(w, 450, 18, true, true); },
       {{"450", {165, 11}}, {"18", {210, 15}}},
       {{150, 13, 205, 13}, {205, 13, 198, 6}, {150, 13, 156, 6}}},
      {"U upright", [](WDessin& w) { SubDessin::Nomenclature_DessinUV(w, 0.2, 0.35, true, true); },
       {{"20", {165, 15}}, {"35", {200, 15}}},
       {{156, 17, 194, 17}, {194, 3, 194, 17}, {190, 7, 194, 3}, {156, 3, 156, 17}, {156, 3, 160, 7}}},
      {"L", [](WDessin& w) { SubDessin::Nomenclature_DessinUV(w, 0.2, 0.35, false, false); },
       {{"20", {165, 15}}, {"35", {200, 15}}}, {{156, 17, 194, 17}, {194, 3, 194, 17}}},
      {"U on its side", [](WDessin& w) { SubDessin::Nomenclature_DessinUH(w, 0.4, 0.6, true); },
       {{"40", {141, 15}}, {"60", {165, 15}}},
       {{156, 3, 194, 3}, {156, 3, 156, 17}, {156, 17, 194, 17}}},
      {"lifting hook", [](WDessin& w) { SubDessin::Nomenclature_Levage(w, 0.7, 0.24); },
       {{"70", {180, 13}}, {"24", {200, 16}}},
       {{170, 3, 177, 3}, {170, 3, 170, 18}, {177, 3, 177, 16}, {170, 18, 200, 18}, {177, 17, 147, 17}}},
      {"open stirrup", [](WDessin& w) { SubDessin::Nomenclature_Etrier(w, 52); },
       {{"52", {165, 11}}}, {{197, 13, 194, 10}, {197, 17, 194, 14}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FeuillePoutre s;
    SubDessin::xo = 6, SubDessin::yo = 22;
    c.dessine(*s.f);
    // A sketch must leave the cursor alone, since the row is closed after it, from the same cell.
    EXPECT_DOUBLE_EQ(SubDessin::xo, 6);
    EXPECT_DOUBLE_EQ(SubDessin::yo, 22);
    const auto t = s.Textes();
    ASSERT_EQ(t.size(), c.textes.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i].texte, c.textes[i].first);
      EXPECT_DOUBLE_EQ(t[i].x, 6 + c.textes[i].second.x);
      EXPECT_DOUBLE_EQ(t[i].y, 22 + c.textes[i].second.y);
      EXPECT_DOUBLE_EQ(t[i].taille, 10);
    }
    const auto l = s.Lignes();
    ASSERT_EQ(l.size(), c.lignes.size());
    for (std::size_t i = 0; i < l.size(); ++i) {
      const auto& a = c.lignes[i];
      Attendu(l[i], 6 + a.x1, 22 + a.y1, 6 + a.x2, 22 + a.y2, 1e-9);
      EXPECT_DOUBLE_EQ(l[i].ep, 0.75);
    }
  }
}

// The sides are given in both orders and must give one picture: 50 at 6 + 165 = 171 and 30 at 6 +
// 200 = 206. Joining text and x in one string lets a single comparison check value, place and
// order.
TEST(Nomenclature, StirrupWritesTheLargerSideInside) {
  std::vector<std::string> vus[2];
  const std::pair<double, double> cotes[] = {{0.30, 0.50}, {0.50, 0.30}};
  for (int k = 0; k < 2; ++k) {
    FeuillePoutre s;
    SubDessin::xo = 6, SubDessin::yo = 22;
    SubDessin::Nomenclature_Cadre(*s.f, cotes[k].first, cotes[k].second);
    for (const auto& t : s.Textes()) vus[k].push_back(t.texte + "@" + std::to_string(t.x));
    const auto r = s.Objets<Objet_Rect>();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0]->Min_x, 162);
    EXPECT_DOUBLE_EQ(r[0]->Max_y, 39);
  }
  EXPECT_EQ(vus[0], vus[1]);
  EXPECT_EQ(vus[0], (std::vector<std::string>{"50@" + std::to_string(171.0), "30@" + std::to_string(206.0)}));
}

// An empty text adds no object at all, not even a blank one. The offsets go in pairs, the first
// for the first text and the second for the other: "b" alone lands at 6 + 3, 22 + 4.
TEST(Nomenclature, Cote1WritesOnlyWhatIsGiven) {
  FeuillePoutre s;
  SubDessin::xo = 6, SubDessin::yo = 22;
  SubDessin::Nomenclature_Cote1(*s.f, "", "", 1, 2, 3, 4);
  EXPECT_EQ(s.f->Dim_Liste, 0);
  SubDessin::Nomenclature_Cote1(*s.f, "", "b", 1, 2, 3, 4);
  const auto t = s.Textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_DOUBLE_EQ(t[0].x, 9);
  EXPECT_DOUBLE_EQ(t[0].y, 26);
}

// Counts and sketch lengths with more digits than the schedule's columns and sketches were drawn
// for: each keeps clear of the cell's lines and of its sketch, read whole.
TEST(Nomenclature, WideCountsAndSketchLengthsStayClearOfTheirLines) {
  struct Cas {
    const char* name;
    const char* nombre;
    const char* longueur;
    std::function<void(WDessin&)> croquis;
  };
  const Cas cas[] = {
      {"four-digit count, long straight bar", "2646", "122.24",
       [](WDessin& w) { SubDessin::Nomenclature_DessinAcier(w, 12224, 180, true, true); }},
      {"five-digit count, U on its side of 104 cm", "26460", "122.24",
       [](WDessin& w) { SubDessin::Nomenclature_DessinUH(w, 1.04, 0.5, true); }},
      {"U standing of 1000 cm", "3", "21.00", [](WDessin& w) { SubDessin::Nomenclature_DessinUV(w, 10.0, 10.0, true, true); }},
      {"stirrup of 1000 cm", "3", "21.00", [](WDessin& w) { SubDessin::Nomenclature_Cadre(w, 10.0, 10.0); }},
      {"pin of 1110 cm", "3", "11.50", [](WDessin& w) { SubDessin::Nomenclature_Epingle(w, 1110); }},
      {"open stirrup of 11100 cm", "3", "111.50", [](WDessin& w) { SubDessin::Nomenclature_Etrier(w, 11100); }},
      {"lifting hook of 1000 cm", "3", "21.00", [](WDessin& w) { SubDessin::Nomenclature_Levage(w, 10.0, 10.0); }},
  };
  for (const Cas& c : cas) {
    FeuillePoutre s;
    SubDessin::Nomenclature_Entete(*s.f, "Site", "42", "Titre");
    SubDessin::nbb = 1;
    // In the left cell and in the right one, whose lines differ.
    for (int k = 0; k < 2; ++k) {
      // The order matters: the values and the sketch both go to the cursor's cell, and closing the
      // row moves the cursor. A sketch drawn after that would land in the next cell.
      SubDessin::Nomenclature(*s.f, c.nombre, "12", c.longueur, 1);
      c.croquis(*s.f);
      SubDessin::Nomenclature_DesRect(*s.f);
    }
    // Comparing the list of faults with an empty text, instead of counting them, makes a failure
    // print each one.
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "") << c.name;
    for (const char* t : {c.nombre, c.longueur}) EXPECT_TRUE(s.Texte(t)) << c.name << ": " << t;
  }
}
