// The style records: point, texture line, arrow, dash and hatch patterns, texture cell.
#include <gtest/gtest.h>

#include <string>

#include "base/FluxTexte.h"
#include "base/NumberFormat.h"
#include "drawing/model/Champs.h"
#include "drawing/geometry/Point.h"
#include "drawing/model/TFleche.h"
#include "drawing/model/THachure.h"
#include "drawing/model/TLine.h"
#include "drawing/model/TPointille.h"
#include "drawing/model/TTexture.h"
#include "tests/Restaure.h"

namespace {

int NombreDeLignes(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

}  // namespace

TEST(TLine, AffecteTakesTheFirstEndThenTheSecondInPlace) {
  TLine l;
  EXPECT_EQ(l.Pt1, Point{});
  EXPECT_EQ(l.Pt2, Point{});
  // Bound before Affecte, this reference sees the new values only if Pt1 itself is written and not
  // replaced by another object.
  const Point& avant = l.Pt1;
  l.Affecte(1, 2, 3, 4);
  EXPECT_EQ(l.Pt1, (Point{1, 2}));
  EXPECT_EQ(l.Pt2, (Point{3, 4}));
  EXPECT_EQ(avant, (Point{1, 2}));
}

TEST(TFleche, StartsAsTheUsualDotAndRendersTypeLengthAngle) {
  TFleche f;
  EXPECT_EQ(f.Type, 11);
  EXPECT_EQ(f.Angle, 45.0);
  EXPECT_EQ(f.Longueur, 3);
  EXPECT_FALSE(f.A_gauche || f.A_droite);
  EXPECT_EQ(f.Fichier_Texte(), "11\t3\t45");

  // Affecte sets three fields and leaves the end flags alone, so this one must still be set after
  // the call.
  f.A_gauche = true;
  f.Affecte(2, 8, 25);  // length before angle
  EXPECT_EQ(f.Type, 2);
  EXPECT_EQ(f.Longueur, 8);
  EXPECT_EQ(f.Angle, 25);
  EXPECT_TRUE(f.A_gauche);
  EXPECT_FALSE(f.A_droite);
  EXPECT_EQ(f.Fichier_Texte(), "2\t8\t25");
  f.A_droite = true;
  EXPECT_EQ(f.Fichier_Texte(), "2\t8\t25");  // the end flags are not part of the line
}

TEST(TPointille, RendersItsFourLengthsInOrder) {
  TPointille p;
  EXPECT_EQ(p.Fichier_Texte(), "0\t0\t0\t0");
  p.Affecte(30, 15, 5, 2.5);
  EXPECT_EQ(p.Fichier_Texte(), "30\t15\t5\t2.5");
}

// The table fits a strict test of gap times scale against 1: 2 at 0.5 gives 1 and is not too fine,
// 2 at 0.25 gives 0.5 and is. One wider gap is enough for false, while a wide dash does not help:
// at 0.05 the first dash still measures 1.5. Zero times infinity is NaN, and an ordered comparison
// with NaN is false, which settles the last two rows.
TEST(TPointille, IsTooFineWhenBothGapsAreUnderOneUnit) {
  struct Cas {
    double de1, de2, echelle;
    bool tropPetit;
  } cas[] = {
      {0, 0, 1e6, true},   {0, 0, -3, true},   {2, 0, 0.5, false},  {2, 0, 0.25, true},
      {15, 15, 0.05, true}, {15, 15, 1, false}, {15, 15, -1, true},  {0.5, 2, 1, false},
      {15, 15, NAN, false}, {0, 0, INFINITY, false},
  };
  for (const Cas& c : cas) {
    TPointille p;
    p.Affecte(30, c.de1, 5, c.de2);
    EXPECT_EQ(p.TropPetit(c.echelle), c.tropPetit) << c.de1 << " " << c.de2 << " at " << c.echelle;
  }
}

TEST(THachure, AffecteTakesAngleSpacingsThenFlag) {
  THachure h;
  EXPECT_EQ(h.Fichier_Texte(), "0\t0\t0\t0");
  h.Affecte(22.5, 10, 4, true);
  EXPECT_EQ(h.Angle, 22.5);
  EXPECT_EQ(h.Space1, 10);
  EXPECT_EQ(h.Space2, 4);
  EXPECT_TRUE(h.Fl_double);
  EXPECT_EQ(h.Fichier_Texte(), "22.5\t10\t4\t1");
}

TEST(TTexture, AppendsSegmentsAndWritesABlockOfThreePlusFourLinesEach) {
  // The block opens with the index of the last segment, not with their count, so an empty texture
  // writes -1 and a single segment writes 0. The two Pasdeduplication values follow, then x and y
  // of each segment's two ends, one number a line.
  TTexture t;
  {
    FluxTexte f;
    t.Fichier_Texte(f);
    EXPECT_EQ(f.Resultat(), "-1\n0\n0\n");
  }
  t.Pasdeduplication = {8, 8};
  t.New_Line(0, 2.5, 2.5, 0);
  {
    FluxTexte f;
    t.Fichier_Texte(f);
    EXPECT_EQ(f.Resultat(), "0\n8\n8\n0\n2.5\n2.5\n0\n");
  }
  t.New_Line(4, 4, 4, 4);  // no length: stored all the same
  ASSERT_EQ(t.TabLines.size(), 2u);
  EXPECT_EQ(t.TabLines[0].Pt1, (Point{0, 2.5}));
  EXPECT_EQ(t.TabLines[1].Pt2, (Point{4, 4}));

  // This brings the texture to 95 segments: 3 + 4 * 95 = 383 lines, the first of them 94.
  for (int i = 2; i < 95; ++i) t.New_Line(i, i, i + 1, i + 1);
  FluxTexte f;
  t.Fichier_Texte(f);
  t.Fichier_Texte(f);  // the write changes nothing: the same block twice
  // Both writes went to one stream, so two equal blocks split exactly at half its length.
  const std::string bloc = f.Resultat().substr(0, f.Resultat().size() / 2);
  EXPECT_EQ(NombreDeLignes(bloc), 383);
  EXPECT_EQ(bloc.substr(0, 3), "94\n");
  EXPECT_EQ(f.Resultat(), bloc + bloc);

  t.TabLines.clear();
  t.New_Line(1, 2, 3, 4);
  ASSERT_EQ(t.TabLines.size(), 1u);
  EXPECT_EQ(t.TabLines[0].Pt1, (Point{1, 2}));
}

TEST(Champs, FieldsNumbersIntegersAndFlags) {
  // Fields count from 1. A number past the last field and two tabs in a row both give an empty
  // text.
  EXPECT_EQ(Champs::Champ("a\tb\tc", 1), "a");
  EXPECT_EQ(Champs::Champ("a\tb\tc", 3), "c");
  EXPECT_EQ(Champs::Champ("a\tb\tc", 4), "");
  EXPECT_EQ(Champs::Champ("a\t\tc", 2), "");
  EXPECT_EQ(Champs::Champ("", 1), "");

  // Entier cuts toward zero, so -3.9 gives -3 and -0.5 gives 0, and a value above the 64-bit range
  // stops at INT64_MAX. A text too large for a double, such as 1e400, reads as 0 and not as
  // infinity.
  struct Cas {
    const char* texte;
    double nombre;
    std::int64_t entier;
  } cas[] = {
      {"12.7", 12.7, 12},   {"-3.9", -3.9, -3},  {"-0.5", -0.5, 0},    {"7.9", 7.9, 7},
      {"", 0, 0},           {"abc", 0, 0},      {"  5 pt", 5, 5},     {".5", 0.5, 0},
      {"1e3", 1000, 1000},  {"+2", 2, 2},       {"inf", 0, 0},        {"nan", 0, 0},
      {"1,5", 1, 1},        {"1e400", 0, 0},    {"1e30", 1e30, INT64_MAX},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Champs::Nombre(c.texte), c.nombre) << c.texte;
    EXPECT_EQ(Champs::Entier(c.texte), c.entier) << c.texte;
  }
  EXPECT_TRUE(Champs::Drapeau("1"));
  // Only the exact text 1 sets a flag: blanks are not skipped and the text is not read as a
  // number.
  for (const char* faux : {"true", " 1", "01", "1.0", "1 ", "", "0"}) EXPECT_FALSE(Champs::Drapeau(faux)) << faux;
}

// The style records and the user's fields read numbers through one reader: with the point as
// the only separator, a field of a record reads exactly as a number typed by the user does.
TEST(Champs, NombreReadsAsValWithThePointAlone) {
  // With a comma as the separator Val still accepts a point, but the number stops at the second
  // separator of either kind: 1,5.3 and 1.5.3 both give 1.5. Leading spaces and tabs are skipped,
  // a line feed is not.
  struct Cas {
    const char* texte;
    double nombre;     // with '.' as the separator
    double virgule;    // Val with ',' as the user's separator (records still read only '.')
  } cas[] = {
      // separators
      {"12.5", 12.5, 12.5},      {"1,5", 1, 1.5},          {".5", 0.5, 0.5},
      {"3.", 3, 3},              {",5", 0, 0.5},           {"1.5.3", 1.5, 1.5},
      {"1,5.3", 1, 1.5},         {".", 0, 0},              {"-.", 0, 0},
      // signs
      {"-3.25", -3.25, -3.25},   {"+7", 7, 7},             {"-", 0, 0},
      {"+-5", 0, 0},             {"- 5", 0, 0},            {"-.5", -0.5, -0.5},
      // exponents
      {"1e3", 1000, 1000},       {"1E3", 1000, 1000},      {"1.5e-2", 0.015, 0.015},
      {"2e", 2, 2},              {"2e+", 2, 2},            {"1e+05", 1e5, 1e5},
      {"1.e2", 100, 100},        {".e5", 0, 0},            {"1e999", 0, 0},
      {"-1e999", 0, 0},          {"1e-400", 0, 0},         {"1e30", 1e30, 1e30},
      // blanks
      {"  5", 5, 5},             {"\t4", 4, 4},            {" \t -2", -2, -2},
      {"\n4", 0, 0},
      // trailing text
      {"5 pt", 5, 5},            {"1.5e-2x", 0.015, 0.015}, {"0x10", 0, 0},
      {"12abc", 12, 12},
      // not a number, empty
      {"", 0, 0},                {"abc", 0, 0},            {"inf", 0, 0},
      {"nan", 0, 0},             {"x12", 0, 0},
  };
  // The loop leaves the global separator at a comma, so its value is handed over here, before the
  // first change.
  const essais::Restaure restaure(NumberFormat::DecimalSeparator);
  for (const Cas& c : cas) {
    NumberFormat::DecimalSeparator = '.';
    EXPECT_EQ(Champs::Nombre(c.texte), c.nombre) << '"' << c.texte << '"';
    EXPECT_EQ(NumberFormat::Val(c.texte), c.nombre) << '"' << c.texte << '"';
    // Nombre must give the same value as before the switch while Val follows it: 1,5 stays 1 for
    // the one and becomes 1.5 for the other.
    NumberFormat::DecimalSeparator = ',';
    EXPECT_EQ(Champs::Nombre(c.texte), c.nombre) << '"' << c.texte << "\" with ','";
    EXPECT_EQ(NumberFormat::Val(c.texte), c.virgule) << '"' << c.texte << "\" with ','";
  }
}
