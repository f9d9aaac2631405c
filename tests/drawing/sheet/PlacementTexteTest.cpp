// Setting texts clear of a sheet's ink, fitting them to a cell, wrapping them to a column.
// The approximate measurer: a character is half the size wide, the ascent 0.75 of the size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_String.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/TextMetrics.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace Placement {
// So that a failing row shows the cost it found.
void PrintTo(const Cout& c, std::ostream* o) { *o << "{faute " << c.faute << ", fins " << c.fins << "}"; }
}  // namespace Placement

namespace {

using Placement::Boite;

// A size-12 text held back with its places, best first.
Placement::A_Poser A_Poser(const std::string& t, std::vector<Point> places) {
  Placement::A_Poser a;
  a.texte = t;
  a.candidats = std::move(places);
  return a;
}

// Whether the segments cross at a point inside both.
bool Croisent(Point a, Point b, Point c, Point d) {
  auto cote = [](Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const double d1 = cote(c, d, a), d2 = cote(c, d, b), d3 = cote(a, b, c), d4 = cote(a, b, d);
  return ((d1 > 1e-6 && d2 < -1e-6) || (d1 < -1e-6 && d2 > 1e-6)) &&
         ((d3 > 1e-6 && d4 < -1e-6) || (d3 < -1e-6 && d4 > 1e-6));
}

struct PlacementTexte : ::testing::Test, FeuilleTest {
  // The three marks of AMarkWithNoFreePlaceOnItsRowHasTheRowLaidOutAgain, set.
  void Differes_Rangee(bool rangee) {
    Placement::Differes d;
    for (const auto& [texte, x] : {std::pair{"1", 100.}, std::pair{"3", 120.}, std::pair{"2", 110.}}) {
      Placement::A_Poser a = A_Poser(texte, {});
      for (double dx : {0., 8., -8., 16., -16.}) a.candidats.push_back({x + dx, 100});
      a.cadre = Placement::Largeur_Cadre(1);
      if (rangee) a.rangee = {x - 16, x + 16};
      d.Ajoute(a);
    }
    d.Pose(*f);
  }
  std::vector<const Objet_String*> Textes() const {
    std::vector<const Objet_String*> v;
    for (std::int64_t i = 1; i <= f->Dim_Liste; ++i)
      if (auto* s = dynamic_cast<const Objet_String*>(f->Liste_Objet[std::size_t(i)].get())) v.push_back(s);
    return v;
  }
};

TEST(Boite, InkOfATextAndItsDescenders) {
  platform::setTextMetrics(nullptr);
  const Boite chiffres = Placement::Boite_Texte("250", 100, 50, {12});
  EXPECT_DOUBLE_EQ(chiffres.x1, 100);
  EXPECT_DOUBLE_EQ(chiffres.x2, 118);
  EXPECT_DOUBLE_EQ(chiffres.y1, 41);
  EXPECT_DOUBLE_EQ(chiffres.y2, 50);  // digits stop at the baseline
  EXPECT_GT(Placement::Boite_Texte("( 604 )", 100, 50, {12}).y2, 50);
  const Boite droite = Placement::Boite_Texte("250", 100, 50, {12, 2});
  EXPECT_DOUBLE_EQ(droite.x1, 82);
  const Boite milieu = Placement::Boite_Texte("250", 100, 50, {12, 1});
  EXPECT_DOUBLE_EQ(milieu.x1, 91);
}

TEST(Ajuste_Largeur, SmallerThenShortened) {
  platform::setTextMetrics(nullptr);
  const Placement::Style_Texte s{12};
  const struct {
    const char* name;
    std::string texte;
    double largeur;
    std::string attendu;
    double taille;
  } cases[] = {
      {"fits", "Quai", 100, "Quai", 12},
      {"one point smaller", "1234567890", 55, "1234567890", 11},
      {"down to the minimum", "1234567890", 40, "1234567890", 8},
      {"then shortened", "Résidence Les Tilleuls", 60, "Résidence Les…", 8},
      {"never to nothing", "Résidence", 1, "R…", 8},
  };
  for (const auto& c : cases) {
    const Placement::Ajuste a = Placement::Ajuste_Largeur(c.texte, c.largeur, s, 8);
    EXPECT_EQ(a.texte, c.attendu) << c.name;
    EXPECT_DOUBLE_EQ(a.taille, c.taille) << c.name;
  }
}

TEST(Coupe_Lignes, BetweenWordsToTheWidth) {
  platform::setTextMetrics(nullptr);
  const Placement::Style_Texte s{10};  // 5 points a character
  // Between fields (set apart by several spaces) first, a label kept with its value.
  EXPECT_EQ(Placement::Coupe_Lignes("x1 = 0.50   x2 = 3.00   G1 = 5.00", 80, s),
            (std::vector<std::string>{"x1 = 0.50", "x2 = 3.00", "G1 = 5.00"}));
  EXPECT_EQ(Placement::Coupe_Lignes("x1 = 0.50   x2 = 3.00   G1 = 5.00", 120, s),
            (std::vector<std::string>{"x1 = 0.50   x2 = 3.00", "G1 = 5.00"}));
  // A field too wide alone, between its words.
  EXPECT_EQ(Placement::Coupe_Lignes("Chantier: Les Grands Tilleuls     N° 12", 100, s),
            (std::vector<std::string>{"Chantier: Les Grands", "Tilleuls", "N° 12"}));
  EXPECT_EQ(Placement::Coupe_Lignes("court", 80, s), std::vector<std::string>{"court"});
  // A word wider than the column alone breaks inside itself, every letter kept.
  EXPECT_EQ(Placement::Coupe_Lignes("anticonstitutionnellement", 40, s),
            (std::vector<std::string>{"anticons", "titution", "nellemen", "t"}));
}

// The text cut at every place a line may break, each piece without the spaces around it.
std::vector<std::string> En_Morceaux(const std::string& t) {
  std::vector<std::string> m;
  std::size_t debut = 0;
  auto ajoute = [&](std::size_t fin) {
    std::string p = t.substr(debut, fin - debut);
    p.erase(0, p.find_first_not_of(' '));
    p.erase(p.find_last_not_of(' ') + 1);
    m.push_back(p);
    debut = fin;
  };
  for (const std::size_t o : Placement::Coupures_Permises(t)) ajoute(o);
  ajoute(t.size());
  return m;
}

TEST(Coupures_Permises, AtSpacesAndSeparatorsSignsKeptWithTheirWords) {
  const std::string insecable = "\xC2\xA0";  // U+00A0
  struct Cas {
    const char* name;
    std::string texte;
    std::vector<std::string> morceaux;
  };
  const Cas cas[] = {
      {"spaces, however many", "Les  Grands Tilleuls", {"Les", "Grands", "Tilleuls"}},
      {"a slash set apart stays at the line's end", "PLANCHER-HAUT-RDC / CHARPENTE",
       {"PLANCHER-", "HAUT-", "RDC /", "CHARPENTE"}},
      {"after a hyphen or a slash inside a word", "2026-0147/rév.3", {"2026-", "0147/", "rév.3"}},
      {"never leaving a letter alone beside it", "BÂTIMENT-A / 2026-0147-B/rév.3 / x-y",
       {"BÂTIMENT-A /", "2026-", "0147-B/rév.3 /", "x-y"}},
      {"guillemets with spaces", "Résidence « Les Tilleuls », bât. B",
       {"Résidence", "« Les", "Tilleuls »,", "bât.", "B"}},
      {"guillemets with non-breaking spaces", "Clos «" + insecable + "Les Tilleuls" + insecable + "»",
       {"Clos", "«" + insecable + "Les", "Tilleuls" + insecable + "»"}},
      {"a separator held by non-breaking spaces", "RDC" + insecable + "/" + insecable + "CHARPENTE-BOIS",
       {"RDC" + insecable + "/" + insecable + "CHARPENTE-", "BOIS"}},
      {"French colon and question mark", "Chantier : Gare ?", {"Chantier :", "Gare ?"}},
      {"a dash set apart", "lot 2 – gros œuvre - A", {"lot", "2 –", "gros", "œuvre -", "A"}},
      {"a minus sign starts its number", "x = -5", {"x", "=", "-5"}},
      {"parentheses", "voir (note 2)", {"voir", "(note", "2)"}},
      {"spaces at the ends", "  ab-cd  ", {"ab-", "cd"}},
      {"a sign with nothing before", "-a /b", {"-a", "/b"}},
      {"doubled signs are no place", "ab--cd//ef", {"ab--cd//ef"}},
      {"a word without a place", "anticonstitutionnellement", {"anticonstitutionnellement"}},
      {"nothing", "", {""}},
  };
  for (const Cas& c : cas) EXPECT_EQ(En_Morceaux(c.texte), c.morceaux) << c.name;
}

TEST(Coupe_Mots, BetweenWordsElseInsideAWordNothingLost) {
  platform::setTextMetrics(nullptr);
  const Placement::Style_Texte s{10};  // 5 points a character
  struct Cas {
    const char* name;
    std::string texte;
    double largeur;
    std::size_t max_lignes;
    bool raccourcit;
    std::vector<std::string> lignes;
    bool entier;
  };
  const Cas cas[] = {
      {"fits", "Poteau P4", 60, 3, false, {"Poteau P4"}, true},
      {"between words", "Voile du noyau", 40, 3, false, {"Voile du", "noyau"}, true},
      {"a word wider than a line, inside it", "abcdefghijklmn", 40, 3, false, {"abcdefgh", "ijklmn"}, true},
      {"an accented letter counts once", "ééééééééé", 20, 3, false, {"éééé", "éééé", "é"}, true},
      {"more lines than allowed", "abcdefghijklmnopqrstu", 40, 2, false, {"abcdefgh", "ijklmnop"}, false},
      {"shortened on its last line", "abcdefghijklmnopqrstu", 40, 2, true, {"abcdefgh", "ijklmno…"}, false},
      // 20 characters a line: "PLANCHER-HAUT-RDC / C" is one too many, the slash ends the line.
      {"at a separator set apart", "PLANCHER-HAUT-RDC / CHARPENTE / STRUCTURE", 100, 5, false,
       {"PLANCHER-HAUT-RDC /", "CHARPENTE /", "STRUCTURE"}, true},
      {"after a hyphen, not inside the word", "PLANCHER-HAUT-RDC", 60, 5, false, {"PLANCHER-", "HAUT-RDC"}, true},
      {"a closing guillemet stays with its word", "Clos « Les Tilleuls »", 95, 5, false,
       {"Clos « Les", "Tilleuls »"}, true},
      {"an opening one with the word after it", "Résidence « Les Tilleuls »", 60, 5, false,
       {"Résidence", "« Les", "Tilleuls »"}, true},
      {"a word wider than a line, after the words before it", "lot STRUCTUREMETALLIQUE", 60, 5, false,
       {"lot", "STRUCTUREMET", "ALLIQUE"}, true},
  };
  for (const Cas& c : cas) {
    const Placement::Coupure r = Placement::Coupe_Mots(c.texte, c.largeur, s, c.max_lignes, c.raccourcit);
    EXPECT_EQ(r.lignes, c.lignes) << c.name;
    EXPECT_EQ(r.entier, c.entier) << c.name;
    // Broken inside a word exactly when a line does not end where Coupures_Permises lets it.
    const auto places = Placement::Coupures_Permises(c.texte);
    bool dedans = false;
    std::size_t pos = 0;
    for (std::size_t k = 0; k + 1 < r.lignes.size(); ++k) {
      pos = c.texte.find(r.lignes[k], pos) + r.lignes[k].size();
      while (pos < c.texte.size() && c.texte[pos] == ' ') ++pos;
      dedans = dedans || std::find(places.begin(), places.end(), pos) == places.end();
    }
    EXPECT_EQ(r.dans_un_mot, dedans) << c.name;
  }
}

// A proportional measurer: narrow and wide letters, a UTF-8 character counted once; it
// counts its measures.
struct Proportionnel : platform::TextMetrics {
  double taille = 12;
  int mesures = 0;
  void setFont(const std::string&, double size, bool, bool, bool) override { taille = size; }
  double width(const std::string& t) override {
    ++mesures;
    double l = 0;
    for (unsigned char c : t) {
      if ((c & 0xC0) == 0x80) continue;
      l += c >= 0x80 ? 8 : std::string_view("il .,'").find(char(c)) != std::string_view::npos ? 3
                       : std::string_view("mwMW").find(char(c)) != std::string_view::npos   ? 10
                                                                                            : 6;
    }
    return l * taille / 12;
  }
  double ascent() override { return 0.75 * taille; }
  double lineHeight() override { return 1.15 * taille; }
};

// The shortening as it was first written: one character off at a time, measuring each time.
std::string Un_A_Un(std::string t, double largeur, platform::TextMetrics& m) {
  if (m.width(t) <= largeur) return t;
  const std::string points = "\xE2\x80\xA6";
  while (!t.empty() && m.width(t + points) > largeur) {
    std::size_t n = t.size();
    while (n > 0 && (static_cast<unsigned char>(t[n - 1]) & 0xC0) == 0x80) --n;
    const std::string plus_court = t.substr(0, n > 0 ? n - 1 : 0);
    if (plus_court.empty()) break;
    t = plus_court;
  }
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t + points;
}

TEST(Ajuste_Largeur, ShortensAsOneCharacterAtATimeDidInAFewMeasures) {
  Proportionnel m;
  platform::setTextMetrics(&m);
  const std::string textes[] = {
      "",
      "x",
      "Wm",
      "Chantier: Les Grands Tilleuls",
      "Résidence « Été » — bâtiment B",
      "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm",
      "illi illi illi illi illi illi illi",
      "un mot   puis des espaces     puis la fin",
      "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ",
  };
  for (const std::string& t : textes)
    for (double largeur : {0.0, 5.0, 14.0, 20.0, 33.0, 60.0, 97.0, 150.0, 400.0}) {
      m.mesures = 0;
      const std::string attendu = Un_A_Un(t, largeur, m);
      const int mesures_un_a_un = m.mesures;
      m.mesures = 0;
      EXPECT_EQ(Placement::Ajuste_Largeur(t, largeur, {12}, 12).texte, attendu) << t << " in " << largeur;
      EXPECT_LE(m.mesures, std::max(mesures_un_a_un, 10)) << t << " in " << largeur;
    }
  // Ten thousand characters: some fifteen measures, not ten thousand.
  const std::string long_texte(10000, 'a');
  m.mesures = 0;
  const std::string court = Placement::Ajuste_Largeur(long_texte, 100, {12}, 12).texte;
  EXPECT_EQ(court, std::string(15, 'a') + "\xE2\x80\xA6");  // 15 x 6 + 8 = 98
  EXPECT_LE(m.mesures, 20);
  platform::setTextMetrics(nullptr);
}

// A long text's lines and fit are kept for the next time they are asked: they must follow the
// measurer, a wider one answering anew, even one made where the first one was freed.
TEST(Coupe_Mots, LinesKeptFollowTheMeasurer) {
  const std::string texte = "Chantier des Grands Tilleuls, bâtiment B, plancher haut du rez-de-chaussée, file 12";
  ASSERT_GT(texte.size(), 64u);  // long enough to be kept
  struct Large : Proportionnel {
    double width(const std::string& t) override { return 1.5 * Proportionnel::width(t); }
  };
  // Both measurers made in turn in the same storage, so at the same address.
  alignas(Large) unsigned char place[sizeof(Large)];
  auto* etroit = new (place) Proportionnel;
  platform::setTextMetrics(etroit);
  const Placement::Coupure a = Placement::Coupe_Mots(texte, 150, {12});
  const std::vector<std::string> la = Placement::Coupe_Lignes(texte, 150, {12});
  const std::string fa = Placement::Ajuste_Largeur(texte, 150, {12}, 12).texte;
  EXPECT_EQ(Placement::Coupe_Mots(texte, 150, {12}).lignes, a.lignes);
  etroit->~Proportionnel();
  auto* large = new (place) Large;
  platform::setTextMetrics(large);
  const Placement::Coupure b = Placement::Coupe_Mots(texte, 150, {12});
  EXPECT_GT(b.lignes.size(), a.lignes.size());
  EXPECT_GT(Placement::Coupe_Lignes(texte, 150, {12}).size(), la.size());
  EXPECT_NE(Placement::Ajuste_Largeur(texte, 150, {12}, 12).texte, fa);
  for (const std::string& l : b.lignes) EXPECT_LE(large->width(l), 150) << l;
  platform::setTextMetrics(nullptr);
  large->~Large();
}

// A long text's lines, broken anew or kept, and their boxes read as stretches of the text, are
// what the text broken and each line measured alone give, at every width a name's search tries
// (inside words too); asked to keep words whole, the break stops at the first word that would
// break, the lines before it as they were. Counted without being made, they are as many.
TEST(Coupe_Mots, ALongTextsLinesAndBoxesAsEachMeasuredAlone) {
  Proportionnel m;
  platform::setTextMetrics(&m);
  const std::string textes[] = {
      "Appui de rive Nord-Est (voile BA 20 cm) sur semelle filante, file 12, existant à conserver",
      "POTEAUMETALLIQUEHEB200EXISTANTSURPLATINEETTIGESDANCRAGEAREPRENDREENSOUSOEUVRE",
      "Poteau P12 — niveau R+1 « Les Tilleuls » : appui néoprène sur corbeau béton, 25 × 25 cm",
      "   Appui gauche   ",
      "   Voile V14 ép. 25 cm en attente, sur longrine, repris en sous-oeuvre par micropieux   ",
  };
  for (const std::string& t : textes)
    for (double largeur : {9.0, 30.0, 47.5, 80.0, 131.0, 200.0, 1000.0})
      for (double taille : {8.0, 12.0}) {
        const Placement::Style_Texte s{taille, 2};
        const Placement::Coupure c = Placement::Coupe_Mots(t, largeur, s);
        const auto textes = [&](const Placement::Coupure_Places& p) {
          std::vector<std::string> r;
          for (const Placement::Place_Ligne& l : p.lignes) r.push_back(Placement::Texte_Ligne(t, l));
          return r;
        };
        const Placement::Coupure_Places n = Placement::Coupe_Mots_Places(t, largeur, s);
        EXPECT_EQ(textes(n), c.lignes) << t << " in " << largeur;
        EXPECT_EQ(n.dans_un_mot, c.dans_un_mot) << t << " in " << largeur;
        const Placement::Coupure_Places e = Placement::Coupe_Mots_Places(t, largeur, s, true);
        EXPECT_EQ(e.dans_un_mot, c.dans_un_mot) << t << " in " << largeur;
        ASSERT_LE(e.lignes.size(), c.lignes.size()) << t << " in " << largeur;
        EXPECT_TRUE(std::equal(e.lignes.begin(), e.lignes.end(), n.lignes.begin())) << t << " in " << largeur;
        if (!c.dans_un_mot) {
          EXPECT_EQ(e.lignes, n.lignes) << t << " in " << largeur;
        }
        for (const bool entiers : {false, true}) {
          const Placement::Lignes_Comptees k = Placement::Compte_Lignes(t, largeur, s, entiers);
          EXPECT_EQ(k.lignes, (entiers ? e : n).lignes.size()) << t << " in " << largeur;
          EXPECT_EQ(k.dans_un_mot, c.dans_un_mot) << t << " in " << largeur;
          EXPECT_TRUE(k.entier) << t << " in " << largeur;
          // Counted no further than a bound: the bound where the lines reach it, else all of them.
          for (std::size_t au_plus = 1; au_plus <= k.lignes + 1; ++au_plus) {
            const Placement::Lignes_Comptees b = Placement::Compte_Lignes(t, largeur, s, entiers, au_plus);
            EXPECT_EQ(b.lignes, std::min(k.lignes, au_plus)) << t << " in " << largeur << " at most " << au_plus;
            // (A word that would break inside itself, with whole words asked, is more text.)
            EXPECT_EQ(b.entier, k.lignes < au_plus || (k.lignes == au_plus && !(entiers && k.dans_un_mot))) << t << " in " << largeur << " at most " << au_plus;
            if (b.entier) EXPECT_EQ(b.dans_un_mot, k.dans_un_mot) << t << " in " << largeur;
          }
        }
        const std::vector<Placement::Boite> boites = Placement::Boites_Lignes(t, n.lignes, s);
        ASSERT_EQ(boites.size(), c.lignes.size());
        for (std::size_t i = 0; i < boites.size(); ++i) {
          const Placement::Boite b = Placement::Boite_Texte(c.lignes[i], 0, 0, s);
          EXPECT_EQ(boites[i].x1, b.x1) << c.lignes[i];
          EXPECT_EQ(boites[i].x2, b.x2) << c.lignes[i];
          EXPECT_EQ(boites[i].y1, b.y1) << c.lignes[i];
          EXPECT_EQ(boites[i].y2, b.y2) << c.lignes[i];
        }
      }
  platform::setTextMetrics(nullptr);
}

TEST_F(PlacementTexte, HeldBackTextsGoWhereTheyAreClear) {
  // A line runs through the first places of "A" and "CC"; the next place of "CC" is where "BB",
  // given after it, stands free: "BB" keeps it and "CC" goes on to its third place.
  f->Add_Line(0, 95, 200, 95, 0.25, 7, false, false);
  Placement::Differes d;
  d.Ajoute(A_Poser("A", {{100, 100}, {100, 120}}));
  d.Ajoute(A_Poser("CC", {{60, 100}, {143, 80}, {180, 80}}));
  d.Ajoute(A_Poser("BB", {{143, 80}}));
  d.Pose(*f);
  EXPECT_TRUE(d.Vide());
  const struct {
    const char* t;
    double x, y;
  } attendus[] = {{"A", 100, 120}, {"CC", 180, 80}, {"BB", 143, 80}};
  for (const auto& a : attendus) {
    const Objet_String* trouve = nullptr;
    for (const Objet_String* s : Textes())
      if (s->Texte == a.t) trouve = s;
    ASSERT_TRUE(trouve) << a.t;
    EXPECT_DOUBLE_EQ(trouve->LPoints[0].x, a.x) << a.t;
    EXPECT_DOUBLE_EQ(trouve->LPoints[1].y, a.y) << a.t;
  }
}

// Of the texts that must leave their own place, the one with fewer places to go chooses first:
// "CC", given first, could take the one free place of "DD" and leave it nowhere to go.
TEST_F(PlacementTexte, TheTextWithFewerPlacesChoosesFirst) {
  f->Add_Line(0, 95, 200, 95, 0.25, 7, false, false);
  Placement::Differes d;
  d.Ajoute(A_Poser("CC", {{60, 100}, {143, 80}, {180, 80}}));
  d.Ajoute(A_Poser("DD", {{20, 100}, {143, 80}}));
  d.Pose(*f);
  std::map<std::string, Point> poses;
  for (const Objet_String* s : Textes()) poses[s->Texte] = {s->LPoints[0].x, s->LPoints[1].y};
  ASSERT_EQ(poses.size(), 2u);
  EXPECT_DOUBLE_EQ(poses["DD"].x, 143);
  EXPECT_DOUBLE_EQ(poses["CC"].x, 180);
}

// Three marks of one row, 14 points wide, whose first places stand 10 points apart, each sliding
// 8 or 16 points either way, the middle one given last. Set one at a time, the outer two keep
// their first places and the middle one finds none clear of them. As a row, the outer two slide
// 8 points out and all three stand clear, in their order. Not on a row, the middle one still
// stands against the others.
TEST_F(PlacementTexte, AMarkWithNoFreePlaceOnItsRowHasTheRowLaidOutAgain) {
  for (const bool rangee : {true, false}) {
    Differes_Rangee(rangee);
    std::vector<Boite> cadres;
    for (std::int64_t i = 1; i <= f->Dim_Liste; ++i)
      if (auto* r = dynamic_cast<const Objet_Rect*>(f->Liste_Objet[std::size_t(i)].get()))
        cadres.push_back({r->LPoints[0].x, r->LPoints[0].y, r->LPoints[1].x, r->LPoints[1].y});
    ASSERT_EQ(cadres.size(), 3u) << rangee;
    std::sort(cadres.begin(), cadres.end(), [](const Boite& a, const Boite& b) { return a.x1 < b.x1; });
    int serres = 0;
    for (std::size_t k = 0; k + 1 < cadres.size(); ++k) serres += cadres[k + 1].x1 < cadres[k].x2 + Placement::Marge;
    EXPECT_EQ(serres == 0, rangee) << serres;
    if (rangee) {
      EXPECT_DOUBLE_EQ(cadres[0].x1, 92);
      EXPECT_DOUBLE_EQ(cadres[1].x1, 110);
      EXPECT_DOUBLE_EQ(cadres[2].x1, 128);
    }
    f->Init_Dessin();
  }
}

// A mark whose place on its row is taken by a frame, lifted over a band kept clear of leaders
// (a chain over the row) as a last resort: set there, the setting says one mark stands across its
// band, so that the view may make room. Given a free place on its row it stands there, and none.
TEST_F(PlacementTexte, AMarkLeftAcrossItsBandIsCounted) {
  const struct {
    const char* name;
    std::vector<Point> rang;  // its places on its row, before the lifted one
    std::size_t a_travers;
  } cas[] = {{"its row full", {{100, 100}}, 1}, {"a free place on its row", {{100, 100}, {150, 100}}, 0}};
  for (const auto& c : cas) {
    f->Add_Rect(95, 90, 125, 112, 0.25, 7, 0, false);
    Placement::Differes d;
    Placement::A_Poser a = A_Poser("7", c.rang);
    a.cadre = Placement::Largeur_Cadre(7);
    a.leve = a.recours = a.candidats.size();
    a.candidats.push_back({100, 60});
    a.attache = {107, 110};
    a.barrieres = {{0, 80, 300, 84}};
    d.Ajoute(a);
    d.Pose(*f);
    EXPECT_EQ(d.A_Travers(), c.a_travers) << c.name;
    f->Init_Dessin();
  }
}

// A text whose every place a line crosses is set as its fallback says where one of the
// fallback's places is free, at that size; where none is, at its own least bad place, as before.
// A text with a free place of its own keeps it.
TEST_F(PlacementTexte, ATextWithNoFreePlaceTakesItsFallbacksFreePlace) {
  const struct {
    const char* name;
    std::vector<Point> propres;  // "15"'s own places; a line runs at 100
    std::vector<Point> repli;    // its fallback's, at size 8
    double x, y, taille;         // where it stands
  } cas[] = {
      {"own places crossed, a fallback place free", {{100, 104}}, {{100, 130}, {100, 150}}, 100, 130, 8},
      {"the fallback's first place crossed too", {{100, 104}}, {{100, 102}, {100, 150}}, 100, 150, 8},
      {"no fallback place free", {{100, 104}}, {{100, 102}}, 100, 104, 12},
      {"a free place of its own", {{100, 104}, {100, 60}}, {{100, 130}}, 100, 60, 12},
  };
  for (const auto& c : cas) {
    f->Add_Line(0, 100, 300, 100, 0.25, 7, false, false);
    Placement::Differes d;
    Placement::A_Poser a = A_Poser("15", c.propres);
    Placement::A_Poser r = A_Poser("15", c.repli);
    r.style.taille = 8;
    a.repli = d.Ajoute_Repli(r);
    d.Ajoute(a);
    d.Pose(*f);
    const std::vector<const Objet_String*> t = Textes();
    ASSERT_EQ(t.size(), 1u) << c.name;
    EXPECT_DOUBLE_EQ(t[0]->LPoints[0].x, c.x) << c.name;
    EXPECT_DOUBLE_EQ(t[0]->LPoints[1].y, c.y) << c.name;
    EXPECT_EQ(double(t[0]->Ep_Trait), c.taille) << c.name;
    f->Init_Dessin();
  }
}

// A text whose one place a text set before it takes has room made for it: the other moves to a
// free place of its own, without a leader where it had none, and the text takes the place left.
// Where the other has no such place, both stay as the search set them.
TEST_F(PlacementTexte, ATextWithNoFreePlaceHasRoomMadeByMovingTheTextInItsWay) {
  const struct {
    const char* name;
    std::vector<Point> autres;  // "107"'s places, set first: free at its first
    std::size_t leve;           // "107"'s first lifted place
    double x107, x16;           // where each stands
  } cas[] = {
      {"the other has a free place of its own", {{100, 100}, {60, 100}}, SIZE_MAX, 60, 110},
      {"the other has no other place", {{100, 100}}, SIZE_MAX, 100, 110},
      {"the other's only free place is lifted", {{100, 100}, {40, 60}}, 1, 100, 110},
  };
  for (const auto& c : cas) {
    Placement::Differes d;
    Placement::A_Poser a = A_Poser("107", c.autres);
    a.leve = c.leve;
    a.attache = {109, 101};
    d.Ajoute(a);
    d.Ajoute(A_Poser("16", {{110, 100}}));
    d.Pose(*f);
    std::map<std::string, Point> poses;
    for (const Objet_String* s : Textes()) poses[s->Texte] = {s->LPoints[0].x, s->LPoints[1].y};
    ASSERT_EQ(poses.size(), 2u) << c.name;
    EXPECT_DOUBLE_EQ(poses["107"].x, c.x107) << c.name;
    EXPECT_DOUBLE_EQ(poses["16"].x, c.x16) << c.name;
    f->Init_Dessin();
  }
}

TEST_F(PlacementTexte, ALiftedTextGetsItsLeaderAndNoFreePlaceTakesTheLeastBad) {
  f->Add_Line(0, 100, 300, 100, 0.25, 7, false, false);
  Placement::Differes d;
  Placement::A_Poser a = A_Poser("25", {{100, 103}, {100, 85}});
  a.leve = 1;
  a.attache = {106, 100};
  d.Ajoute(a);
  // Every place of "9" is crossed by a line or off the sheet: the crossed one is taken.
  Placement::A_Poser n = A_Poser("9", {{-50, 50}, {200, 104}});
  d.Ajoute(n);
  const auto avant = f->Dim_Liste;
  d.Pose(*f);
  std::vector<const Objet_Line*> nouvelles;
  for (std::int64_t i = avant + 1; i <= f->Dim_Liste; ++i)
    if (auto* l = dynamic_cast<const Objet_Line*>(f->Liste_Objet[std::size_t(i)].get())) nouvelles.push_back(l);
  ASSERT_EQ(nouvelles.size(), 1u);
  EXPECT_DOUBLE_EQ(nouvelles[0]->LPoints[1].x, 106);
  EXPECT_DOUBLE_EQ(nouvelles[0]->LPoints[1].y, 100);
  EXPECT_LE(nouvelles[0]->LPoints[0].y, 86);
  for (const Objet_String* s : Textes()) {
    if (s->Texte == "9") {
      EXPECT_DOUBLE_EQ(s->LPoints[0].x, 200);
    }
  }
}

// A box kept for a corner's text that may move off its corner gives way to a text whose places
// are all taken but for it: the text stands at its first place. A box that may not move keeps
// it off, and it stands at its least bad place; so does one that may, where the text has a free
// place elsewhere.
TEST_F(PlacementTexte, AReservedBoxThatMayMoveGivesWayToATextWithNoFreePlace) {
  using Placement::Sorte;
  const struct {
    Sorte sorte;
    bool seconde_libre;
    double y;
  } cas[] = {{Sorte::Cedable, false, 100}, {Sorte::Coin, false, 100}, {Sorte::Reserve, false, 80},
             {Sorte::Cedable, true, 80}, {Sorte::Coin, true, 80}};
  for (const auto& c : cas) {
    const int sorte = int(c.sorte);
    f->Init_Dessin();
    if (!c.seconde_libre) f->Add_Line(0, 75, 300, 75, 0.25, 7, false, false);  // through its second place
    Placement::Differes d;
    // Entered in the sheet's record by the view that keeps it clear: the placer is handed nothing.
    f->Registre().Entre(c.sorte, {98, 88, 120, 102});
    d.Ajoute(A_Poser("25", {{100, 100}, {100, 80}}));
    d.Pose(*f);
    ASSERT_EQ(Textes().size(), 1u) << sorte << c.seconde_libre;
    EXPECT_EQ(Textes()[0]->LPoints[1].y, c.y) << sorte << c.seconde_libre;
  }
}

// A value whose places are all spoilt, its own by the end of a line half a point beside it,
// moves off that line by a point or so where that is free: along its line while its middle
// stays over its interval, else nearer its dimension line; where its first place is taken, at
// the place kept. Where neither is free it looks further round, as a lifted text does, and is
// drawn with a leader.
TEST_F(PlacementTexte, AValueAgainstTheEndOfALineMovesAPointOffIt) {
  const struct {
    const char* name;
    std::vector<Point> propres;  // its places without a leader, before the lifted one
    Point bout;                  // where a line from 50 points to its left ends
    std::optional<Boite> reserve;
    double milieu_max;
    std::optional<Point> attendu;  // none: set further round
  } cas[] = {
      {"along its line", {{100, 100}}, {99.5, 95}, std::nullopt, 115, Point{101, 100}},
      {"nearer its dimension line", {{100, 100}}, {99.5, 90}, std::nullopt, 106.2, Point{100, 100.5}},
      {"no room either way", {{100, 100}}, {99.5, 95}, std::nullopt, 106.2, std::nullopt},
      {"at the place kept, the first taken", {{100, 100}, {200, 100}}, {199.5, 95}, Boite{90, 85, 125, 105}, 220,
       Point{201, 100}},
  };
  for (const auto& c : cas) {
    f->Init_Dessin();
    f->Add_Line(c.bout.x - 50, c.bout.y, c.bout.x, c.bout.y, 0.25, 7, false, false);
    f->Add_Line(0, 55, 300, 55, 0.25, 7, false, false);  // through its lifted place
    Placement::Differes d;
    if (c.reserve) f->Registre().Entre(Placement::Sorte::Reserve, *c.reserve);
    Placement::A_Poser a = A_Poser("25", c.propres);
    a.candidats.push_back({100, 60});
    a.leve = c.propres.size();
    a.attache = {106, 110};
    a.milieu_min = 100, a.milieu_max = c.milieu_max;
    d.Ajoute(a);
    d.Pose(*f);
    ASSERT_EQ(Textes().size(), 1u) << c.name;
    const Point p{Textes()[0]->LPoints[0].x, Textes()[0]->LPoints[1].y};
    if (c.attendu) {
      EXPECT_DOUBLE_EQ(p.x, c.attendu->x) << c.name;
      EXPECT_DOUBLE_EQ(p.y, c.attendu->y) << c.name;
    } else {
      EXPECT_GT(std::abs(p.y - 100), 3) << c.name;
    }
  }
}

// A lifted value slid as far as its interval lets it, at a place taken only where free, has its
// middle on its stretch's end, the sums' rounding a hair past it: the place is free and taken.
// A hundredth past it, the middle is off its stretch, and the value is set elsewhere.
TEST_F(PlacementTexte, ASlidPlaceWithItsMiddleOnItsStretchsEndIsTaken) {
  const struct {
    const char* name;
    double au_dela;  // how far the slid place's middle stands past the stretch's end
    bool prise;      // whether the value stands there
  } cas[] = {{"a rounding past", 1e-12, true}, {"a hundredth past", 0.01, false}};
  for (const auto& c : cas) {
    f->Init_Dessin();
    f->Add_Line(45, 60, 45, 90, 0.25, 7, false, false);  // through its first place
    Placement::Differes d;
    Placement::A_Poser a = A_Poser("25", {{40, 80}, {100, 80}});
    a.leve = 0;
    a.libres = 1, a.dessous = 2;
    a.attache = {104, 100};
    const Placement::Boite b = Placement::Boite_Texte(a.texte, 100, 80, a.style);
    a.milieu_min = 90, a.milieu_max = (b.x1 + b.x2) / 2 - c.au_dela;
    d.Ajoute(a);
    d.Pose(*f);
    ASSERT_EQ(Textes().size(), 1u) << c.name;
    EXPECT_EQ(Textes()[0]->LPoints[0].x == 100 && Textes()[0]->LPoints[1].y == 80, c.prise) << c.name;
  }
}

// A lifted value keeps its middle over the interval it is read against: its first place, free,
// stands over the next interval, and it takes the second, free as well. Where the places found
// further round are all it has, it keeps off the band where a number reads as a line's value.
TEST_F(PlacementTexte, ALiftedTextKeepsOverItsOwnStretch) {
  {
    Placement::Differes d;
    Placement::A_Poser a = A_Poser("25", {{130, 80}, {100, 80}});
    a.leve = 0;
    a.attache = {106, 100};
    a.milieu_min = 95, a.milieu_max = 120;
    d.Ajoute(a);
    d.Pose(*f);
    ASSERT_EQ(Textes().size(), 1u);
    EXPECT_DOUBLE_EQ(Textes()[0]->LPoints[0].x, 100);
  }
  f->Init_Dessin();
  f->Add_Line(0, 100, 300, 100, 0.25, 7, false, false);
  f->Add_Line(60, 85, 150, 85, 0.25, 7, false, false);  // across every place given
  Placement::Differes d;
  Placement::A_Poser a = A_Poser("25", {{100, 88}});
  a.leve = 0;
  a.attache = {106, 99};
  a.bandes.push_back({0, 100, 300, 140});  // the rows under the line, where it would read as its value
  d.Ajoute(a);
  d.Pose(*f);
  ASSERT_EQ(Textes().size(), 1u);
  const double y = Textes()[0]->LPoints[1].y;
  EXPECT_FALSE(y > 100 && y < 140) << y;
}

// Where a line runs through every place given to a lifted text, it looks further round what it
// stands for and goes where no line reaches it, its leader running back there.
TEST_F(PlacementTexte, ALiftedTextWithEveryPlaceCrossedLooksFurtherRound) {
  f->Add_Line(0, 100, 300, 100, 0.25, 7, false, false);
  f->Add_Line(90, 80, 130, 80, 0.25, 7, false, false);
  Placement::Differes d;
  Placement::A_Poser a = A_Poser("25", {{100, 103}, {100, 85}});
  a.leve = 1;
  a.attache = {106, 100};
  d.Ajoute(a);
  const auto avant = f->Dim_Liste;
  d.Pose(*f);
  const Objet_String* t = nullptr;
  const Objet_Line* renvoi = nullptr;
  for (std::int64_t i = avant + 1; i <= f->Dim_Liste; ++i) {
    const Objet_Dessin* o = f->Liste_Objet[std::size_t(i)].get();
    if (auto* s = dynamic_cast<const Objet_String*>(o)) t = s;
    if (auto* l = dynamic_cast<const Objet_Line*>(o)) renvoi = l;
  }
  ASSERT_TRUE(t && renvoi);
  EXPECT_DOUBLE_EQ(renvoi->LPoints[1].x, 106);
  EXPECT_DOUBLE_EQ(renvoi->LPoints[1].y, 100);
  const Placement::Boite b = Placement::Boite_Texte(*t);
  for (const double y : {80.0, 100.0}) EXPECT_FALSE(b.Coupe({0, y}, {300, y})) << y;
}

// A lifted text whose leader may end anywhere along a stretch (a run of equal intervals) looks
// further round the stretch's middle and ends its leader where it crosses nothing: over the
// stretch's start and middle stands another text, which a leader to either would run through
// or, from under the line, cross the line to reach.
TEST_F(PlacementTexte, ALeaderThatMayEndAlongAStretchEndsWhereItCrossesNothing) {
  f->Add_Line(0, 100, 300, 100, 0.25, 7, false, false);
  f->Add_String("888", 94, 96, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  const Boite autre = Placement::Boite_Texte(*Textes().back());
  Placement::Differes d;
  Placement::A_Poser a = A_Poser("25", {{104, 103}});  // on the line: the search goes further round
  a.leve = 0;
  a.attache = {100, 99};
  a.attache_fin = {120, 99};
  d.Ajoute(a);
  const auto avant = f->Dim_Liste;
  d.Pose(*f);
  const Objet_Line* renvoi = nullptr;
  for (std::int64_t i = avant + 1; i <= f->Dim_Liste; ++i)
    if (auto* l = dynamic_cast<const Objet_Line*>(f->Liste_Objet[std::size_t(i)].get())) renvoi = l;
  ASSERT_TRUE(renvoi);
  const Point debut{renvoi->LPoints[0].x, renvoi->LPoints[0].y}, fin{renvoi->LPoints[1].x, renvoi->LPoints[1].y};
  EXPECT_DOUBLE_EQ(fin.y, 99);
  EXPECT_GE(fin.x, 100);
  EXPECT_LE(fin.x, 120);
  EXPECT_FALSE(Geometrie::Elargie(autre, 1, 1).Coupe(debut, fin)) << fin.x;
  EXPECT_FALSE(Croisent(debut, fin, {0, 100}, {300, 100}));
}

// A leader that grazes a text's box by a fraction of a point runs through the ink of round
// digits, which go a hair below their baseline: it counts as crossing the text.
TEST_F(PlacementTexte, ALeaderKeepsAPointFromTheTexts) {
  Placement::Occupation o(*f);
  o.Ajoute({100, 90, 120, 100});
  const struct {
    const char* name;
    Point a, b;
    Placement::Cout cout;
  } cases[] = {
      {"through the box", {90, 95}, {130, 95}, {10, 0}},
      {"half a point under the baseline", {90, 100.5}, {130, 100.5}, {10, 0}},
      {"across the corner, half a point off", {111, 110}, {131, 90}, {10, 0}},
      {"two points under the baseline", {90, 102}, {130, 102}, {0, 0}},
      {"two points beside the box", {122, 80}, {122, 110}, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(o.Cout_Trait(c.a, c.b), c.cout) << c.name;
}

// A leader across a dimension line or another leader ties its text to the wrong thing; across a
// bar, drawn with a heavier pen, it still reads as a leader. However many it crosses, it is no
// worse than a line through a text.
TEST_F(PlacementTexte, ALeaderAcrossFineLinesCountsAgainstItsPlace) {
  f->Add_Line(100, 200, 300, 200, 0.25, 7, false, false);  // a dimension line
  f->Add_Line(100, 220, 300, 220, 1.25, 7, false, false);  // a bar
  for (int k = 0; k < 5; ++k) f->Add_Line(100, 240 + 2 * k, 300, 240 + 2 * k, 0.25, 7, false, false);
  const Placement::Occupation o(*f);
  const struct {
    const char* name;
    Point a, b;
    Placement::Cout cout;
  } cases[] = {
      {"across the dimension line", {150, 190}, {150, 210}, {0, 1}},
      {"across the bar", {150, 210}, {150, 230}, {0, 0}},
      {"ending on the dimension line", {150, 190}, {150, 200}, {0, 0}},
      {"across five fine lines", {150, 235}, {150, 255}, {0, 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(o.Cout_Trait(c.a, c.b), c.cout) << c.name;
}

// A text whose baseline lies on a line reads as underlined: the line counts against it though it
// crosses none of its ink. Its companion text moves with it, and takes its other place where
// the stacked pair has no room.
TEST_F(PlacementTexte, ATextOnALineIsNotClearAndItsCompanionMovesWithIt) {
  f->Add_Line(0, 100, 300, 100, 0.25, 7, false, false);
  const Placement::Occupation o(*f);
  const Boite sur_le_trait = Placement::Boite_Texte("2", 100, 100, {12});
  EXPECT_EQ(o.Gene(sur_le_trait), 0);  // the ink stops at the baseline
  // Along the box's edge the line touches the ink as one through it does; a point off, it only
  // runs beside it.
  EXPECT_EQ(o.Gene(sur_le_trait, Placement::Marge, Placement::Ecart_Trait), 4);
  EXPECT_EQ(o.Gene(Placement::Boite_Texte("2", 100, 99 - sur_le_trait.y2 + 100, {12}), Placement::Marge,
                   Placement::Ecart_Trait),
            1);
  // Through the ink is worse than beside it.
  EXPECT_EQ(o.Gene(Placement::Boite_Texte("2", 100, 104, {12}), Placement::Marge, Placement::Ecart_Trait), 4);

  Placement::Differes d;
  Placement::A_Poser a = A_Poser("2", {{100, 100}, {100, 87}, {100, 87}});
  a.suites.push_back({"->", {0, 12}});
  a.autrement = 2;
  a.decalages_autrement.push_back({12, 0});
  d.Ajoute(a);
  Placement::A_Poser b = A_Poser("9", {{200, 100}, {200, 85}});
  b.suites.push_back({"<-", {0, 10}});
  d.Ajoute(b);
  d.Pose(*f);
  std::map<std::string, Point> poses;
  for (const Objet_String* s : Textes()) poses[s->Texte] = {s->LPoints[0].x, s->LPoints[1].y};
  // "2" over "->" at 87 would lay the arrow's baseline a point over the line at 100: side by
  // side there.
  // "9" over "<-" fits between the lines at 85.
  const std::vector<std::pair<std::string, Point>> attendus = {
      {"2", {100, 87}}, {"->", {112, 87}}, {"9", {200, 85}}, {"<-", {200, 95}}};
  ASSERT_EQ(poses.size(), attendus.size());
  for (const auto& [t, p] : attendus) {
    ASSERT_EQ(poses.count(t), 1u) << t;
    EXPECT_DOUBLE_EQ(poses[t].x, p.x) << t;
    EXPECT_DOUBLE_EQ(poses[t].y, p.y) << t;
  }
}

TEST_F(PlacementTexte, OnlyTheActiveLayerCounts) {
  f->Add_Line(0, 95, 200, 95, 0.25, 7, false, false);
  f->New_Layer();
  f->Actif_Layer = 1;
  const Placement::Occupation o(*f);
  EXPECT_TRUE(o.Libre(Placement::Boite_Texte("A", 100, 100, {12})));
  EXPECT_FALSE(o.Libre(Placement::Boite_Texte("A", -5, 100, {12})));  // off the sheet
}

// Every place and leader judged alike by two occupations, over the whole sheet.
void ExpectMemeJugement(const Placement::Occupation& lue, const Placement::Occupation& neuve,
                        const char* cas) {
  const Boite z = neuve.Zone();
  for (double x = -20; x < z.x2 + 20; x += 13)
    for (double y = -10; y < z.y2 + 10; y += 7) {
      const Boite b{x, y, x + 31, y + 11};
      ASSERT_EQ(lue.Gene(b), neuve.Gene(b)) << cas << " at " << x << ", " << y;
      ASSERT_EQ(lue.Cout_Trait({x, y}, {x + 40, y + 25}), neuve.Cout_Trait({x, y}, {x + 40, y + 25}))
          << cas << " at " << x << ", " << y;
    }
}

// An occupation read again after the sheet changed judges as one read afresh: the layer only
// grown, or changed in any way that the reading must not carry over.
TEST_F(PlacementTexte, ReadAgainItJudgesAsReadAfresh) {
  const struct {
    const char* name;
    void (*change)(WDessin& w);
  } cases[] = {
      {"nothing changed", [](WDessin&) {}},
      {"the layer grown",
       [](WDessin& w) {
         w.Add_String("25", 300, 200, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
         w.Add_Line(280, 190, 340, 190, 0.25, 7, false, false);
         w.Add_Rect(150, 150, 171, 164, 0.25, 7, 0, false);
         w.Add_Oval(60, 60, 66, 66, 0.25, 7, 7, true);
       }},
      {"the polygon read last grown since",
       [](WDessin& w) {
         w.Add_PointToPolygon(400, 260);
         w.Add_PointToPolygon(120, 260);
       }},
      {"an object read removed and another added",
       [](WDessin& w) {
         w.Delete_Objet(w.Dim_Liste - 3);
         w.Add_Line(0, 300, 500, 300, 0.25, 7, false, false);
       }},
      {"an object read moved to another layer",
       [](WDessin& w) { w.Liste_Objet[std::size_t(w.Dim_Liste - 2)]->Num_Layer = 0; }},
      {"the object ending the layer moved onto it",
       [](WDessin& w) { w.Liste_Objet[2]->Num_Layer = w.Actif_Layer; }},
      {"the layer grown by hundreds of objects",
       [](WDessin& w) {
         for (int i = 0; i < 150; ++i) {
           w.Add_Line(i * 3, 20 + i, i * 3 + 40, 60 + i, 0.25, 7, false, false);
           w.Add_String(std::to_string(i), i * 3, 200 + i % 40 * 5, 10, 0, false, false, false,
                        7, 0, "Helvetica", false, 0);
         }
       }},
      {"a new layer begun",
       [](WDessin& w) {
         w.New_Layer();
         w.Actif_Layer = std::int64_t(w.Tab_Layers.size()) - 1;
         w.Add_Line(0, 120, 500, 120, 0.25, 7, false, false);
       }},
      {"objects of another layer added",
       [](WDessin& w) {
         const auto actif = w.Actif_Layer;
         w.Actif_Layer = 0;
         w.Add_Line(0, 130, 500, 130, 0.25, 7, false, false);
         w.Actif_Layer = actif;
         w.Add_String("7", 90, 90, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
       }},
  };
  for (const auto& c : cases) {
    f->Init_Dessin();
    // Layer 0 holds ink that does not count until it is moved onto layer 1.
    f->Add_Line(0, 100, 500, 100, 0.25, 7, false, false);
    f->Add_String("ABC", 100, 140, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    f->New_Layer();
    f->Actif_Layer = 1;
    f->Add_Line(200, 0, 200, 400, 0.25, 7, false, false);
    f->Add_String("1250", 210, 80, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    f->Add_String("(gj)", 50, 200, 10, 0, true, false, false, 7, 0, "Helvetica", false, 0);
    f->Add_Rect(300, 50, 314, 64, 0.25, 7, 0, false);
    f->Add_Polygon(100, 250, 0.25, 7, 0, false);
    f->Add_PointToPolygon(160, 250);
    Placement::Occupation lue(*f);
    // Twice: the second reading starts from what the first one kept.
    for (int fois = 0; fois < 2; ++fois) {
      // Set by hand, enough to be filed with the rest: gone once the sheet is read again.
      for (int k = 0; k < 40; ++k) {
        lue.Ajoute({k * 12.0, 0, k * 12.0 + 10, 30});
        lue.Ajoute_Trait({k * 12.0, 330}, {k * 12.0 + 30, 300});
      }
      c.change(*f);
      lue.Relit(*f);
      ExpectMemeJugement(lue, Placement::Occupation(*f), c.name);
    }
  }
}

// A trial weighed against the sheet's record and gone back from leaves it judging as it did:
// a few boxes, lines and stretches set beside what was read, or enough of them that the grids
// filed them with the rest.
TEST_F(PlacementTexte, ATrialGoneBackFromLeavesTheRecordAsRead) {
  const struct {
    const char* name;
    int combien;
  } cases[] = {{"a mark and its leader", 1}, {"enough to be filed with the rest", 60}};
  for (const auto& c : cases) {
    f->Init_Dessin();
    for (int k = 0; k < 20; ++k) {
      f->Add_Line(k * 25.0, 40, k * 25.0 + 20, 380, 0.25, 7, false, false);
      f->Add_String(std::to_string(k), k * 25.0, 200, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    }
    Placement::Occupation& o = Placement::Registre_Lu(*f);
    o.Ajoute({0, 0, 30, 30});  // what the placer set before its trial, kept after it
    const Placement::Occupation::Repere avant = o.Marque();
    for (int k = 0; k < c.combien; ++k) {
      o.Ajoute({k * 9.0, 100, k * 9.0 + 8, 112});
      o.Ajoute_Trait({k * 9.0, 300}, {k * 9.0 + 30, 260});
      o.Ajoute_Lu({k * 9.0, 150, k * 9.0 + 8, 160});
    }
    o.Revient(avant);
    Placement::Occupation neuve(*f);
    neuve.Ajoute({0, 0, 30, 30});
    ExpectMemeJugement(o, neuve, c.name);
    const Placement::Occupation::Regle em{Placement::Marge, 12, Placement::Ecart_Trait};
    for (double x = 0; x < 500; x += 11)
      for (const double y : {0., 100., 150., 260.}) {
        const Boite b{x, y, x + 20, y + 10};
        ASSERT_EQ(o.Cout_Boite(b, em), neuve.Cout_Boite(b, em)) << c.name << " at " << x << ", " << y;
      }
    // Read on afterwards, it reads the objects added since and nothing of the trial.
    f->Add_Line(0, 120, 500, 120, 0.25, 7, false, false);
    ExpectMemeJugement(Placement::Registre_Lu(*f), Placement::Occupation(*f), c.name);
  }
}

// Filed before a search (Classe), the objects read since the last filing among them, the record
// judges as it did, what was added by hand included, whatever the search asks; gone back, or
// read on, it judges as one that never filed it.
TEST_F(PlacementTexte, FiledWholeTheRecordJudgesAsItDid) {
  const struct {
    const char* name;
    int combien;
  } cases[] = {{"a few added by hand", 3}, {"more than the grids file on their own", 60}};
  const Placement::Occupation::Regle em{Placement::Marge, 12, Placement::Ecart_Trait};
  const std::vector<Boite> lignes{{0, -9, 40, 2}, {0, -9, 28, 2}};
  for (const auto& c : cases) {
    f->Init_Dessin();
    for (int k = 0; k < 20; ++k) {
      f->Add_Line(k * 25.0, 40, k * 25.0 + 20, 380, 0.25, 7, false, false);
      f->Add_String(std::to_string(k), k * 25.0, 200, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    }
    Placement::Registre_Lu(*f);
    // Read on: these stay beside the grids' cells until filed.
    for (int k = 0; k < 8; ++k) {
      f->Add_Line(k * 31.0, 230, k * 31.0 + 60, 250, 0.25, 7, false, false);
      f->Add_String("A" + std::to_string(k), k * 31.0, 240, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    }
    Placement::Occupation& o = Placement::Registre_Lu(*f);
    Placement::Occupation neuve(*f);
    const Placement::Occupation::Repere avant = o.Marque();
    for (Placement::Occupation* r : {&o, &neuve})
      for (int k = 0; k < c.combien; ++k) {
        r->Ajoute({k * 9.0, 100, k * 9.0 + 8, 112});
        r->Ajoute_Trait({k * 9.0, 300}, {k * 9.0 + 30, 260});
        r->Ajoute_Trait({k * 9.0, 320}, {INFINITY, 320});
        r->Ajoute_Lu({k * 9.0, 150, k * 9.0 + 8, 160});
      }
    o.Classe();
    ExpectMemeJugement(o, neuve, c.name);
    for (double x = -10; x < 560; x += 7)
      for (const double y : {0., 100., 120., 150., 200., 235., 260., 318.}) {
        const Boite b{x, y, x + 20, y + 10};
        ASSERT_EQ(o.Cout_Boite(b, em), neuve.Cout_Boite(b, em)) << c.name << " at " << x << ", " << y;
        ASSERT_EQ(o.Cout_Lignes(lignes, {x, y}, 13, em), neuve.Cout_Lignes(lignes, {x, y}, 13, em))
            << c.name << " at " << x << ", " << y;
        for (const Placement::Exigence e : {Placement::Exigence::Libre, Placement::Exigence::Sur_Rien}) {
          ASSERT_EQ(Placement::Satisfait(o.Cout_Boite(b, em, e), e), Placement::Satisfait(neuve.Cout_Boite(b, em, e), e))
              << c.name << " at " << x << ", " << y << ", exigence " << int(e);
          ASSERT_EQ(Placement::Satisfait(o.Cout_Lignes(lignes, {x, y}, 13, em, e), e),
                    Placement::Satisfait(neuve.Cout_Lignes(lignes, {x, y}, 13, em, e), e))
              << c.name << " at " << x << ", " << y << ", exigence " << int(e);
        }
      }
    o.Revient(avant);
    ExpectMemeJugement(o, Placement::Occupation(*f), c.name);
    f->Add_Line(0, 120, 500, 120, 0.25, 7, false, false);
    ExpectMemeJugement(Placement::Registre_Lu(*f), Placement::Occupation(*f), c.name);
  }
}

// What a placer enters in the record of a sheet stays there through its readings for the next
// placer to ask, and is that sheet's alone: another sheet's record holds none of it, and the
// sheet emptied holds none either.
TEST_F(PlacementTexte, WhatAPlacerEntersStaysWithItsSheetThroughItsReadings) {
  const Boite barriere{100, 95, 300, 105};
  f->Registre().Entre(Placement::Sorte::Barriere, barriere);
  f->Add_Line(0, 50, 500, 50, 0.25, 7, false, false);
  const std::vector<Boite>& entrees = Placement::Registre_Lu(*f).Entrees(Placement::Sorte::Barriere);
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_EQ(entrees[0].x1, barriere.x1);
  EXPECT_TRUE(Placement::Registre_Lu(*f).Entrees(Placement::Sorte::Reserve).empty());
  WDessin autre;
  autre.MyPSetup = std::make_shared<platform::PageSetup>();
  autre.Init_Dessin();
  EXPECT_TRUE(Placement::Registre_Lu(autre).Entrees(Placement::Sorte::Barriere).empty());
  f->Init_Dessin();
  EXPECT_TRUE(f->Registre().Entrees(Placement::Sorte::Barriere).empty());
}

// Started afresh for the next beam's sheet, the texts held back, the boxes reserved and the
// layer read are gone, as from a new Differes: the layer is read whole again.
TEST_F(PlacementTexte, StartedAfreshItForgetsWhatItHeldAndRead) {
  f->Add_Line(0, 95, 200, 95, 0.25, 7, false, false);
  Placement::Differes d;
  d.Ajoute(A_Poser("A", {{100, 100}, {100, 120}}));
  d.Pose(*f);
  f->Registre().Entre(Placement::Sorte::Reserve, {90, 85, 120, 105});
  d.Ajoute(A_Poser("B", {{20, 20}}));
  d.Recommence(*f);
  EXPECT_TRUE(d.Vide());
  // A new sheet in the same drawing: the line is gone, another runs where "A" went.
  f->Init_Dessin();
  f->Add_Line(0, 115, 200, 115, 0.25, 7, false, false);
  d.Ajoute(A_Poser("C", {{100, 100}, {100, 120}, {100, 140}}));
  d.Pose(*f);
  const std::vector<const Objet_String*> t = Textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->Texte, "C");
  EXPECT_DOUBLE_EQ(t[0]->LPoints[1].y, 100);
  ExpectMemeJugement(Placement::Registre_Lu(*f), Placement::Occupation(*f), "read after starting afresh");
}

// A text of three lines weighed by the record at hundreds of places among hundreds of texts,
// lines and stretches read with a corner: its whole cost counted as by looking at each in turn
// (a text within the margin in its way, one further but within an em read with it, a stretch
// within an em read with it, a line within `ecart` through it), and every search short of the
// whole cost refusing exactly the places the whole cost refuses, whatever refused the last one.
TEST_F(PlacementTexte, ALineTextsCostIsCountedOnceAndEverySearchAgreesWithIt) {
  Placement::Occupation o(*f);
  std::vector<Boite> textes, lues;
  std::vector<std::pair<Point, Point>> traits;
  unsigned graine = 4242;
  auto hasard = [&](double max) {
    graine = graine * 1103515245u + 12345u;
    return double((graine >> 8) % 100000) / 100000 * max;
  };
  const double z = o.Zone().x2, h = o.Zone().y2;
  for (int i = 0; i < 200; ++i) {
    const double x = hasard(z), y = hasard(h);
    textes.push_back({x, y, x + hasard(60), y + 9});
    o.Ajoute(textes.back());
    const Point a{hasard(z), hasard(h)}, b{a.x + hasard(160) - 80, a.y + hasard(160) - 80};
    traits.push_back({a, b});
    o.Ajoute_Trait(a, b);
    if (i % 20 == 0) {
      lues.push_back({x + 100, y, x + 160, y + 9});
      o.Ajoute_Lu(lues.back());
    }
  }
  const std::vector<Boite> lignes{{0, -9, 50, 2}, {0, -9, 38, 2}, {0, -9, 44, 3}};
  const Placement::Occupation::Regle r{Placement::Marge, 12, Placement::Ecart_Trait};
  for (int k = 0; k < 400; ++k) {
    const Point p{hasard(z + 40) - 20, hasard(h + 40) - 20};
    Placement::Cout_Place attendu;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      const double dy = p.y + 13 * double(i);
      const Boite b{p.x + lignes[i].x1, dy + lignes[i].y1, p.x + lignes[i].x2, dy + lignes[i].y2};
      attendu.hors += b.x1 < 0 || b.y1 < 0 || b.x2 > z || b.y2 > h ? 1 : 0;
      const Boite proche = Geometrie::Elargie(b, r.marge, Placement::Marge_Verticale),
                  large = Geometrie::Elargie(b, r.em, Placement::Marge_Verticale),
                  pres = Geometrie::Elargie(b, r.ecart, r.ecart);
      for (const Boite& t : textes) {
        if (proche.Touche(t)) ++attendu.textes;
        else if (large.Touche(t)) ++attendu.lus;
      }
      for (const Boite& l : lues) attendu.lus += large.Touche(l) ? 1 : 0;
      for (const auto& [a, c] : traits) attendu.traits += pres.Coupe(a, c) ? 1 : 0;
    }
    ASSERT_EQ(o.Cout_Lignes(lignes, p, 13, r), attendu) << "place " << k;
    for (const Placement::Exigence e : {Placement::Exigence::Libre, Placement::Exigence::Sur_Rien})
      ASSERT_EQ(Placement::Satisfait(o.Cout_Lignes(lignes, p, 13, r, e), e), Placement::Satisfait(attendu, e))
          << "place " << k << ", exigence " << int(e);
  }
}

// Hundreds of texts and lines, some wider than the sheet, off it, reversed or not finite, added
// past the point where they are filed afresh: every place is judged as by looking at each in turn.
TEST_F(PlacementTexte, ManyTextsAndLinesAreEachCountedOnce) {
  Placement::Occupation o(*f);
  std::vector<Boite> textes;
  struct Trait {
    Point a, b;
  };
  std::vector<Trait> traits;
  unsigned graine = 12345;
  auto hasard = [&](double max) {
    graine = graine * 1103515245u + 12345u;
    return double((graine >> 8) % 100000) / 100000 * max;
  };
  const double z = o.Zone().x2, h = o.Zone().y2, nan = std::nan("");
  for (const Boite& b : {Boite{-50, -50, z + 50, h + 50}, Boite{-900, 10, -800, 30},
                         Boite{300, 300, 200, 200}, Boite{nan, 10, 20, 30}}) {
    o.Ajoute(b);
    textes.push_back(b);
  }
  for (const Trait& t : {Trait{{-10, 100}, {z + 10, 120}}, Trait{{nan, 0}, {100, 100}},
                         Trait{{50, -2000}, {60, 3000}}}) {
    o.Ajoute_Trait(t.a, t.b);
    traits.push_back(t);
  }
  for (int i = 0; i < 300; ++i) {
    const double x = hasard(z), y = hasard(h);
    const Boite b{x, y, x + hasard(120), y + 3 + hasard(12)};
    o.Ajoute(b);
    textes.push_back(b);
    const Point a{hasard(z), hasard(h)};
    const Point c{a.x + hasard(200) - 100, a.y + hasard(200) - 100};
    o.Ajoute_Trait(a, c);
    traits.push_back({a, c});
    if (i % 10 != 0) continue;
    for (int k = 0; k < 20; ++k) {
      const double qx = hasard(z + 100) - 50, qy = hasard(h + 100) - 50;
      const Boite q{qx, qy, qx + hasard(80), qy + 12};
      const Boite large{q.x1 - Placement::Marge, q.y1 - Placement::Marge_Verticale,
                        q.x2 + Placement::Marge, q.y2 + Placement::Marge_Verticale};
      int attendu = q.x1 < 0 || q.y1 < 0 || q.x2 > z || q.y2 > h ? 100 : 0;
      // A box with a NaN covers nothing: the index refuses it, where Touche's min and max would
      // pass its NaN over and find it touching.
      for (const Boite& t : textes) attendu += large.Touche(t) && !std::isnan(t.x1) ? 10 : 0;
      for (const Trait& t : traits) attendu += q.Coupe(t.a, t.b) ? 1 : 0;
      ASSERT_EQ(o.Gene(q), attendu) << i << " " << k;
      const Point a{qx, qy}, c{qx + hasard(300) - 150, qy + hasard(300) - 150};
      // A leader crosses no fine line (those added here are), and keeps a point from every text.
      int croises = 0;
      for (const Trait& t : traits) croises += Croisent(a, c, t.a, t.b) ? 1 : 0;
      Placement::Cout attendu_trait{0, std::min(croises, 3)};
      for (const Boite& t : textes)
        attendu_trait.faute += Boite{t.x1 - 1, t.y1 - 1, t.x2 + 1, t.y2 + 1}.Coupe(a, c) ? 10 : 0;
      ASSERT_EQ(o.Cout_Trait(a, c), attendu_trait) << i << " " << k;
    }
  }
}

}  // namespace
